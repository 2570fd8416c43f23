/*
 * Checks the raid boss mode against the shipped tables: how it picks the run's boss, how it finds
 * its current room, and what it answers about team, stamina and setup. BoundMode builds a mode
 * from room 601 and maps it into the fixture's scene before a test uses it. Generating monsters is
 * what sets the boss and fires the registered callbacks, so callbacks are registered first. The
 * room is looked up through the rig's mode state, which a test can change from outside.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/monsters/MonsterConfig.h"
#include "core/DLog.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "support/config/ShippedTableText.h"
#include "support/dungeon/ModeDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// Level stats of the raid row with its type.
class SizedRaidStats final : public dungeon::RaidMonsterStatsLogic {
public:
    // Copies only the group and the type; all other stats keep their defaults, so they say nothing
    // about the table's values.
    std::shared_ptr<const config::HeroLevelStats> GenerateLevelStats(
        const config::RaidBossConfig::RaidMonsterLevelStats& row) override {
        auto stats = std::make_shared<config::HeroLevelStats>();
        stats->groupId = row.groupId;
        stats->type = row.type;
        return stats;
    }
};

// The shipped raid: room 601 (NORMAL, stamina 10) fights boss 2000001_1_30,
// the only monster of its table.
class RaidBossModeLogicTest : public ::testing::Test {
protected:
    RaidBossModeLogicTest() {
        configs = fighter_test::RegistryOf(
            {{&config::MonsterConfig::Type(), test_support::ShippedTableText("MonsterConfig")},
             {&config::RaidBossConfig::Type(), test_support::ShippedTableText("RaidBossConfig")}});
        rig.playState.configManager = configs;
        // BoundMode dereferences room, so this lookup has to succeed before a mode can be built.
        configs->GetConfig<config::RaidBossConfig>()->FindRoomById(601, room);
        team.MainCharacterData = std::make_shared<userdata::MainCharacterData>();
        // One companion with index 1, the value that the team test reads back.
        team.Companions = {{std::make_shared<userdata::MainCharacterData>(), 1}};
    }

    // Each call maps a new mode into the same scene. The test that counts bound commands therefore
    // calls it only once.
    std::unique_ptr<dungeon::RaidBossModeLogic> BoundMode() {
        auto mode = std::make_unique<dungeon::RaidBossModeLogic>(*room, team, stats, rig.Services());
        mode->MapBindingContext(scene.Injection(), scene.Commands());
        return mode;
    }

    std::shared_ptr<config::ConfigManager> configs;
    dungeon_test::ModeRig rig;
    const config::RaidBossConfig::Room* room = nullptr;
    dungeon::RaidTeamData team;
    std::shared_ptr<SizedRaidStats> stats = std::make_shared<SizedRaidStats>();
    platform::inject::Context scene{&core::DLog::LogException};
};

TEST_F(RaidBossModeLogicTest, TheFirstBossMadeIsTheRunsBossAndItsCallbacksRunOnceInTheOrderRegistered) {
    struct Case {
        const char* name;
        std::vector<std::string> monsters;  // group_sub_level, in the order made
        int callbacks;                      // callbacks registered
        std::vector<std::string> calls;     // callbacks run, in order
        bool hasBoss;
    };
    // With two bosses the callback runs once and the first boss stays the run's boss. A mob of
    // group 1002, which the raid table lacks, neither runs a callback nor becomes the boss, and
    // the boss made after it still counts as the first.
    const std::vector<Case> cases{
        {"two bosses", {"2000001_1_30", "2000001_1_30"}, 1, {"first"}, true},
        {"no boss", {"1002_1_10"}, 1, {}, false},
        {"a mob then a boss", {"1002_1_10", "2000001_1_30"}, 2, {"first", "second"}, true},
        {"nobody listens", {"2000001_1_30"}, 0, {}, true},
    };
    for (const Case& c : cases) {
        auto mode = BoundMode();
        std::vector<std::string> calls;
        // Registered before the first monster is made. Both callbacks write to the same list, so
        // it shows their order as well as how often they ran.
        if (c.callbacks >= 1) mode->SetOnBossHasDataCallback([&calls] { calls.push_back("first"); });
        if (c.callbacks >= 2) mode->SetOnBossHasDataCallback([&calls] { calls.push_back("second"); });
        std::shared_ptr<config::MonsterData> firstMade;
        for (const std::string& id : c.monsters) {
            int32_t group = 0, sub = 0, level = 0;
            // Splits "2000001_1_30" into group 2000001, sub 1 and level 30; any result other than
            // 3 means a malformed case.
            ASSERT_EQ(std::sscanf(id.c_str(), "%d_%d_%d", &group, &sub, &level), 3);
            auto monster = mode->GenerateMonsterData(group, sub, level, *configs);
            // In this mode a mob comes without level stats, which is how the loop passes over it
            // and remembers the first boss.
            if (!firstMade && monster->GetHeroLevelStats()) firstMade = monster;
        }
        EXPECT_EQ(calls, c.calls) << c.name;
        if (!c.hasBoss) {
            EXPECT_EQ(mode->BossData(), nullptr) << c.name;
            continue;
        }
        ASSERT_NE(mode->BossData(), nullptr) << c.name;
        // Compares pointers: the mode must hand out the very object it generated, not another one
        // with equal values.
        EXPECT_EQ(mode->BossData(), firstMade) << c.name;
    }
}

TEST_F(RaidBossModeLogicTest, TheRoomIsTheCurrentRaidDungeonAndARoomTheTableLacksIsNamedInTheError) {
    auto mode = BoundMode();
    EXPECT_EQ(rig.modeState.raidDungeon, 601);
    EXPECT_EQ(mode->CurrentlyEnterDungeonInfo().id, 601);
    // Changing the id after the mode was built shows that the room is looked up from the mode
    // state at each call and is not remembered from the constructor.
    rig.modeState.raidDungeon = 999;
    try {
        mode->CurrentlyEnterDungeonInfo();
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW so
        // that the message can be compared too.
        ADD_FAILURE() << "room 999 is not in the table";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "RaidBossConfig does not contain room of id 999");
    }
}

TEST_F(RaidBossModeLogicTest, TheModeCarriesTheTeamAndItsOwnAnswers) {
    auto mode = BoundMode();
    // Comparing addresses proves that the mode works on the team's own hero and not on a copy. The
    // stats logic below is checked in the same way.
    EXPECT_EQ(&mode->MainCharacterData(), team.MainCharacterData.get());
    ASSERT_EQ(mode->TeamData().Companions.size(), 1u);
    EXPECT_EQ(mode->TeamData().Companions[0].companionIndex, 1);
    EXPECT_EQ(&mode->MonsterStatsLogic(), stats.get());
    EXPECT_EQ(mode->KeyRequire(), 10) << "the room's stamina";
    EXPECT_EQ(mode->BattleMode(), config::BattleMode::RaidBoss);
    EXPECT_EQ(mode->GetDungeonStartLogic(), mode->GetDungeonStartLogic());
    EXPECT_FALSE(mode->IsCanResurrection());

    const std::vector<std::string> steps = dungeon::RaidBossModeLogic::SetUpSequence();
    ASSERT_EQ(steps.size(), 24u);
    // Indexes count from 0, so these are steps 16 and 17: the main character is spawned directly
    // before the companions are set up.
    EXPECT_EQ(steps[15], "SpawnRaidMainCharacterCmd");
    EXPECT_EQ(steps[16], "InitRaidCompanionsCmd");
    EXPECT_EQ(steps.back(), "RaidBossModeFinishSetupDungeonCmd");
    EXPECT_EQ(scene.Injection().Get<dungeon::FinishLoadDungeonSignal>()->BoundCommands().CommandCount(), steps.size());
}

}  // namespace GAME_FILE_LOCAL
