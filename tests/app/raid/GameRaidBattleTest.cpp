#include "app/raid/RaidApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "platform/json/Json.h"
#include "support/core/LogCapture.h"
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

struct Rig {
    std::shared_ptr<const RaidBossConfig> table = Table();
    userdata::MainCharacterData hero;
    bool heroPresent = true;

    app::GameRaidBattle Battle(int32_t power) {
        features::RaidServices services;
        services.table = [this] { return table; };
        services.hero = [this]() -> userdata::MainCharacterData* { return heroPresent ? &hero : nullptr; };
        app::GameRaidBattle::Sources sources;
        sources.heroPower = [power](userdata::MainCharacterData&) { return power; };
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
        const auto drops = rig.Battle(c.power).DropRewards(config::ScenarioDifficulty::NORMAL, 1, {&row}, draws);
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].configId, c.crystals) << "an amount row carries its amount as its config id";
    }
}

TEST(GameRaidBattle, NoHeroDropsNothing) {
    test_support::LogCapture log;
    Rig rig;
    rig.heroPresent = false;
    const RaidBossConfig::BattleReward row = CrystalRow();
    battle::SeededDraws draws(7);
    EXPECT_TRUE(rig.Battle(1000).DropRewards(config::ScenarioDifficulty::NORMAL, 1, {&row}, draws).empty());
    EXPECT_EQ(log.CountErrors("The raid battle's drops need the hero and the raid table: none dropped"), 1);
}

}  // namespace GAME_FILE_LOCAL
