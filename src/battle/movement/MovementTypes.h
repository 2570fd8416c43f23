#pragma once

#include <cstdint>

#include "skills/engine/EngineTypes.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace battle {

// Facing and moving direction of a fighter (Left -1, Right 1), and who may
// override a moving request: the skill engine's own enumerations, shared so
// that its requests and ours speak the same values.
using Direction = skills::Direction;
using AccessLevel = skills::AccessLevel;

struct DirectionMethods {
    static constexpr Direction Opposite(Direction d) { return d == Direction::Left ? Direction::Right : Direction::Left; }
    static constexpr int32_t IntValue(Direction d) { return static_cast<int32_t>(d); }
    static constexpr float Sign(Direction d) { return static_cast<float>(IntValue(d)); }
};

// What a fighter's movement is doing: standing or running on the ground,
// in a jump or a fall, in a dash (or a drift).
enum class MoveState : int32_t { OnGround = 0, JumpFall = 1, Dash = 2 };

}  // namespace battle
