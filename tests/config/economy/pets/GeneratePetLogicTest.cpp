/*
 * Rolls pets from two small hand-written tables and checks the rarity, tier, stats, shares and
 * look that come out. The fixture loads both tables anew for each test and builds the logic over
 * them and one shared generator, which starts from seed 7, so a run can be repeated exactly.
 * Random results are checked by drawing many times and comparing the set of outcomes, or a
 * frequency, with what the tables allow. The expected numbers therefore follow from the table
 * text, and a change to a row there usually means a change to the assertions too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../TableFixtures.h"
#include "config/economy/pets/GeneratePetLogic.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "core/Errors.h"
#include "platform/engine/Random.h"
#include "platform/json/Mapper.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::LogCapture;
using userdata::ShareStatType;

// RARE pets: two main stats, two to four of three bonus stats, two
// always-had share kinds among four. LEGENDARY pets: one fixed main stat,
// a fixed share count of 3. MAGIC pets: nothing but a look.
const char* const kRolls = R"({
  "mainStatValues": {"1": {"id": 1, "grade": 2, "rarity": "RARE", "value": [10, 20], "statType": "BONUS_HP"},
                     "2": {"id": 2, "grade": 2, "rarity": "RARE", "value": [15, 15], "statType": "BONUS_ATK"},
                     "3": {"id": 3, "grade": 1, "rarity": "LEGENDARY", "value": [40, 41], "statType": "BONUS_ATK"}},
  "bonusStatsQuantities": {"1": {"id": 1, "rarity": "RARE", "quantity": [2, 4]},
                           "2": {"id": 2, "rarity": "LEGENDARY", "quantity": [4, 2]}},
  "bonusStatsValues": {"1": {"id": 1, "rarity": "RARE", "statsType": "BONUS_CRIT_CHANCE", "value": [0.01, 0.02]},
                       "2": {"id": 2, "rarity": "RARE", "statsType": "BONUS_ATK_PERCENT", "value": [0.02, 0.04]},
                       "3": {"id": 3, "rarity": "RARE", "statsType": "BONUS_HP_PERCENT", "value": [0.1, 0.3]}},
  "shareStatsInfos": {"1": {"id": 1, "shareStatType": "SHARE_HP", "alwayHas": true},
                      "2": {"id": 2, "shareStatType": "SHARE_ATK", "alwayHas": true},
                      "3": {"id": 3, "shareStatType": "SHARE_PVP_DMG", "alwayHas": false}},
  "shareStatsQuantities": {"1": {"id": 1, "rarity": "RARE", "quantity": [1]},
                           "2": {"id": 2, "rarity": "LEGENDARY", "quantity": [3]}},
  "shareStatsValues": {"1": {"id": 1, "rarity": "RARE", "shareStatsType": "SHARE_HP", "value": [0.1, 0.2]},
                       "2": {"id": 2, "rarity": "RARE", "shareStatsType": "SHARE_ATK", "value": [0.1, 0.2]},
                       "3": {"id": 3, "rarity": "LEGENDARY", "shareStatsType": "SHARE_PVP_DMG", "value": [0.05, 0.05]},
                       "4": {"id": 4, "rarity": "LEGENDARY", "shareStatsType": "SHARE_DEF", "value": [0.1, 0.2]},
                       "5": {"id": 5, "rarity": "LEGENDARY", "shareStatsType": "SHARE_HP", "value": [0.1, 0.2]},
                       "6": {"id": 6, "rarity": "LEGENDARY", "shareStatsType": "SHARE_ATK", "value": [0.1, 0.2]}}
})";

// Look 4 sits in two categories and look 6 in none. That makes pet_event reachable for RARE
// through look 4 alone, and leaves look 5 as the one LEGENDARY look that a draw by category can
// give.
const char* const kLooks = R"({"pets": {
  "3": {"visualId": 3, "groupId": 1001, "subId": 1, "rarity": "RARE", "visualCategory": ["pet_basic"]},
  "4": {"visualId": 4, "groupId": 1001, "subId": 2, "rarity": "RARE", "visualCategory": ["pet_basic", "pet_event"]},
  "5": {"visualId": 5, "groupId": 1001, "subId": 3, "rarity": "LEGENDARY", "visualCategory": ["pet_event"]},
  "6": {"visualId": 6, "groupId": 1001, "subId": 4, "rarity": "LEGENDARY", "visualCategory": []}
}})";

// Members are initialised in the order they are declared, so the logic has to stay last: it is
// built from the two tables and the generator above it.
class GeneratePetLogicTest : public ::testing::Test {
protected:
    std::shared_ptr<PetGenerationConfig> generation = LoadTable<PetGenerationConfig>(kRolls);
    std::shared_ptr<PetVisualConfig> looks = LoadTable<PetVisualConfig>(kLooks);
    // Held by the fixture and not by the logic, so that a test can reseed it with InitState and
    // have the next roll start from a known state.
    platform::engine::Random generator{7};
    GeneratePetLogic logic{*generation, *looks, generator};

    // A single entry of 100 leaves no gap and no alternative, which makes the rarity of a full
    // roll certain. Tier does the same for the grade.
    static std::vector<RarityDropPercentage> Only(Rarity rarity) { return {RarityDropPercentage(rarity, 100)}; }
    static std::vector<TierDropPercentage> Tier(EquipmentTier tier) { return {TierDropPercentage(tier, 100.0f)}; }
};

TEST_F(GeneratePetLogicTest, WeightedPicksResolveTheGapByAUniformSecondDraw) {
    // 60 + 30 = 90, so one draw in ten falls in the gap and needs the second draw, which picks
    // either rarity with equal chance.
    const std::vector<RarityDropPercentage> rarities = {RarityDropPercentage("RARE=60"),
                                                        RarityDropPercentage("LEGENDARY=30")};
    std::map<Rarity, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++counts[logic.GenerateRarity(rarities)];
    // The size is read before counts[...] is used below, because operator[] would insert a rarity
    // that was never drawn and hide its absence.
    EXPECT_EQ(counts.size(), 2u) << "only the listed rarities";
    // 30 % directly and half of the 10 % gap.
    EXPECT_NEAR(counts[Rarity::LEGENDARY] / static_cast<double>(draws), 0.35, 0.03);
    // 70 + 40 = 110, and a list adding up to more than 100 is refused instead of being scaled
    // down.
    EXPECT_THROW(logic.GenerateTier({TierDropPercentage("1=70"), TierDropPercentage("2=40")}), core::ArgumentError);
}

// An empty list doesn't throw, unlike one that adds up to too much: the caller gets the
// lowest-risk answer of MAGIC or ONE and the log tells why.
TEST_F(GeneratePetLogicTest, EmptyRateListsAreLoggedAndGiveTheDefaults) {
    LogCapture log;
    EXPECT_EQ(logic.GenerateRarity({}), Rarity::MAGIC);
    EXPECT_EQ(logic.GenerateTier({}), EquipmentTier::ONE);
    EXPECT_TRUE(log.HasError("Tier drop config count is zero"));
    EXPECT_TRUE(log.HasError("Rarity drop config count is zero"));
}

// Only rows matching both rarity and grade count, so RARE at grade TWO gives rows 1 and 2, one
// stat from each. With [10, 20] the values run from 10 to 19, and 400 draws make it practically
// certain that both ends turn up.
TEST_F(GeneratePetLogicTest, MainStatsExcludeTheUpperBound) {
    std::set<float> hp;
    for (int i = 0; i < 400; ++i) {
        const auto stats = logic.GenerateMainStat(Rarity::RARE, EquipmentTier::TWO);
        ASSERT_EQ(stats.size(), 2u);
        // The table lists BONUS_HP first, so this order comes from sorting by stat type and not
        // from the order of the rows.
        EXPECT_EQ(stats[0].type, StatType::BONUS_ATK) << "stat-type order";
        // Equal bounds are a special case: with the upper bound left out the range would be empty,
        // yet the bound itself is the answer.
        EXPECT_EQ(stats[0].value, 15.0f) << "[15, 15] gives 15";
        EXPECT_EQ(stats[1].type, StatType::BONUS_HP);
        hp.insert(stats[1].value);
    }
    // A std::set is sorted, so begin is the smallest value drawn and rbegin the largest.
    EXPECT_EQ(*hp.begin(), 10.0f);
    EXPECT_EQ(*hp.rbegin(), 19.0f) << "[10, 20] never gives 20";
    LogCapture log;
    EXPECT_TRUE(logic.GenerateMainStat(Rarity::MAGIC, EquipmentTier::ONE).empty());
}

// Each roll is checked for its number of stats and for distinct types, and the one type with a
// wide range, [0.1, 0.3], also for bounds and rounding.
TEST_F(GeneratePetLogicTest, BonusCountsFollowTheQuantityAndTypesNeverRepeat) {
    std::set<size_t> rareCounts;
    for (int i = 0; i < 300; ++i) {
        const auto stats = logic.GenerateBonusStats(Rarity::RARE);
        rareCounts.insert(stats.size());
        std::set<StatType> types;
        for (const auto& stat : stats) {
            types.insert(stat.type);
            if (stat.type == StatType::BONUS_HP_PERCENT) {
                EXPECT_GE(stat.value, 0.1f);
                EXPECT_LE(stat.value, 0.3f);
                // A value of 0.123 becomes 123 and passes, while 0.1234 becomes 123.4 and is
                // compared with 123. The float comparison leaves room for the tiny error of the
                // multiplication.
                EXPECT_FLOAT_EQ(stat.value * 1000.0f, std::nearbyint(stat.value * 1000.0f)) << "three decimals";
            }
        }
        // A repeated type would collapse in the set and make it smaller than the list.
        EXPECT_EQ(types.size(), stats.size());
    }
    // [2, 4] over three rows: 2 or 3, and 4 asked gives the three there are.
    EXPECT_EQ(rareCounts, (std::set<size_t>{2, 3}));
    // [4, 2] means 4, but LEGENDARY has no bonus rows.
    LogCapture log;
    // The two empty answers have different causes: here a quantity of 4 finds no rows to draw
    // from, while MAGIC on the next line already lacks the quantity.
    EXPECT_TRUE(logic.GenerateBonusStats(Rarity::LEGENDARY).empty());
    EXPECT_TRUE(logic.GenerateBonusStats(Rarity::MAGIC).empty()) << "no quantity row";
}

TEST_F(GeneratePetLogicTest, QuantityForms) {
    // A table of quantity rows read through the bonus step of one-row pools
    // big enough for any count.
    struct Case {
        const char* quantity;
        std::set<size_t> counts;
    };
    // Two rising numbers are bounds that both count, a single number is exact, falling numbers
    // give the first, and an empty list means none.
    const Case cases[] = {{"[2, 4]", {2, 3, 4}}, {"[3]", {3}}, {"[4, 2]", {4}}, {"[]", {0}}};
    for (const auto& c : cases) {
        std::string rows;
        // Five types are one more than the largest count asked for, so the pool never cuts a count
        // short as the three RARE rows of the fixture do for 4.
        for (const char* type : {"BONUS_ATK", "BONUS_HP", "BONUS_DEF", "BONUS_CRIT_CHANCE", "BONUS_CRIT_DAMAGE"}) {
            rows += std::string(rows.empty() ? "" : ",") + "\"" + type + "\": {\"rarity\": \"RARE\", \"statsType\": \"" +
                    type + "\", \"value\": [1, 2]}";
        }
        // The pieces join into one object: the quantity row is closed by the first two braces,
        // then the value rows follow as a second sheet.
        const auto table = LoadTable<PetGenerationConfig>(std::string(R"({"bonusStatsQuantities": {"1": {"rarity": "RARE", "quantity": )") +
                                                          c.quantity + "}}, \"bonusStatsValues\": {" + rows + "}}");
        // Built per case over that case's table, with the looks and generator of the fixture. The
        // table is declared first and so outlives the logic that refers to it.
        GeneratePetLogic rolls(*table, *looks, generator);
        std::set<size_t> seen;
        for (int i = 0; i < 200; ++i) seen.insert(rolls.GenerateBonusStats(Rarity::RARE).size());
        EXPECT_EQ(seen, c.counts) << c.quantity;
    }
}

// Kinds marked alwayHas take the first places and the rest of the count is filled from the other
// kinds that have a value row for the rarity.
TEST_F(GeneratePetLogicTest, AlwaysHadShareKindsComeFirstInKindOrder) {
    const auto rare = logic.GenerateShareStats(Rarity::RARE);
    ASSERT_EQ(rare.size(), 1u);
    // RARE asks for one share while two kinds are always had, so the count wins and the second
    // kind is dropped. std::min compares the enum values, which keeps the test independent of
    // which kind is lower.
    EXPECT_EQ(rare[0].type, std::min(ShareStatType::SHARE_HP, ShareStatType::SHARE_ATK)) << "the lower-numbered";

    std::set<ShareStatType> thirds;
    for (int i = 0; i < 100; ++i) {
        const auto legendary = logic.GenerateShareStats(Rarity::LEGENDARY);
        ASSERT_EQ(legendary.size(), 3u);
        EXPECT_EQ(std::set<ShareStatType>({legendary[0].type, legendary[1].type}),
                  std::set<ShareStatType>({ShareStatType::SHARE_HP, ShareStatType::SHARE_ATK}));
        // Strictly less, so this also rules out the same kind twice.
        EXPECT_LT(legendary[0].type, legendary[1].type);
        thirds.insert(legendary[2].type);
        if (legendary[2].type == ShareStatType::SHARE_PVP_DMG) {
            // Exact equality is possible because this row has equal bounds, [0.05, 0.05].
            EXPECT_EQ(legendary[2].value, 0.05f);
        }
    }
    // SHARE_DEF has a value row but no row in shareStatsInfos, and it can still be drawn for the
    // third place.
    EXPECT_EQ(thirds, std::set<ShareStatType>({ShareStatType::SHARE_PVP_DMG, ShareStatType::SHARE_DEF}));
}

// A preferred look is honoured only if it is among the candidates for both the rarity and the
// category. Otherwise the draw goes on as if no preference had been given, and 0 stands for no
// look at all.
TEST_F(GeneratePetLogicTest, PreferredLooksAreTakenOnlyWhenOffered) {
    struct Case {
        Rarity rarity;
        const char* category;
        int32_t prefer;
        std::set<int32_t> looks;
    };
    const Case cases[] = {
        {Rarity::RARE, "pet_basic", 4, {4}},
        {Rarity::RARE, "pet_event", 3, {4}},      // 3 is not an event look
        {Rarity::RARE, "pet_basic", -1, {3, 4}},  // no preference
        {Rarity::RARE, "pet_basic", 5, {3, 4}},   // another rarity's look
        {Rarity::MAGIC, "pet_basic", 3, {0}},     // no candidates
    };
    LogCapture log;
    for (const auto& c : cases) {
        std::set<int32_t> seen;
        // With two candidates, 60 draws all but rule out missing one, so the set can be compared
        // exactly.
        for (int i = 0; i < 60; ++i) seen.insert(logic.GenerateVisualId(c.rarity, c.category, c.prefer));
        EXPECT_EQ(seen, c.looks) << c.category << " " << c.prefer;
    }
}

// RARE meets pet_basic twice, in looks 3 and 4, but lists it once. Look 6 has no category and adds
// nothing to the LEGENDARY list.
TEST_F(GeneratePetLogicTest, CategoriesOfARarityAreDistinctInFirstAppearanceOrder) {
    EXPECT_EQ(logic.GetVisualCategoryWithRarity(Rarity::RARE), (std::vector<std::string>{"pet_basic", "pet_event"}));
    EXPECT_EQ(logic.GetVisualCategoryWithRarity(Rarity::LEGENDARY), (std::vector<std::string>{"pet_event"}));
    // Without a category the look comes from one of the rarity's.
    LogCapture log;
    // Look 6 is LEGENDARY too but can't be reached through a category. Twenty rolls make it very
    // unlikely that it would go unnoticed if it were a candidate.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(logic.Generate(Only(Rarity::LEGENDARY), Tier(EquipmentTier::ONE), -1).visualId, 5);
}

// Reseeding right before each roll must reproduce every choice, so any source of chance other than
// the shared generator would show up here.
TEST_F(GeneratePetLogicTest, TheSameSeedRollsTheSamePet) {
    const auto rows = LoadTable<RandomPetConfig>(R"({"pets": {"2": {"id": 2, "grades": ["1=50", "2=50"],
        "rarities": ["RARE=70", "LEGENDARY=30"], "visualCategory": "pet_basic"}}})");
    const auto roll = [&](int32_t seed) {
        generator.InitState(seed);
        return logic.Generate(2, *rows, -1);
    };
    LogCapture log;
    for (int32_t seed : {1, 15, 2024}) {
        const auto first = roll(seed);
        const auto again = roll(seed);
        // Both results are optional and are dereferenced below, so the test stops here if either
        // is empty.
        ASSERT_TRUE(first && again);
        // Comparing the written JSON covers all the fields the mapper writes without naming them
        // one by one.
        EXPECT_EQ(platform::json::Write(*first), platform::json::Write(*again)) << seed;
    }
    // An id without a row gives an empty optional and a logged error, not an exception.
    EXPECT_FALSE(logic.Generate(3, *rows, -1).has_value());
    EXPECT_TRUE(log.HasError("No random pet 3 to roll"));
}

}  // namespace
}  // namespace config
