/*
 * Checks how the rune tables load and answer lookups, including duplicate rows, missing rows,
 * misspelt names and rates that do not add up. Most tests parse the inline kRunes table afresh and
 * query it directly or through RuneUtils; the random-rune test builds a small text per case.
 * Failures come in distinct forms that callers rely on: a null pointer or false for some lookups,
 * MissingKeyError for price rows, and FormatError or ConfigDataError for bad data. The last test
 * covers the name parsing of reward and extra-stat rows.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../../TableFixtures.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/economy/rewards/Reward.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/economy/equipment/SkillExtraStat.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MissingKeyError.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Rows "a" and "b" share OFFENSE and RARE with different numbers, so a result shows which one was
// read. The gaps are used too: BONUS_CRIT_CHANCE has no values, DEFENSE has a slot row but no rune
// or price rows, and TACTIC has no unequip constant.
const char* const kRunes = R"({
  "runes": {"a": {"runeType": "OFFENSE", "runeRarity": "RARE", "stackCount": 99, "lowerRuneCombinationRequirement": 3,
                  "lowerRuneDisassemblingRate": 2},
            "b": {"runeType": "OFFENSE", "runeRarity": "RARE", "stackCount": 500, "lowerRuneCombinationRequirement": 4,
                  "lowerRuneDisassemblingRate": 5},
            "c": {"runeType": "TACTIC", "runeRarity": "LEGENDARY"}},
  "runeStatsBySlots": {"1": {"id": 1, "runeType": "OFFENSE", "equipmentType": "WEAPON", "statsType": "BONUS_ATK"},
                       "2": {"id": 2, "runeType": "OFFENSE", "equipmentType": "RING", "statsType": "BONUS_ATK"},
                       "3": {"id": 3, "runeType": "TACTIC", "equipmentType": "WEAPON", "statsType": "BONUS_CRIT_CHANCE"},
                       "4": {"id": 4, "runeType": "DEFENSE", "equipmentType": "CHEST_ARMOR", "statsType": "BONUS_DEF"}},
  "statsValues": {"1": {"id": 1, "statsType": "BONUS_ATK", "rarity": "RARE", "statsValue": 1.95},
                  "2": {"id": 2, "statsType": "BONUS_DEF", "rarity": "RARE", "statsValue": 24},
                  "3": {"id": 3, "statsType": "BONUS_ATK", "rarity": "LEGENDARY", "statsValue": 80}},
  "priceConstants": {"OFFENSE": {"sellPriceConstant": 2, "reforgePriceConstant": 4},
                     "TACTIC": {"sellPriceConstant": 2}, "REFORGE_TIER": {"sellPriceConstant": 2}},
  "priceBases": {"OFFENSE_4": {"priceBase": 4}, "TACTIC_5": {"priceBase": 100}, "REFORGE_TIER_3": {"priceBase": 51}},
  "mainStatToSoulConstants": {"OFFENSE": {"perStatToSoulConstant": 2}, "TACTIC": {"perStatToSoulConstant": 2},
                              "REFORGE_TIER": {"perStatToSoulConstant": 2}},
  "unequipRunePriceConstants": {"OFFENSE": {"unequipPriceConstant": 4}}
})";

// Two lookups treat a duplicate differently. The index by kind and rarity ends on "b" (stack 500),
// while the ratios come from "a": combining 2 needs 2 × 3 = 6 and disassembling 3 gives 3 × 2 = 6.
// Reading "b" would give 8 and 15.
TEST(RuneConfigTest, TheIndexKeepsTheLastRowWhileRatiosReadTheFirst) {
    const auto table = LoadTable<RuneConfig>(kRunes);
    EXPECT_EQ(table->FindRuneItemConfig(userdata::RuneType::OFFENSE, userdata::RuneRarity::RARE)->stackCount, 500);
    int64_t count = -1;
    ASSERT_TRUE(table->FindLowerRuneRequirementForCombination(userdata::RuneType::OFFENSE, userdata::RuneRarity::RARE,
                                                              2, count));
    EXPECT_EQ(count, 6);
    ASSERT_TRUE(table->FindDisassemblingResult(userdata::RuneType::OFFENSE, userdata::RuneRarity::RARE, 3, count));
    EXPECT_EQ(count, 6);
    // Set back to -1 so the check after the failed lookup proves that the output argument is left
    // untouched.
    count = -1;
    EXPECT_FALSE(table->FindDisassemblingResult(userdata::RuneType::DEFENSE, userdata::RuneRarity::RARE, 3, count));
    EXPECT_EQ(count, -1);
    EXPECT_EQ(table->FindRuneItemConfig(userdata::RuneType::SURVIVAL, userdata::RuneRarity::RARE), nullptr);
}

// A stat is found in two steps: kind and slot give the stat type, then stat type and rarity give
// the value. A gap in either step yields 0 and no error. WEAPON and RING share BONUS_ATK, so they
// read the same value rows.
TEST(RuneConfigTest, SlotValuesComeFromTheStatTypesRows) {
    const auto table = LoadTable<RuneConfig>(kRunes);
    struct Case {
        userdata::RuneType kind;
        EquipmentType slot;
        userdata::RuneRarity rarity;
        double stat;
    };
    const Case cases[] = {
        {userdata::RuneType::OFFENSE, EquipmentType::WEAPON, userdata::RuneRarity::RARE, 1.95},
        {userdata::RuneType::OFFENSE, EquipmentType::RING, userdata::RuneRarity::LEGENDARY,
         80},  // same stat type, same values
        {userdata::RuneType::OFFENSE, EquipmentType::WEAPON, userdata::RuneRarity::MAGIC,
         0},  // no value of that rarity
        {userdata::RuneType::TACTIC, EquipmentType::WEAPON, userdata::RuneRarity::LEGENDARY,
         0},  // its stat type has no values
        {userdata::RuneType::DEFENSE, EquipmentType::CHEST_ARMOR, userdata::RuneRarity::RARE, 24},
        {userdata::RuneType::DEFENSE, EquipmentType::WEAPON, userdata::RuneRarity::RARE, 0},  // no slot row
    };
    for (const auto& c : cases) {
        // GetStat takes the rarity before the slot, the reverse of the order in Case.
        EXPECT_EQ(RuneUtils::GetStat(c.kind, c.rarity, c.slot, *table), c.stat)
            << helpers::EnumToString(c.kind) << " in " << helpers::EnumToString(c.slot);
    }
    // The slot row itself exists; only its list of values is empty. GetStat turns that into 0,
    // while the row's own lookup reports false and leaves value at -1.
    const auto* tactic = table->FindRuneStatsBySlot(userdata::RuneType::TACTIC, EquipmentType::WEAPON);
    ASSERT_NE(tactic, nullptr);
    EXPECT_TRUE(tactic->ParsedStatsValues().empty());
    double value = -1;
    EXPECT_FALSE(tactic->FindStatsValueOfRuneRarity(userdata::RuneRarity::LEGENDARY, value));
    EXPECT_EQ(value, -1);
}

// The order of rounding shows in the amounts: for three RARE offense runes, 3 × trunc(7.9 / 2) is
// 9, whereas rounding the total 23.7 / 2 would give 11.
TEST(RuneConfigTest, SellPricesTruncateTheWorthOfOneRuneBeforeTheAmount) {
    const auto table = LoadTable<RuneConfig>(kRunes);
    struct Case {
        userdata::RuneType kind;
        userdata::RuneRarity rarity;
        int32_t amount;
        int32_t price;
    };
    const Case cases[] = {
        {userdata::RuneType::OFFENSE, userdata::RuneRarity::RARE, 3, 9},  // worth 4 + 1.95 × 2 = 7.9: 3 × trunc(3.95)
        {userdata::RuneType::TACTIC, userdata::RuneRarity::LEGENDARY, 1, 50},  // no stat value: 100 / 2
        {userdata::RuneType::REFORGE_TIER, userdata::RuneRarity::MAGIC, 2,
         50},  // reforge runes have no stat: 2 × trunc(51 / 2)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RuneUtils::GetRuneSellPrice(c.kind, c.rarity, c.amount, *table), c.price)
            << helpers::EnumToString(c.kind);
    }
    // The table's own lookup prices a single rune, trunc(3.95) = 3, with no amount.
    int32_t price = 0;
    EXPECT_TRUE(table->FindSellPrice(userdata::RuneType::OFFENSE, userdata::RuneRarity::RARE, price));
    EXPECT_EQ(price, 3);
    // Although it returns a bool, this lookup throws for a kind without price rows, so false
    // cannot be relied on to signal that case.
    EXPECT_THROW(table->FindSellPrice(userdata::RuneType::SURVIVAL, userdata::RuneRarity::RARE, price),
                 MissingKeyError);
}

// Price rows are addressed by keys built from the kind and, for bases, the rarity number: TACTIC
// and LEGENDARY give "TACTIC_5". Changing RarityNumber would therefore make the lookups miss the
// rows in the data.
TEST(RuneConfigTest, PriceLookupsReadTheirKeysDirectly) {
    const auto table = LoadTable<RuneConfig>(kRunes);
    EXPECT_EQ(RuneConfig::RarityNumber(userdata::RuneRarity::DAMAGED), 1);
    EXPECT_EQ(RuneConfig::RarityNumber(userdata::RuneRarity::LEGENDARY), 5);
    // A value outside the enum gives 0, which is no valid rarity number since the real ones run
    // from 1 to 5.
    EXPECT_EQ(RuneConfig::RarityNumber(static_cast<userdata::RuneRarity>(35)), 0);
    EXPECT_EQ(table->GetRuneSellPriceBase(userdata::RuneType::TACTIC, userdata::RuneRarity::LEGENDARY).priceBase, 100)
        << "TACTIC_5";
    EXPECT_EQ(table->GetRunePriceConstant(userdata::RuneType::OFFENSE).reforgePriceConstant, 4);
    EXPECT_EQ(table->GetRuneUnequipPriceConstant(userdata::RuneType::OFFENSE).unequipPriceConstant, 4);
    // OFFENSE is the only kind with an unequip row here. An absent price row is an error, unlike
    // an absent stat, which counts as 0.
    EXPECT_THROW(table->GetRuneUnequipPriceConstant(userdata::RuneType::TACTIC), MissingKeyError);
    EXPECT_THROW(table->GetRuneStatToSoulConstant(userdata::RuneType::DEFENSE), MissingKeyError);
    // No table is consulted for this conversion, so a kind without an equipment type is a bad
    // argument and not a missing key.
    EXPECT_THROW(RuneUtils::ConvertToEquipmentType(userdata::RuneType::FORGE), core::ArgumentError);
}

// Names in these rows are turned into enum values during loading, so a misspelling such as OFFENCE
// or BONUS_ATTACK stops the load and does not wait for the first lookup.
TEST(RuneConfigTest, AnUnknownNameInARuneOrSlotRowFailsTheLoad) {
    for (const char* text : {R"({"runes": {"a": {"runeType": "OFFENCE", "runeRarity": "RARE"}}})",
                             R"({"runeStatsBySlots": {"1": {"runeType": "OFFENSE", "equipmentType": "WEAPON",
                                 "statsType": "BONUS_ATTACK"}}})"}) {
        EXPECT_THROW(LoadTable<RuneConfig>(text), core::FormatError) << text;
    }
}

// Doubled braces are literal braces to fmt; {0} and {1} take whole JSON arrays, so callers pass
// the brackets and quotes themselves.
std::string RandomRune(const char* types, const char* rarities) {
    return fmt::format(R"({{"runes": {{"12": {{"id": 12, "types": {0}, "rarities": {1}}}}}}})", types, rarities);
}

TEST(RandomRuneConfigTest, KindAndRarityRatesMustEachTotalExactly100) {
    struct Case {
        const char* types;
        const char* rarities;
        // Null when the text must load; otherwise the exact message expected.
        const char* failure;
    };
    // The first case adds up to 50 + 30 + 20 = 100 and has spaces around one equals sign, which
    // parsing accepts. The others total 95 for the kinds and 90 for the rarities, each leaving the
    // other list at 100 so that the message names the right one.
    const Case cases[] = {
        {R"(["OFFENSE=50", "DEFENSE=30", "TACTIC = 20"])", R"(["RARE=100"])", nullptr},
        {R"(["OFFENSE=50", "DEFENSE=30", "TACTIC=15"])", R"(["RARE=100"])",
         "RandomRuneConfig: total rate of rune type of id '12' is not 100"},
        {R"(["OFFENSE=100"])", R"(["RARE=60", "MAGIC=30"])",
         "RandomRuneConfig: total rate of rune rarity of id '12' is not 100"},
    };
    for (const auto& c : cases) {
        const std::string text = RandomRune(c.types, c.rarities);
        if (!c.failure) {
            const auto table = LoadTable<RandomRuneConfig>(text);
            const auto* rune = table->FindRandomRune("12");
            ASSERT_NE(rune, nullptr);
            // Stops the test on a wrong size, since the checks after it index up to element 2.
            ASSERT_EQ(rune->TypeRates().size(), 3u);
            EXPECT_EQ(rune->TypeRates()[2].RuneType(), userdata::RuneType::TACTIC);
            EXPECT_EQ(rune->TypeRates()[2].Rate(), 20);
            EXPECT_EQ(rune->RarityRates()[0].RuneRarity(), userdata::RuneRarity::RARE);
            EXPECT_EQ(table->FindRandomRune("13"), nullptr);
            continue;
        }
        // Caught by hand so the message can be compared; a text that loads reaches ADD_FAILURE.
        try {
            LoadTable<RandomRuneConfig>(text);
            ADD_FAILURE() << text << " loaded";
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), c.failure);
        }
    }
}

TEST(SharedRowsTest, RewardsAndExtraStatsParseTheirNames) {
    Reward reward;
    // Assigning an unknown name raises nothing. The text is parsed when ItemTypeValue is called,
    // so the second call sees "Gem" and throws, and the result of the first call is not reused.
    reward.itemType = "RandomRune";
    EXPECT_EQ(reward.ItemTypeValue(), userdata::ItemType::RandomRune);
    reward.itemType = "Gem";
    EXPECT_THROW(reward.ItemTypeValue(), core::FormatError);

    // Spaces are dropped even inside the name, so "hp Threshold" matches hpThreshold. 0.25 is
    // exact in binary, which allows the plain equality check below.
    const SkillExtraStat stat(" hp Threshold = 0.25 ");
    EXPECT_EQ(stat.Type(), SkillExtraStatType::hpThreshold);
    EXPECT_EQ(stat.Value(), 0.25);
    // The constructor itself rejects text without an equals sign, and the next line shows the same
    // for a value that is not a number.
    EXPECT_THROW(SkillExtraStat("hpThreshold"), core::FormatError);
    EXPECT_THROW(SkillExtraStat("hpThreshold=a lot"), core::FormatError);
}

}  // namespace
}  // namespace config
