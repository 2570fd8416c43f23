/*
 * Opens the shop popup inside a simulated shell world and checks which tab, group and container it
 * shows. The fixture dispatches the open signal with a tab and hands back the popup component; the
 * tests then change tabs through Show or through taps. ExpectOnly compares the whole popup with
 * the one tab expected, so a leftover selection fails as surely as a missing one. The clock is
 * pinned for each test, because which bundles are shown depends on the date.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "features/shop/ui/ShopConsumableCardViews.h"
#include "features/shop/ui/ShopPackCardView.h"
#include "features/shop/ui/ShopPopup.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "services/state/PlayState.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using dungeon::ShopTabType;
using features::ShopGroupType;
using features::ShopPopup;

constexpr const char* kShop = "UI_Camera2/ShopPopup";

std::string Path(std::string_view below) { return std::string(kShop) + "/" + std::string(below); }

// The shop opened from its signal over the shipped template and tables.
class ShopPopupTest : public testing::Test {
protected:
    // The signal returns no popup, so it is looked up by its scene path once world.Opened() has
    // run.
    ShopPopup& Open(ShopTabType tab) {
        world.Get<dungeon::ShowShopPopupSignal>().Dispatch(tab);
        world.Opened();
        platform::engine::SceneObject* shown = world.Driver().Find(kShop);
        EXPECT_NE(shown, nullptr);
        auto* popup = shown ? shown->GetComponent<ShopPopup>() : nullptr;
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    // The tabs whose view is selected and whose container is shown.
    static void ExpectOnly(const ShopPopup& popup, ShopTabType tab) {
        // Tab values double as indexes into containers, so the loop casts each number from 0 up to
        // kContainerCount - 1 back to a tab. A tab whose value lies outside that range equals none
        // of them, and the loop then demands that every view is unselected and every container
        // hidden.
        for (int32_t value = 0; value < static_cast<int32_t>(ShopPopup::kContainerCount); ++value) {
            const auto each = static_cast<ShopTabType>(value);
            features::ShopTabView* view = popup.TabView(each);
            // ASSERT_NE needs a function returning void, which this helper is. A failure ends the
            // helper only; the calling test goes on with its next step.
            ASSERT_NE(view, nullptr) << value;
            EXPECT_EQ(view->isSelect, each == tab) << "tab " << value << " on " << static_cast<int32_t>(tab);
            EXPECT_EQ(popup.containers[static_cast<std::size_t>(value)].Get()->ActiveSelf(), each == tab)
                << "container " << value << " on " << static_cast<int32_t>(tab);
        }
        // The expected group comes from GetGroupByTab: for Soul, Consumable must be selected and
        // Package not, with each wgGroup active exactly when its view is selected. A wrong mapping
        // would go unnoticed here, which is why the first test also compares the mapping with a
        // table written by hand.
        for (const ShopGroupType group : {ShopGroupType::Package, ShopGroupType::Consumable}) {
            features::ShopGroupView* view = popup.GroupView(group);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->isSelect, group == ShopPopup::GetGroupByTab(tab)) << static_cast<int32_t>(tab);
            EXPECT_EQ(view->wgGroup.Get()->ActiveSelf(), view->isSelect);
        }
    }

    // Declared before world, so the time is already fixed while the world is built and is released
    // only after the world is destroyed.
    test_support::ManualClockScope clock{"2026-03-10T12:00:00"};
    ui_test::ShellWorld world;
};

// Opening on Beginner makes the first case, LimitedTime, a real switch, and each later case
// differs from the one before it. The last step goes from Booster to None, so it also has to bring
// the group back from Consumable to Package.
TEST_F(ShopPopupTest, EachTabSelectsItsViewItsGroupAndShowsOnlyItsContainer) {
    ShopPopup& popup = Open(ShopTabType::Beginner);
    struct Case {
        ShopTabType tab;
        ShopGroupType group;
    };
    const Case cases[] = {
        {ShopTabType::LimitedTime, ShopGroupType::Package},  {ShopTabType::Beginner, ShopGroupType::Package},
        {ShopTabType::Equipment, ShopGroupType::Package},    {ShopTabType::Rune, ShopGroupType::Package},
        {ShopTabType::Costume, ShopGroupType::Package},      {ShopTabType::Pet, ShopGroupType::Package},
        {ShopTabType::Subscription, ShopGroupType::Package}, {ShopTabType::Growth, ShopGroupType::Package},
        {ShopTabType::Crystal, ShopGroupType::Consumable},   {ShopTabType::Soul, ShopGroupType::Consumable},
        {ShopTabType::Stamina, ShopGroupType::Consumable},   {ShopTabType::Booster, ShopGroupType::Consumable},
        {ShopTabType::None, ShopGroupType::Package},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopPopup::GetGroupByTab(c.tab), c.group) << static_cast<int32_t>(c.tab);
        popup.Show(c.tab);
        ExpectOnly(popup, c.tab);
    }
}

TEST_F(ShopPopupTest, TapsOnGroupsAndTabsSwitchTheShownTabAndATapOnTheSelectedOneDoesNothing) {
    ShopPopup& popup = Open(ShopTabType::LimitedTime);
    platform::ui::TestDriver& driver = world.Driver();

    // A group tap also picks a tab: from LimitedTime, the consumable group lands on Crystal.
    ASSERT_TRUE(driver.Tap(Path("Groups/GroupConsumable")));
    ExpectOnly(popup, ShopTabType::Crystal);
    ASSERT_TRUE(driver.Tap(Path("Groups/GroupConsumable/Tabs/TabSoul")));
    ExpectOnly(popup, ShopTabType::Soul);

    // A tap on the selected tab or group leaves a container hidden by hand
    // hidden: it selected nothing again.
    popup.Container(ShopTabType::Soul)->Hide();
    // The results of these two taps are left unread, unlike those of the taps that must switch.
    // Selecting Soul again would show its container, so the container staying hidden is the proof.
    driver.Tap(Path("Groups/GroupConsumable/Tabs/TabSoul"));
    driver.Tap(Path("Groups/GroupConsumable"));
    EXPECT_FALSE(popup.containers[static_cast<std::size_t>(ShopTabType::Soul)].Get()->ActiveSelf());

    // The package group lands on Beginner although LimitedTime was the package tab shown at the
    // start, so a group tap does not return to the tab last seen there.
    ASSERT_TRUE(driver.Tap(Path("Groups/GroupPackage")));
    ExpectOnly(popup, ShopTabType::Beginner);
    ASSERT_TRUE(driver.Tap(Path("Groups/GroupPackage/Tabs/TabRune")));
    ExpectOnly(popup, ShopTabType::Rune);

    world.PressBack();
    // Half a second of world time passes first, so the popup need not vanish in the very frame of
    // the back press.
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kShop));
}

// The consumable tabs make one card per row; the package tabs hide a bundle
// past its sale window (its end date and a day).
TEST_F(ShopPopupTest, ConsumableTabsShowEveryRowAndPackageTabsOnlyBundlesInTheirWindow) {
    ShopPopup& popup = Open(ShopTabType::Soul);
    const auto shop = app::PlayState()->GetConfigManager()->GetConfig<config::ShopConfig>();
    struct Consumable {
        ShopTabType tab;
        std::size_t rows;
    };
    // The expected counts are read from the loaded tables, so adding or removing a product needs
    // no change here.
    for (const Consumable& c : {Consumable{ShopTabType::Crystal, shop->GetListShopCrystalProductInfos().size()},
                                Consumable{ShopTabType::Soul, shop->GetListShopSoulProductInfos().size()},
                                Consumable{ShopTabType::Stamina, shop->GetListShopStaminaProductInfos().size()},
                                Consumable{ShopTabType::Booster, shop->GetListShopSpecialProductInfos().size()}}) {
        popup.Show(c.tab);
        const features::AbsShopContainer* container = popup.Container(c.tab);
        ASSERT_NE(container, nullptr) << static_cast<int32_t>(c.tab);
        // Without this, an empty table would let the count check pass as 0 == 0 and the card loop
        // run over nothing.
        EXPECT_GT(c.rows, 0u);
        EXPECT_EQ(container->CardViews.size(), c.rows) << static_cast<int32_t>(c.tab);
        for (const features::AbsShopCardView* card : container->CardViews) EXPECT_TRUE(card->Owner().ActiveSelf());
    }

    struct Bundles {
        ShopTabType tab;
        // Points at a list owned by the shop config, so shop has to stay alive until the last loop
        // is done.
        const std::vector<const config::BundlePackageProductInfo*>* rows;
    };
    const Bundles tabs[] = {{ShopTabType::LimitedTime, &shop->ShopLimitedTime()},
                            {ShopTabType::Beginner, &shop->ShopBeginner()},
                            {ShopTabType::Equipment, &shop->ShopEquipment()},
                            {ShopTabType::Rune, &shop->ShopRune()},
                            {ShopTabType::Costume, &shop->ShopCostume()},
                            {ShopTabType::Pet, &shop->ShopPet()}};
    // Long after every window: only the bundles without one are shown.
    test_support::ManualClockScope later{"2099-01-01T00:00:00"};
    // The consumable loop ended on Booster, so each Show here is a real switch made under the
    // later clock.
    for (const Bundles& b : tabs) {
        popup.Show(b.tab);
        const features::AbsShopContainer* container = popup.Container(b.tab);
        ASSERT_NE(container, nullptr);
        // Hidden bundles keep their card and are merely inactive, so the count still equals the
        // number of rows. The loop below relies on that, pairing card i with row i.
        ASSERT_EQ(container->CardViews.size(), b.rows->size());
        for (std::size_t i = 0; i < b.rows->size(); ++i) {
            const config::BundlePackageProductInfo& row = *(*b.rows)[i];
            // A row counts as windowed only when both its start and its end are valid. With both
            // set, the window is long over in 2099 and the card must be inactive; with just one of
            // them, the card is still expected to show.
            const bool windowed = row.IsValidStartTime() && row.IsValidEndTime();
            EXPECT_EQ(container->CardViews[i]->Owner().ActiveSelf(), !windowed) << row.productId;
        }
    }
}

}  // namespace GAME_FILE_LOCAL
