/*
 * Checks the text that SoulChangeSourcesMethods::Value gives for a SoulChangeSources value, from
 * three sides. Written-out pairs fix the exact wording, a walk over the enum's members fixes the
 * numbering and the dotted shape, and two numbers outside the enum fix the fallback. The last test
 * holds a log capture while it calls Value, since the fallback reports an error as well as
 * returning an empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "dungeon/ports/SoulChangeSources.h"
#include "helpers/EnumNames.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using dungeon::SoulChangeSources;
using dungeon::SoulChangeSourcesMethods;

// The group word of each run of values, and the names that drop or change
// the group word.
TEST(SoulChangeSources, EachSourceIsItsGroupAndName) {
    struct Case {
        SoulChangeSources source;
        const char* text;
    };
    // Both sides are written out because the text can't be derived from the member's name:
    // EventDemonInvasion loses its first word, EnterChallenge turns into Challenge.Enter, and
    // TutorialPrepare falls under Reward.
    const Case cases[] = {
        {SoulChangeSources::DungeonHellModeDeath, "Dungeon.HellModeDeath"},
        {SoulChangeSources::DungeonEnd, "Dungeon.End"},
        {SoulChangeSources::BloodyTower, "Reward.BloodyTower"},
        {SoulChangeSources::RaidBoss, "Reward.RaidBoss"},
        {SoulChangeSources::DailyLogin, "Reward.DailyLogin"},
        {SoulChangeSources::StarChest, "Reward.StarChest"},
        {SoulChangeSources::CrystalProduct, "Shop.CrystalProduct"},
        {SoulChangeSources::RefreshShopVendor, "Shop.RefreshShopVendor"},
        {SoulChangeSources::EnhanceEquipment, "Core.EnhanceEquipment"},
        {SoulChangeSources::ExpandInventory, "Core.ExpandInventory"},
        {SoulChangeSources::DataInitialization, "System.DataInitialization"},
        {SoulChangeSources::TutorialPrepare, "Reward.TutorialPrepare"},
        {SoulChangeSources::FirstAnniversaryLogin, "Reward.FirstAnniversaryLogin"},
        {SoulChangeSources::SalvageItem, "Craft.SalvageItem"},
        {SoulChangeSources::CraftItem, "Craft.CraftItem"},
        {SoulChangeSources::XmasLogin, "Reward.XmasLogin"},
        {SoulChangeSources::EventDemonInvasion, "Reward.DemonInvasion"},
        {SoulChangeSources::ChallengeEnd, "Challenge.End"},
        {SoulChangeSources::EnterChallenge, "Challenge.Enter"},
        {SoulChangeSources::CraftInitReward, "Craft.InitReward"},
        {SoulChangeSources::DailyReward, "Reward.DailyReward"},
        {SoulChangeSources::WatchAds, "Reward.WatchAds"},
        {SoulChangeSources::ShopBlackFriday, "Shop.BlackFriday"},
        {SoulChangeSources::Event, "Reward.Event"},
    };
    for (const Case& c : cases) EXPECT_EQ(SoulChangeSourcesMethods::Value(c.source), c.text) << c.text;
}

// All 59 values, numbered from 0 without gaps, have a dotted text.
TEST(SoulChangeSources, EveryValueHasADottedText) {
    const auto members = helpers::EnumMembers<SoulChangeSources>();
    // A new or removed member fails here until the count is changed. 59 members numbered from 0
    // end at 58, which makes 59 the first number outside the table in the next test.
    ASSERT_EQ(members.size(), 59u);
    for (std::size_t number = 0; number < members.size(); ++number) {
        EXPECT_EQ(static_cast<std::size_t>(members[number].value), number) << members[number].name;
        const std::string text = SoulChangeSourcesMethods::Value(members[number].value);
        // A member without an entry in the table would give the empty text, which has no dot, so
        // this also catches a value added to the enum alone.
        EXPECT_NE(text.find('.'), std::string::npos) << members[number].name;
    }
}

TEST(SoulChangeSources, ANumberOutsideTheTableIsLoggedAndHasNoText) {
    for (const int32_t number : {59, -1}) {
        // A new capture for each number keeps the count of one problem to that single call.
        test_support::LogCapture log;
        EXPECT_EQ(SoulChangeSourcesMethods::Value(static_cast<SoulChangeSources>(number)), "");
        EXPECT_TRUE(log.HasError("Undefined string value for SoulChangeSources: " + std::to_string(number)));
        EXPECT_EQ(log.Problems().size(), 1u);
    }
}

}  // namespace GAME_FILE_LOCAL
