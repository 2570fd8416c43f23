#include "features/shop/packages/FirstTimePurchasePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "features/shop/FirstTopUp.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/TestDriver.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kPopup = "Holder/FirstTimePurchasePopup";

// The three-row first top-up popup over the shipped template and table
// (5001 from level 5, 5002 from level 15, 5003 from level 1 after node
// 2_1); no flow of the game opens it, so the test makes it under an object
// of its own. A purchase is heard instead of going to the store.
class FirstTimePurchasePopupTest : public testing::Test {
protected:
    FirstTimePurchasePopupTest() {
        world.Commands().Unbind<features::BuyFirstTopUpPackageSignal>();
        world.Get<features::BuyFirstTopUpPackageSignal>().AddListener(
            [this](const config::FirstTimePurchaseProductInfo* product) { bought.push_back(product->productId); });
        platform::engine::SceneObject& made = features::InstantiateUnder(
            world.Binder(), features::FirstTimePurchasePopup::kTemplatePath, world.Scene().CreateObject("Holder"));
        popup = made.GetComponent<features::FirstTimePurchasePopup>();
    }

    void Show(int32_t level) {
        const auto heroes = world.Get<config::ConfigManager>().GetConfig<config::HeroConfig>();
        userdata::MainCharacterData& hero = world.Hero();
        hero.SetExp((*heroes->GetListUserExp(hero.groupId, hero.subId))[level - 1]->expNeededToReachLevel);
        popup->Show();
        world.Frames();
    }
    std::vector<bool> RowsShown() {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(world.IsShown(std::string(kPopup) + "/Panel/Items/Item" + std::to_string(i)));
        return shown;
    }

    ui_test::ShellWorld world;
    features::FirstTimePurchasePopup* popup = nullptr;
    std::vector<int32_t> bought;
};

// The rows are the products the hero's level and progress reach, the rest
// hidden.
TEST_F(FirstTimePurchasePopupTest, ShowsTheProductsTheHeroHasReached) {
    ASSERT_NE(popup, nullptr);
    struct Case {
        int32_t level;
        std::vector<bool> rows;
    };
    const std::vector<Case> cases = {{1, {false, false, false}}, {6, {true, false, false}}, {16, {true, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Show(c.level);
        EXPECT_EQ(RowsShown(), c.rows);
    }
    EXPECT_NE(world.Driver().Text(std::string(kPopup) + "/Panel/Items/Item0/Reward"), "");
}

// A row buys its product; any first top-up bought closes the popup.
TEST_F(FirstTimePurchasePopupTest, BuysTheRowTappedAndClosesOnAnyPurchase) {
    ASSERT_NE(popup, nullptr);
    Show(16);
    // Out of the cameras' reach, the row's button is pressed through its view.
    popup->itemViews[1]->Buy();
    EXPECT_EQ(bought, std::vector<int32_t>{5002});
    EXPECT_TRUE(world.IsShown(kPopup));
    const auto offers = world.Get<config::ConfigManager>().GetConfig<config::FirstTimePurchaseConfig>();
    world.Get<ui::OnBuyFirstTopUpPackageSuccessSignal>().Dispatch(
        std::make_shared<const config::FirstTimePurchaseProductInfo>(*offers->ProductInfos().Find("5001")));
    world.Frames();
    EXPECT_FALSE(world.IsShown(kPopup));
}

}  // namespace GAME_FILE_LOCAL
