/*
 * Checks how AI buffs are entered, held and ended by the buff component of a monster, and what
 * they do to the action they address. A buff is built from a record, Enter applies it and adds it
 * to the component, and the component's Update later drops it once its action has asked for that
 * or its time has run. The tests read the outcome from the component's buff list and from the
 * points and recovery time of one probe action. Updates are called by hand, so each test decides
 * how much time passes.
 */
#include "battle/ai/buffs/AIBuffs.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/ai/log/GameAILog.h"
#include "core/ecs/Entity.h"
#include "platform/engine/WallClock.h"
#include "platform/json/Mapper.h"
#include "support/battle/AITriggerTestWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

class AIBuffs : public ::testing::Test {
protected:
    // Puts the buff component on the monster and gives its AI one action with id 2, the id that
    // Buff writes into each record. Equal ends of 400 fix the drawn starting points, on which the
    // expected numbers below rest.
    AIBuffs() {
        component = &battle.monster->AddComponent(AIBuffComponent());
        ActionConfig targetRecord("mob", ActionName::CASTSKILL_1);
        targetRecord.id = 2;
        targetRecord.basicPoint = {400.0f, 400.0f};
        target = &battle.AddAction(targetRecord);
    }

    // The record is stored before the buff is made because the buff goes on reading it: a later
    // MapValue call picks up changes made through `records`. Services are handed over here too, so
    // a test must change them before calling this.
    std::shared_ptr<AbsAIBuff> Buff(AIBuffName name, AIBuffType type, float value = 0.0f, float duration = 0.0f) {
        records.push_back(std::make_unique<AIBuffConfig>("mob", name));
        AIBuffConfig& record = *records.back();
        record.buffType = type;
        record.value = value;
        record.duration = duration;
        record.actionId = 2;
        record.cooldown = 1.5f;
        return CreateAIBuff(*battle.ai, record, battle.services);
    }

    test_support::AITriggerTestWorld battle;
    AIBuffComponent* component = nullptr;
    test_support::ProbeAction* target = nullptr;
    // Held through pointers so that the records keep their addresses when the vector grows.
    std::vector<std::unique_ptr<AIBuffConfig>> records;
};

TEST_F(AIBuffs, APerActionBuffEndsAtTheUpdateAfterItsActionAsks) {
    auto buff = Buff(AIBuffName::RESET_POINT, AIBuffType::PER_ACTION);
    buff->Enter();
    ASSERT_EQ(component->Buffs().size(), 1u);
    component->Update(1.0f);
    component->Update(1.0f);
    EXPECT_EQ(component->Buffs().size(), 1u);
    // This only marks the buff; it stays in the list until the next update looks at the mark.
    buff->SetExitByAction();
    component->Update(1.0f);
    EXPECT_TRUE(component->Buffs().empty());
    // Entered again, it runs again.
    buff->Enter();
    EXPECT_EQ(component->Buffs().size(), 1u);
    // Entering has to clear the old exit mark, or the next update would drop the buff again at
    // once.
    EXPECT_FALSE(buff->IsExit());
}

TEST_F(AIBuffs, AOneTimeBuffEndsOneUpdateAfterItsTimeHasRun) {
    struct Case {
        float duration;
        int updatesHeld;
    };
    // Time is added after the test, so a 5 s buff on 1 s updates is still
    // held by the fifth update and leaves at the sixth.
    const std::vector<Case> cases = {{5.0f, 5}, {0.5f, 1}, {1.0f, 1}};
    for (const Case& c : cases) {
        auto buff = Buff(AIBuffName::RESET_POINT, AIBuffType::ONE_TIME, 0.0f, c.duration);
        buff->Enter();
        int held = 0;
        while (!component->Buffs().empty() && held < 100) {
            component->Update(1.0f);
            // Counts only updates that leave the buff in place; the one that removes it is not
            // counted.
            if (!component->Buffs().empty()) ++held;
        }
        EXPECT_EQ(held, c.updatesHeld) << c.duration;
    }
}

TEST_F(AIBuffs, AOneTimeBuffWithoutDurationLastsUntilTheComponentIsCleared) {
    auto buff = Buff(AIBuffName::INCREASE_COOLDOWN, AIBuffType::ONE_TIME);
    // Watches the buff without owning it, so its expiry shows when the last owner has let go.
    std::weak_ptr<AbsAIBuff> watched = buff;
    buff->Enter();
    buff.reset();
    // These updates add up to 500 s, yet a duration of 0 sets no time limit.
    for (int i = 0; i < 50; ++i) component->Update(10.0f);
    // The component alone keeps it while it runs.
    ASSERT_EQ(component->Buffs().size(), 1u);
    EXPECT_FALSE(watched.expired());
    component->ClearAllBuff();
    EXPECT_TRUE(component->Buffs().empty());
    EXPECT_TRUE(watched.expired());
}

