/*
 * Tests the commands that switch AI and input on and off, aim the camera, count a skill button
 * click and update an icon's remaining time. Most of them find their targets through a blackboard,
 * so the tests fill one from a small battle world, execute the command and inspect the world's
 * components. A blackboard left empty checks that a command copes when its target is absent.
 * Disabling input also raises the stop-all-AI signal, which the input world connects to the real
 * command so the whole chain runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/camera/CameraComponent.h"
#include "battle/input/ActionType.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/commands/AISwitchCmds.h"
#include "dungeon/commands/ClickButtonSkillCmd.h"
#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/commands/UpdateArcaneFormRemainingDurationCmd.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/battle/ai/AIFighterWorld.h"
#include "support/dungeon/RunCommandDoubles.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

// The hero with an AI that is running its first action, and the battle's
// AI system, on a blackboard as the battle keeps them.
struct AutoPlayWorld {
    // The AI is given before its first action is woken, because the tests need an action that is
    // in progress when the switch happens. The board stores plain pointers into ai, which stays
    // alive as long as this struct.
    AutoPlayWorld() {
        board.SetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD, &ai.map.world);
        board.SetEntry<core::Entity*>(Keys::MAIN_CHARACTER, &hero);
        ai.GiveAI(hero, battle::testing::AIFighterWorld::MixedMobRecords());
        ai.Wake(ai.FirstAction(hero));
    }

    battle::testing::AIFighterWorld ai;
    core::Entity& hero = ai.AddHero({0.0f, 0.0f, 0.0f});
    core::BlackBoard board;
};

TEST(SetEnableAICmdTest, SwitchingAutoPlayOffEndsTheRunningActionFirst) {
    AutoPlayWorld world;
    battle::AbsAction& running = world.ai.FirstAction(world.hero);
    // Guards the setup: if the action had already left, the later check for the exit state would
    // pass without the command doing anything.
    ASSERT_FALSE(running.IsInExitState());

    dungeon::SetEnableAICmd(&world.board).Execute(false);

    EXPECT_TRUE(running.IsInExitState());
    EXPECT_FALSE(world.ai.AI(world.hero).Enable());
}

TEST(SetEnableAICmdTest, SwitchingAutoPlayOnLeavesTheActionRunning) {
    AutoPlayWorld world;
    // Disables the component directly, without the command, so the action is not ended on the way.
    // The test can then tell that switching on does not end it either.
    world.ai.AI(world.hero).SetEnable(false);

    dungeon::SetEnableAICmd(&world.board).Execute(true);

    EXPECT_FALSE(world.ai.FirstAction(world.hero).IsInExitState());
    EXPECT_TRUE(world.ai.AI(world.hero).Enable());
}

TEST(SetEnableAICmdTest, ABattleWithoutAHeroIsLeftAlone) {
    // Holds no hero and no world, so the lookup finds nothing and the command has to return
    // quietly.
    core::BlackBoard board;
    EXPECT_NO_THROW(dungeon::SetEnableAICmd(&board).Execute(false));
}

struct StopAllCase {
    // The system's state before the command, the argument given to it and the state expected
    // afterwards. In the four rows the result is the opposite of stop, whatever the state before:
    // {false, false, true} starts disabled and ends enabled.
    bool enabledBefore;
    bool stop;
    bool enabledAfter;
};

class StopAllAICmdTest : public ::testing::TestWithParam<StopAllCase> {};

TEST_P(StopAllAICmdTest, TheMonsterAISystemRunsExactlyWhenNotStopped) {
    const StopAllCase& c = GetParam();
    AutoPlayWorld world;
    world.ai.system.enable = c.enabledBefore;

    dungeon::StopAllAICmd(&world.board).Execute(c.stop);

    EXPECT_EQ(world.ai.system.enable, c.enabledAfter);
}

// The last row: the end of a prepare phase resumes the AI even where a finish
// set-up had stopped it.
INSTANTIATE_TEST_SUITE_P(Switch, StopAllAICmdTest,
                         ::testing::Values(StopAllCase{true, true, false}, StopAllCase{false, true, false},
                                           StopAllCase{true, false, true}, StopAllCase{false, false, true}));

std::shared_ptr<const config::EntityAbilities> Sturdy() {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 1000;
    return abilities;
}

// Hero and goblin in the battle's systems, both holding the attack button;
// the stop-all-AI signal runs its command as the battle's table binds it.
struct InputWorld {
    // The listener notes each value before passing it on, so a test can check both that the signal
    // was sent and that the AI system reacted. Both fighters then press attack, which gives the
    // disabling command something to release.
    InputWorld() {
        stopAllAi.AddListener([this](bool stop) {
            stops.push_back(stop);
            dungeon::StopAllAICmd(&battle.board).Execute(stop);
        });
        battle.input->enableUpdate = true;
        for (core::Entity* fighter : {&hero, &goblin}) Input(*fighter).Attack();
    }

    // Follows the component pointer without a check, so it may be used just for fighters that have
    // a CharacterInputComponent.
    static battle::CharacterInput& Input(core::Entity& fighter) {
        return *fighter.GetComponent<battle::CharacterInputComponent>()->characterInput;
    }
    void Disable(bool disable) { dungeon::DisableInputAndAICmd({&stopAllAi, &battle.board}).Execute(disable); }

    battle::testing::BattleSystemsWorld battle{5};
    // Created from battle, as is the goblin, so battle has to stay the first of these members.
    core::Entity& hero = battle.CreateHero(0.0f, Sturdy());
    core::Entity& goblin = battle.CreateGoblin(2.0f);
    dungeon::StopAllAISignal stopAllAi;
    std::vector<bool> stops;
};

TEST(DisableInputAndAICmdTest, DisablingDropsNewInputStopsTheAIAndReleasesHeldButtonsOfBothSides) {
    InputWorld world;
    battle::NewMonsterAISystem* ai = world.battle.world.SystemManager().GetSystem<battle::NewMonsterAISystem>();
    // Stops the test here if the system is not registered, since the pointer is followed below.
    ASSERT_NE(ai, nullptr);

    world.Disable(true);

    EXPECT_EQ(world.stops, std::vector<bool>{true});
    EXPECT_FALSE(ai->enable);
    EXPECT_FALSE(world.battle.input->enable);
    EXPECT_FALSE(InputWorld::Input(world.hero).IsInputAttack());
    EXPECT_FALSE(InputWorld::Input(world.goblin).IsInputAttack());
    // Taken before sending, because requests may already be waiting. An equal size afterwards
    // means the new attack was dropped and not queued.
    const auto queued = world.battle.input->QueuedRequests().size();
    world.battle.Send(world.hero, battle::ActionType::ATTACK);
    EXPECT_EQ(world.battle.input->QueuedRequests().size(), queued);
}

TEST(DisableInputAndAICmdTest, EnablingResumesInputAndAIButReleasedButtonsStayReleased) {
    InputWorld world;
    world.Disable(true);

    world.Disable(false);

    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(world.stops, (std::vector<bool>{true, false}));
    EXPECT_TRUE(world.battle.world.SystemManager().GetSystem<battle::NewMonsterAISystem>()->enable);
    EXPECT_TRUE(world.battle.input->enable);
    // Disabling cleared the held button and enabling does not bring it back; the fighter has to
    // press again.
    EXPECT_FALSE(InputWorld::Input(world.hero).IsInputAttack());
    const auto queued = world.battle.input->QueuedRequests().size();
    world.battle.Send(world.hero, battle::ActionType::ATTACK);
    // Exactly one more than before: the attack sent after enabling is accepted once.
    EXPECT_EQ(world.battle.input->QueuedRequests().size(), queued + 1);
}

TEST(DisableInputAndAICmdTest, AFighterBeingDeletedKeepsItsButtons) {
    InputWorld world;
    // Marked before the command runs, so the release has to pass over the goblin while still
    // reaching the hero. Checking both shows that one fighter being deleted does not stop the
    // release for the other.
    world.goblin.SetDeletingState(true);
    world.Disable(true);
    EXPECT_TRUE(InputWorld::Input(world.goblin).IsInputAttack());
    EXPECT_FALSE(InputWorld::Input(world.hero).IsInputAttack());
}

TEST(SetMainCameraTargetCmdTest, TheBattleCameraFollowsTheHerosModel) {
    battle::testing::BattleSystemsWorld battle{5};
    core::Entity& hero = battle.CreateHero(0.0f, Sturdy());
    auto& camera = *battle.camera->GetComponent<battle::CameraComponent>();
    // Clears the target first, so the hero's model can be found there afterwards just because the
    // command set it.
    camera.SetTarget(nullptr, battle::CameraAccessLevel::Manual);

    dungeon::SetMainCameraTargetCmd(&battle.board).Execute();

    EXPECT_EQ(camera.target.Get(), hero.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject());
}

TEST(SetMainCameraTargetCmdTest, WithoutACameraNothingHappens) {
    core::BlackBoard board;
    EXPECT_NO_THROW(dungeon::SetMainCameraTargetCmd(&board).Execute());
}

TEST(ClickButtonSkillCmdTest, ASkillButtonCastCountsInTheRun) {
    core::BlackBoard board;
    dungeon_test::RunModeDouble mode;
    dungeon_test::RunRecord run{board, mode.hero};
    // A new run starts with no skill used; without this check the final expectation could hold
    // from the beginning.
    ASSERT_FALSE(run.Get().CheckDungeonSkillUsed());

    dungeon::ClickButtonSkillCmd(&board).Execute();

    EXPECT_TRUE(run.Get().CheckDungeonSkillUsed());
}

// An icon of another type, used to show that the command picks icons by type and not by position.
class BonusExpIcon final : public battle::IModifierVisualInfo {
public:
    float TimeRemaining() const override { return 0.0f; }
    battle::ModifierVisualType Type() const override { return battle::ModifierVisualType::BonusExp; }
    bool IsPassive() const override { return false; }
    bool HasCustomIcon() const override { return false; }
    std::string Icon() const override { return {}; }
    bool HasCustomText() const override { return false; }
    std::string Text() const override { return {}; }
};

TEST(UpdateArcaneFormRemainingDurationCmdTest, OnlyTheFirstArcaneFormIconTakesTheTime) {
    core::EntityWorld world;
    core::Entity& fighter = world.CreateEntity();
    auto& icons = fighter.AddComponent(battle::ModifierCacheComponent());
    auto first = std::make_shared<battle::ArcaneFormModifierVisualInfo>(10.0f);
    auto second = std::make_shared<battle::ArcaneFormModifierVisualInfo>(20.0f);
    // The unrelated icon goes in first, so taking simply the first icon of the cache would fail.
    // The start times 10 and 20 differ from each other and from 4.5, which makes it visible which
    // icon was written.
    icons.AddSpecialModifierVisualInfo(std::make_shared<BonusExpIcon>());
    icons.AddSpecialModifierVisualInfo(first);
    icons.ForceAddSpecialModifier(second);

    dungeon::UpdateArcaneFormRemainingDurationCmd().Execute(&fighter, 4.5f);

    EXPECT_FLOAT_EQ(first->TimeRemaining(), 4.5f);
    // Still its own 20: the search ends at the first match and does not spread the time to later
    // icons.
    EXPECT_FLOAT_EQ(second->TimeRemaining(), 20.0f);
}

TEST(UpdateArcaneFormRemainingDurationCmdTest, AFighterWithoutTheIconOrWithoutIconsIsLeftAlone) {
    core::EntityWorld world;
    core::Entity& withOther = world.CreateEntity();
    withOther.AddComponent(battle::ModifierCacheComponent())
        .AddSpecialModifierVisualInfo(std::make_shared<BonusExpIcon>());
    // Has no icon cache at all, while the fighter above has one without a matching icon. Together
    // with the null fighter these are three separate ways of finding nothing, and none may throw.
    core::Entity& bare = world.CreateEntity();

    dungeon::UpdateArcaneFormRemainingDurationCmd command;
    EXPECT_NO_THROW(command.Execute(&withOther, 3.0f));
    EXPECT_NO_THROW(command.Execute(&bare, 3.0f));
    EXPECT_NO_THROW(command.Execute(nullptr, 3.0f));
}

}  // namespace GAME_FILE_LOCAL
