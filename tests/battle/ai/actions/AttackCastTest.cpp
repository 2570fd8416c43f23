#include <gtest/gtest.h>

#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AttackActions.h"
#include "battle/ai/actions/CastSkillActions.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;
using Inputs = std::vector<ActionType>;

class AttackCastTest : public ::testing::Test {
protected:
    AbsAction& MobWith(ActionConfig record, float heroX = 2.0f) {
        hero = &world.AddHero({heroX, 0.0f, 0.0f});
        mob = &world.AddMob({0.0f, 0.0f, 0.0f}, {std::move(record)});
        NewMonsterAIComponent& ai = world.AI(*mob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        return world.FirstAction(*mob);
    }
    // The inputs of each step from the first, until the last step.
    std::vector<Inputs> PerStep(int steps) const {
        std::vector<Inputs> perStep;
        for (int step = 1; step <= steps; ++step) perStep.push_back(world.input.In(step));
        return perStep;
    }

    AIFighterWorld world;
    core::Entity* hero = nullptr;
    core::Entity* mob = nullptr;
};

// Every skill button presses at the start step (7 + 2k) and releases
// (the press + 1) in the second tick step: the first tick runs in the step
// of the start. The action then ends at the next check; a second run does
// the same.
TEST_F(AttackCastTest, EachCastButtonPressesThenReleasesTwoTicksLater) {
    const std::vector<std::pair<ActionName, int32_t>> buttons = {
        {ActionName::CASTSKILL_1, 1},  {ActionName::CASTSKILL_2, 2},   {ActionName::CASTSKILL_3, 3},
        {ActionName::CASTSKILL_4, 4},  {ActionName::CASTSKILL_5, 5},   {ActionName::CASTSKILL_6, 6},
        {ActionName::CASTSKILL_7, 7},  {ActionName::CASTSKILL_8, 8},   {ActionName::CASTSKILL_9, 9},
        {ActionName::CASTSKILL_10, 10}, {ActionName::CASTSKILL_11, 11}, {ActionName::CASTSKILL_12, 12},
    };
    for (const auto& [name, order] : buttons) {
        AIFighterWorld local;
        local.AddHero({2.0f, 0.0f, 0.0f});
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {AIFighterWorld::Record(name)});
        local.AI(localMob).currentTarget = local.AI(localMob).GetDefaultTarget(true);
        auto& cast = dynamic_cast<CastSkill1Action&>(local.FirstAction(localMob));
        const auto press = static_cast<ActionType>(7 + 2 * order);
        const auto release = static_cast<ActionType>(8 + 2 * order);
        EXPECT_EQ(cast.InPutSkill(), press) << order;
        EXPECT_EQ(cast.SkillConfigOrder(), order);
        for (int run = 0; run < 2; ++run) {
            local.input.sent.clear();
            const int first = local.input.step + 1;
            local.Wake(cast);
            local.Process(cast, 4);
            const std::vector<Inputs> expected = {{press}, {release}, {}, {}};
            for (int i = 0; i < 4; ++i) EXPECT_EQ(local.input.In(first + i), expected[i]) << order << " step " << i;
            EXPECT_TRUE(cast.IsInExitState()) << order;
        }
    }
}

// Cut short before its release, a cast still releases at its exit.
TEST_F(AttackCastTest, AnInterruptedCastStillReleases) {
    AbsAction& cast = MobWith(AIFighterWorld::Record(ActionName::CASTSKILL_3));
    world.Wake(cast);
    world.Process(cast);
    cast.SetInteruptState();
    EXPECT_EQ(world.input.Types(), (Inputs{ActionType::CAST_SKILL3, ActionType::CAST_SKILL_3_RELEASE}));
}

