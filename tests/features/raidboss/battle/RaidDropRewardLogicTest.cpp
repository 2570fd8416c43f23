#include "features/raidboss/battle/RaidDropRewardLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "platform/json/Json.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using config::RaidBossConfig;
using features::RaidDropRewardLogic;
using userdata::RaidDifficulty;
using Reward = RaidBossConfig::BattleReward;

// NORMAL's global rows scale 1, 1.5 and 2 at 0, 1000 and 5000 kills;
// HARD has none. Places lose a fifth of the rewards each.
constexpr const char* kRaidTable = R"({
    "constants": {"0": {"highestDifficulty": "HARD", "currentLabId": 1, "scaleReward": 0.8,
                        "dropRewardQuantityRange": [2, 2]}},
    "globalKillRewards": {
        "a": {"rewardId": 1, "difficulty": "NORMAL", "killThreshold": 0, "rewardScale": 1.0},
        "b": {"rewardId": 2, "difficulty": "NORMAL", "killThreshold": 1000, "rewardScale": 1.5},
        "c": {"rewardId": 3, "difficulty": "NORMAL", "killThreshold": 5000, "rewardScale": 2.0}}})";

std::shared_ptr<RaidBossConfig> Table(const std::string& text = kRaidTable) {
    auto table = std::static_pointer_cast<RaidBossConfig>(RaidBossConfig::Type().create(platform::json::Parse(text)));
    table->OnMapValue(text);
    return table;
}

Reward Row(int32_t id, const char* type, int32_t configId, int32_t quantity, int32_t step = 0, bool guaranteed = false) {
    Reward row;
    row.rank = 1;
    row.id = id;
    row.rewardType = type;
    row.configId = configId;
    row.quantity = quantity;
    row.step = step;
    row.guarantee = guaranteed ? 1 : 0;
    return row;
}

// An amount is the row's quantity times the hero's power over its power
// plus the row's step, times the scale asked for; rounded half away from
// zero (souls to hundreds), at least 1, then times the reached global
// scale and cut. An amount row carries it as its config id.
TEST(RaidDropRewardLogic, AmountsFollowPowerRoundingAndTheGlobalScale) {
    struct Case {
        const char* name;
        Reward row;
        int32_t heroPower, globalKill;
        double scaleQuantity;
        int32_t configId, quantity;
    };
    const std::vector<Case> cases = {
        {"149 souls round down to 100", Row(1, "Soul", 0, 149), 1000, 0, 1, 100, 1},
        {"150 souls round up to 200", Row(1, "Soul", 0, 150), 1000, 0, 1, 200, 1},
        {"0.4 of a material is still 1", Row(1, "CraftingMaterial", 40, 2), 1000, 0, 0.2, 40, 1},
        {"the global scale comes after the rounding", Row(1, "Soul", 0, 100), 1000, 1000, 1, 150, 1},
        {"power 1000 against a step of 1000 halves", Row(1, "Crystal", 0, 10, 1000), 1000, 0, 1, 5, 1},
        {"the top scale", Row(1, "CraftingMaterial", 40, 10, 1000), 1000, 5000, 1, 40, 10},
        {"no power and no step leave the amount unscaled", Row(1, "Crystal", 0, 10), 0, 0, 1, 10, 1},
        {"a step that cancels the power leaves it unscaled", Row(1, "Crystal", 0, 10, -1000), 1000, 0, 1, 10, 1},
    };
    const auto table = Table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RaidDropRewardLogic logic(*table, c.heroPower, RaidDifficulty::Normal, c.globalKill);
        const auto converted = logic.ConvertRewardsByHeroPower({&c.row}, c.scaleQuantity);
        ASSERT_EQ(converted.size(), 1u);
        EXPECT_EQ(converted[0].configId, c.configId);
        EXPECT_EQ(converted[0].quantity, c.quantity);
        EXPECT_EQ(converted[0].rewardType, c.row.rewardType);
        EXPECT_EQ(converted[0].rank, c.row.rank);
    }
}

