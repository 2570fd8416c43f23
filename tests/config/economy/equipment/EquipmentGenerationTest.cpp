/*
 * Feeds small JSON tables to the equipment generation config and checks which rows load, which are
 * refused with what message, and what the lookups hand back. The text builders at the top produce
 * one-row tables, so a test can vary one list while the rest of the row stays fixed. A refused row
 * shows up in the thrown ConfigDataError and, for wrong totals, in the captured log, which is why
 * those tests create a LogCapture before loading. The lookup tests share one JSON text but load
 * their own table from it. The last test drives the pet generation rows directly, without a table.
 */
#include "config/economy/drops/JsonEquipmentDropConfig.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "support/core/LogCapture.h"
#include "../../TableFixtures.h"
#include "config/economy/pets/PetGenerationRows.h"
#include "config/registry/ConfigDataError.h"
#include "platform/engine/Random.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using Table = JsonEquipmentDropConfig;

// The position gives the key and the vector gives the percent: Quoted({50, 49}, "100{}") yields
// ["1001=50", "1002=49"]. The key number is pasted into the format, so the tenth entry of "100{}"
// is 10010, still distinct from the others. An empty vector yields [].
std::string Quoted(const std::vector<int>& percents, const char* keyFormat) {
    std::string list;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        if (i > 0) list += ", ";
        // The key format is a parameter, so fmt::runtime is needed wherever fmt checks format
        // strings at compile time.
        list += fmt::format("\"{}={}\"", fmt::format(fmt::runtime(keyFormat), i + 1), percents[i]);
    }
    return "[" + list + "]";
}

// One weapon active-skill row with the given weights.
std::string ActiveSkillTable(const std::string& counts, const std::string& ids, const std::string& levels) {
    // Doubled braces come out as literal JSON braces; the three single pairs are the slots. The
    // arguments are pasted in as raw JSON, so callers must pass whole arrays including the
    // brackets. Row id 7 reappears in the expected messages.
    return fmt::format(R"({{"weaponActiveSkills": {{"7": {{"id": 7, "characterId": "1_1", "grade": 1,
        "rarity": "COMMON", "skillCounts": {}, "skillIds": {}, "skillLevels": {}}}}}}})",
                       counts, ids, levels);
}

// One passive-skill row, id 8. Its levels are listed per skill name, "Rage:1=50;2=50", where the
// active row has a single level list for all its skill ids.
std::string PassiveSkillTable(const std::string& names, const std::string& levels) {
    return fmt::format(R"({{"weaponPassiveSkills": {{"8": {{"id": 8, "characterId": "1_1", "grade": 1,
        "rarity": "RARE", "skillNames": {}, "skillLevelsBySkillNames": {}}}}}}})",
                       names, levels);
}

// The same numbers can pass as one kind of list and fail as another: ten entries of 10 are refused
// as skill counts but accepted as skill ids. The splits are therefore part of the test, and
// swapping one for another that also adds up to 100 may change the outcome.
TEST(EquipmentGenerationTest, ActiveSkillTotalsAreExactInSinglePrecision) {
    struct Case {
        std::vector<int> counts;
        std::vector<int> ids;
        const char* failure;  // the logged total check, or null when the row loads
    };
    const std::vector<int> ten(10, 10);
    const Case cases[] = {
        {{20, 50, 30}, {100}, nullptr},
        {{20, 50, 31}, {100}, "Total rate of skill counts is not 100. Id: '7'"},
        {ten, {100}, "Total rate of skill counts is not 100. Id: '7'"},
        {{100}, ten, nullptr},
        {{100}, {50, 49}, "Total rate of skill ids is not 100. Id: 7"},
        {{25, 25, 25, 25}, {50, 50}, nullptr},
    };
    for (const auto& c : cases) {
        test_support::LogCapture log;
        // The level list is a fixed, valid "1=100", so only the counts or the ids can cause a
        // failure.
        const std::string text = ActiveSkillTable(Quoted(c.counts, "{}"), Quoted(c.ids, "100{}"), R"(["1=100"])");
        if (!c.failure) {
            EXPECT_NO_THROW(LoadTable<Table>(text)) << text;
            continue;
        }
        try {
            LoadTable<Table>(text);
            // Reached only when a row that should be refused loads; without it such a case would
            // slip past the check in the catch block.
            ADD_FAILURE() << text;
        } catch (const ConfigDataError& error) {
            // The exception text is the same for every wrong total. Which list failed, and in
            // which row, is told by the log alone, hence the second check after the catch.
            EXPECT_STREQ(error.what(), "error of total rate");
        }
        EXPECT_TRUE(log.HasError(c.failure)) << text;
    }
}