TEST_F(AIBuffs, PointReduceTakesAShareOfTheDrawnStartingPoints) {
    struct Case {
        float pointBefore;
        float pointAfter;
    };
    // The value is a percentage of the 400 starting points, not of the current ones: 50 takes 200,
    // so 300 becomes 100. Points at or below 0 are left as they are.
    const std::vector<Case> cases = {{300.0f, 100.0f}, {0.0f, 0.0f}, {-20.0f, -20.0f}};
    for (const Case& c : cases) {
        target->point = c.pointBefore;
        Buff(AIBuffName::POINT_REDUCE, AIBuffType::PER_ACTION, 50.0f)->Enter();
        EXPECT_FLOAT_EQ(target->point, c.pointAfter) << c.pointBefore;
    }
}

TEST_F(AIBuffs, ResetAndCooldownBuffsChangeTheAddressedActionOnly) {
    target->point = -50.0f;
    Buff(AIBuffName::RESET_POINT, AIBuffType::PER_ACTION)->Enter();
    EXPECT_FLOAT_EQ(target->point, 400.0f);
    const float before = target->timeToFinishRecovery;
    Buff(AIBuffName::INCREASE_COOLDOWN, AIBuffType::PER_ACTION)->Enter();
    EXPECT_FLOAT_EQ(target->timeToFinishRecovery, before + 1.5f);

    auto missing = Buff(AIBuffName::INCREASE_COOLDOWN, AIBuffType::PER_ACTION);
    // The buff was built with id 2, so it must map its values again to see the new id. No action
    // here has id 99, and entering then changes nothing instead of failing.
    records.back()->actionId = 99;
    missing->MapValue();
    missing->Enter();
    EXPECT_FLOAT_EQ(target->timeToFinishRecovery, before + 1.5f);
}

TEST_F(AIBuffs, BonusBuffsWithoutAModifierWorldAttachNothing) {
    auto damage = Buff(AIBuffName::DAMAGE, AIBuffType::PER_ACTION, 20.0f);
    damage->Enter();
    // The missing modifier does not stop the buff from entering and leaving the list like any
    // other.
    EXPECT_EQ(dynamic_cast<AIDamageBuff&>(*damage).Modifier(), nullptr);
    damage->SetExitByAction();
    component->Update(0.02f);
    EXPECT_TRUE(component->Buffs().empty());
}

TEST_F(AIBuffs, EnterAndExitAreTracedWhenBuffLoggingIsOn) {
    GameAILogTools switches;
    switches.enable = switches.AI_enableLog = switches.AI_logBuffDuration = true;
    const platform::engine::ManualWallClock clock(0);
    const GameAILog log(switches, clock);
    // The log has to be in the services before the buff is created, as the buff receives them at
    // that point.
    battle.services.log = &log;
    test_support::LogCapture capture;
    auto buff = Buff(AIBuffName::POINT_REDUCE, AIBuffType::PER_ACTION, 10.0f);
    buff->Enter();
    buff->SetExitByAction();
    component->Update(0.02f);
    EXPECT_EQ(capture.Count("Enter buff: AIPointReduceBuff"), 1);
    EXPECT_EQ(capture.Count("Exit buff: AIPointReduceBuff"), 1);
}

TEST_F(AIBuffs, TunablesComeFromTheRecord) {
    // Writing out a default record gives the set of names a record can carry. A buff field whose
    // name is not among them could not be filled from data.
    const platform::json::Json tree = platform::json::ToJson(AIBuffConfig());
    std::set<std::string> keys;
    for (const auto& [key, value] : tree.items()) keys.insert(key);
    const auto expectMembers = [&keys](const auto& fields) {
        for (const std::string_view field : fields.Names()) EXPECT_TRUE(keys.contains(std::string(field))) << field;
    };
    expectMembers(AIDamageBuff::Fields());
    expectMembers(AIMovementSpeedBuff::Fields());
    expectMembers(AIPointReduceBuff::Fields());
    expectMembers(AIResetPointBuff::Fields());
    expectMembers(AIIncreaseLocalCooldownBuff::Fields());

    // The four numbers (12, 3, 2 and 1.5) all differ, so a value copied into the wrong field would
    // show.
    auto buff = Buff(AIBuffName::INCREASE_COOLDOWN, AIBuffType::ONE_TIME, 12.0f, 3.0f);
    const auto& cooldown = dynamic_cast<const AIIncreaseLocalCooldownBuff&>(*buff);
    EXPECT_FLOAT_EQ(cooldown.value, 12.0f);
    EXPECT_FLOAT_EQ(cooldown.duration, 3.0f);
    EXPECT_EQ(cooldown.actionId, 2);
    EXPECT_FLOAT_EQ(cooldown.cooldown, 1.5f);
    EXPECT_FALSE(cooldown.IsPassive());
    EXPECT_TRUE(cooldown.AddToStatusBar());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
