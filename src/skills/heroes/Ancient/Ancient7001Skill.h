#pragma once

#include <memory>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Ancient {

// A relic's battle cry: its attack buff grants the relic's attack bonus and
// its damage-reduction buff cuts the damage taken by the relic's
// damage-received bonus.
class Ancient7001Skill : public DefaultMeleeSkill {
public:
    explicit Ancient7001Skill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
};

}  // namespace skills::Ancient
