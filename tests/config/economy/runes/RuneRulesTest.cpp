/*
 * Checks rune prices, the lookup of neighbouring rarities, the mapping to reforge kinds and the
 * seeded random drop. The price and neighbour tests parse the inline kRunes table with LoadTable
 * and hand it to static RuneUtils functions, which take every constant from that table. The random
 * tests parse kRandomRunes and draw through the generator in helpers::Utils, whose state is
 * shared, so a test that needs a repeatable result seeds it immediately before drawing. Expected
 * values are worked out by hand from the table rows, so changing a row means recomputing them.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../TableFixtures.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/economy/runes/RuneRandomLogic.h"
#include "config/economy/runes/RuneUtils.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/RandomUtils.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using userdata::RuneRarity;
using userdata::RuneType;

// Offense runes worth 7.9 (COMMON), 16 (MAGIC) and 120 (RARE): price base
// plus stat × 2.
const char* const kRunes = R"({
  "runes": {"OC": {"runeType": "OFFENSE", "runeRarity": "COMMON", "stackCount": 999},
            "OM": {"runeType": "OFFENSE", "runeRarity": "MAGIC", "stackCount": 998},
            "OL": {"runeType": "OFFENSE", "runeRarity": "LEGENDARY", "stackCount": 997}},
  "runeStatsBySlots": {"1": {"id": 1, "runeType": "OFFENSE", "equipmentType": "WEAPON", "statsType": "BONUS_ATK"}},
  "statsValues": {"1": {"id": 1, "statsType": "BONUS_ATK", "rarity": "COMMON", "statsValue": 1.95},
                  "2": {"id": 2, "statsType": "BONUS_ATK", "rarity": "MAGIC", "statsValue": 3},
                  "3": {"id": 3, "statsType": "BONUS_ATK", "rarity": "RARE", "statsValue": 10}},
  "priceConstants": {"OFFENSE": {"sellPriceConstant": 2}, "REFORGE_TIER": {"sellPriceConstant": 2}},
  "priceBases": {"OFFENSE_2": {"priceBase": 4}, "OFFENSE_3": {"priceBase": 10}, "OFFENSE_4": {"priceBase": 100},
                 "REFORGE_TIER_3": {"priceBase": 51}},
  "mainStatToSoulConstants": {"OFFENSE": {"perStatToSoulConstant": 2}, "REFORGE_TIER": {"perStatToSoulConstant": 2}},
  "unequipRunePriceConstants": {"OFFENSE": {"unequipPriceConstant": 3}, "REFORGE_TIER": {"unequipPriceConstant": 4}}
})";

// The number at the end of a priceBases key is the rarity counted from DAMAGED as 1, so OFFENSE_2
// is COMMON and REFORGE_TIER_3 is MAGIC. The worth of a COMMON offense rune is 4 + 1.95 × 2 = 7.9.
// Sell and unequip prices divide the worth by their constant, a combine takes it whole, and the
// fraction is dropped per rune before multiplying by the amount.
TEST(RuneUtilsTest, PricesTruncateTheWorthOfOneRune) {
    const auto table = LoadTable<RuneConfig>(kRunes);
    struct Case {
        const char* what;
        // Filled in while the array is being built, so an exception from one price call ends the
        // test before the loop compares anything.
        int32_t price;
        int32_t expected;
    };
    // Combining from LEGENDARY costs a flat 99999999 a time: 5 × 99999999 = 499999995. The table
    // has no OFFENSE_5 or REFORGE_TIER_5 base, so that price cannot depend on a row.
    const Case cases[] = {
        {"sell 3 common: 3 × trunc(7.9 / 2), not trunc(23.7 / 2)",
         RuneUtils::GetRuneSellPrice(RuneType::OFFENSE, RuneRarity::COMMON, 3, *table), 9},
        {"sell 2 reforge runes at stat 0: 2 × trunc(51 / 2)",
         RuneUtils::GetRuneSellPrice(RuneType::REFORGE_TIER, RuneRarity::MAGIC, 2, *table), 50},
        {"unequip common: trunc(7.9 / 3)", RuneUtils::GetUnequipRunePrice(RuneType::OFFENSE, RuneRarity::COMMON, *table),
         2},
        {"unequip rare: 120 / 3", RuneUtils::GetUnequipRunePrice(RuneType::OFFENSE, RuneRarity::RARE, *table), 40},
        {"unequip a reforge rune: trunc(51 / 4)",
         RuneUtils::GetUnequipRunePrice(RuneType::REFORGE_TIER, RuneRarity::MAGIC, *table), 12},
        {"combine twice from common: 2 × trunc(7.9)",
         RuneUtils::GetCombineRuneCost(RuneType::OFFENSE, RuneRarity::COMMON, 2, *table), 14},
        {"combine from magic", RuneUtils::GetCombineRuneCost(RuneType::OFFENSE, RuneRarity::MAGIC, 1, *table), 16},
        {"combine 5 from legendary", RuneUtils::GetCombineRuneCost(RuneType::OFFENSE, RuneRarity::LEGENDARY, 5, *table),
         499999995},
        {"a reforge rune from legendary too",
         RuneUtils::GetCombineRuneCost(RuneType::REFORGE_TIER, RuneRarity::LEGENDARY, 2, *table), 199999998},
    };
    for (const auto& c : cases) EXPECT_EQ(c.price, c.expected) << c.what;
}

// Prices are int32_t, so a total that does not fit has to be an error instead of wrapping to a
// wrong or negative price. The last amount that fits and the first that does not are both tried.
TEST(RuneUtilsTest, PricesRefuseReforgeCombinesAndTotalsPastThe32BitRange) {
    const auto table = LoadTable<RuneConfig>(kRunes);
    try {
        // REFORGE_TIER_3 has a price base, so the refusal comes from the kind of rune and not from
        // a missing row. The flat LEGENDARY price is decided ahead of this refusal, as the
        // previous test gets 199999998 for the same kind.
        RuneUtils::GetCombineRuneCost(RuneType::REFORGE_TIER, RuneRarity::MAGIC, 1, *table);
        ADD_FAILURE() << "a reforge rune was priced";
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Not found rune: REFORGE_TIER");
    }
    // 22 × 99999999 passes 2147483647.
    EXPECT_EQ(RuneUtils::GetCombineRuneCost(RuneType::OFFENSE, RuneRarity::LEGENDARY, 21, *table), 2099999979);
    EXPECT_THROW(RuneUtils::GetCombineRuneCost(RuneType::OFFENSE, RuneRarity::LEGENDARY, 22, *table),
                 core::ArgumentError);
    // 3 souls a rune: a full stack's price passes it too.
    EXPECT_EQ(RuneUtils::GetRuneSellPrice(RuneType::OFFENSE, RuneRarity::COMMON, 715827882, *table), 2147483646);
    // One more rune gives 3 × 715827883 = 2147483649, two past the limit, while the amount above
    // ends one below it.
    EXPECT_THROW(RuneUtils::GetRuneSellPrice(RuneType::OFFENSE, RuneRarity::COMMON, 715827883, *table),
                 core::ArgumentError);
}

// Each row in kRunes has its own stackCount (COMMON 999, MAGIC 998, LEGENDARY 997), so the count
// tells which row was found. The search looks one rarity away and does not skip a gap: MAGIC has
// no higher neighbour here although a LEGENDARY row exists.
TEST(RuneUtilsTest, NeighbourRaritiesStopAtBothEndsAndAtMissingRows) {
    const auto table = LoadTable<RuneConfig>(kRunes);
    struct Case {
        RuneRarity rarity;
        int32_t higherStack;  // 0: none
        int32_t lowerStack;
    };
    const Case cases[] = {
        {RuneRarity::DAMAGED, 999, 0},   // nothing below DAMAGED
        {RuneRarity::COMMON, 998, 0},    // no DAMAGED row
        {RuneRarity::MAGIC, 0, 999},     // no RARE row
        {RuneRarity::LEGENDARY, 0, 0},   // nothing above LEGENDARY; no RARE row
    };
    for (const auto& c : cases) {
        const auto* higher = RuneUtils::FindHigherRuneRarityItemConfig(RuneType::OFFENSE, c.rarity, *table);
        const auto* lower = RuneUtils::FindLowerRuneRarityItemConfig(RuneType::OFFENSE, c.rarity, *table);
        // A null result becomes 0, which no row uses as its stack count, so "none" cannot be
        // confused with a found row.
        EXPECT_EQ(higher ? higher->stackCount : 0, c.higherStack) << helpers::EnumToString(c.rarity);
        EXPECT_EQ(lower ? lower->stackCount : 0, c.lowerStack) << helpers::EnumToString(c.rarity);
    }
}

// Kinds outside the reforge group map to Undefined and do not throw, so a caller can use the
// result as a test. FORGE belongs to those despite its name.
TEST(RuneUtilsTest, OnlyReforgeRunesHaveAReforgeKind) {
    const std::pair<RuneType, ReforgeType> cases[] = {
        {RuneType::REFORGE_SOCKET, ReforgeType::REFORGE_SOCKET},
        {RuneType::REFORGE_STAT_TYPE, ReforgeType::REFORGE_STAT_TYPE},
        {RuneType::REFORGE_STAT_VALUE, ReforgeType::REFORGE_STAT_VALUE},
        {RuneType::REFORGE_TIER, ReforgeType::REFORGE_TIER},
        {RuneType::REFORGE_SKILL_TYPE, ReforgeType::REFORGE_SKILL_TYPE},
        {RuneType::REFORGE_SKILL_LEVEL, ReforgeType::REFORGE_SKILL_LEVEL},
        {RuneType::OFFENSE, ReforgeType::Undefined},
        {RuneType::FORGE, ReforgeType::Undefined},
    };
    for (const auto& [rune, reforge] : cases)
        EXPECT_EQ(RuneUtils::ToReforgeType(rune), reforge) << helpers::EnumToString(rune);
    // Guards the list against the mapping: a kind added to ForgeRuneTypes without a reforge kind
    // fails here.
    for (const RuneType type : RuneUtils::ForgeRuneTypes) EXPECT_NE(RuneUtils::ToReforgeType(type), ReforgeType::Undefined);
    // The two ends pin the order of the list, which the loop above would not notice changing.
    EXPECT_EQ(RuneUtils::ForgeRuneTypes.front(), RuneType::REFORGE_SKILL_LEVEL);
    EXPECT_EQ(RuneUtils::ForgeRuneTypes.back(), RuneType::REFORGE_TIER);
}

// Entries read NAME=percent and each list has to total 100 to load. Row 1 has a single kind, so
// only its rarity varies; row 2 varies both.
const char* const kRandomRunes = R"({"runes": {
  "1": {"id": 1, "types": ["OFFENSE=100"], "rarities": ["COMMON=50", "RARE=50"]},
  "2": {"id": 2, "types": ["OFFENSE=25", "DEFENSE=25", "SURVIVAL=25", "TACTIC=25"],
        "rarities": ["DAMAGED=20", "COMMON=20", "MAGIC=20", "RARE=20", "LEGENDARY=20"]}}})";

// The order of the two draws is part of the behaviour: swapping them would change what a given
// seed yields. The test makes the same two draws by hand, seeds again and compares the drop.
TEST(RuneRandomLogicTest, TheKindIsTheFirstDrawAndTheRarityTheSecond) {
    const auto table = LoadTable<RandomRuneConfig>(kRandomRunes);
    const auto* row = table->FindRandomRune("1");
    const RuneRandomLogic logic(row->TypeRates(), row->RarityRates());
    bool sawEach[2] = {false, false};
    for (int32_t seed = 1; seed <= 40; ++seed) {
        helpers::Utils::InitRandomSeed(seed);
        // Stands for the draw of the kind. Its result is known and dropped; it is made so that the
        // next draw sits at the same place in the sequence as the rarity draw in Drop.
        const int32_t kinds[] = {0};
        const float certain[] = {1.0f};
        helpers::Utils::Random(kinds, certain);
        const int32_t rarities[] = {0, 1};
        const float halves[] = {0.5f, 0.5f};
        const int32_t second = helpers::Utils::Random(rarities, halves);

        // Back to the same start, so Drop meets the numbers just used.
        helpers::Utils::InitRandomSeed(seed);
        const userdata::Rune rune = logic.Drop();
        EXPECT_EQ(rune.type, RuneType::OFFENSE);
        EXPECT_EQ(rune.rarity, second == 0 ? RuneRarity::COMMON : RuneRarity::RARE) << "seed " << seed;
        // A rune straight from Drop carries -1 here, while GenerateRandomRune below returns 0.
        EXPECT_EQ(rune.collectId, -1);
        EXPECT_EQ(rune.count(), 1);
        sawEach[second] = true;
    }
    // Without both outcomes among the 40 seeds, a drop that returned one fixed rarity could pass.
    EXPECT_TRUE(sawEach[0] && sawEach[1]);
}

// The numeric id is looked up as the text key of a row, so 2 finds "2". Row 3 does not exist and
// must raise ArgumentError, not give a default rune.
TEST(RuneRandomLogicTest, ARandomRuneRepeatsAfterTheSameSeedAndNeedsItsRow) {
    const auto table = LoadTable<RandomRuneConfig>(kRandomRunes);
    helpers::Utils::InitRandomSeed(77);
    const userdata::Rune first = RuneUtils::GenerateRandomRune(2, *table);
    helpers::Utils::InitRandomSeed(77);
    const userdata::Rune again = RuneUtils::GenerateRandomRune(2, *table);
    EXPECT_EQ(first.type, again.type);
    EXPECT_EQ(first.rarity, again.rarity);
    EXPECT_EQ(first.collectId, 0);
    EXPECT_EQ(first.count(), 1);
    EXPECT_THROW(RuneUtils::GenerateRandomRune(3, *table), core::ArgumentError);
}

#ifdef GAME_DEVELOPER_TOOLS
TEST(RuneRandomLogicTest, TheHarnessTalliesEverySampleByKindAndRarity) {
    const auto table = LoadTable<RandomRuneConfig>(kRandomRunes);
    const auto* row = table->FindRandomRune("1");
    // Has to exist before Sample, whose report is read from the log below.
    test_support::LogCapture log;
    RuneRandomLogicTest harness(RuneRandomLogic(row->TypeRates(), row->RarityRates()), 50);
    harness.Sample();
    EXPECT_EQ(*harness.countByRuneType.Find("OFFENSE"), 50);
    // A rarity that was never drawn may have no entry, so Find is checked before it is
    // dereferenced. No seed is set here, hence only the sum of 50 is certain and the log line is
    // matched by its beginning.
    const int32_t common = harness.countByRuneRarity.Find("COMMON") ? *harness.countByRuneRarity.Find("COMMON") : 0;
    const int32_t rare = harness.countByRuneRarity.Find("RARE") ? *harness.countByRuneRarity.Find("RARE") : 0;
    EXPECT_EQ(common + rare, 50);
    EXPECT_EQ(log.Count("Rune type: {\"OFFENSE\":50}"), 1);
    EXPECT_EQ(log.Count("Rune rarity: {"), 1);
}
#endif

}  // namespace GAME_FILE_LOCAL
}  // namespace config
