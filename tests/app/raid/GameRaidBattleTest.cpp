/*
 * Drives app::GameRaidBattle through its two duties: rolling a battle's reward drops and reporting
 * the battle's end to analytics. Rig supplies the raid table, the hero, the metric and the hero's
 * power through callbacks, and Battle builds a GameRaidBattle over them. Drops are checked against
 * a small inline table, and end events against the lines RecordingEnds collects.
 */
#include "app/raid/RaidApplication.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/stats/EntityAbilities.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/ports/RaidMetric.h"
#include "features/raidboss/battle/RaidMonsterStatsLogic.h"
#include "platform/json/Json.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/ModeDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::RaidBossConfig;

// NORMAL's global rows scale 1 and 1.5 at 0 and 1000 kills; one drop a
// battle.
constexpr const char* kRaidTable = R"({
    "constants": {"0": {"highestDifficulty": "HARD", "currentLabId": 1, "scaleReward": 0.8,
                        "dropRewardQuantityRange": [1, 1]}},
    "globalKillRewards": {
        "a": {"rewardId": 1, "difficulty": "NORMAL", "killThreshold": 0, "rewardScale": 1.0},
        "b": {"rewardId": 2, "difficulty": "NORMAL", "killThreshold": 1000, "rewardScale": 1.5}}})";

// The table's type builds it from the parsed JSON, and OnMapValue is then called by hand with the
// same text, so a change to kRaidTable reaches both steps.
std::shared_ptr<const RaidBossConfig> Table() {
    auto table = std::static_pointer_cast<RaidBossConfig>(RaidBossConfig::Type().create(platform::json::Parse(kRaidTable)));
    table->OnMapValue(kRaidTable);
    return table;
}

// Ten crystals against a step of 1000.
RaidBossConfig::BattleReward CrystalRow() {
    RaidBossConfig::BattleReward row;
    row.rank = 1;
    row.id = 1;
    row.rewardType = "Crystal";
    row.quantity = 10;
    row.step = 1000;
    return row;
}

// The end events, as "<win|lose> <hero> power <p> boss <p> online <0|1>
// code <c> reason <r> <m> min".
class RecordingEnds final : public dungeon::RaidMetric {
public:
    void SendCoreLoopJoinRaid(const userdata::MainCharacterData&, int32_t) override {}
    void SendCoreLoopClaimRaidSeasonalReward(const userdata::MainCharacterData&, int32_t) override {}
    void SendCoreLoopEnterRaid(const userdata::MainCharacterData&, const dungeon::RaidBattleFacts&, const std::string&,
                               const dungeon::AncientEquipmentMetric&, const dungeon::AncientEquipmentMetric&) override {}
    void SendCoreLoopWinRaid(const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle, int32_t minutes) override {
        // A win carries no reason, so -1 stands in its place in the recorded line.
        Record("win", hero, battle, -1, minutes);
    }
    void SendCoreLoopLoseRaid(const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle, int32_t reason,
                              int32_t minutes) override {
        Record("lose", hero, battle, reason, minutes);
    }
    std::vector<std::string> sent;

private:
    void Record(const char* what, const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle, int32_t reason,
                int32_t minutes) {
        // The online flag is printed by fmt as a word, so a recorded line reads "online true".
        sent.push_back(fmt::format("{0} {1} power {2} boss {3} online {4} code {5} reason {6} {7} min", what, hero.GetDisplayName(),
                                   battle.characterPower, battle.bossPower, battle.online, battle.seasonalCode, reason, minutes));
    }
};

struct Rig {
    std::shared_ptr<const RaidBossConfig> table = Table();
    userdata::MainCharacterData hero;
    bool heroPresent = true;
    std::shared_ptr<RecordingEnds> ends = std::make_shared<RecordingEnds>();

    // The service callbacks capture this, so the Rig has to outlive the battle it returns. The
    // power is captured by value, and each call can give a different one.
    app::GameRaidBattle Battle(int32_t power) {
        features::RaidServices services;
        services.table = [this] { return table; };
        // heroPresent is read when the battle asks for its hero, so a test may clear it after the
        // Rig is made.
        services.hero = [this]() -> userdata::MainCharacterData* { return heroPresent ? &hero : nullptr; };
        services.metric = [this] { return ends; };
        app::GameRaidBattle::Sources sources;
        sources.heroPower = [power](userdata::MainCharacterData&) { return power; };
        sources.isOnlineMode = [] { return true; };
        return app::GameRaidBattle(services, sources);
    }
};

