/*
 * Checks the tower mode against the shipped monster and tower tables, starting from floor 301. The
 * fixture shares one registry between itself and the mode's play state, so a table swapped in a
 * test is seen by a mode that already exists. The mode reads the floor entered, the hero and the
 * resurrection switch anew when asked, and several tests change one of them between two calls to
 * show it. BoundMode() is the usual starting point, as the tower's settings and screens cannot be
 * read before the binding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/monsters/MonsterConfig.h"
#include "core/DLog.h"
#include "dungeon/modes/tower/BloodyTowerModeLogic.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "support/config/ShippedTableText.h"
#include "support/dungeon/ModeDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

class BloodyTowerModeLogicTest : public ::testing::Test {
protected:
    BloodyTowerModeLogicTest() {
        configs = fighter_test::RegistryOf(
            {{&config::MonsterConfig::Type(), test_support::ShippedTableText("MonsterConfig")},
             {&config::BloodyTowerConfig::Type(), test_support::ShippedTableText("BloodyTowerConfig")}});
        rig.playState.configManager = configs;
        const config::BloodyTowerFloorInfo* row = nullptr;
        // Points row at an entry of the table. It is dereferenced on the next line without a
        // check, so floor 301 must stay in the shipped data.
        configs->GetConfig<config::BloodyTowerConfig>()->FindFloorById(301, row);
        // A copy owned by the fixture, so it stays valid when a test replaces the tower table.
        floor = std::make_shared<config::BloodyTowerFloorInfo>(*row);
    }

    std::unique_ptr<dungeon::BloodyTowerModeLogic> Mode() {
        // The lambda reads the fixture's hero at the moment of the call. Passing the pointer
        // itself would fix the mode to the hero that was current when it was built.
        return std::make_unique<dungeon::BloodyTowerModeLogic>(
            floor, [this] { return hero; }, rig.Services());
    }

    std::unique_ptr<dungeon::BloodyTowerModeLogic> BoundMode() {
        auto mode = Mode();
        mode->MapBindingContext(scene.Injection(), scene.Commands());
        return mode;
    }

    std::shared_ptr<config::ConfigManager> configs;
    dungeon_test::ModeRig rig;
    std::shared_ptr<const config::BloodyTowerFloorInfo> floor;
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    platform::inject::Context scene{&core::DLog::LogException};
};

TEST_F(BloodyTowerModeLogicTest, BindingTheBattleMarksTheFloorAndBindsTheSequenceWithoutPenaltyCorpsesOrDrops) {
    auto mode = BoundMode();

    const std::vector<std::string> steps = dungeon::BloodyTowerModeLogic::SetUpSequence();
    ASSERT_EQ(steps.size(), 20u);
    EXPECT_EQ(steps[13], "SpawnMainCharacterCmd");
    EXPECT_EQ(steps[16], "InitDungeonSystemCmd");
    EXPECT_EQ(steps.back(), "BloodyTowerModeFinishSetupDungeonCmd");
    // Checked by name, because the right number of steps could still hide one of these in place of
    // another.
    for (const char* absent : {"InitPlayerCorseSystemCmd", "CheckAndInitPlayerCorpseTombCmd", "InitHellModeLogicCommand",
                               "InitDropItemSystemCmd"}) {
        EXPECT_EQ(std::count(steps.begin(), steps.end(), absent), 0) << absent;
    }
    EXPECT_EQ(scene.Injection().Get<dungeon::FinishLoadDungeonSignal>()->BoundCommands().CommandCount(), steps.size());
    EXPECT_EQ(rig.modeState.bloodyDungeon, 301);
    ASSERT_EQ(rig.madeFor.size(), 1u) << "the screens are made once, for this mode and the battle's binder";
    EXPECT_EQ(rig.madeFor[0].first, mode.get());
    EXPECT_EQ(rig.madeFor[0].second, &scene.Injection());
}

TEST_F(BloodyTowerModeLogicTest, EveryLoadOfATowerBattleCountsOne) {
    auto first = Mode();
    first->OnStartLoadScene();
    // A second mode continues the same count, as the number lives in the rig and not in the mode.
    auto second = Mode();
    second->OnStartLoadScene();
    EXPECT_EQ(rig.modeState.battleCount, 2);
}

TEST_F(BloodyTowerModeLogicTest, TheCurrentFloorIsLookedUpAndAFloorTheTableLacksIsNamedInTheError) {
    auto mode = BoundMode();
    struct Case {
        int32_t entered;
        bool found;
    };
    // The mode was built for 301, yet it answers 302 once the play state says so. The current
    // floor therefore comes from the play state at each call.
    for (const Case& c : std::vector<Case>{{301, true}, {302, true}, {999, false}}) {
        rig.playState.bloodyDungeonEnter = c.entered;
        if (c.found) {
            EXPECT_EQ(mode->CurrentlyEnterDungeonInfo().id, c.entered);
            continue;
        }
        // Written as try and catch because the message matters too, and EXPECT_THROW checks only
        // the type. The expected text names 999, the one missing floor among the cases.
        try {
            mode->CurrentlyEnterDungeonInfo();
            ADD_FAILURE() << "floor " << c.entered << " is not in the table";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), "BloodyTowerConfig does not contain floor of id 999");
        }
        const config::IDungeonInfo* di = nullptr;
        EXPECT_FALSE(mode->FindDungeonInfo(c.entered, di));
        EXPECT_EQ(di, nullptr);
    }
}

TEST_F(BloodyTowerModeLogicTest, TheFloorsCostAndItsOwnAnswers) {
    auto mode = BoundMode();
    // Compared with the loaded row and not with a fixed number, so a new price in the table does
    // not break the test.
    EXPECT_EQ(mode->KeyRequire(), floor->staminaRequire);
    EXPECT_EQ(mode->BattleMode(), config::BattleMode::BloodyTower);
    EXPECT_FALSE(mode->IsCanResurrection()) << "the shipped tower switch";
    EXPECT_EQ(mode->GetStageInfo(3001).id, 3001);
    EXPECT_THROW(mode->GetStageInfo(1), std::exception);
    EXPECT_NE(mode->GetDungeonStartLogic(), mode->GetDungeonStartLogic()) << "a new start logic at every call";
}

TEST_F(BloodyTowerModeLogicTest, TheResurrectionSwitchIsTheTowerTablesAtTheMomentItIsAsked) {
    auto mode = BoundMode();
    EXPECT_FALSE(mode->IsCanResurrection());
    std::string text = test_support::ShippedTableText("BloodyTowerConfig");
    const std::string off = "\"enableResurrectionInDungeon\": false";
    // The edit below works on the exact text, spacing included. Without a match, find returns npos
    // and replace would throw, so the test stops here with a clearer failure.
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), "\"enableResurrectionInDungeon\": true");
    // Loads the changed table into the registry the bound mode already uses. A mode that kept the
    // switch from its binding would still answer false.
    configs->MapConfig<config::BloodyTowerConfig>(text);
    EXPECT_TRUE(mode->IsCanResurrection()) << "the table loaded after the entry";
}

TEST_F(BloodyTowerModeLogicTest, TheHeroIsThePlayersCurrentOneAtEveryCall) {
    auto mode = BoundMode();
    const userdata::MainCharacterData* first = &mode->MainCharacterData();
    // The new hero is allocated before the assignment releases the old one, so the two addresses
    // differ and the comparison below is meaningful.
    hero = std::make_shared<userdata::MainCharacterData>();
    EXPECT_NE(&mode->MainCharacterData(), first);
    EXPECT_EQ(&mode->MainCharacterData(), hero.get());
}

TEST_F(BloodyTowerModeLogicTest, MonstersTakeTheFloorsSheetOfTheTowerTable) {
    auto mode = BoundMode();
    auto boss = mode->GenerateMonsterData(3100, 1, 12, *configs);
    const auto stats = boss->GetHeroLevelStats();
    ASSERT_NE(stats, nullptr);
    EXPECT_DOUBLE_EQ(stats->HP, 11520) << "floor 1's sheet, as the table holds it";
    EXPECT_EQ(stats->type, "boss");

    // The mode is still bound to full tables, but the registry passed in is empty and the call
    // throws, so generation depends on the registry it is given.
    auto other = fighter_test::RegistryOf({});
    EXPECT_THROW(mode->GenerateMonsterData(3100, 1, 12, *other), std::exception);
}

TEST_F(BloodyTowerModeLogicTest, TheTowerIsReadOnlyOnceTheBattleBindsTheMode) {
    auto mode = Mode();
    EXPECT_THROW(mode->IsCanResurrection(), std::exception);
    EXPECT_THROW(mode->GetDungeonInterfaceLogic(), std::exception);
}

}  // namespace GAME_FILE_LOCAL
