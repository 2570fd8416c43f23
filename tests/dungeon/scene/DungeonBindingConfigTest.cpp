/*
 * Compares the dungeon scene's binding table, row by row, with a second copy written out here, and
 * then tries the rows in a started scene. The expected copy is built in four runs: singletons,
 * signals with commands, views with mediators, and a last group of signals with commands. The
 * later tests ask a row whether it is bound and how many commands one dispatch would run, or
 * dispatch a signal and watch its effect. A change to the table's order, names or length has to be
 * made in the expected copy too.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "battle/damage/EntityDeathSystem.h"
#include "dungeon/scene/DungeonBindingConfig.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "support/battle/DamageTestWorld.h"
#include "support/dungeon/BattleSceneContextDouble.h"

namespace GAME_FILE_LOCAL {

using dungeon::DungeonBindingConfig;
using dungeon::DungeonBindingRow;
using dungeon_test::BattleSceneContextDouble;
using Kind = DungeonBindingRow::Kind;

// One row as the table should hold it. The target is empty for a singleton, which has neither
// command nor mediator.
struct ExpectedRow {
    Kind kind;
    std::string bound;
    std::string target;
};

// Commands named after their signal with "Signal" made "Cmd".
std::vector<ExpectedRow> SignalToCommandRows(const std::vector<std::string>& signals) {
    std::vector<ExpectedRow> rows;
    // The last six characters, the length of "Signal", are cut off before "Cmd" is added:
    // "SpawnMonsterSignal" keeps its first 12 characters and gives "SpawnMonsterCmd". Nothing
    // checks the ending, so each name passed in must really end in "Signal".
    for (const auto& signal : signals)
        rows.push_back({Kind::SignalToCommand, signal, signal.substr(0, signal.size() - 6) + "Cmd"});
    return rows;
}

// Appends the runs in the order the table must have. The order of names inside a run counts as
// well, because rows are later compared by index.
std::vector<ExpectedRow> ExpectedTable() {
    std::vector<ExpectedRow> table = {
        {Kind::Singleton, "DungeonFrameTimeSubcribe", ""},
        {Kind::Singleton, "DefaultSystem", ""},
        {Kind::Singleton, "DungeonSignalManager", ""},
    };
    // These signals are bound without a command, so they join the first run as singletons with an
    // empty target: 3 rows above and 30 here make its 33.
    for (const char* signal :
         {"OnSpawnMainCharacterSignal", "UpdateDungeonObjectiveListStageSignal",
          "UpdateDungeonObjectiveStageItemViewSignal", "HideBossNamePopupSignal", "FinishSpawnMonsterSignal",
          "SetEnableWarningMaskSignal", "UpdateMainCharacterHealthSignal", "ShowJoyStickSignal",
          "StopMoveJoyStickSignal", "HideDungeonObjectiveSignal", "HideMainCharacterHealthInfoSignal",
          "HideDungeonStageViewSignal", "HideUserButtonSignal", "ShowDungeonEffectGoNextStageSignal",
          "HideHpPotionViewSignal", "ShowButtonAttackSignal", "ShowButtonJumpSignal", "ShowButtonSkillSignal",
          "ShowButtonDashSignal", "HideAllButtonAndOnlyShowLobbySignal", "ClickBtnLobbySignal", "OnReceiveX2ItemSignal",
          "OnUseHpPotionSuccessSignal", "OnChangeDungeonWaveSignal", "OnEnterDungeonStageSuccessSignal",
          "AddBonusSoulFromWatchVodSignal", "AddBonusExpFromWatchVodSignal", "AddEquipmentFromWatchVodSignal",
          "HideArenaOpponentInfoPopupSignal", "OnSpawnPetOfEntitySignal"})
        table.push_back({Kind::Singleton, signal, ""});

    auto run2 = SignalToCommandRows(
        {"ClickButtonSkillSignal", "OnDungeonStartSignal", "SpawnMainCharacterSignal", "SpawnMonsterSignal",
         "InitBattleCameraSignal", "ClearBattleFieldSignal", "PauseDungeonTimeSignal", "ShowDungeonPausePopupSignal",
         "CheckDungeonCanResurrectionSignal", "ShowdDungeonResurrectionPopupSignal", "MainCharacterDeathSignal",
         "StopAllAISignal", "MainCharacterResurrectionSuccessSignal", "ShowDungeonLosePopupSignal",
         "ShowDungeonWinPopupSignal", "DungeonWinSignal", "OnEnterDungeonStageSignal", "ClearAllCoprseSignal",
         "OnDungeonStageClearSignal", "StartBossWarningEffectSignal", "ShowBossNamePopupSignal",
         "DisableInputAndAISignal", "DungeonFailedSignal", "DungeonLoseByTimeSignal", "ShowDungeonPickupPopupSignal",
         "UseHpPotionSignal", "ShowDungeonWinEffectSignal", "ShowDropMemoryShardEffectSignal", "ReceiveX2ItemSignal",
         "ShowDungeonWinBonusRewardPopupSignal", "ChangeDungeonWaveSignal", "WatchVodGainBonusItemSignal",
         "WatchVodRetainResourcesSignal", "SpawnPlayerCorpseSignal", "ShowPlayerCorpsePopupSignal",
         "PrayPlayerCorpseSignal", "CursePlayerCorpseSignal", "SetEnableAISignal", "ShowDuelArenaWinPopupSignal",
         "DungeonPrepareSignal", "InitDungeonInterfaceSignal", "InitArenaInterfaceSignal", "PlayArenaWinEffectSignal",
         "OnArenaStartBattleSignal", "LoseBattleSignal", "OnLoseArenaSignal", "ShowArenaLosePopupSignal",
         "OnWinArenaSignal", "ShowArenaOpponentInfoPopupSignal", "SelectArenaRuneSignal",
         "UpdateFirstAnniversaryQuestProgressSignal", "ChangeToArcaneFormSignal",
         "UpdateArcaneFormRemainingDurationSignal", "BackToNormalFormSignal",
         "ArcaneFormReduceDurationByTakingDamageSignal", "OnWinArenaInReplayModeSignal",
         "OnLoseArenaInReplayModeSignal", "OnUsedAncientSkillSignal", "ShowArenaVersusPopupSignal"});
    // The three commands not named after their signal.
    run2[9].target = "ShowDungeonResurrectionPopupCmd";
    // The indexes count from zero within this run alone, so a signal inserted ahead of them shifts
    // them. Index 15 is "DungeonWinSignal", which becomes row 33 + 15 + 1 = 49 in the failure
    // messages.
    run2[15].target = "DungeonWinCommand";
    // The signal's name spells "Coprse" and the command's spells "Corpse", so the general rule
    // would give a name that does not match.
    run2[17].target = "ClearAllCorpseCmd";
    table.insert(table.end(), run2.begin(), run2.end());

    // Both names are written out because no single rule leads from view to mediator. They are
    // compared letter for letter, so their spelling has to agree with the table's, odd or not.
    for (const auto& [view, mediator] : std::vector<std::pair<std::string, std::string>>{
             {"DungeonInterfaceView", "DungeonInterfaceMediator"},
             {"MainCharacterHealthBarView", "MainCharacterHealtBarMediator"},
             {"BossHealthBarView", "BossHealthBarMediator"},
             {"UserButtonInputLayout", "UserButtonInputLayoutMediator"},
             {"DungeonObjectiveView", "DungeonObjectiveMediator"},
             {"DungeonObjectiveItemView", "DungeonObjectiveItemMediator"},
             {"BossNamePopup", "BossNamePopupMediator"},
             {"DungeonStageLosingConditionView", "DungeonStageLosingConditionMediator"},
             {"WarningMaskView", "WarningMaskMediator"},
             {"DungeonEffectGoNextStageView", "DungeonEffectGoNextStageMediator"},
             {"HpPotionView", "HpPotionMediator"},
             {"DungeonWinPopup", "DungeonWinPopupMediator"},
             {"DungeonWinBonusRewardPopup", "DungeonWinBonusRewardPopupMediator"},
             {"ArenaInterfaceView", "ArenaInterfaceMediator"},
             {"ArenaOpponentInfoPopup", "ArenaOpponentInfoPopupMediator"},
             {"ArenaCharacterHealthBarView", "ArenaCharacterHealthBarMediatior"}})
        table.push_back({Kind::ViewToMediator, view, mediator});

    // Kept apart from the second run because the mediator rows stand between the two in the table.
    const auto run4 = SignalToCommandRows({"SpawnRaidCompanionSignal", "ShowRaidWinSignal", "ShowRaidWinPopupSignal",
                                           "ShowChallengeWinSignal", "ShowChallengeWinPopupSignal"});
    table.insert(table.end(), run4.begin(), run4.end());
    return table;
}

// Gives a failed comparison readable words instead of an enum value.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Singleton: return "singleton";
        case Kind::SignalToCommand: return "signal to command";
        case Kind::ViewToMediator: return "view to mediator";
    }
    return "?";
}

TEST(DungeonBindingConfigTest, TheTableBindsItsFourRunsInOrder) {
    const auto rows = DungeonBindingConfig::Rows();
    const auto expected = ExpectedTable();
    // Checks the expected copy against the sizes of its runs first, 113 rows in all, so that a
    // name lost from the lists above is reported as such and not as a fault of the table.
    ASSERT_EQ(expected.size(), 33u + 59u + 16u + 5u);
    // Must stop the test when it fails, because the loop below uses one index for both vectors.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        // One side is made a std::string so that the text is compared and not the addresses of two
        // character arrays.
        EXPECT_EQ(KindName(rows[i].kind), std::string(KindName(expected[i].kind)));
        EXPECT_EQ(rows[i].bound, expected[i].bound);
        EXPECT_EQ(rows[i].target, expected[i].target);
        // Only the second row, index 1, carries a binding name. It binds "DefaultSystem", the type
        // an application may also bind under another name, so the name tells the two apart.
        EXPECT_EQ(rows[i].name, i == 1 ? "DungeonDefaultSystem" : "");
    }
}

// A row flips from waiting when its command or view class is added to the
// table; this lists those still waiting, and checks that each keeps its
// signal bound without a command.
TEST(DungeonBindingConfigTest, RowsStillWaitingForTheirClassKeepTheirSignalBound) {
    BattleSceneContextDouble scene;
    scene.Start();
    std::vector<std::string> waiting;
    for (const auto& row : DungeonBindingConfig::Rows()) {
        if (!row.waiting) continue;
        waiting.push_back(row.bound + " -> " + row.target);
        // A waiting row must still say which class it waits for, or the printed list would show
        // nothing after the arrow.
        EXPECT_FALSE(row.target.empty()) << row.bound;
        // Waiting view rows are listed but not looked up, since the two checks below concern
        // signals and their commands.
        if (row.kind == Kind::SignalToCommand) {
            EXPECT_TRUE(row.isBoundIn(scene.Injection())) << row.bound;
            EXPECT_EQ(row.commandsPerDispatchIn(scene.Injection()), 0u) << row.bound;
        }
    }
    // Printed on success as well, so the test's output shows which rows are left.
    std::cout << waiting.size() << " rows wait for their class:";
    for (const auto& name : waiting) std::cout << "\n  " << name;
    std::cout << '\n';
    // Expects at least one waiting row, so this line fails once the last of them has its class.
    EXPECT_FALSE(waiting.empty());
}

TEST(DungeonBindingConfigTest, ASingletonRunsNoCommandAndABoundSignalRunsExactlyOne) {
    BattleSceneContextDouble scene;
    scene.Start();
    for (const auto& row : DungeonBindingConfig::Rows()) {
        // Mediator rows are left out because they have no signal to dispatch.
        if (row.kind == Kind::ViewToMediator) continue;
        SCOPED_TRACE(row.bound);
        EXPECT_TRUE(row.isBoundIn(scene.Injection())) << "bound in the scene's own binder";
        // Three cases meet here: a singleton gives 0, a signal whose command still waits gives 0,
        // and a signal with its command gives 1. A 2 would mean that the command was bound twice.
        const std::size_t expected = row.kind == Kind::SignalToCommand && !row.waiting ? 1u : 0u;
        EXPECT_EQ(row.commandsPerDispatchIn(scene.Injection()), expected);
    }
}

TEST(DungeonBindingConfigTest, TheCorpseClearingSignalRunsItsCommandAtEveryDispatch) {
    battle::testing::DamageTestWorld world;
    BattleSceneContextDouble scene;
    scene.Start();
    // The entry has to be in place before the first dispatch, because the corpse command works on
    // the battle's world and this scene is given none otherwise.
    scene.service->SetEntry(battle::DungeonBlackBoardName::ENTITY_WORLD, &world.world);
    auto signals = scene.Injection().Get<dungeon::DungeonSignalManager>();

    for (int dispatch = 0; dispatch < 2; ++dispatch) {
        SCOPED_TRACE("dispatch " + std::to_string(dispatch + 1));
        // On the second pass this also shows that the step used up the first request, so the flag
        // seen after the next dispatch is a new one.
        ASSERT_FALSE(world.deathSystem->IsClearAllCorpsePending());
        signals->ClearAllCoprseSignal->Dispatch();
        EXPECT_TRUE(world.deathSystem->IsClearAllCorpsePending()) << "neither once nor dropped after a run";
        // Lets the death system handle the request and drop its flag; without the step the second
        // pass would stop at the assertion above.
        world.Step();
    }
}

TEST(DungeonBindingConfigTest, AListenedSignalOfTheFirstRunReachesItsListenersAndRunsNothingElse) {
    BattleSceneContextDouble scene;
    scene.Start();
    int shown = 0;
    auto joystick = scene.Injection().Get<dungeon::ShowJoyStickSignal>();
    joystick->AddListener([&] { ++shown; });
    joystick->Dispatch();
    EXPECT_EQ(shown, 1);
    // The listener was heard although the signal holds no command, so listeners do not depend on
    // the command binding.
    EXPECT_EQ(joystick->BoundCommands().CommandCount(), 0u);
}

}  // namespace GAME_FILE_LOCAL