// The drops are sized to the current hero's power and to the global kills
// recorded for the room's difficulty; the top milestone's scale (1.5)
// divides before the rounding, the reached one multiplies after it.
TEST(GameRaidBattle, DropsFollowTheHerosPowerAndRecordedGlobalKills) {
    struct Case {
        const char* name;
        int32_t power, globalKill, crystals;
    };
    // The expected counts fit 10 x power / (power + step). Power 1000 gives 5, and 5 / 1.5 = 3.33
    // becomes 3; the reached milestone then makes 3 x 1.5 = 4.5, which becomes 4. Power 9000 gives
    // 9, and 9 / 1.5 = 6.
    const std::vector<Case> cases = {
        {"power 1000 against a step of 1000 halves: 5 / 1.5", 1000, 0, 3},
        {"a reached milestone's scale multiplies: 3 x 1.5", 1000, 1000, 4},
        {"a strong hero nears the full amount: 9 / 1.5", 9000, 0, 6},
    };
    const RaidBossConfig::BattleReward row = CrystalRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.hero.GetRaidData().SetGlobalKill(userdata::RaidDifficulty::Normal, c.globalKill);
        battle::SeededDraws draws(7);
        // The reward list holds pointers to rows, so row is a local that stays alive through the
        // call. With a single row and a quantity range of 1 to 1 there is exactly one drop to
        // expect.
        const auto drops = rig.Battle(c.power).DropRewards(config::ScenarioDifficulty::NORMAL, 1, {&row}, draws);
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].configId, c.crystals) << "an amount row carries its amount as its config id";
    }
}

TEST(GameRaidBattle, NoHeroDropsNothing) {
    // The capture starts before the battle runs, so that the error logged by DropRewards is
    // counted.
    test_support::LogCapture log;
    Rig rig;
    rig.heroPresent = false;
    const RaidBossConfig::BattleReward row = CrystalRow();
    battle::SeededDraws draws(7);
    EXPECT_TRUE(rig.Battle(1000).DropRewards(config::ScenarioDifficulty::NORMAL, 1, {&row}, draws).empty());
    EXPECT_EQ(log.CountErrors("The raid battle's drops need the hero and the raid table: none dropped"), 1);
}

// The end of a battle goes to the raid's analytics about the mode's hero,
// with the battle's facts (no boss made yet: power 0; no season held: code
// 1).
TEST(GameRaidBattle, TheBattlesEndGoesToTheRaidsAnalytics) {
    Rig rig;
    dungeon_test::ModeRig modes;
    dungeon::RaidTeamData team;
    // This hero is separate from the rig's own one. The name Ann in the sent lines shows that the
    // event is about the team's hero, while the 1000 comes from the rig's heroPower callback.
    team.MainCharacterData = std::make_shared<userdata::MainCharacterData>();
    team.MainCharacterData->SetDisplayName("Ann");
    RaidBossConfig::Room room;
    room.id = 601;
    room.difficulty = "NORMAL";
    const dungeon::RaidBossModeLogic mode(
        room, team, std::make_shared<features::RaidMonsterStatsLogic>(std::make_unique<config::EntityAbilities>()), modes.Services());
    app::GameRaidBattle battle = rig.Battle(1000);
    // The arguments after the mode are won, reason and minutes. The win's reason 0 does not reach
    // the event, whereas the loss below reports its reason 1.
    battle.SendBattleEnd(mode, true, 0, 3);
    battle.SendBattleEnd(mode, false, 1, 2);
    EXPECT_EQ(rig.ends->sent, (std::vector<std::string>{"win Ann power 1000 boss 0 online true code 1 reason -1 3 min",
                                                        "lose Ann power 1000 boss 0 online true code 1 reason 1 2 min"}));
}

}  // namespace GAME_FILE_LOCAL