// The awake test of a cast: in front when asked, within hasTargetInRangeX
// on x (3: |dx| <= 3), and the shared skill cooldown over.
TEST_F(AttackCastTest, CastWakesOnlyInFrontWithinRangeAndAfterTheSharedCooldown) {
    struct Case {
        const char* name;
        float heroX;
        bool checkInFront;
        float rangeX;
        float sharedCooldown;
        bool wakes;
    };
    const std::vector<Case> cases = {
        {"anywhere", 40.0f, false, 0.0f, 0.0f, true},
        {"inside 3", 2.9f, false, 3.0f, 0.0f, true},
        {"at 3", -3.0f, false, 3.0f, 0.0f, true},
        {"beyond 3", 3.1f, false, 3.0f, 0.0f, false},
        {"in front, facing right", 1.0f, true, 0.0f, 0.0f, true},
        {"same x counts as in front facing right", 0.0f, true, 0.0f, 0.0f, true},
        {"behind", -1.0f, true, 0.0f, 0.0f, false},
        {"shared cooldown running", 1.0f, false, 0.0f, 0.5f, false},
    };
    for (const Case& c : cases) {
        AIFighterWorld local;
        local.AddHero({c.heroX, 0.0f, 0.0f});
        ActionConfig record = AIFighterWorld::Record(ActionName::CASTSKILL_1);
        record.checkisInFrontOf = c.checkInFront;
        record.hasTargetInRangeX = c.rangeX;
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
        NewMonsterAIComponent& ai = local.AI(localMob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        ai.SetCooldownAllSkill(c.sharedCooldown);
        EXPECT_EQ(local.FirstAction(localMob).AwakeCondition(), c.wakes) << c.name;
    }
}

// The start step sets the fighter's shared skill cooldown.
TEST_F(AttackCastTest, ACastStartsTheSharedSkillCooldown) {
    ActionConfig record = AIFighterWorld::Record(ActionName::CASTSKILL_2);
    record.cooldownAllSkill = 1.5f;
    AbsAction& cast = MobWith(record);
    world.Wake(cast);
    world.Process(cast);
    EXPECT_FALSE(world.AI(*mob).IsFinishCooldownSkill());
    EXPECT_FLOAT_EQ(world.AI(*mob).cooldownUseSkill, 1.5f);
}

// The attack turns to the target, holds the button every tick while its
// exit conditions run, and lets it go at the exit.
TEST_F(AttackCastTest, AttackHoldsTheButtonWhileItsConditionsRun) {
    ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK);
    record.exitConditionConfigs = {AIFighterWorld::Duration(0.05f)};
    AbsAction& attack = MobWith(record, -3.0f);
    world.Wake(attack);
    world.Process(attack, 5);
    EXPECT_EQ(PerStep(5), (std::vector<Inputs>{{ActionType::ATTACK},
                                               {ActionType::ATTACK},
                                               {ActionType::ATTACK},
                                               {ActionType::ATTACK_RELEASE},
                                               {}}));
    EXPECT_EQ(mob->GetComponent<CharacterMediatorComponent>()->Direction(), Direction::Left);
}

// The custom action sends its configured input at the start and its exit
// input at the exit, turned away from the target on request; a record that
// would send a stick move without a direction is refused.
TEST_F(AttackCastTest, CustomActionSendsItsConfiguredInputs) {
    ActionConfig record = AIFighterWorld::Record(ActionName::CUSTOM_ACTION);
    record.actionType = ActionType::DASH;
    record.actionTypeExit = ActionType::DASH_RELEASE;
    record.changeDirectionMoveLeftTarget = true;
    AbsAction& custom = MobWith(record, 4.0f);
    world.Wake(custom);
    world.Process(custom);
    EXPECT_EQ(world.input.Types(), (Inputs{ActionType::DASH, ActionType::DASH_RELEASE}));
    EXPECT_EQ(mob->GetComponent<CharacterMediatorComponent>()->Direction(), Direction::Left);

    test_support::LogCapture log;
    AIFighterWorld local;
    ActionConfig stick = AIFighterWorld::Record(ActionName::CUSTOM_ACTION);
    stick.actionType = ActionType::JOYSTICK_MOVE;
    core::Entity& refused = local.AddMob({0.0f, 0.0f, 0.0f}, {stick});
    EXPECT_TRUE(local.AI(refused).Actions().empty());
    EXPECT_EQ(log.CountErrors("cannot send JOYSTICK_MOVE"), 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
