#pragma once

#include <string>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace battle {
class Hero;
}

namespace skills {

// The hero's jump skill: cast on the ground it jumps as its timeline says;
// cast during a jump it plays the second-jump animation of its extras and
// its jumps start at once.
class DoubleJumpSkill : public DefaultMeleeSkill {
public:
    // The jump in the air, from the skill configuration's extras: the skill
    // plays `animation`; the skill factory makes the jump frames of a jump in
    // the air from the other four.
    struct DoubleJumpInfo {
        float jumpHeight = 0.0f;
        float jumpDurationReachMaxHeight = 0.0f;
        float jumpDurationLandGround = 0.0f;
        float jumpDistance = 0.0f;
        std::string animation;

        static const platform::json::FieldTable<DoubleJumpInfo>& JsonFields();
    };

    explicit DoubleJumpSkill(const Dependencies& dependencies);

    // The melee cast (the skill's own animation); when the hero has used a
    // jump since it last landed, the second-jump animation plays and every
    // pending jump frame is moved to the start. Extras that are no
    // DoubleJumpInfo are logged and no second-jump animation plays.
    void OnCast(skills::Character& caster) override;

private:
    // None for a fighter that is no hero: it never jumps in the air.
    battle::Hero* hero;
};

}  // namespace skills
