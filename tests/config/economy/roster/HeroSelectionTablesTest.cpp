/*
 * Checks three tables: the starting data and shop entries of heroes, the rewards for levelling up,
 * and the random display names. Each test loads a short JSON text and compares what the getters
 * give back, including for rows that are absent. Absence is answered in different ways: a null
 * pointer, an exception, an empty reward or a logged error. The sku lookups also depend on a
 * prefix shared by the whole program, which has to be set before they are called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/LogCapture.h"
#include "../../TableFixtures.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/economy/progression/LevelUpRewardConfig.h"
#include "config/economy/roster/RandomDisplayNameConfig.h"
#include "config/economy/Sku.h"
#include "config/registry/ConfigDataError.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::LogCapture;

// Starting rows are keyed by group and form, as in "1_3". No group has a row for form 2, entry "d"
// has no sku, and the shop entries are deliberately not listed by their order.
const char* const kSelection = R"({
  "characterInit": {"1_1": {"groupId": 1, "id": 1, "soul": 500, "weapon": 1}, "1_3": {"groupId": 1, "id": 3, "soul": 9}},
  "characterInitDemo": {"2_1": {"groupId": 2, "id": 1, "level": 20}},
  "characterInitPaid": {"1_1": {"groupId": 1, "id": 1, "crystal": 50}, "1_3": {"groupId": 1, "id": 3, "crystal": 7}},
  "info": {"a": {"groupId": 3, "order": 3, "sku": "hero_3", "enableSell": true},
           "b": {"groupId": 4, "order": 1, "isNew": true, "sku": "hero_4"},
           "c": {"groupId": 2, "order": 2, "isNew": true, "sku": "hero_2"},
           "d": {"groupId": 1, "order": 0}}
})";

TEST(CharacterSelectionConfigTest, TheSecondFormReadsTheFirstFormsStartingData) {
    const auto table = LoadTable<CharacterSelectionConfig>(kSelection);
    // Compares addresses: form 2 gets the very row of form 1, not a copy of its values.
    EXPECT_EQ(table->GetCharacterInitPaidData(1, 2), table->GetCharacterInitPaidData(1, 1));
    EXPECT_EQ(table->GetCharacterInitPaidData(1, 1)->crystal, 50);
    // Only form 2 is redirected; form 3 reads its own row.
    EXPECT_EQ(table->GetCharacterInitPaidData(1, 3)->crystal, 7);
    EXPECT_EQ(table->GetCharacterInitData(1, 2)->soul, 500);
    EXPECT_EQ(table->GetCharacterInitDemoData(2, 2)->level, 20);
    // The demo table has nothing for group 1, and a missing row is a null pointer, so callers have
    // to check.
    EXPECT_EQ(table->GetCharacterInitDemoData(1, 1), nullptr);
}

TEST(CharacterSelectionConfigTest, EntriesSortByOrderAndAreFoundByGroupOrFullSku) {
    const auto table = LoadTable<CharacterSelectionConfig>(kSelection);
    std::vector<int32_t> groups;
    for (const auto* entry : table->GetCharacterSelectionElementInfos()) groups.push_back(entry->groupId);
    // Orders 0, 1, 2 and 3 belong to groups 1, 4, 2 and 3.
    EXPECT_EQ(groups, (std::vector<int32_t>{1, 4, 2, 3}));
    EXPECT_EQ(table->GetCharacterSelectionElementInfo(3).sku, "hero_3");
    // This getter returns a reference and has no null to give, so a missing group throws.
    try {
        table->GetCharacterSelectionElementInfo(5);
        ADD_FAILURE() << "group 5 has no row";
    } catch (const ConfigDataError& error) {
        EXPECT_STREQ(error.what(), "Undifined: 5");
    }

    // The prefix is static, so it affects every sku lookup from here on, in other tests too, until
    // it is set again.
    Sku::SetPrefix("com.test.game.");
    EXPECT_EQ(table->FindCharacterElementInfoBySku("hero_4"), nullptr) << "the bare sku names nothing";
    ASSERT_NE(table->FindCharacterElementInfoBySku("com.test.game.hero_4"), nullptr);
    EXPECT_EQ(table->FindCharacterElementInfoBySku("com.test.game.hero_4")->groupId, 4);
    // Skus follow the rows of the table, not the display order, and an entry without a sku still
    // adds one, made of the prefix alone.
    EXPECT_EQ(table->GetAllSkus(), (std::vector<std::string>{"com.test.game.hero_3", "com.test.game.hero_4",
                                                             "com.test.game.hero_2", "com.test.game."}));
    Sku::SetPrefix("com.example.game.");
}

// Groups 4 and 2 are marked new and the higher one wins, whatever their order. With nothing marked
// the answer is Daz.
TEST(CharacterSelectionConfigTest, TheNewestHeroIsTheHighestGroupMarkedNew) {
    EXPECT_EQ(LoadTable<CharacterSelectionConfig>(kSelection)->GetCharacterNewest(), CharacterCode::Mount);
    EXPECT_EQ(LoadTable<CharacterSelectionConfig>("{}")->GetCharacterNewest(), CharacterCode::Daz);
    const auto unknown = LoadTable<CharacterSelectionConfig>(R"({"info": {"a": {"groupId": 7, "isNew": true}}})");
    // Loading accepts group 7; the error comes only when the group has to be turned into a code.
    EXPECT_THROW(unknown->GetCharacterNewest(), core::ArgumentError);
    struct Case {
        int32_t group;
        CharacterCode code;
    };
    for (const Case c : {Case{1, CharacterCode::Daz}, Case{3, CharacterCode::Dorav}, Case{5, CharacterCode::Char5}}) {
        EXPECT_EQ(CharacterSelectionUtils::GetCharacterCode(c.group), c.code);
    }
    try {
        CharacterSelectionUtils::GetCharacterCode(6);
        ADD_FAILURE() << "group 6 has a code";
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Undinfined 6");
    }
}

TEST(LevelUpRewardConfigTest, ARewardGivesOneItemPerAmountAboveZero) {
    const auto table = LoadTable<LevelUpRewardConfig>(R"({"rewards": {
      "5": {"level": 5, "crystal": 0, "stamina": 5, "soul": 100},
      "6": {"level": 6, "crystal": 50, "stamina": 0, "soul": 0}}})");
    struct Case {
        int32_t level;
        std::vector<std::pair<userdata::ItemType, int32_t>> items;
    };
    // Level 5 has crystal 0, which gives no item instead of an item of 0. Level 7 has no row and
    // so gives an empty list.
    const Case cases[] = {
        {5, {{userdata::ItemType::Stamina, 5}, {userdata::ItemType::Soul, 100}}},
        {6, {{userdata::ItemType::Crystal, 50}}},
        {7, {}},
    };
    for (const auto& c : cases) {
        const auto items = table->GetLevelUpReward(c.level).Generate();
        ASSERT_EQ(items.size(), c.items.size()) << c.level;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].type, c.items[i].first) << c.level;
            EXPECT_EQ(items[i].value, c.items[i].second) << c.level;
            // The amount is carried in value, so one item of value 100 stands for 100 soul and the
            // quantity stays 1.
            EXPECT_EQ(items[i].quantity, 1) << c.level;
        }
    }
    // An unknown level yields a reward with level 0, which is how a caller can tell it from a real
    // row.
    EXPECT_EQ(table->GetLevelUpReward(7).level, 0);
}

TEST(RandomDisplayNameConfigTest, NamesAreReadUntilAnEntryLacksOne) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
        bool logged;
    };
    // The second text stops at entry "2", so "Caelum" is not read although it is well formed,
    // while "Aldric" is kept. A text with no firstNames at all logs the same error, and unrelated
    // keys such as "other" do no harm.
    const Case cases[] = {
        {R"({"firstNames": {"1": {"firstName": "Aldric"}, "2": {"firstName": "Brina"}}, "other": 3})",
         {"Aldric", "Brina"},
         false},
        {R"({"firstNames": {"1": {"firstName": "Aldric"}, "2": {"name": "Brina"}, "3": {"firstName": "Caelum"}}})",
         {"Aldric"},
         true},
        {R"({"names": {}})", {}, true},
    };
    for (const auto& c : cases) {
        // The error is logged while the table loads, so the capture comes first. A new one for
        // each case keeps an earlier case's error from counting here.
        LogCapture log;
        const auto table = LoadTable<RandomDisplayNameConfig>(c.text);
        std::vector<std::string> names;
        for (const auto& name : table->GetFirstNames()) names.push_back(name.firstName);
        EXPECT_EQ(names, c.names) << c.text;
        EXPECT_EQ(log.HasError("parse random name config error: "), c.logged) << c.text;
        EXPECT_TRUE(table->GetLastName().empty());
    }
    LogCapture log;
    RandomDisplayNameConfig broken;
    // Text that is not JSON is also reported through the log, and no exception leaves the call.
    broken.OnMapValue("{not json");
    EXPECT_TRUE(log.HasError("parse random name config error: "));
}

}  // namespace
}  // namespace config