// An active row has one level list for all its skills, here 60 + 30 = 90. The expected messages
// name both 1001 and 1002, so the check must go on after the first failure and throw only once
// both are logged.
TEST(EquipmentGenerationTest, TheSharedLevelListIsCheckedOncePerSkillId) {
    test_support::LogCapture log;
    EXPECT_THROW(LoadTable<Table>(ActiveSkillTable(R"(["1=100"])", R"(["1001=50", "1002=50"])",
                                                   R"(["1=60", "2=30"])")),
                 ConfigDataError);
    EXPECT_TRUE(log.HasError("Total rate of skill level_1_1 is not 100. Id: 7 skill : 1001"));
    EXPECT_TRUE(log.HasError("Total rate of skill level_1_1 is not 100. Id: 7 skill : 1002"));
}

// Expects 60/30/10 to be refused although the whole numbers add up to 100, while 20/50/30 and
// 50/50 load. A change to the way the rates are summed would show here first.
TEST(EquipmentGenerationTest, PassiveSkillTotalsAreExactInSinglePrecision) {
    struct Case {
        std::vector<int> names;
        bool loads;
    };
    for (const Case& c : {Case{{60, 30, 10}, false}, Case{{20, 50, 30}, true}, Case{{100}, true}, Case{{50, 50}, true}}) {
        const char* skills[] = {"Rage", "AutoHeal", "Mobility"};
        std::string names = "[";
        std::string levels = "[";
        // Both lists are built in step, one level entry per name, so the row never trips the check
        // that the two arrays have equal length. The levels always split 50/50, leaving the name
        // total as the only possible failure.
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            names += fmt::format("{}\"{} = {}\"", i ? ", " : "", skills[i], c.names[i]);
            levels += fmt::format("{}\"{}:1=50;2=50\"", i ? ", " : "", skills[i]);
        }
        const std::string text = PassiveSkillTable(names + "]", levels + "]");
        test_support::LogCapture log;
        if (c.loads) {
            EXPECT_NO_THROW(LoadTable<Table>(text)) << text;
        } else {
            EXPECT_THROW(LoadTable<Table>(text), ConfigDataError) << text;
            EXPECT_TRUE(log.HasError("Total rate of skill ids is not 100. Id: 8"));
        }
    }
    test_support::LogCapture log;
    // The name total is right this time and the levels add up to 50 + 40 = 90, so the failure
    // moves on to the level check.
    EXPECT_THROW(LoadTable<Table>(PassiveSkillTable(R"(["Rage=100"])", R"(["Rage:1=50;2=40"])")), ConfigDataError);
    EXPECT_TRUE(log.HasError("Total rate of skill level_1_1 is not 100. Id: 8 skill : Rage"));
}

