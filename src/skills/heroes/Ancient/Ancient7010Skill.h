#pragma once

#include <memory>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Ancient {

// A relic's haste: its cooldown buff shortens cooldowns by the relic's
// cooldown reduction, the bonus tagged with the skill's stats id.
class Ancient7010Skill : public DefaultMeleeSkill {
public:
    explicit Ancient7010Skill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
};

}  // namespace skills::Ancient
