/*
 * Drives the double experience packages popup inside a whole shell world, from the signal that
 * opens it to the purchase signal a tap sends. The fixture takes the purchase command off its
 * signal and listens there itself, so a tap on a row ends as a product id in a list. Each test
 * opens the popup first, then reads the rows' labels through their views, taps buttons by scene
 * path, or saves a picture and looks for a colour in it. The shown-once flag in the player
 * preferences is checked before and after opening.
 */
#include "features/shop/packages/DoubleExpPackageCategoryPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "features/shop/packages/PackagePurchases.h"
#include "features/shop/ui/BasePackView.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Parts.h"
#include "support/core/LogCapture.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/ShellPopups.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace GAME_FILE_LOCAL {

using features::DoubleExpPackageCategoryPopup;
using features::DoublePackageCategoryPopupItemView;
namespace parts = platform::ui::parts;

constexpr const char* kPackages = "UI_Camera3/DoubleExpPackageCategoryPopup";

// The packages over the shipped template and table (1, 7 and 30 days); a
// purchase is heard instead of going to the store.
class DoubleExpPackageCategoryPopupTest : public testing::Test {
protected:
    DoubleExpPackageCategoryPopupTest() {
        // With the command still bound, a tap would run the real purchase as well as the listener
        // below.
        world.Commands().Unbind<features::BuyDoubleExpPackageSignal>();
        world.Get<features::BuyDoubleExpPackageSignal>().AddListener(
            [this](const config::DoubleExpPackageProductInfo* product) { bought.push_back(product->productId); });
    }

    DoubleExpPackageCategoryPopup& Open() {
        world.Get<ui::ShowDoubleExpPackagePopupSignal>().Dispatch();
        world.Opened();
        DoubleExpPackageCategoryPopup* popup = ui::ShellPopup<DoubleExpPackageCategoryPopup>(world.Binder());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Counts direct children only. Each name comparison adds 0 or 1, so a row without a banner
    // gives 0 and one built twice gives 2.
    static int BannersOf(DoublePackageCategoryPopupItemView& item) {
        int banners = 0;
        for (int i = 0; i < item.Owner().ChildCount(); ++i) banners += item.Owner().GetChild(i)->Name() == "Banner";
        return banners;
    }

    ui_test::ShellWorld world;
    // Product ids in the order they were asked for. Comparing the whole list also catches a tap
    // that buys twice.
    std::vector<int32_t> bought;
};

// Each package's banner reads its duration (number in bold, unit in gold)
// and its description the doubled experience and its rewards; opening the
// popup clears the hub's badge for good.
TEST_F(DoubleExpPackageCategoryPopupTest, ShowsEveryPackageWithItsDurationBanner) {
    // Read before opening, so the true value below can only come from the opening.
    EXPECT_FALSE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::SHOW_DOUBLE_EXP_PACKAGE));
    DoubleExpPackageCategoryPopup& popup = Open();
    ASSERT_TRUE(world.IsShown(kPackages));
    EXPECT_TRUE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::SHOW_DOUBLE_EXP_PACKAGE));
    struct Row {
        int32_t productId;
        std::string day, month;
    };
    // The 30 days of 4003 read as one month, while 1 and 7 days stay in days. The unit is plural
    // even after a 1.
    const std::vector<Row> rows = {{4001, "[b]1", "[D1AE22FF]days"},
                                   {4002, "[b]7", "[D1AE22FF]days"},
                                   {4003, "[b]1", "[D1AE22FF]months"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].productId);
        DoublePackageCategoryPopupItemView* item = popup.itemViews[i];
        ASSERT_NE(item, nullptr);
        // Fatal on null, because the next line reads through the pointer.
        ASSERT_NE(item->ProductInfo(), nullptr);
        EXPECT_EQ(item->ProductInfo()->productId, rows[i].productId);
        EXPECT_TRUE(item->Owner().ActiveInHierarchy());
        EXPECT_EQ(parts::TextOf(item->lb_day), rows[i].day);
        EXPECT_EQ(parts::TextOf(item->lb_month), rows[i].month);
        const std::string reward = parts::TextOf(item->Pack()->lb_reward);
        // The newline is part of the match: the doubled experience must end its line, with the
        // rewards following.
        EXPECT_NE(reward.find(" X2 EXP\n"), std::string::npos) << reward;
        // ActiveSelf reads the label's own flag, so each label must be switched off itself and not
        // just sit under a hidden parent.
        EXPECT_FALSE(item->Pack()->lb_priceBase.Get()->ActiveSelf());
        EXPECT_FALSE(item->Pack()->lb_available.Get()->ActiveSelf());
    }
    // A second opening keeps the one banner each row built.
    popup.Hide();
    Open();
    // The views are those of the first opening, so this also counts on the popup being reused and
    // not built anew.
    for (DoublePackageCategoryPopupItemView* item : popup.itemViews) EXPECT_EQ(BannersOf(*item), 1);
}

// A package whose duration reads fewer than two words (no days at all) is
// still shown; its unit keeps what it showed, and the fault is logged.
TEST_F(DoubleExpPackageCategoryPopupTest, ADurationWithoutAUnitIsLogged) {
    DoubleExpPackageCategoryPopup& popup = Open();
    DoublePackageCategoryPopupItemView& item = *popup.itemViews[0];
    // Taken before the faulty product is shown; row 0 holds 4001 here, so this is its days label.
    const std::string month = parts::TextOf(item.lb_month);
    config::DoubleExpPackageProductInfo none;
    none.productId = 4999;
    none.duration = 0;
    // Starts after the popup has opened, so an error found here belongs to the Show call below.
    test_support::LogCapture log;
    item.Show(none);
    EXPECT_TRUE(log.HasError("has no duration to show"));
    // The number loses its old value and keeps only the bold mark, whereas the unit is left
    // untouched.
    EXPECT_EQ(parts::TextOf(item.lb_day), "[b]");
    EXPECT_EQ(parts::TextOf(item.lb_month), month);
    EXPECT_TRUE(item.Owner().ActiveInHierarchy());
}

TEST_F(DoubleExpPackageCategoryPopupTest, BuysThePackageTappedAndClosesByButtonOrBack) {
    Open();
    // Items count from 0, so Item1 is the second row, product 4002.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPackages) + "/Panel/Items/Item1/Buy"));
    world.Frames();
    EXPECT_EQ(bought, std::vector<int32_t>{4002});
    ASSERT_TRUE(world.Driver().Tap(std::string(kPackages) + "/Panel/Close"));
    world.Frames();
    EXPECT_FALSE(world.IsShown(kPackages));
    // Opening again after the button closed it shows that closing leaves the popup usable, and
    // gives the back key something to close.
    Open();
    world.PressBack();
    world.Opened();
    EXPECT_FALSE(world.IsShown(kPackages));
}

TEST_F(DoubleExpPackageCategoryPopupTest, IsDrawnOverTheScreen) {
    Open();
    EXPECT_FALSE(world.DrawsMissingSprite(120, 40, 1160, 680));
    test_support::TempFolder folder;
    const auto file = folder.Path() / "double-exp.png";
    world.SavePng(file);
    std::string error;
    // The reader explains a failure through error, which the assertion prints before the picture
    // is used.
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    // The banner's brown over the rows.
    EXPECT_TRUE(picture->Shows(0x7C, 0x2D, 0x12, 8, test_support::PngPicture::Box{120, 40, 1160, 680}));
}

}  // namespace GAME_FILE_LOCAL