// Here the exception itself carries the detail, unlike the wrong totals. Each row spoils one item
// and keeps the others well formed. The quoted item has its spaces removed: "x = 100" is reported
// as 'x=100' and "Rage 1=100" as 'Rage1=100'.
TEST(EquipmentGenerationTest, MalformedItemsThrowTheMessageOfTheirKind) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Among the spoiled items are a second '=', a missing '=', an id that is no number, a missing
    // ':' and a skill name that does not match. The last case has two names, adding up to 100,
    // against one level entry, so only the lengths disagree.
    const Case cases[] = {
        {ActiveSkillTable(R"(["1=50=50"])", R"(["1=100"])", R"(["1=100"])"), "Invalid skill count rate: '1=50=50'"},
        {ActiveSkillTable(R"(["100"])", R"(["1=100"])", R"(["1=100"])"), "Invalid skill count rate: '100'"},
        {ActiveSkillTable(R"(["1=100"])", R"(["x = 100"])", R"(["1=100"])"), "Invalid skill id rate: 'x=100'"},
        {ActiveSkillTable(R"(["1=100"])", R"(["1=100"])", R"(["1"])"), "Invalid skill level_1_1 rate: '1'"},
        {PassiveSkillTable(R"(["Rage"])", R"(["Rage:1=100"])"), "Invalid skill id rate: 'Rage'"},
        {PassiveSkillTable(R"(["Rage=100"])", R"(["Rage 1=100"])"), "Invalid skill levels by skill id: 'Rage1=100'"},
        {PassiveSkillTable(R"(["Rage=100"])", R"(["Fury:1=100"])"), "Invalid skill levels by skill id: 'Fury:1=100'"},
        {PassiveSkillTable(R"(["Rage=50", "AutoHeal=50"])", R"(["Rage:1=100"])"),
         "Mismatch dimension between 2 arrays: skillIds & skillLevelsBySkillIds. Config id: '8'"},
    };
    for (const auto& c : cases) {
        try {
            LoadTable<Table>(c.text);
            ADD_FAILURE() << c.message;
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Rates are written as percents and read as fractions, 40 becoming 0.4 and 30 becoming 0.3.
// Passive skill values are not scaled: 30 stays 30.
TEST(EquipmentGenerationTest, RateItemsIgnoreSpacesAndKeepFractions) {
    const auto rate = SkillCountRate::Parse(" 2 = 40 ");
    EXPECT_EQ(rate.Count(), 2);
    EXPECT_DOUBLE_EQ(rate.Rate(), 0.4);
    const auto levels = SkillLevelsBySkillName::Parse("LastStand : 1=70; 2=30");
    EXPECT_EQ(levels.Name(), WeaponPassiveSkillName::LastStand);
    ASSERT_EQ(levels.SkillLevelRates().size(), 2u);
    EXPECT_DOUBLE_EQ(levels.SkillLevelRates()[1].Rate(), 0.3);
    const auto value = WeaponPassiveSkillValue::Parse("hpThreshold = 30");
    EXPECT_EQ(value.Name(), WeaponPassiveSkillValueEnum::hpThreshold);
    EXPECT_DOUBLE_EQ(value.Value(), 30) << "taken as written";
    EXPECT_THROW(WeaponPassiveSkillValue::Parse("hpThreshold"), ConfigDataError);
}

constexpr const char* kTable = R"({
    "weaponMainStats": {
        "1": {"id": 1, "grade": 1, "rarity": "COMMON", "min": 10, "max": 13},
        "2": {"id": 2, "grade": 1, "rarity": "COMMON", "min": 99, "max": 99}},
    "bonusStatsTypes": {
        "1": {"equipmentType": "WEAPON", "statsType": "BONUS_ATK_PERCENT", "availability": false},
        "2": {"equipmentType": "WEAPON", "statsType": "BONUS_CRIT_CHANCE", "availability": true},
        "3": {"equipmentType": "RING", "statsType": "BONUS_HP", "availability": false}},
    "bonusStatsQuantities": {"1": {"rarity": "MAGIC", "quantity": [1, 2]}},
    "bonusStatsValues": {"1": {"rarity": "MAGIC", "statsType": "BONUS_HP", "value": [5, 9], "oldValue": [4, 8]}},
    "weaponActiveSkills": {"1": {"id": 1, "characterId": "1_1", "grade": 1, "rarity": "COMMON",
        "skillCounts": ["1=100"], "skillIds": ["1001=100"], "skillLevels": ["1=100"]}},
    "weaponActiveSkillsStats": {
        "a": {"characterId": "1_1", "skillId": 1001, "skillLevel": 5, "power": 1.5, "cooldownReduction": 0.5},
        "b": {"characterId": "1_1", "skillId": 1001, "skillLevel": 3, "power": 1.3},
        "c": {"characterId": "1_1", "skillId": 1001, "skillLevel": 3, "power": 9.9}},
    "runeSlotAvailability": {
        "1": {"equipmentType": "WEAPON", "rarity": "COMMON", "rateEachTryTime": 1.0, "tryCount": 3},
        "2": {"equipmentType": "WEAPON", "rarity": "RARE", "rateEachTryTime": 1.0, "tryCount": 0}},
    "weaponPassiveSkillsStats": {"1": {"characterId": "1_1", "name": "Rage", "skillLevel": 2,
        "value": ["scalePower=1.5", "duration = 4"]}},
    "weaponPassivSkillAvailability": {"1": {"rarity": "LEGENDARY", "rate": 100}}})";

