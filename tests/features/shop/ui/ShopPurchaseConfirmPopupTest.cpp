/*
 * Opens the purchase confirmation popup by its signal and checks what it draws for a price, a
 * currency and a picture, and when it runs the purchase action. The action passed along by the
 * fixture only raises a counter, so a test can tell a confirmed purchase from a dismissed popup.
 * Each test opens the popup several times in the same world, closing it and letting half a second
 * pass before the next opening.
 */
#include <gtest/gtest.h>

#include <string>

#include "av/localization/LocalizationText.h"
#include "config/enums/ShopEnums.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ui/ShopPurchaseConfirmPopup.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widget.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using config::Currency;
using features::ShopPurchaseConfirmPopup;
using features::ShowShopPurchaseConfirmPopupParameter;

constexpr const char* kConfirm = "UI_Camera3/ShopPurchaseConfirmPopup";

std::string Path(std::string_view below) { return std::string(kConfirm) + "/" + std::string(below); }

class ShopPurchaseConfirmPopupTest : public testing::Test {
protected:
    ShopPurchaseConfirmPopup& Open(ShowShopPurchaseConfirmPopupParameter parameter) {
        // The counter is not reset between openings, so a check on it covers all that happened in
        // the test so far.
        world.Get<features::ShowShopPurchaseConfirmPopupSignal>().Dispatch(std::move(parameter), [this] { ++confirmed; });
        world.Opened();
        platform::engine::SceneObject* shown = world.Driver().Find(kConfirm);
        EXPECT_NE(shown, nullptr);
        return *shown->GetComponent<ShopPurchaseConfirmPopup>();
    }

    ui_test::ShellWorld world;
    int confirmed = 0;
};

TEST_F(ShopPurchaseConfirmPopupTest, EachCurrencyShowsItsIconAtItsHeightBesideItsSpacer) {
    struct Case {
        Currency currency;
        const char* sprite;
        float icon, spacer;
    };
    // The spacer has a value of its own and does not follow from the icon height: Crystal and Soul
    // both have a 40 high icon, yet their spacers are 30 and 37.
    const Case cases[] = {
        {Currency::Crystal, "icon_resources_crystal", 40, 30}, {Currency::Soul, "icon_resources_soul", 40, 37},
        {Currency::VideoPoint, "icon_videoPoint", 30, 20},    {Currency::EventCoin, "icon_event_coin", 30, 20},
        {Currency::Cash, "", 0, 0},
    };
    for (const Case& c : cases) {
        ShopPurchaseConfirmPopup& popup = Open(ShowShopPurchaseConfirmPopupParameter("Souls", 1500, c.currency, {}));
        auto* icon = platform::ui::parts::ComponentOf<platform::ui::Sprite>(popup.sp_currency);
        ASSERT_NE(icon, nullptr);
        // A case without a sprite name expects the icon object to be inactive. Its name, atlas and
        // height checks are then skipped, while the spacer and the price are still compared.
        EXPECT_EQ(popup.sp_currency.Get()->ActiveSelf(), c.sprite[0] != '\0') << c.sprite;
        if (c.sprite[0] != '\0') {
            EXPECT_EQ(icon->spriteName, c.sprite);
            // The right name is not enough, since it could match no picture; Find has to resolve
            // it as well.
            EXPECT_NE(icon->Find(), nullptr) << c.sprite << " is in no atlas";
            EXPECT_FLOAT_EQ(icon->height, c.icon) << c.sprite;
        }
        EXPECT_FLOAT_EQ(platform::ui::parts::ComponentOf<platform::ui::Widget>(popup.icon_offset)->height, c.spacer);
        // The price of 1500 gains a thousands separator and bold markup, whatever the currency.
        EXPECT_EQ(world.Driver().Text(Path("Panel/Price/Value")), "[b]1,500[/b]");
        popup.Hide();
        world.Seconds(0.5f);
    }
}

TEST_F(ShopPurchaseConfirmPopupTest, DefaultsTheTextsAndRunsTheActionOnlyOnPurchase) {
    // A 64 by 48 sprite made just for this test stands for the product's picture and is passed by
    // handle.
    platform::engine::SceneObject& picture = world.Scene().CreateObject("Picture");
    auto& shown = picture.AddComponent<platform::ui::Sprite>();
    shown.spriteName = "white";
    shown.width = 64;
    shown.height = 48;
    ShopPurchaseConfirmPopup& popup =
        Open(ShowShopPurchaseConfirmPopupParameter("100 souls", 20, Currency::Crystal, picture.Handle()));
    EXPECT_EQ(world.Driver().Text(Path("Panel/Title")), "100 souls");
    // The parameter was built without a description or a button text, so both must come from these
    // localization keys.
    EXPECT_EQ(world.Driver().Text(Path("Panel/Desc/Text")), av::LocalizationText::GetString("SHOP_PURCHASE_CONFIRM_DESC", true));
    EXPECT_EQ(world.Driver().Text(Path("Panel/Purchase/Label")), av::LocalizationText::GetString("BTN_PURCHASE", true));
    // Stops the test if there is no child, because the next line reads child 0.
    ASSERT_EQ(popup.picture.Get()->ChildCount(), 1);
    const auto* copy = popup.picture.Get()->GetChild(0)->GetComponent<platform::ui::Sprite>();
    ASSERT_NE(copy, nullptr) << "the picture is drawn again on its copy";
    EXPECT_EQ(copy->spriteName, "white");
    EXPECT_FLOAT_EQ(copy->width, 64);

    // Cancel and back are tried before the purchase: both must close the popup with the counter
    // still at 0.
    ASSERT_TRUE(world.Driver().Tap(Path("Panel/Cancel")));
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kConfirm));
    EXPECT_EQ(confirmed, 0);

    Open(ShowShopPurchaseConfirmPopupParameter("100 souls", 20, Currency::Crystal, {}));
    world.PressBack();
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kConfirm));
    EXPECT_EQ(confirmed, 0);

    // The first opening left a copied picture behind; this one passes an empty handle, so a child
    // found here would be a stale copy.
    ShopPurchaseConfirmPopup& again = Open(ShowShopPurchaseConfirmPopupParameter("100 souls", 20, Currency::Crystal, {}));
    EXPECT_EQ(again.picture.Get()->ChildCount(), 0) << "the last picture goes";
    ASSERT_TRUE(world.Driver().Tap(Path("Panel/Purchase")));
    world.Seconds(0.5f);
    // Exactly 1 means that the purchase ran the action once and that neither dismissal ran it
    // late.
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(world.IsShown(kConfirm));
}

}  // namespace GAME_FILE_LOCAL
