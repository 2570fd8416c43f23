#include "features/shop/packages/UnlockAllCharactersPackagePopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/shop/ShopProductRows.h"
#include "features/shop/packages/PackagePurchases.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/TestDriver.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kOffer = "UI_Camera2/UnlockAllCharactersPackagePopup";

std::string OfferPath(std::string_view below) { return std::string(kOffer) + "/" + std::string(below); }

// The offer over the shipped template and shop table; the purchase is heard
// instead of going to the store, the closing action counted.
class UnlockAllCharactersPackagePopupTest : public testing::Test {
protected:
    UnlockAllCharactersPackagePopupTest() {
        world.Commands().Unbind<features::BuyAllCharactersSignal>();
        world.Get<features::BuyAllCharactersSignal>().AddListener(
            [this](const config::UnlockAllCharactersPackageProductInfo* product) { bought.push_back(product->GetFinalSku()); });
    }

    void Open() {
        world.Get<ui::ShowUnlockAllCharactersPopupSignal>().Dispatch([this] { ++closed; });
        world.Opened();
    }
    std::string Text(std::string_view below) { return world.Driver().Text(OfferPath(below)); }

    ui_test::ShellWorld world;
    std::vector<std::string> bought;
    int closed = 0;
};

TEST_F(UnlockAllCharactersPackagePopupTest, ShowsTheTablesPriceAndSaleAndClearsTheHubBadge) {
    EXPECT_FALSE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::UNLOCK_ALL_CHARACTERS_PACKAGE));
    Open();
    ASSERT_TRUE(world.IsShown(kOffer));
    EXPECT_TRUE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::UNLOCK_ALL_CHARACTERS_PACKAGE));
    EXPECT_NE(Text("Panel/Price").find("9.99"), std::string::npos) << Text("Panel/Price");
    EXPECT_EQ(Text("Panel/PriceBase"), "[b][s]$20");
    EXPECT_EQ(Text("Panel/Sale/Label"), "-50%");
    EXPECT_EQ(Text("Panel/Title"), "Every hero, unlocked");
}

// The purchase asks for the table's product and the popup stays until the
// store's success closes it; the success, the close button and the back key
// each close it, and the opener hears of it once.
TEST_F(UnlockAllCharactersPackagePopupTest, ClosesOnceBySuccessButtonOrBack) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"success", [this] { world.Get<ui::BuyUnlockAllCharactersPackageSuccessSignal>().Dispatch(); }},
        {"close button", [this] { ASSERT_TRUE(world.Driver().Tap(OfferPath("Panel/Close"))); }},
        {"back", [this] { world.PressBack(); }},
    };
    int expectedClosed = 0;
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        Open();
        ASSERT_TRUE(world.Driver().Tap(OfferPath("Panel/Purchase")));
        world.Frames();
        EXPECT_TRUE(world.IsShown(kOffer));
        close();
        world.Opened();
        EXPECT_FALSE(world.IsShown(kOffer));
        EXPECT_EQ(closed, ++expectedClosed);
    }
    EXPECT_EQ(bought.size(), 3u);
    EXPECT_NE(bought.front().find("unlockall_9201"), std::string::npos);
}

TEST_F(UnlockAllCharactersPackagePopupTest, IsDrawnOverTheScreen) {
    Open();
    test_support::TempFolder folder;
    const auto file = folder.Path() / "unlock-all.png";
    world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    // The panel's colour and the sale's red in its corner.
    EXPECT_TRUE(picture->Shows(0x1F, 0x29, 0x37, 0, test_support::PngPicture::Box{340, 140, 940, 580}));
    EXPECT_TRUE(picture->Shows(0xDC, 0x26, 0x26, 0, test_support::PngPicture::Box{340, 150, 440, 210}));
}

}  // namespace GAME_FILE_LOCAL
