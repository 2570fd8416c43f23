#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skills/engine/triggers/PassiveEventTrigger.h"
#include "support/skills/FakeTriggerWorld.h"
#include "support/skills/FrameTestWorld.h"

namespace skills::testing {

// A holder (fighter 1, attack 100, defence 100, health 1000) whose passive
// skill hosts the trigger under test. The trigger world's calls go to
// `calls`; the skill world's to world.log.
class TriggerTest : public ::testing::Test {
protected:
    static TriggerConfig Weapon(TriggerType triggerType, ModifierConfigType kind, WeaponPassiveSkillConfig values) {
        TriggerConfig config;
        config.triggerType = triggerType;
        config.modifierType = kind;
        config.weaponPassiveSkillConfig = values;
        return config;
    }
    static TriggerDependencies Dependencies(FakeTriggerWorld& triggerWorld, std::vector<TriggerConfig> configs) {
        return {triggerWorld, std::make_shared<const std::vector<TriggerConfig>>(std::move(configs))};
    }
    // Makes the passive skill with the trigger; cast it with CastHost.
    template <class Trigger, class... Args>
    Trigger& Host(std::vector<TriggerConfig> configs, Args&&... args) {
        skill = world.MakeSkill(hostDuration, 0.0f, "passive");
        auto trigger =
            std::make_unique<Trigger>(*skill, Dependencies(triggerWorld, std::move(configs)), std::forward<Args>(args)...);
        Trigger& added = *trigger;
        skill->AddEventTrigger(std::move(trigger));
        return added;
    }
    void CastHost() { world.Cast(*holder, skill); }
    void Step(int updates = 1) { FrameTestWorld::Step(*holder, 0.125f, updates); }
    void SetHealthShare(float share) { holderStats().health = holderStats().Base(FighterStat::MaxHealth) * share; }
    TestStats& holderStats() { return triggerWorld.Stats(1); }
    std::vector<std::string> Calls(const std::string& prefix) const { return calls->Starting(prefix); }

    std::shared_ptr<CallLog> calls = std::make_shared<CallLog>();
    FakeTriggerWorld triggerWorld{calls};
    FrameTestWorld world;
    std::shared_ptr<RecordingFighter> holder = world.AddFighter(1, "heroes", {0, 0, 0});
    std::shared_ptr<TestSkill> skill;
    // How long the passive skill runs.
    float hostDuration = 100.0f;

    void SetUp() override { triggerWorld.GiveStats(1, 100.0f, 100.0f, 1000.0f); }
};

}  // namespace skills::testing
