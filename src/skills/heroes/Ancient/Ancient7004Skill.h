#pragma once

#include "skills/kinds/DefaultAuraSkill.h"

namespace skills::Ancient {

// A relic's regeneration: an aura whose every tick heals the caster a share
// of its maximum health, so that the ticks of the aura's window together
// restore maximum health x the relic's hp recovery. Any damage the caster
// takes ends it; a fully blocked hit (0 damage) does not.
class Ancient7004Skill : public DefaultAuraSkill {
public:
    explicit Ancient7004Skill(const Dependencies& dependencies) : DefaultAuraSkill(dependencies) {}

    // The melee cast, then the heal per tick. A window shorter than one
    // interval (or no interval) counts as one tick, logged.
    void OnCast(skills::Character& caster) override;
    // Ends the skill when the damage is above 0.
    void OnCasterTakingDamage(float damage) override;
    // Each tick's copy of the buff frame heals hpPerHeal.
    void ActivateBuff(const EventFrame& buffEventFrame) override;

    float HpPerHeal() const { return hpPerHeal; }

private:
    float hpPerHeal = 0.0f;
};

}  // namespace skills::Ancient
