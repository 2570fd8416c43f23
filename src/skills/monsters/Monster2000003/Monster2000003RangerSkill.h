#pragma once

#include <memory>

#include "skills/kinds/DefaultRangerSkill.h"

namespace skills::Monster2000003 {

// Monster 2000003's aimed shot: its ranged frame is aimed at the nearest
// enemy's body as the skill is cast, at the frame's speed.
class Monster2000003RangerSkill : public DefaultRangerSkill {
public:
    // The radius of the square the aimed enemy is looked for in.
    static constexpr float kTargetSearchRadius = 999.0f;

    explicit Monster2000003RangerSkill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // A damage frame is kept as the shot's template (the last one, when
    // there are several); other frames go to the ranged skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast, then the template's velocity is aimed and the
    // template goes onto the timeline at its configured time.
    void OnCast(skills::Character& caster) override;

    // The velocity from the caster's position plus startPos toward the
    // nearest living enemy's body (the caster's own, with none), at that
    // speed, its x multiplied by the caster's facing (the launch mirrors it
    // back).
    Vector2 GenerateProjectileVelocity(Vector2 startPos, float speed) const;

private:
    // None until a damage frame arrives, and again once it is on the timeline.
    std::unique_ptr<EventFrame> damageEventFrame;
};

}  // namespace skills::Monster2000003
