#pragma once

#include <cstddef>

#include "platform/memory/RecycledFamily.h"

namespace skills {

// A timed action a skill starts from one of its frames (a dash, a jump, a
// teleport, a spawner, a material swap) and advances in every update. The
// skill never removes a runner once added, so a runner decides for itself
// what it does once it is done. Runners are made at nearly every cast and
// end when it is released: each takes the memory of an ended one.
class SkillRunner : public platform::memory::RecycledFamily {
public:
    virtual ~SkillRunner() = default;

    virtual void Update(float dt) = 0;
    // The skill was interrupted. Only the kinds the skill interrupts get
    // this call (forced stops, dashes, jumps, bone effects, spawners,
    // materials); a material runner puts the caster's material back.
    virtual void Interrupt() {}
    // The skill ended: it finished or was interrupted (the fighter is still
    // there then; a skill dropped together with its fighter gets no call).
    // Called once per runner, so whatever the runner changed on a fighter for
    // its duration can be put back however the skill ends.
    virtual void OnSkillEnd() {}
};

// The skill's runner lists, one per kind.
enum class RunnerKind : std::size_t {
    Teleport,
    Jump,
    MoveTowardDirection,
    DisableCollider,
    CornerJump,
    MoveUsingSpeed,
    FlyUpward,
    Drag,
    Dash,
    VfxFollowBone,
    ForceStopMove,
    Spawner,
    Material,
};

inline constexpr std::size_t kRunnerKindCount = static_cast<std::size_t>(RunnerKind::Material) + 1;

}  // namespace skills
