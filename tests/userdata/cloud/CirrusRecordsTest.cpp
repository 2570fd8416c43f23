/*
 * Checks how raw cloud snapshots are read: a dictionary with typed getters, the adapters that fill
 * account and hero objects from it, and the config asset that lists user-defined fields. Snapshots
 * are built from JSON literals, while the config is loaded through a text-loading function passed
 * in by the test. That function is either the real one reading the tool assets from the source
 * tree, or a stub that returns nothing or malformed text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/Errors.h"
#include "platform/json/Json.h"
#include "userdata/cloud/CirrusRecords.h"
#include "userdata/cloud/CirrusUserDataConfig.h"

namespace GAME_FILE_LOCAL {

using platform::json::Json;
using namespace userdata::cloud;

// The shipped tool assets, as the game's built-in texts serve them.
std::optional<std::string> ShippedText(const std::string& resourcePath) {
    const std::string prefix = "ScriptableObject/";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // "ScriptableObject/CirrusUserDataConfig" then becomes data/tools/CirrusUserDataConfig.json
    // under the source folder.
    if (resourcePath.rfind(prefix, 0) != 0) return std::nullopt;
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/tools/" + resourcePath.substr(prefix.size()) + ".json");
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(CirrusRecordsTest, DictionaryAnswersByKeyAndFailsOnAMissingOne) {
    const CirrusDictionary dictionary(Json::parse(R"({"n":7,"big":4294967296,"d":{"a":1},"l":[1,2],"t":"x"})"));
    EXPECT_EQ(dictionary.GetInt("n"), 7);
    // 4294967296 is 2 to the power 32 and does not fit 32 bits. It must fail like the text value
    // does, rather than be cut down to 0.
    EXPECT_THROW(dictionary.GetInt("big"), core::InvalidCastError);
    EXPECT_THROW(dictionary.GetInt("t"), core::InvalidCastError);
    ASSERT_NE(dictionary.GetDict("d"), nullptr);
    EXPECT_EQ((*dictionary.GetDict("d"))["a"], 1);
    // A key that exists but holds the other kind of container gives null, whereas an absent key
    // throws. Callers have to handle both.
    EXPECT_EQ(dictionary.GetDict("l"), nullptr);
    ASSERT_NE(dictionary.GetList("l"), nullptr);
    EXPECT_EQ(dictionary.GetList("l")->size(), 2u);
    EXPECT_EQ(dictionary.GetList("d"), nullptr);
    {
        const char* missing = "none";
        EXPECT_THROW(dictionary.GetInt(missing), core::ArgumentError);
        EXPECT_THROW(dictionary.GetDict(missing), core::ArgumentError);
        EXPECT_THROW(dictionary.GetList(missing), core::ArgumentError);
    }
    EXPECT_THROW(CirrusDictionary{Json::parse("[1]")}, core::ArgumentError);
}

TEST(CirrusRecordsTest, AdaptersTakeTheirMembersFromASnapshot) {
    const CirrusDictionary account(Json::parse(R"({"currentSelectCharacter":3,"skillPointPurchased":12,"other":true})"));
    const CirrusUserData user(account);
    EXPECT_EQ(user.ud->currentSelectCharacter, 3);
    EXPECT_EQ(user.ud->skillPointPurchased, 12);

    const CirrusDictionary hero(Json::parse(R"({"groupId":2,"subId":1,"id":5})"));
    const CirrusMainCharacterData character(hero);
    EXPECT_EQ(character.mcd->groupId, 2);
    EXPECT_EQ(character.mcd->subId, 1);
    EXPECT_EQ(character.mcd->id, 5);
    // The account snapshot has none of the hero's keys, so building the adapter fails instead of
    // leaving defaults. The braces matter: with parentheses the statement would declare a new
    // variable called account.
    EXPECT_THROW(CirrusMainCharacterData{account}, core::ArgumentError);
}

TEST(CirrusRecordsTest, ConfigAssetNamesTheUserDefinedFields) {
    const auto shipped = CirrusUserDataConfig::Load(ShippedText);
    ASSERT_TRUE(shipped.Ok()) << shipped.ErrorMessage();
    const CirrusUserDataUtils utils(shipped.Value());
    EXPECT_TRUE(utils.IsUserDefinedField("displayName"));
    EXPECT_FALSE(utils.IsUserDefinedField("exp"));

    // A loader that finds no text gives an error result naming the resource path, not an
    // exception.
    const auto missing = CirrusUserDataConfig::Load([](const std::string&) { return std::nullopt; });
    EXPECT_EQ(missing.ErrorMessage(), "Missing cloud record asset 'ScriptableObject/CirrusUserDataConfig'");
    const auto malformed = CirrusUserDataConfig::Load([](const std::string&) { return std::optional<std::string>(R"({"userDefinedFields":5})"); });
    ASSERT_FALSE(malformed.Ok());
    // Only the field name is looked for, so the rest of the parse message may change freely.
    EXPECT_NE(malformed.ErrorMessage().find("userDefinedFields"), std::string::npos) << malformed.ErrorMessage();
}

}  // namespace GAME_FILE_LOCAL
