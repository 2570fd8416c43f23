#pragma once

#include <cstdint>
#include <string>

#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"

namespace core {
class Entity;
class EntityWorld;
}  // namespace core

namespace dungeon {

// The health percentage the hero and boss bars write: 1 for a ratio above 0
// and below 0.011 (a sliver of health never reads 0), otherwise the ratio's
// hundredths cut toward zero, followed by "%".
std::string HealthPercentText(float ratio);

// The name a player reads for the fighter: the text, in the current language,
// of the name key its hero data (its build arguments) holds; the key itself
// when no text has it, empty when the entity has no hero data.
std::string FighterDisplayName(const core::Entity& entity);

// A fighter a view follows, by id in the entity world on the battle's
// blackboard, so a fighter that left the battle is never read through a
// reused entity.
class TrackedFighter {
public:
    void Track(const core::BlackBoard* board, const core::Entity& entity);
    // Null before tracking, and once the fighter has left the world.
    core::Entity* Get() const;
    bool IsTracking() const { return board_ != nullptr; }

private:
    const core::BlackBoard* board_ = nullptr;
    core::KeptEntry<core::EntityWorld*> world_{battle::DungeonBlackBoardName::ENTITY_WORLD};
    int32_t id_ = 0;
};

}  // namespace dungeon
