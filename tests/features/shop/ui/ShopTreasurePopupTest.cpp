/*
 * Opens the card shop by its signal and checks which draws each tab offers, what a tap asks the
 * player to confirm, and how a used free draw counts down. The fixture takes away the command that
 * would make a purchase and records the signals in its place, so results are read from bought and
 * confirmations. The clock starts thirty seconds before midnight, and the countdown test takes its
 * numbers from that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/shop/ShopProductRows.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ShopTreasureDraws.h"
#include "features/shop/ui/ShopTreasurePopup.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::ShopTreastureType;
using config::ShopTreasureSubTabType;
using features::ShopTreasureCardView;
using features::ShopTreasurePopup;
using platform::ui::parts::TextOf;

constexpr const char* kCardShop = "UI_Camera2/ShopTreasurePopup";

std::string Path(std::string_view below) { return std::string(kCardShop) + "/" + std::string(below); }

// The card shop over the shipped template and tables, for a hero well past
// its level; the draws are heard, not made.
class ShopTreasurePopupTest : public testing::Test {
protected:
    ShopTreasurePopupTest() {
        // Enough experience to pass the level gate; the test of the gate itself sets it back to 0.
        world.Hero().SetExp(5'000'000);
        // The bound command has to go first, so that a purchase signal ends in the listener below,
        // which just notes the product id.
        world.Commands().Unbind<features::BuyTreasureSignal>();
        world.Get<features::BuyTreasureSignal>().AddListener(
            [this](const config::ShopTreasureProductInfo* row) { bought.push_back(row->productId); });
        // The action sent along with the signal is ignored, so this listener records the question
        // without ever answering it.
        world.Get<features::ShowShopPurchaseConfirmPopupSignal>().AddListener(
            [this](const features::ShowShopPurchaseConfirmPopupParameter& p, const std::function<void()>&) {
                // One string holds price, currency number and button text, so a single comparison
                // covers all three.
                confirmations.push_back(fmt::format("{0} {1} {2}", p.price, static_cast<int>(p.currency), p.buttonConfirmDesc));
            });
    }

    ShopTreasurePopup& Open(ShopTreastureType tab) {
        world.Get<ui::ShowShopTreasurePopupSignal>().Dispatch(tab);
        world.Opened();
        platform::engine::SceneObject* shown = world.Driver().Find(kCardShop);
        EXPECT_NE(shown, nullptr);
        return *shown->GetComponent<ShopTreasurePopup>();
    }

    // The product ids of the shown container's active cards.
    static std::vector<int32_t> ShownDraws(const ShopTreasurePopup& popup) {
        std::vector<int32_t> ids;
        for (const auto& handle : popup.containers) {
            // Handles without a treasure container and containers that are inactive are skipped,
            // so the ids come from the tab on display alone.
            const auto* container = platform::ui::parts::ComponentOf<features::ShopTreasureContainer>(handle);
            if (container == nullptr || !container->Owner().ActiveSelf()) continue;
            // The cast is unchecked and relies on treasure containers holding no other kind of
            // card. Ids are gathered in card order, so the expected lists depend on the order too.
            for (const features::AbsShopCardView* card : container->CardViews)
                if (card->Owner().ActiveSelf()) ids.push_back(static_cast<const ShopTreasureCardView*>(card)->productInfo->productId);
        }
        return ids;
    }

    test_support::ManualClockScope clock{"2026-03-10T23:59:30"};
    ui_test::ShellWorld world;
    std::vector<int32_t> bought;
    std::vector<std::string> confirmations;
};

TEST(ShopTreasureCardCountdown, ReadsHoursMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(ShopTreasureCardView::CountdownText(30), "00:00:30");
    // One second short of a full day, so the hours stay within two digits.
    EXPECT_EQ(ShopTreasureCardView::CountdownText(86399), "23:59:59");
    // 3661 is 3600 + 60 + 1, which puts a one in each field and shows that each is padded with a
    // zero.
    EXPECT_EQ(ShopTreasureCardView::CountdownText(3661), "01:01:01");
}

TEST_F(ShopTreasurePopupTest, AHeroBelowTheCardShopsLevelGetsTheLevelAndNoScreen) {
    world.Hero().SetExp(0);
    std::vector<std::string> tooltips;
    world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
        [&](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
    world.Get<ui::ShowShopTreasurePopupSignal>().Dispatch(ShopTreastureType::WEAPON);
    world.Opened();
    // Comparing the whole list checks the text and also that exactly one tooltip was asked for.
    EXPECT_EQ(tooltips, std::vector<std::string>{av::LocalizedFormat("UNLOCK_AT_LEVEL", 4)});
    // Nothing was opened earlier in this world, so the popup must be absent from the scene and not
    // merely hidden.
    EXPECT_EQ(world.Driver().Find(kCardShop), nullptr);
}

TEST_F(ShopTreasurePopupTest, EachTabShowsItsCategorysDrawsAndTheSubTabsFilterThem) {
    ShopTreasurePopup& popup = Open(ShopTreastureType::WEAPON);
    struct Case {
        const char* tap;  // none: the tab opened as it is
        std::vector<int32_t> draws;
    };
    // The cases form one sequence, each starting from the state the last one left, so they cannot
    // be reordered freely. Free equipment first gives 515, its Sub1 gives 516, and after a visit
    // to the weapon tab it must still give 516.
    const std::vector<Case> cases{
        {nullptr, {501, 502}},
        {"Tabs/TabArmor", {503, 504}},
        {"Tabs/TabAccessory", {505, 506}},
        {"Tabs/TabCosmetic", {507, 508}},    // the costume sets
        {"SubTabs/Cosmetic/Sub1", {}},       // no costume weapons are sold
        {"Tabs/TabRune", {509, 510}},
        {"SubTabs/Rune/Sub1", {}},           // nor ore runes
        {"Tabs/TabPet", {511, 512}},
        {"Tabs/TabAncient", {513, 514}},
        {"Tabs/TabFreeEquipment", {515}},
        {"SubTabs/FreeEquipment/Sub1", {516}},
        {"Tabs/TabWeapon", {501, 502}},
        {"Tabs/TabFreeEquipment", {516}},    // the armor sub-tab is remembered
    };
    for (const Case& c : cases) {
        if (c.tap != nullptr) {
            ASSERT_TRUE(world.Driver().Tap(Path(c.tap))) << c.tap;
            // A frame runs before the cards are read, so a change that takes effect on the next
            // frame is counted.
            world.Frames(1);
        }
        EXPECT_EQ(ShownDraws(popup), c.draws) << (c.tap ? c.tap : "opened");
    }
    // The sequence ends on free equipment, so its sub-tabs are on display and those of the rune
    // tab, visited earlier, must be hidden again.
    EXPECT_TRUE(world.IsShown(Path("SubTabs/FreeEquipment")));
    EXPECT_FALSE(world.IsShown(Path("SubTabs/Rune")));

    // An undefined tab selects no tab and leaves the draws shown.
    popup.OnSelectTab(ShopTreastureType::UNDIFINED);
    EXPECT_EQ(ShownDraws(popup), std::vector<int32_t>{516});
}

TEST_F(ShopTreasurePopupTest, ACardShowsOneOrThreeCardsAndAsksToConfirmItsPrice) {
    Open(ShopTreastureType::WEAPON);
    const std::string single = Path("Containers/Weapon/Scroll/Table/ShopTreasureCardView");
    ASSERT_TRUE(world.Driver().Tap(single + "/Purchase"));
    ASSERT_EQ(confirmations.size(), 1u);
    // Reads as price 100, currency number 1 and the purchase label.
    EXPECT_EQ(confirmations[0], fmt::format("100 1 {0}", av::LocalizationText::GetString("BTN_PURCHASE", true)));
    EXPECT_TRUE(bought.empty()) << "nothing is bought before the player confirms";
    // A single draw fills just the middle place; the left card and the bonus stay hidden.
    EXPECT_FALSE(world.IsShown(single + "/Cards/Left"));
    EXPECT_TRUE(world.IsShown(single + "/Cards/Middle"));
    EXPECT_FALSE(world.IsShown(single + "/Bonus"));
}

TEST_F(ShopTreasurePopupTest, AFreeDrawTakenTodayCountsDownToMidnightAndIgnoresTapsUntilThen) {
    // The clock reads 23:59:30, so the claim falls at 23:58:30 on the same day and the draw stays
    // used until midnight, 30 seconds away.
    world.Hero().GetFreeEquipmentData().weaponLastTimeClaim = helpers::TimeUtils::CurrentTimeInSecond() - 60;
    Open(ShopTreastureType::FREE_EQUIPMENT);
    const std::string card = Path("Containers/FreeEquipment/Scroll/Table/ShopTreasureCardView");
    EXPECT_TRUE(world.IsShown(card + "/Time"));
    EXPECT_FALSE(world.IsShown(card + "/Purchase/Cost")) << "the price row gives way to the countdown";
    EXPECT_EQ(world.Driver().Text(card + "/Time"), "00:00:30");
    world.Driver().Tap(card);
    EXPECT_TRUE(confirmations.empty()) << "a used free draw ignores taps";

    // Less than a second to midnight: the card is buyable again.
    clock.SetMilliseconds(helpers::TimeUtils::CurrentTime().MillisecondsSince1970() + 29'500);
    // The card has to pick up the new time by itself within one frame, as the popup is not opened
    // again.
    world.Frames(1);
    EXPECT_FALSE(world.IsShown(card + "/Time"));
    ASSERT_TRUE(world.Driver().Tap(card + "/Purchase"));
    // The earlier tap left the list empty, so the one entry must come from this tap.
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_EQ(confirmations[0], fmt::format("1 3 {0}", av::LocalizationText::GetString("BTN_WATCH", true)))
        << "one video, whatever the table price";
}

}  // namespace GAME_FILE_LOCAL