// A won battle drops every guaranteed row first, then draws from the others
// until the range's count; a lower place takes the place's share over the
// top global scale.
TEST(RaidDropRewardLogic, ABattleDropsTheGuaranteedRowsThenDrawsTheRest) {
    const auto table = Table();
    const std::vector<Reward> rows = {Row(1, "Soul", 0, 10000, 0, true), Row(2, "CraftingMaterial", 40, 1),
                                      Row(3, "CraftingMaterial", 41, 1), Row(4, "CraftingMaterial", 42, 1),
                                      Row(5, "CraftingMaterial", 43, 1)};
    std::vector<const Reward*> pool;
    for (const Reward& row : rows) pool.push_back(&row);
    const RaidDropRewardLogic logic(*table, 1000, RaidDifficulty::Normal, 0);
    struct Case {
        int32_t rank;
        int32_t souls;  // 10000 x 0.8^(rank - 1) / 2
    };
    for (const Case c : {Case{1, 5000}, Case{3, 3200}}) {
        SCOPED_TRACE(c.rank);
        battle::SeededDraws draws(7);
        const auto dropped = logic.DropRewards(c.rank, pool, draws);
        ASSERT_EQ(dropped.size(), 2u) << "the range's count";
        EXPECT_EQ(dropped[0].rewardType, "Soul") << "the guaranteed row first";
        EXPECT_EQ(dropped[0].configId, c.souls);
        EXPECT_EQ(dropped[1].rewardType, "CraftingMaterial");
        battle::SeededDraws again(7);
        EXPECT_EQ(logic.DropRewards(c.rank, pool, again)[1].configId, dropped[1].configId) << "one seed, one drop";
    }
}

// The pool bounds the drops: a short pool gives what it has (logged); more
// guaranteed rows than the count are all given.
TEST(RaidDropRewardLogic, ThePoolBoundsTheDrops) {
    struct Case {
        const char* name;
        const char* range;
        std::vector<Reward> pool;
        std::size_t dropped;
        int errors;
    };
    const std::vector<Case> cases = {
        {"a pool shorter than the count", "[3, 3]", {Row(1, "Crystal", 0, 5), Row(2, "Crystal", 0, 6)}, 2, 1},
        {"more guaranteed rows than the count", "[1, 1]",
         {Row(1, "Crystal", 0, 5, 0, true), Row(2, "Crystal", 0, 6, 0, true), Row(3, "Crystal", 0, 7)}, 2, 0},
        {"an empty pool", "[2, 3]", {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = kRaidTable;
        text.replace(text.find("[2, 2]"), 6, c.range);
        const auto table = Table(text);
        std::vector<const Reward*> pool;
        for (const Reward& row : c.pool) pool.push_back(&row);
        test_support::LogCapture log;
        battle::SeededDraws draws(3);
        EXPECT_EQ(RaidDropRewardLogic(*table, 1000, RaidDifficulty::Normal, 0).DropRewards(1, pool, draws).size(), c.dropped);
        EXPECT_EQ(log.Errors().size(), static_cast<std::size_t>(c.errors));
    }
}

// A difficulty without global rows scales by 1, logged, and never divides
// by nothing.
TEST(RaidDropRewardLogic, MissingGlobalRowsCountAsOne) {
    const auto table = Table();
    test_support::LogCapture log;
    const RaidDropRewardLogic logic(*table, 1000, RaidDifficulty::Hard, 0);
    EXPECT_EQ(log.CountErrors("The raid table has no global reward row reached by 0 kills at Hard; its scale counts as 1"), 1);
    const Reward row = Row(1, "Crystal", 0, 10);
    const auto converted = logic.ConvertRewardsByHeroPower({&row}, 1);
    ASSERT_EQ(converted.size(), 1u);
    EXPECT_EQ(converted[0].configId, 10);
}

}  // namespace GAME_FILE_LOCAL
