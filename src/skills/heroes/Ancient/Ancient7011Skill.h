#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Ancient {

// A relic's hush: the silence its hits carry lasts the relic's duration.
class Ancient7011Skill : public DefaultMeleeSkill {
public:
    explicit Ancient7011Skill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    // The first silence record of the hit takes the relic's duration; a hit
    // without one is left as it is.
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
};

}  // namespace skills::Ancient
