/*
 * Checks three small helpers: the category cut from an AI tag, the loose mapping of a JSON row
 * onto a typed struct, and the choice of a text by hero group. SheetRow is a stand-alone row type
 * whose field table tells MapData which key fills which member.
 */
#include "config/registry/ConfigUtils.h"

#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "config/registry/ConfigUtilsMapData.h"
#include "config/registry/ConfigWithCharacter.h"
#include "config/registry/TableMaps.h"
#include "platform/Error.h"

namespace config {
namespace GAME_FILE_LOCAL {

TEST(ConfigUtilsTest, TheAiCategoryIsThePartBeforeTheFirstUnderscore) {
    struct Case {
        const char* tag;
        const char* category;
    };
    // The cut is at the first underscore, so "BOSS_4005_A" gives "BOSS" and not "BOSS_4005". A tag
    // without an underscore is its own category.
    for (const Case& c : {Case{"BOSS_4005_A", "BOSS"}, Case{"WALK", "WALK"}, Case{"", ""}, Case{"_X", ""},
                          Case{"MOB_", "MOB"}}) {
        EXPECT_EQ(ConfigUtils::GetCategoryFromAITag(c.tag), c.category) << c.tag;
    }
}

struct SheetRow {
    std::string name;
    double rate = 0;
    int32_t count = 0;

    // The function-local static is built once, on the first call, and later calls return a
    // reference to the same table.
    static const FieldTable<SheetRow>& JsonFields() {
        static const auto fields = FieldTable<SheetRow>("SheetRow")
                                       .Field("name", &SheetRow::name)
                                       .Field("rate", &SheetRow::rate)
                                       .Field("count", &SheetRow::count);
        return fields;
    }
};

TEST(ConfigUtilsTest, MapDataConvertsLikeASpreadsheet) {
    // The number 5 becomes the text "5", 2.9 is cut to 2 for the integer field, and the key with
    // no matching field is ignored.
    const auto row = ConfigUtils::MapData<SheetRow>(
        platform::json::Parse(R"({"name": 5, "rate": 3, "count": 2.9, "unknown": true})"));
    EXPECT_EQ(row.name, "5");
    EXPECT_DOUBLE_EQ(row.rate, 3.0);
    EXPECT_EQ(row.count, 2);

    const auto negative = ConfigUtils::MapData<SheetRow>(platform::json::Parse(R"({"count": -2.9, "name": 1.5})"));
    EXPECT_EQ(negative.count, -2) << "truncated toward zero";
    EXPECT_EQ(negative.name, "1.5");
}

TEST(ConfigUtilsTest, MapDataRefusesWhatNoNumberCanBe) {
    // The conversion has limits: a boolean or an object is no integer, a quoted "3" is no double,
    // and a row has to be an object, not an array.
    for (const char* text : {R"({"count": true})", R"({"rate": "3"})", R"({"count": {"a": 1}})", R"([1])"}) {
        EXPECT_THROW(ConfigUtils::MapData<SheetRow>(platform::json::Parse(text)), platform::Error) << text;
    }
}

TEST(ConfigWithCharacterTest, EachHeroGroupHasItsValue) {
    test_support::LogCapture log;
    ConfigWithCharacter texts{"one", "two", "three", "four", "five"};
    struct Case {
        int group;
        int sub;
        const char* value;
    };
    // Group 3 answers "three" for sub 1 and sub 2, but group 2 has no sub 2. An unknown pair gives
    // the text "null" and logs an error with both numbers.
    for (const Case& c : {Case{1, 1, "one"}, Case{2, 1, "two"}, Case{3, 1, "three"}, Case{3, 2, "three"},
                          Case{4, 1, "four"}, Case{5, 1, "five"}, Case{2, 2, "null"}, Case{6, 1, "null"}}) {
        EXPECT_EQ(texts.GetInfo(c.group, c.sub), c.value) << c.group << "_" << c.sub;
    }
    EXPECT_TRUE(log.HasError("Not found config for character :2 2"));
    EXPECT_EQ(texts.GetAllConfig(), (std::vector<std::string>{"one", "two", "three", "four", "five"}));
}

}  // namespace
}  // namespace config
