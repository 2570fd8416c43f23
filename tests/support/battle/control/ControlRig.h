#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/battle/control/FakeAnimation.h"
#include "support/battle/control/FakeEvent.h"
#include "support/battle/control/FakeHero.h"
#include "support/battle/control/FakeMovement.h"
#include "support/battle/control/FakeUserInput.h"
#include "support/skills/RecordingFighter.h"
#include "support/skills/SkillTestWorld.h"

namespace battle::testing {

// A fighter as its states see it: the five recording fakes and a skill
// character, all writing to one call log, so a test reads the order of what
// a state did across them. Casting a defined skill is logged as
// "character.CastSkill(<id>)"; its end as "<id> OnFinish".
class ControlRig {
public:
    ControlRig();

    // Makes the id castable; each cast starts a skill that lasts the duration.
    void DefineSkill(const std::string& skillId, float duration = 1.0f);
    // The ids of the character's running skills, in cast order.
    std::vector<std::string> OngoingSkills() const;
    const std::vector<std::string>& Calls() const { return log.Entries(); }
    void ClearCalls() { log.Clear(); }

    skills::testing::SkillTestWorld world;
    skills::testing::CallLog& log;
    FakeUserInput input;
    FakeMovement movement;
    FakeAnimation animation;
    FakeHero hero;
    FakeEvent event;
    std::shared_ptr<skills::testing::RecordingFighter> character;
};

}  // namespace battle::testing
