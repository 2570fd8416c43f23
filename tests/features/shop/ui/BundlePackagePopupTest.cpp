/*
 * Opens the three-product bundle popup by dispatching its signal with a product list and a close
 * action, then reads the item views, the title and the next-page control back through the test
 * driver. The fixture's `closed` counter shows whether the close action ran. A separate test saves
 * a drawn frame as a PNG and compares two of its pixels.
 */
#include "features/shop/ui/BundlePackagePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "features/shop/ui/BundlePackagePopupItemView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "services/state/PlayState.h"
#include "support/config/ManualClockScope.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kPopup = "UI_Camera2/BundlePackagePopup";

// The three-product offer over the shipped template and tables.
class BundlePackagePopupTest : public testing::Test {
protected:
    features::BundlePackagePopup& Open(std::size_t bundles) {
        const auto shop = app::PlayState()->GetConfigManager()->GetConfig<config::ShopConfig>();
        auto products = shop->GetBundlePackageProductInfos();
        // Takes the smaller of the two sizes, so asking for more bundles than the table holds
        // never pads the list with null pointers.
        products.resize(std::min(bundles, products.size()));
        world.Get<ui::ShowBundlePackageThreeProductPopupSignal>().Dispatch(
            std::make_shared<ui::DefaultBundlePackageThreeProductParameter>(
                products, "LOSE", [this] { ++closed; }, ui::ItemLocationId::ShopTabPack));
        world.Opened();
        platform::engine::SceneObject* shown = world.Driver().Find(kPopup);
        EXPECT_NE(shown, nullptr);
        return *shown->GetComponent<features::BundlePackagePopup>();
    }

    // Declared before the world, because members are built in this order and the world should
    // start under the fixed date.
    test_support::ManualClockScope clock{"2026-03-10T12:00:00"};
    ui_test::ShellWorld world;
    int closed = 0;
};

TEST_F(BundlePackagePopupTest, ItShowsUpToThreeBundlesAndClosesThroughItsOffer) {
    struct Case {
        std::size_t bundles;
        std::vector<bool> shown;
    };
    // Two bundles leave the third slot hidden, while five still fill just three. Comparing whole
    // vectors also pins the number of item views at three.
    for (const Case& c : {Case{2, {true, true, false}}, Case{5, {true, true, true}}}) {
        features::BundlePackagePopup& popup = Open(c.bundles);
        std::vector<bool> shown;
        for (const features::BundlePackagePopupItemView* item : popup.Items()) {
            ASSERT_NE(item, nullptr);
            shown.push_back(item->Owner().ActiveSelf());
        }
        EXPECT_EQ(shown, c.shown) << c.bundles;
        EXPECT_FALSE(world.Driver().Find(std::string(kPopup) + "/Panel/Next")->ActiveSelf()) << "one page";
        EXPECT_FALSE(world.Driver().Text(std::string(kPopup) + "/Panel/Title").empty());
    }
    // The popup was opened twice without a close in between, so a count of 1 also shows that the
    // replaced offer's action did not run.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Panel/Close"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(world.IsShown(kPopup));
}

// Drawn in a screenshot: its panel and its three bundles' rows over the
// screen (a PNG of the popup; the game's scripts show the one-product ones).
TEST_F(BundlePackagePopupTest, ItDrawsItsPanelInAScreenshot) {
    Open(3);
    world.Frames(20);
    test_support::TempFolder folder;
    const auto file = folder.Path() / "bundle-three-products.png";
    world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), 1280);
    // Column 640 is the middle of the 1280-pixel width and (5, 5) lies in a corner, so equal
    // colours would mean no panel was drawn.
    EXPECT_NE(picture->At(640, 360), picture->At(5, 5)) << "the panel is drawn over the screen";
}

}  // namespace GAME_FILE_LOCAL
