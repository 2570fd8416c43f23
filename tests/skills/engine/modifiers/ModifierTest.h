#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ModifierRecords.h"
#include "ModifierTestWorld.h"
#include "skills/engine/Character.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace skills::testing {

// A target fighter (id 1, at the origin, facing right, on the ground) and a
// caster (id 2, two units to its left), both with the default stats.
class ModifierTest : public ::testing::Test {
protected:
    ModifierTestWorld world;
    FakeModifierEntity& target = world.AddFighter(1, {0.0f, 0.0f, 0.0f});
    FakeModifierEntity& caster = world.AddFighter(2, {-2.0f, 0.0f, 0.0f});
    ModifierFighter& fighter = target.Fighter();

    // Battle steps of the fighter.
    void Step(int steps = 1, float dt = 0.02f) {
        for (int i = 0; i < steps; ++i) fighter.Update(dt);
    }
    bool Logged(const std::string& entry) const {
        const auto& entries = world.log->Entries();
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
    std::vector<std::string> Logs(const std::string& prefix) const { return world.log->Starting(prefix); }
    float Stat(FighterStat stat) const { return target.Stats().Current(stat); }
    bool Carries(ModifierType type) const { return fighter.HasOngoingModifierOfType(type); }
    // A casting requirement of the fighter with a time cooldown of that
    // length, started when asked.
    std::shared_ptr<SkillCastingRequirement> Requirement(const std::string& skillId, float cooldown = 0.0f,
                                                         bool started = false) {
        auto requirement = std::make_shared<SkillCastingRequirement>(std::make_shared<TimeCooldown>(cooldown),
                                                                     SkillCastingRequirement::Conditions{});
        if (started) requirement->StartCooldown();
        fighter.AddSkillCastingRequirement(skillId, requirement);
        return requirement;
    }
};

}  // namespace skills::testing
