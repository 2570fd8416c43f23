/*
 * Checks the loading of two tables that describe random drops, the dungeon drops and the random
 * equipment recipes. Small helpers build rows as JSON text, so that a test can vary one percentage
 * list and keep the others valid. Both tables store their lists as "NAME=percent" strings, test
 * the totals while loading and parse the strings again when a caller asks for them. Their rules
 * differ: a dungeon list must total exactly 100 and the load throws a message naming the dungeon,
 * while a recipe total is truncated first and errors are logged before one general exception.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/core/LogCapture.h"
#include "../../TableFixtures.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/registry/ConfigDataError.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::LogCapture;

// Turns entries into a JSON array of strings: 1=50 and 2=50 become ["1=50", "2=50"], and no
// entries give []. Nothing is escaped, so an entry must not contain quotes or backslashes.
std::string List(const std::vector<std::string>& entries) {
    std::string list;
    for (const auto& entry : entries) list += (list.empty() ? "\"" : ", \"") + entry + "\"";
    return "[" + list + "]";
}

// Doubled braces in the format text are fmt's way to write a literal brace; the numbered ones take
// the arguments.
std::string DropRow(int id, const std::vector<std::string>& grades, const std::vector<std::string>& rarities,
                    const std::vector<std::string>& types, int maxDropCount = 2) {
    return fmt::format(R"({{"dungeonId": {0}, "maxDropCount": {1}, "grades": {2}, "rarities": {3}, "types": {4},
        "dropPercentage": 12}})",
                       id, maxDropCount, List(grades), List(rarities), List(types));
}

// These three lists total 100 on their own, so in a test that breaks another list they cannot be
// the cause of a failure.
const std::vector<std::string> kGrades{"1=100"};
const std::vector<std::string> kRarities{"COMMON=100"};
const std::vector<std::string> kTypes{"WEAPON=100"};

// Dungeon 5 stands in both sheets with limits 2 and 3, so the value tells which row won. Dungeon
// 41 exists only in the later sheet and must still be found.
TEST(DungeonDropConfigTest, TheEarliestSheetWinsForADungeonInSeveralSheets) {
    const auto table = LoadTable<JsonDungeonDropConfig>(
        fmt::format(R"({{"dungeon_1_3_NORMAL": {{"5": {0}}}, "dungeon_1_3_HELL": {{"5": {1}, "41": {2}}}}})",
                    DropRow(5, kGrades, kRarities, kTypes, 2), DropRow(5, kGrades, kRarities, kTypes, 3),
                    DropRow(41, kGrades, kRarities, kTypes, 3)));
    JsonDungeonDropConfig::DungeonDrop drop;
    ASSERT_TRUE(table->FindDungeonDrop(5, drop));
    EXPECT_EQ(drop.maxDropCount, 2) << "the normal sheet's row";
    ASSERT_TRUE(table->FindDungeonDrop(41, drop));
    EXPECT_EQ(drop.maxDropCount, 3);

    // A value neither row uses, so that any write by the failed lookup would show.
    drop.maxDropCount = -7;
    EXPECT_FALSE(table->FindDungeonDrop(6, drop));
    EXPECT_EQ(drop.maxDropCount, -7) << "a missing row leaves the output untouched";
}

TEST(DungeonDropConfigTest, EveryListMustTotalExactly100InSinglePrecision) {
    // 0.1 has no exact binary form, so adding it a thousand times in single precision drifts away
    // from 100. The list is right on paper and must still be refused.
    const std::vector<std::string> thousandTenths(1000, "1=0.1");
    struct Case {
        const char* name;
        std::vector<std::string> grades, rarities, types;
        const char* failure;  // the message, or null when the table loads
    };
    // The thirds show that fractions are fine when their float sum lands on 100. The rarities
    // total 99 and the types 101, so both sides of the limit are covered.
    const Case cases[] = {
        {"halves", {"1=50", "2=50"}, kRarities, kTypes, nullptr},
        {"thirds", {"1=33.3", "2=33.3", "3=33.4"}, kRarities, kTypes, nullptr},
        {"a thousand tenths", thousandTenths, kRarities, kTypes,
         "Dungeon id '9' has invalid of grades: total percentage is not 100"},
        {"rarities short",
         kGrades,
         {"COMMON=60", "MAGIC=39"},
         kTypes,
         "Dungeon id '9' has invalid of rarities: total percentage is not 100"},
        {"types over",
         kGrades,
         kRarities,
         {"WEAPON=60", "RING=41"},
         "Dungeon id '9' has invalid of types: total percentage is not 100"},
        {"fractional types", kGrades, kRarities, {"WEAPON=12.5", "RING=87.5"}, nullptr},
    };
    for (const auto& c : cases) {
        const std::string text =
            fmt::format(R"({{"dungeon_1_3_HARD": {{"9": {0}}}}})", DropRow(9, c.grades, c.rarities, c.types));
        // A case without a message must load; the continue keeps it away from the block below,
        // which treats loading as a failure.
        if (!c.failure) {
            EXPECT_NO_THROW(LoadTable<JsonDungeonDropConfig>(text)) << c.name;
            continue;
        }
        try {
            LoadTable<JsonDungeonDropConfig>(text);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), c.failure) << c.name;
        }
    }
}

TEST(DungeonDropConfigTest, PercentageListsParseAnewWithoutRemovingSpaces) {
    const auto table = LoadTable<JsonDungeonDropConfig>(
        fmt::format(R"({{"dungeon_1_3_NORMAL": {{"3": {0}}}}})",
                    DropRow(3, {"1=70", "2=30"}, {"RARE=5", "MAGIC=95"}, {"CHEST_ARMOR=100=ignored"})));
    // The drop is filled by the table but changed further down, which lets the test feed it
    // malformed text that loading never saw.
    JsonDungeonDropConfig::DungeonDrop drop;
    ASSERT_TRUE(table->FindDungeonDrop(3, drop));
    const auto grades = drop.GradeDropPercentages();
    ASSERT_EQ(grades.size(), 2u);
    EXPECT_EQ(grades[1].Grade(), EquipmentTier::TWO);
    EXPECT_EQ(grades[1].Percentage(), 30.0f);
    EXPECT_EQ(grades[1].RawValue(), "2=30");
    // The entries keep the order of the text; they are sorted neither by rarity nor by percentage.
    EXPECT_EQ(drop.RarityDropPercentages()[0].Rarity(), Rarity::RARE);
    const auto types = drop.TypeDropPercentages();
    EXPECT_EQ(types[0].Type(), EquipmentType::CHEST_ARMOR) << "parts after the second are ignored";

    // The rarities parsed without trouble a moment ago. The exception now shows that the call
    // reads the strings again and keeps no earlier result, and that the spaces around the equals
    // sign are not stripped.
    drop.rarities = {"RARE = 5"};
    EXPECT_THROW(drop.RarityDropPercentages(), core::FormatError);
    // A name without an equals sign has no percentage part and is refused as well.
    drop.rarities = {"RARE"};
    EXPECT_THROW(drop.RarityDropPercentages(), core::FormatError);
    // The shape is right, but SWORD is not the name of an equipment type.
    drop.types = {"SWORD=100"};
    EXPECT_THROW(drop.TypeDropPercentages(), core::FormatError);
}

// The key serves three times: as the JSON key, as the numeric id and inside the localize name. It
// must therefore consist of digits.
std::string Recipe(const char* key, const std::vector<std::string>& grades, const std::vector<std::string>& rarities,
                   const std::vector<std::string>& types) {
    return fmt::format(R"("{0}": {{"id": {0}, "grades": {1}, "rarities": {2}, "types": {3},
        "visualCategory": "x_7005", "localizeName": "ITEM_RANDOM_EQUIPMENT_{0}"}})",
                       key, List(grades), List(rarities), List(types));
}

// Totals are cut to whole numbers before the comparison: 60.5 + 40 = 100.5 becomes 100 and passes,
// while 59.5 + 40 = 99.5 becomes 99 and fails. A dungeon list with either total would be refused.
TEST(RandomEquipmentConfigTest, RecipeTotalsTruncateToExactly100AndEveryFailureIsLogged) {
    struct Case {
        const char* name;
        std::vector<std::string> rarities;
        std::vector<std::string> types;
        std::vector<const char*> logged;
    };
    const Case cases[] = {
        {"rarity total 100.5", {"MAGIC=60.5", "RARE=40"}, kTypes, {}},
        {"rarity total 99.5",
         {"MAGIC=59.5", "RARE=40"},
         kTypes,
         {"Total rarity drop rate is not 100. RandomEquipmment id: 30"}},
        {"both short",
         {"MAGIC=50"},
         {"WEAPON=50"},
         {"Total rarity drop rate is not 100. RandomEquipmment id: 30",
          "Total type drop rate is not 100. RandomEquipment id: 30"}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Recipe 31 has a grade total of 99 in every case, so the load always throws. Its error
        // line, coming after those of recipe 30, proves that checking went on past the first bad
        // recipe.
        const std::string text = "{\"equipments\": {" + Recipe("30", kGrades, c.rarities, c.types) + ", " +
                                 Recipe("31", {"1=99"}, kRarities, kTypes) + "}}";
        try {
            LoadTable<JsonRandomEquipmentConfig>(text);
            ADD_FAILURE() << c.name << ": recipe 31's grades total 99";
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), "There is error of RandomEquipmentConfig") << c.name;
        }
        // The whole list of errors is compared, so order counts and an unexpected extra line fails
        // the case too. Within recipe 30 the rarity error comes before the type error.
        std::vector<std::string> expected(c.logged.begin(), c.logged.end());
        expected.push_back("Total grades droprate is not 100. RandomEquipment id: 31");
        EXPECT_EQ(log.Errors(), expected) << c.name << ": every recipe is checked before the table fails";
    }
}

// The two shares add up to 100, so the total is not the problem: 12.5 cannot be read as a whole
// number. The same list loads in the dungeon table.
TEST(RandomEquipmentConfigTest, TypePercentagesAreWholeNumbers) {
    const std::string text =
        "{\"equipments\": {" + Recipe("16", kGrades, kRarities, {"WEAPON=12.5", "RING=87.5"}) + "}}";
    EXPECT_THROW(LoadTable<JsonRandomEquipmentConfig>(text), core::FormatError);
}

TEST(RandomEquipmentConfigTest, RecipesAreFoundByIdAndParseTheirListsOnEveryCall) {
    const auto table = LoadTable<JsonRandomEquipmentConfig>(
        "{\"equipments\": {" +
        Recipe("7777771", {"1=50", "2=30", "3=20"}, {"DAMAGED=40", "ULTIMATE=60"}, {"ANCIENT=100"}) + "}}");
    EXPECT_EQ(table->FindRandomEquipment(1), nullptr);
    // The table holds a single recipe with id 7777771, so finding it through the constant also
    // pins the constant to that id. An unknown id gives null, as the line before shows.
    const auto* recipe = table->FindRandomEquipment(JsonRandomEquipmentConfig::REFORGE_RECIPE_ID);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->GetVisualCategory(), "x_7005");
    const auto grades = recipe->GradeDropPercentages();
    ASSERT_EQ(grades.size(), 3u);
    EXPECT_EQ(grades[2].Grade(), EquipmentTier::THREE);
    EXPECT_EQ(grades[2].Percentage(), 20.0f);
    EXPECT_EQ(recipe->RarityDropPercentages()[1].Rarity(), Rarity::ULTIMATE);
    // A whole number here, unlike the grade percentage above, which is a float.
    EXPECT_EQ(recipe->TypeDropPercentages()[0].Percentage(), 100);

    const RarityDropPercentage fixed(Rarity::LEGENDARY, 100);
    EXPECT_FALSE(fixed.RawValue().has_value()) << "a record made from values has no raw text";
    EXPECT_EQ(fixed.Percentage(), 100.0f);
}

}  // namespace
}  // namespace config
