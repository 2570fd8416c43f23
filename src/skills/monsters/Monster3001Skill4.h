#pragma once

#include "skills/engine/frames/Moves.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills {

// Monster 3001's dive: a move toward its target followed by a fly back up.
// Its hitboxes last for the whole dive, a dive against its facing drops
// straight down, and the fly-up waits until the dive has ended.
class Monster3001Skill4 : public DefaultMeleeSkill {
public:
    explicit Monster3001Skill4(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // Remembers the dive's time and chosen duration, turns a dive against
    // the facing straight down, and lets every live hitbox of the skill
    // last for the dive's duration.
    void OnMoveTowardDirection(EventFrame& ef, SkillRunner& runner) override;
    // The fly-up starts once the dive has ended: its delay becomes the
    // dive's time plus its duration.
    void OnFlyUpward(EventFrame& ef, SkillRunner& runner) override;

    // A dive whose direction points against the caster's facing goes
    // straight down (0, -1) instead.
    void RestrictFlyDirectionToFacingDirection(Moves::MoveTowardDirection& move) const;

    float DiveFrame() const { return frame; }
    float DiveDuration() const { return duration; }

private:
    // Seconds of the skill clock.
    float frame = 0.0f;
    float duration = 0.0f;
};

}  // namespace skills
