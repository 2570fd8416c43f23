/*
 * Checks when a decoded template field is shared and when it is decoded afresh. A BuildingFields
 * guard marks one entry as being built for as long as the guard lives, and the store reuses values
 * only for direct fields of that entry. The fixture's decoder counts its runs, so the tests tell
 * reuse from decoding by the count and by comparing pointers.
 */
#include "platform/engine/scene/TemplateFieldValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/json/Json.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

using json::Json;

// Every call makes a document of its own, so two calls with equal text still give two distinct
// entries.
std::shared_ptr<const Json> Entry(const char* text) { return std::make_shared<const Json>(json::Parse(text)); }

// Decodes a field as its JSON text, counting the decodes.
class TemplateFieldValuesTest : public ::testing::Test {
protected:
    std::shared_ptr<const std::string> Get(const Json& field) {
        // The decoder runs only when the store has no value to share, which is what makes decodes
        // a measure of reuse.
        return values.Get(field, [this](const Json& read) {
            ++decodes;
            return read.dump();
        });
    }
    // Gets the field while the entry's component is being built.
    std::shared_ptr<const std::string> GetBuilding(const std::shared_ptr<const Json>& entry, const Json& field) {
        // The guard needs a name: an unnamed temporary would end before Get runs. It ends on
        // return, so the entry is no longer being built when the caller has the value.
        const BuildingFields building(entry);
        return Get(field);
    }

    TemplateFieldValues<std::string> values;
    int decodes = 0;
};

TEST_F(TemplateFieldValuesTest, CopiesOfATemplateEntryShareTheValueDecodedForTheFirst) {
    const auto entry = Entry(R"({"art": {"parts": [1, 2]}, "width": 2})");
    const auto first = GetBuilding(entry, entry->at("art"));
    const auto second = GetBuilding(entry, entry->at("art"));
    EXPECT_EQ(decodes, 1);
    // Compares the pointers, not the texts, so both calls must have returned the very same string
    // object.
    EXPECT_EQ(first, second);
    EXPECT_EQ(*first, R"({"parts":[1,2]})");
    EXPECT_EQ(*GetBuilding(entry, entry->at("width")), "2") << "each field has its own value";
    EXPECT_EQ(decodes, 2);

    const auto equal = Entry(R"({"art": {"parts": [1, 2]}, "width": 2})");
    EXPECT_NE(GetBuilding(equal, equal->at("art")), first) << "another template's entry decodes its own";
    EXPECT_EQ(decodes, 3);
}

// What is not a field of the entry being built is decoded each time.
TEST_F(TemplateFieldValuesTest, AFieldOutsideTheEntryBeingBuiltIsDecodedEachTime) {
    const auto entry = Entry(R"({"art": {"parts": [1, 2]}})");
    const auto other = Entry(R"({"art": "other"})");
    const struct {
        const char* what;
        std::function<std::shared_ptr<const std::string>()> get;
    } cases[] = {
        {"no template being built", [&] { return Get(entry->at("art")); }},
        {"a field of another entry", [&] { return GetBuilding(other, entry->at("art")); }},
        {"a part of a field", [&] { return GetBuilding(entry, entry->at("art").at("parts")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        decodes = 0;
        const auto first = c.get();
        const auto second = c.get();
        // Two gets and two decodes mean nothing was shared. The results are then compared by
        // content, as they need not be the same object.
        EXPECT_EQ(decodes, 2);
        EXPECT_EQ(*first, *second);
    }
}

TEST_F(TemplateFieldValuesTest, TheOuterEntryIsBeingBuiltAgainOnceAnInnerOneIsDone) {
    const auto outer = Entry(R"({"art": "outer"})");
    const auto inner = Entry(R"({"art": "inner"})");
    // Lives to the end of the test, while the guard inside GetBuilding covers it only for that one
    // call.
    const BuildingFields building(outer);
    EXPECT_EQ(*GetBuilding(inner, inner->at("art")), R"("inner")");
    const auto first = Get(outer->at("art"));
    EXPECT_EQ(first, Get(outer->at("art")));
    // One decode for the inner field and one for the outer; the second get of the outer field
    // reuses its value.
    EXPECT_EQ(decodes, 2);
}

// A freed template's field may leave its address to a new one, which the
// value decoded from the old never serves.
TEST_F(TemplateFieldValuesTest, AGoneEntrysValueServesNoFieldAfterIt) {
    // The entry is released at the end of each round. Every round has a different text, so a value
    // kept from an earlier one would fail the comparison.
    for (int round = 0; round < 8; ++round) {
        const std::string text = "art of round " + std::to_string(round);
        const auto entry = std::make_shared<const Json>(Json{{"art", text}});
        EXPECT_EQ(*GetBuilding(entry, entry->at("art")), Json(text).dump());
    }
    EXPECT_EQ(decodes, 8);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::engine
