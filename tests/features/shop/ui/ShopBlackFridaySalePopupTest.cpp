/*
 * Checks how the seasonal sale popup opens on a requested tab, swaps its containers, closes, and
 * refuses to open outside its sale window. A shop port owned by the test is bound into the world
 * and decides whether the sale is open. The opening signal carries the tab and a closing action,
 * and `closed` counts the runs of that action across a whole test. The port's flag has to be set
 * before the signal is dispatched.
 */
#include "features/shop/ui/ShopBlackFridaySalePopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/TestDriver.h"
#include "support/core/LogCapture.h"
#include "support/ui/OfferWindows.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace GAME_FILE_LOCAL {

using features::ShopBlackFridaySalePopup;
using ui::ShopBlackFridaySaleTabType;

constexpr const char* kSale = "UI_Camera2/ShopBlackFridaySalePopup";

std::string SalePath(std::string_view below) { return std::string(kSale) + "/" + std::string(below); }

// The sale over the shipped template, its window opened or closed by the
// test; the closing action is counted.
class ShopBlackFridaySalePopupTest : public testing::Test {
protected:
    // The fixture keeps its own shared pointer to the bound port, so a test can still flip the
    // sale flag afterwards.
    ShopBlackFridaySalePopupTest() { world.Binder().Bind<ui::ShopPort>().ToValue(windows); }

    // Leaves the sale flag alone, so it also serves the test of a closed sale, whereas Open sets
    // the flag first.
    void Dispatch(ShopBlackFridaySaleTabType tab) {
        world.Get<ui::ShowShopBlackFridaySalePopupSignal>().Dispatch(tab, [this] { ++closed; });
        world.Opened();
    }

    ShopBlackFridaySalePopup& Open(ShopBlackFridaySaleTabType tab) {
        windows->blackFriday = true;
        Dispatch(tab);
        platform::engine::SceneObject* shown = world.Driver().Find(kSale);
        EXPECT_NE(shown, nullptr);
        return *shown->GetComponent<ShopBlackFridaySalePopup>();
    }

    // Which container shows, by the tab it belongs to.
    std::string ShownContainers() {
        std::string shown;
        // Both containers are asked. If a tab failed to hide the other one, the result would be
        // "items packages", which matches no case. The space after "items" is part of the expected
        // text.
        if (world.IsShown(SalePath("Containers/Items"))) shown += "items ";
        if (world.IsShown(SalePath("Containers/Packages"))) shown += "packages";
        return shown;
    }

    std::shared_ptr<test_support::OfferWindows> windows = std::make_shared<test_support::OfferWindows>();
    ui_test::ShellWorld world;
    int closed = 0;
};

TEST_F(ShopBlackFridaySalePopupTest, OpensOnTheAskedTabAndTheTabsSwapTheContainers) {
    struct Case {
        ShopBlackFridaySaleTabType opened;
        const char* shownFirst;
        const char* tapped;
        ShopBlackFridaySaleTabType after;
        const char* shownAfter;
    };
    // Each case opens on one tab and taps the other, so the swap is tried in both directions.
    const Case cases[] = {
        {ShopBlackFridaySaleTabType::Items, "items ", "Tabs/TabPackages", ShopBlackFridaySaleTabType::Packages,
         "packages"},
        {ShopBlackFridaySaleTabType::Packages, "packages", "Tabs/TabItems", ShopBlackFridaySaleTabType::Items, "items "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opened));
        ShopBlackFridaySalePopup& popup = Open(c.opened);
        EXPECT_EQ(popup.curTab, c.opened);
        EXPECT_EQ(ShownContainers(), c.shownFirst);
        ASSERT_TRUE(world.Driver().Tap(SalePath(c.tapped)));
        world.Frames();
        EXPECT_EQ(popup.curTab, c.after);
        EXPECT_EQ(ShownContainers(), c.shownAfter);
        popup.Close();
        world.Seconds(0.5f);
    }
}

TEST_F(ShopBlackFridaySalePopupTest, TheCloseButtonAndTheBackKeyHideItAndTellTheOpenerOnce) {
    const std::function<void()> closings[] = {
        [this] { ASSERT_TRUE(world.Driver().Tap(SalePath("Close"))); },
        [this] { world.PressBack(); },
    };
    int expected = 0;
    // Kept outside the loop so that the last popup, hidden by then, can be closed once more at the
    // end.
    ShopBlackFridaySalePopup* popup = nullptr;
    for (const auto& close : closings) {
        popup = &Open(ShopBlackFridaySaleTabType::Items);
        close();
        world.Seconds(0.5f);
        EXPECT_FALSE(world.IsShown(kSale));
        // The count runs on over the loop: 1 after the close button, 2 after the back key. A
        // closing that ran the action twice would break the match.
        EXPECT_EQ(closed, ++expected);
    }
    // A later close of a popup opened without a new action calls nothing.
    popup->Close();
    EXPECT_EQ(closed, expected);
}

TEST_F(ShopBlackFridaySalePopupTest, AClosedSaleOpensNothingSaysSoAndLetsTheOpenerGoOn) {
    // Has to exist before the dispatch, or the warning would be written before anything listens
    // for it.
    test_support::LogCapture log;
    windows->blackFriday = false;
    Dispatch(ShopBlackFridaySaleTabType::Items);
    EXPECT_FALSE(world.IsShown(kSale));
    // The closing action runs although no popup appeared, so an opener that waits for it is not
    // left hanging.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.HasWarning("the seasonal sale is closed"));
}

}  // namespace GAME_FILE_LOCAL