// A lookup either fills an output and returns a bool, returns a pointer that is null on a miss, or
// returns a list. Several misses also log the key they searched for.
TEST(EquipmentGenerationTest, LookupsScanRowsInTextOrder) {
    test_support::LogCapture log;
    auto table = LoadTable<Table>(kTable);
    Table::MainStats main;
    EXPECT_TRUE(table->FindWeaponMainStats(1, Rarity::COMMON, main));
    EXPECT_EQ(main.min, 10) << "the first matching row";
    // The text has no helmet rows at all, so this is a plain miss and not a load failure.
    EXPECT_FALSE(table->FindHelmetMainStats(1, Rarity::COMMON, main));

    // Two weapon rows exist, but the one with availability false is left out. RING below has no
    // available row, so its list is empty and the miss is logged.
    const auto types = table->FindBonusStatsTypes(EquipmentType::WEAPON);
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0]->StatsType(), StatType::BONUS_CRIT_CHANCE);
    EXPECT_TRUE(table->FindBonusStatsTypes(EquipmentType::RING).empty());
    EXPECT_TRUE(log.HasError("Cannot find any bonus stats types for equipment of type 'RING'"));

    const Table::BonusStatsQuantity* quantity = table->FindBonusStatsQuantity(Rarity::MAGIC);
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->quantity, (std::vector<int32_t>{1, 2}));
    EXPECT_NE(table->FindBonusStatsValue(Rarity::MAGIC, StatType::BONUS_HP), nullptr);
    EXPECT_EQ(table->FindBonusStatsValue(Rarity::MAGIC, StatType::BONUS_ATK), nullptr);

    const Table::WeaponActiveSkill* active = table->FindWeaponActiveSkill(1, 1, 1, Rarity::COMMON);
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(active->SkillIdValues.size(), 1u);
    // The first two arguments form the character id, giving '2_1' in the message, and the third is
    // the grade.
    EXPECT_EQ(table->FindWeaponActiveSkill(2, 1, 1, Rarity::COMMON), nullptr);
    EXPECT_TRUE(log.HasError("Cannot find weapon active skill for character id '2_1' grade '1' rarity 'COMMON'"));
    EXPECT_TRUE(log.HasError("JsonEquipmentDropConfig 1"));
    Table::WeaponPassiveSkill passive;
    EXPECT_FALSE(table->FindWeaponPassiveSkill(1, 1, 2, Rarity::RARE, passive));
    EXPECT_TRUE(log.HasError("Cannot find weapon passive skill for character id '1_1' grade '2' rarity 'RARE'"));
}

// Two lookups take a "character_skill" text plus a level. The exact one must match the level, and
// for level 3 finds power 1.3 from "b", not 9.9 from the later "c". The other returns the row of
// the highest level.
TEST(EquipmentGenerationTest, ActiveSkillStatIndexesKeepTheFirstRowAndTheHighestLevel) {
    test_support::LogCapture log;
    auto table = LoadTable<Table>(kTable);
    EXPECT_DOUBLE_EQ(table->FindWeaponActiveSkillStats({"1_1_1001", 3})->power, 1.3);
    // Asked with level 1, which has no row, it still finds level 5: the level in the key plays no
    // part. The message for a miss accordingly names only 1_1_1009, without a level.
    EXPECT_DOUBLE_EQ(table->FindMaxLevelWeaponActiveSkillStats({"1_1_1001", 1})->power, 1.5);
    EXPECT_EQ(table->FindWeaponActiveSkillStats({"1_1_1001", 4}), nullptr);
    EXPECT_TRUE(log.HasError("Cannot find weapon active skill stats: 1_1_1001_4"));
    EXPECT_EQ(table->FindMaxLevelWeaponActiveSkillStats({"1_1_1009", 1}), nullptr);
    EXPECT_TRUE(log.HasError("Cannot find max level weapon active skill stats: 1_1_1009"));

    Table::WeaponActiveSkillStats stats;
    // This overload takes the ids as separate numbers and copies the row out, with its own wording
    // for a miss.
    EXPECT_TRUE(table->FindWeaponActiveSkillStats(1, 1, 1001, 5, stats));
    EXPECT_DOUBLE_EQ(stats.cooldownReduction, 0.5);
    EXPECT_FALSE(table->FindWeaponActiveSkillStats(1, 1, 1001, 6, stats));
    EXPECT_TRUE(log.HasError(
        "Cannot find weapon active skill stats for character id '1_1' skill id '1001' skill level_1_1 '6'"));

    // The same rows in the other order give the same highest level.
    auto reversed = LoadTable<Table>(R"({"weaponActiveSkillsStats": {
        "b": {"characterId": "1_1", "skillId": 1001, "skillLevel": 3, "power": 1.3},
        "a": {"characterId": "1_1", "skillId": 1001, "skillLevel": 5, "power": 1.5}}})");
    // With level 5 read last, an index that simply kept the first row would answer 1.3 here.
    EXPECT_DOUBLE_EQ(reversed->FindMaxLevelWeaponActiveSkillStats({"1_1_1001", 1})->power, 1.5);
}

