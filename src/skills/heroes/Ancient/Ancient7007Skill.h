#pragma once

#include <memory>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Ancient {

// A relic's evasion: its dodge buff grants the relic's dodge bonus for the
// relic's duration.
class Ancient7007Skill : public DefaultMeleeSkill {
public:
    explicit Ancient7007Skill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
};

}  // namespace skills::Ancient
