/*
 * Maps JSON text onto a sample record and checks values, order and error messages. Row publishes
 * its properties through MappedProperties, and that table drives MapData, MapJsonToDictionary and
 * GetPropertyValue alike. MapData fills one record from one JSON object, while MapJsonToDictionary
 * does so for the rows of named tables and adds the table and row to a row's error. Row's defaults
 * are unusual values, so a property that was left alone can be told from one that was filled.
 */
#include "helpers/utils/JsonUtils.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/Error.h"

namespace helpers::Utils {
namespace GAME_FILE_LOCAL {

using platform::json::Json;

struct BaseRow {
    std::string id = "none";
};

struct Row : BaseRow {
    std::string name = "unset";
    double rate = -1.0;
    int32_t count = -1;
    int32_t hidden = 7;  // not a property: never filled

    static const PropertyTable<Row>& MappedProperties() {
        // Built once, on the first call, and shared afterwards. &Row::id is really a pointer to a
        // member of BaseRow, so Add has to accept members of a base as well.
        static const auto table =
            PropertyTable<Row>("Row").Add("id", &Row::id).Add("name", &Row::name).Add("rate", &Row::rate).Add("count", &Row::count);
        return table;
    }
};

// One input and the values expected after mapping. A property missing from the JSON must be listed
// with Row's default, such as "unset" or -1.
struct ConversionCase {
    const char* json;  // one member object
    const char* name;
    double rate;
    int32_t count;
};

// GoogleTest finds this overload through the parameter's namespace and shows the JSON text in
// reports instead of the raw bytes of the struct.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.json; }

class MapDataConversions : public testing::TestWithParam<ConversionCase> {};

TEST_P(MapDataConversions, EachPropertyTakesItsKind) {
    const ConversionCase& c = GetParam();
    const Row row = MapData<Row>(platform::json::Parse(c.json));
    EXPECT_EQ(row.name, c.name);
    EXPECT_EQ(row.rate, c.rate);
    EXPECT_EQ(row.count, c.count);
    EXPECT_EQ(row.hidden, 7);
}

// Numbers and booleans become text as written, and null becomes an empty text. Fractions are cut
// towards zero for integers, so 2.9 gives 2 and -2.9 gives -2. Keys with no matching property are
// ignored, and "Name" does not match "name". The smallest integer is spelled as a subtraction
// because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Values, MapDataConversions,
    testing::Values(ConversionCase{R"({"name":"Sword","rate":0.25,"count":3})", "Sword", 0.25, 3},
                    ConversionCase{R"({"name":12,"rate":2,"count":2.9})", "12", 2.0, 2},
                    ConversionCase{R"({"name":1.5,"rate":"0.5","count":-2.9})", "1.5", 0.5, -2},
                    ConversionCase{R"({"name":true,"count":"41"})", "true", -1.0, 41},
                    ConversionCase{R"({"name":null,"count":2147483647})", "", -1.0, 2147483647},
                    ConversionCase{R"({"count":-2147483648,"rate":-1e300})", "unset", -1e300, -2147483647 - 1},
                    ConversionCase{R"({"unknown":[1,2],"hidden":99,"Name":"case matters"})", "unset", -1.0, -1},
                    ConversionCase{R"({})", "unset", -1.0, -1}));

TEST(MapData, FillsMembersOfBaseRecords) {
    EXPECT_EQ(MapData<Row>(platform::json::Parse(R"({"id":"r1"})")).id, "r1");
}

TEST(MapData, AValueOfTheWrongKindIsAClearError) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Conversions are stricter than they may seem: the number 2.9 is cut to an integer, but the
    // text "2.5" is refused, and null is accepted for a text but not for a real. 2147483648 is one
    // past the largest 32-bit value and fails rather than wrapping round.
    for (const Case& c : {
             Case{R"({"name":{"a":1}})", "Cannot convert {\"a\":1} to a text for property 'name' of Row"},
             Case{R"({"name":[1]})", "Cannot convert [1] to a text for property 'name' of Row"},
             Case{R"({"rate":"fast"})", "Cannot convert \"fast\" to a real for property 'rate' of Row"},
             Case{R"({"rate":true})", "Cannot convert true to a real for property 'rate' of Row"},
             Case{R"({"rate":null})", "Cannot convert null to a real for property 'rate' of Row"},
             Case{R"({"count":"2.5"})", "Cannot convert \"2.5\" to a 32-bit integer for property 'count' of Row"},
             Case{R"({"count":2147483648})", "Cannot convert 2147483648 to a 32-bit integer for property 'count' of Row"},
             Case{R"({"count":-3000000000.5})", "Cannot convert -3000000000.5 to a 32-bit integer for property 'count' of Row"},
             Case{R"({"count":false})", "Cannot convert false to a 32-bit integer for property 'count' of Row"},
             Case{R"({"count":""})", "Cannot convert \"\" to a 32-bit integer for property 'count' of Row"},
             Case{R"([1,2])", "Expected a row of Row to be a JSON object, found [1,2]"},
             Case{R"("text")", "Expected a row of Row to be a JSON object, found \"text\""},
         }) {
        try {
            (void)MapData<Row>(platform::json::Parse(c.json));
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const core::InvalidCastError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(MapJsonToDictionary, KeepsTextOrderAndSkipsTheIgnoredKey) {
    // The "meta" table holds a plain 5 where a row object is expected, so mapping it would fail.
    // Its absence from the result shows it was skipped before its rows were looked at.
    const auto tables = MapJsonToDictionary<Row>(
        R"({"zeta":{"b":{"name":"B"},"a":{"name":"A","count":1}},"meta":{"x":5},"alpha":{"only":{"rate":1.5}}})",
        "meta");
    std::vector<std::string> order;
    for (const auto& [tableName, rows] : tables) {
        for (const auto& [rowKey, row] : rows) order.push_back(tableName + "/" + rowKey + "=" + row.name);
    }
    // The names are deliberately out of alphabetical order: a sorted container would put alpha
    // before zeta and a before b.
    EXPECT_EQ(order, (std::vector<std::string>{"zeta/b=B", "zeta/a=A", "alpha/only=unset"}));
    EXPECT_EQ(tables.Find("zeta")->Find("a")->count, 1);
    EXPECT_EQ(tables.Find("alpha")->Find("only")->rate, 1.5);
    EXPECT_FALSE(tables.Contains("meta"));
}

TEST(MapJsonToDictionary, BadShapesNameTheTableAndTheRow) {
    struct Case {
        const char* json;
        const char* message;
    };
    // A bad row is reported with its table and key in front of the message MapData gives. The "ok"
    // row in the last case shows that the key belongs to the failing row, not to the first one.
    for (const Case& c : {
             Case{R"([])", "Expected the text to be a JSON object, found []"},
             Case{R"({"t":3})", "Expected table 't' to be a JSON object, found 3"},
             Case{R"({"t":{"r":[]}})", "In table 't', row 'r': Expected a row of Row to be a JSON object, found []"},
             Case{R"({"t":{"ok":{},"r":{"count":"many"}}})",
                  "In table 't', row 'r': Cannot convert \"many\" to a 32-bit integer for property 'count' of Row"},
         }) {
        try {
            (void)MapJsonToDictionary<Row>(c.json, "");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const core::InvalidCastError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // Text that is cut off fails while parsing, before there is a shape to judge, and so with a
    // different error type.
    EXPECT_THROW((void)MapJsonToDictionary<Row>(R"({"t":{)", ""), platform::Error);
    // The ignored key is passed over before its shape is checked, so the 3 is no error, and a
    // table without rows is accepted.
    EXPECT_NO_THROW((void)MapJsonToDictionary<Row>(R"({"skip":3,"t":{}})", "skip"));
}

TEST(GetPropertyValue, ReadsByNameAsTheMembersType) {
    Row row;
    row.id = "r9";
    row.rate = 0.75;
    row.count = 12;
    // any_cast throws unless the type matches exactly, so these lines check the stored type as
    // well as the value.
    EXPECT_EQ(std::any_cast<std::string>(GetPropertyValue("id", row)), "r9");
    EXPECT_EQ(std::any_cast<double>(GetPropertyValue("rate", row)), 0.75);
    EXPECT_EQ(std::any_cast<int32_t>(GetPropertyValue("count", row)), 12);
    try {
        (void)GetPropertyValue("hidden", row);
        FAIL() << "no error";
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "'hidden' is not a property of Row");
    }
}

}  // namespace
}  // namespace helpers::Utils