// Covers the passive skill values, found by name within one row, and the lookups that draw from a
// random generator. The rows used have certain outcomes, so the results do not hang on the seed.
TEST(EquipmentGenerationTest, PassiveValuesRuneSlotsAndChances) {
    auto table = LoadTable<Table>(kTable);
    Table::WeaponPassiveSkillStats stats;
    ASSERT_TRUE(table->FindWeaponPassiveSkillStats(1, 1, WeaponPassiveSkillName::Rage, 2, stats));
    double duration = 0;
    EXPECT_TRUE(stats.Find(WeaponPassiveSkillValueEnum::duration, duration));
    EXPECT_DOUBLE_EQ(duration, 4);
    EXPECT_FALSE(stats.Find(WeaponPassiveSkillValueEnum::stack, duration));
    EXPECT_FALSE(table->FindWeaponPassiveSkillStats(1, 1, WeaponPassiveSkillName::Rage, 3, stats));

    platform::engine::Random generator(1);
    int32_t count = -1;
    EXPECT_TRUE(table->FindRuneSlotCount(EquipmentType::WEAPON, Rarity::COMMON, count, generator));
    EXPECT_EQ(count, 3) << "certain tries all hit";
    EXPECT_TRUE(table->FindRuneSlotCount(EquipmentType::WEAPON, Rarity::RARE, count, generator));
    EXPECT_EQ(count, 0) << "no tries, no slots";
    // Set to a number no lookup would produce, so that the check below can tell an untouched count
    // from one reset to 0.
    count = -1;
    EXPECT_FALSE(table->FindRuneSlotCount(EquipmentType::RING, Rarity::RARE, count, generator));
    EXPECT_EQ(count, -1) << "a failed lookup leaves the count alone";
    // The maximum is the row's tryCount, 3, and needs no generator.
    EXPECT_TRUE(table->FindMaxRuneSlotCount(EquipmentType::WEAPON, Rarity::COMMON, count));
    EXPECT_EQ(count, 3);

    EXPECT_TRUE(table->IsPassiveSkillAvailableForWeaponOf(Rarity::LEGENDARY, generator));
    EXPECT_FALSE(table->IsPassiveSkillAvailableForWeaponOf(Rarity::ULTIMATE, generator)) << "a rarity without a row never gets one";
}

// A top-level key that is absent gives an empty dictionary, so the lookup misses instead of the
// load failing. The second text shows that a row is found by grade and rarity even when it has no
// id.
TEST(EquipmentGenerationTest, TablesWithoutAKeyLoadWithThatDictionaryEmpty) {
    auto cosmetic = LoadTable<JsonCosmeticEquipmentDropConfig>(R"({"weaponMainStats": {}})");
    Table::MainStats main;
    EXPECT_FALSE(cosmetic->FindWingsMainStats(1, Rarity::COMMON, main));
    cosmetic = LoadTable<JsonCosmeticEquipmentDropConfig>(
        R"({"wingsMainStats": {"1": {"grade": 2, "rarity": "RARE", "min": 1, "max": 2}}})");
    EXPECT_TRUE(cosmetic->FindWingsMainStats(2, Rarity::RARE, main));
    EXPECT_EQ(EquipmentGenerationConfigChar3().TableClass().className, "EquipmentGenerationConfigChar3");
}

// Some enum names are converted during the load and some only on lookup. An unknown passive skill
// name or availability rarity stops the load itself.
TEST(EquipmentGenerationTest, UnknownNamesFailWhereTheyAreRead) {
    EXPECT_THROW(LoadTable<Table>(R"({"weaponPassiveSkillsStats": {"1": {"name": "Fury"}}})"), core::FormatError);
    EXPECT_THROW(LoadTable<Table>(R"({"weaponPassivSkillAvailability": {"1": {"rarity": "EPIC"}}})"),
                 core::FormatError);
    // The main stat row keeps its rarity as text, so "Common" loads and throws only when a lookup
    // compares it. The match is case-sensitive.
    auto table = LoadTable<Table>(R"({"weaponMainStats": {"1": {"grade": 1, "rarity": "Common"}}})");
    Table::MainStats main;
    EXPECT_THROW(table->FindWeaponMainStats(1, Rarity::COMMON, main), core::FormatError);
}

// The two conversions treat bad text differently: an unknown stat type is logged and becomes
// BONUS_ATK, while a rarity that does not match exactly, such as "rare", throws.
TEST(PetGenerationRowsTest, StatTypesFallBackToAttackAndRaritiesAreExact) {
    test_support::LogCapture log;
    MainStats row;
    row.statType = "BONUS_SPEED";
    row.rarity = "RARE";
    EXPECT_EQ(row.StatType(), StatType::BONUS_ATK);
    EXPECT_TRUE(log.HasError("BONUS_SPEED"));
    EXPECT_EQ(row.Rarity(), Rarity::RARE);
    BonusStatValue value;
    value.rarity = "rare";
    EXPECT_THROW(value.Rarity(), core::FormatError);
}

}  // namespace
}  // namespace config
