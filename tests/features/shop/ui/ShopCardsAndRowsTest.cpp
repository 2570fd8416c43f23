/*
 * Tests the pieces the shop is assembled from: tab containers, package cards, bundle rows and
 * consumable cards. The fixture builds them directly under a popup camera instead of opening the
 * shop, fills them through Show and reads their labels and states back. Taps go through the
 * driver, and listeners record the signals that follow, with commands unbound where a real popup
 * or purchase would interfere. The manual clock and the hero's purchase record are shared inputs
 * that change what a bundle row shows and whether it can be bought.
 */
#include <gtest/gtest.h>

#include <variant>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopProductRows.h"
#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/BasicShopPurchases.h"
#include "features/shop/BundleCardViewParamater.h"
#include "features/shop/NewLevelUpPackageCardViewParameter.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ShopNotBuilt.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "features/shop/ui/AbsShopContainer.h"
#include "features/shop/ui/BasePackView.h"
#include "features/shop/ui/BlackFridayPackCardViewParameter.h"
#include "features/shop/ui/BundlePackagePopupItemView.h"
#include "features/shop/ui/DoubleExpPackageCardViewParameter.h"
#include "features/shop/ui/ShopConsumableCardViews.h"
#include "features/shop/ui/ShopPackCardView.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widget.h"
#include "services/shop/ShopPopupSignals.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

using features::ShopPackCardView;
using platform::ui::parts::TextOf;

// A tab whose first `activeCards` package cards show the double-experience
// card; the others are hidden.
class TestTab final : public features::AbsShopContainer {
public:
    // Set before Show is called, since OnShow reads it to decide which cards stay visible.
    int32_t activeCards = 0;
    // Counts wake-ups. It has to stay at 1 however often the tab is shown, because waking is when
    // the cards are made.
    int awakened = 0;
    int hidden = 0;

protected:
    void OnAwake() override { ++awakened; }
    void OnShow() override {
        for (std::size_t i = 0; i < CardViews.size(); ++i) {
            // The unchecked cast holds because CardViewPath names this class's own template.
            // Changing the path means changing the cast as well.
            auto& card = static_cast<ShopPackCardView&>(*CardViews[i]);
            // The index is made signed to match `activeCards`. With 3, cards 0 to 2 show and 3 to
            // 7 hide. Empty services are enough here, as these cards are never tapped.
            if (static_cast<int32_t>(i) < activeCards)
                card.Show(std::make_shared<features::DoubleExpPackageCardViewParameter>(features::ShopCardServices{}));
            else
                card.Hide();
        }
    }
    void OnHide() override { ++hidden; }
    std::string CardViewPath() const override { return ShopPackCardView::kTemplatePath; }
    // Eight cards leave room on both sides of the four-card limit at which scrolling is unlocked.
    int32_t NumOfRowInstantiate() const override { return 8; }
};

// The shop's views over the shipped templates and tables, under the popup
// camera the shop's popups use, on a Tuesday of the doubled-value event's
// weekly window.
class ShopCardsAndRowsTest : public testing::Test {
protected:
    ShopCardsAndRowsTest() {
        // This camera object is the parent of what the fixture builds, and it gives the driver
        // paths their "UI_Camera2" root.
        auto made = platform::engine::InstantiateTemplate(world.Binder().Get<core::ResourcesLoader>()->Assets(),
                                                          world.Scene(), "GUIPrefabs/UI_Camera2", nullptr);
        EXPECT_TRUE(made.Ok()) << made.ErrorMessage();
        camera = made.Value();
        // A plain pointer into the world. `services` is declared after `world` and so is destroyed
        // before it.
        services.signals = &world.Binder();
        services.configs = app::PlayState()->GetConfigManager();
        shop = services.configs->GetConfig<config::ShopConfig>();
    }

    // Returns the table's own row, not a copy. An unknown id throws, which ends the test at once
    // instead of letting it go on with no row.
    const config::BundlePackageProductInfo& Bundle(int32_t id) const {
        for (const config::BundlePackageProductInfo* row : shop->GetBundlePackageProductInfos())
            if (row->productId == id) return *row;
        throw std::runtime_error(fmt::format("no bundle {0}", id));
    }

    // A tab with a scroll window, its table and a vertical bar beside it.
    template <class Tab = TestTab>
    Tab& MakeTab() {
        // The tree is Tab with Window and Bar below it, and Table inside Window.
        platform::engine::SceneObject& root = world.Scene().CreateObject("Tab", camera);
        platform::engine::SceneObject& window = world.Scene().CreateObject("Window", &root);
        auto& panel = window.AddComponent<platform::ui::Panel>();
        panel.clipping = platform::ui::Panel::Clipping::SoftClip;
        panel.clipRegion = {0.0f, 0.0f, 640.0f, 600.0f};
        // The bar is looked up by this name, so it must match the object created further down.
        window.AddComponent<platform::ui::ScrollView>().verticalScrollBarPath = "Bar";
        platform::engine::SceneObject& table = world.Scene().CreateObject("Table", &window);
        table.AddComponent<platform::ui::Table>().columns = 1;
        platform::engine::SceneObject& bar = world.Scene().CreateObject("Bar", &root);
        bar.AddComponent<platform::ui::Widget>();
        bar.AddComponent<platform::ui::ScrollBar>().direction = platform::ui::ScrollBar::Direction::Vertical;
        root.SetLayer(camera->Layer(), true);
        // The tab is switched off while its component is added, so that it does not wake before
        // its handles are set. Switching the object on again at the end wakes it with the scroll
        // window and the table in place.
        root.SetActive(false);
        Tab& tab = root.AddComponent<Tab>();
        tab.ScrollView = window.Handle();
        tab.table = table.Handle();
        root.SetActive(true);
        return tab;
    }

    template <class Card = ShopPackCardView>
    Card& MakeCard() {
        // The new card can be tapped by its template's name under the camera, as in
        // "UI_Camera2/ShopPackCardView".
        return features::InstantiateViewUnder<Card>(world.Binder(), Card::kTemplatePath, *camera);
    }

    features::BundlePackagePopupItemView& MakeRow() {
        platform::engine::SceneObject& row = features::InstantiateUnder(world.Binder(), features::BasePackView::kTemplatePath, *camera);
        // The row's view is looked up on the instantiated template, and the lookup answers null
        // for an object that has none.
        auto* view = features::MapClassValue<features::BundlePackagePopupItemView>(row);
        EXPECT_NE(view, nullptr);
        return *view;
    }

    test_support::ManualClockScope clock{"2026-03-10T12:00:00"};
    ui_test::ShellWorld world;
    platform::engine::SceneObject* camera = nullptr;
    features::ShopCardServices services;
    std::shared_ptr<const config::ShopConfig> shop;
};

TEST_F(ShopCardsAndRowsTest, ATabMakesItsCardsOnceLocksScrollingBelowFourCardsAndResetsItsBarAFrameLater) {
    TestTab& tab = MakeTab();
    // The activation at the end of MakeTab has already woken the tab, so its eight cards exist
    // before the first Show.
    EXPECT_EQ(tab.awakened, 1);
    ASSERT_EQ(tab.CardViews.size(), 8u);
    EXPECT_EQ(tab.table.Get()->ChildCount(), 8);
    auto* scroll = platform::ui::parts::ComponentOf<platform::ui::ScrollView>(tab.ScrollView);
    platform::ui::ScrollBar* bar = scroll->VerticalScrollBar();
    ASSERT_NE(bar, nullptr);

    struct Case {
        int32_t active;
        bool locked;
    };
    // 3 and 0 cards lock scrolling, 4 and 8 free it. The order alternates, so the lock has to be
    // both set and cleared again on the same tab.
    for (const Case& c : {Case{3, true}, Case{4, false}, Case{0, true}, Case{8, false}}) {
        tab.activeCards = c.active;
        // Moves the bar away from the start first. Otherwise a bar that was never reset would pass
        // the check for 0.
        bar->SetValue(0.7f);
        tab.Show();
        EXPECT_EQ(scroll->locked, c.locked) << c.active;
        EXPECT_FLOAT_EQ(bar->Value(), 0.7f) << "the bar waits for the layout";
        world.Frames(2);
        EXPECT_FLOAT_EQ(bar->Value(), 0.0f) << c.active;
    }
    // Shown twice in a row: each show puts the bar back.
    bar->SetValue(0.4f);
    // The second show comes before a frame has run, while the first one's reset is still waiting.
    // The bar must end at 0 all the same.
    tab.Show();
    tab.Show();
    world.Frames(2);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);

    tab.Hide();
    EXPECT_FALSE(tab.Owner().ActiveSelf());
    EXPECT_EQ(tab.hidden, 1);
    // Hiding switches the tab off but keeps its cards, so this show finds the same eight and does
    // not wake the tab again.
    tab.Show();
    EXPECT_EQ(tab.CardViews.size(), 8u) << "showing again makes no new cards";
    EXPECT_EQ(tab.awakened, 1);
}

// Each card parameter's title and icon on a package card, and what a tap
// on the card opens.
TEST_F(ShopCardsAndRowsTest, APackageCardShowsItsParametersTitleAndIconAndATapDoesWhatTheParameterSays) {
    // The listeners hold this pointer by value. They stay registered in the world, which outlives
    // the locals of the test body.
    const auto opened = std::make_shared<std::vector<std::string>>();
    // Heard only: the offers' popups would cover the card.
    world.Commands().Unbind<features::ShowBundlePackageOneProductPopupSignal>();
    world.Commands().Unbind<ui::ShowBundlePackageThreeProductPopupSignal>();
    world.Get<features::ShowBundlePackageOneProductPopupSignal>().AddListener(
        [opened](const features::OneProductOffer& offer) {
            // std::get throws when the offer holds another alternative, so the wrong kind of offer
            // cannot be read as a bundle.
            const auto& p = std::get<features::ShowBundlePackageInfoParameter>(offer);
            opened->push_back(fmt::format("one {0} in {1} from {2}", p.product->productId, p.category, p.shownFrom));
        });
    world.Get<ui::ShowBundlePackageThreeProductPopupSignal>().AddListener(
        [opened](const std::shared_ptr<ui::AbsShowPackageThreeProductParameter>& p) {
            opened->push_back(fmt::format("three of {0} ({1}) from {2}", p->Category(),
                                          p->BundlePackageProductInfos().size(), p->ShownFrom()));
        });
    // This signal is not unbound. Its case comes last, so a popup it might open cannot cover a
    // later tap.
    world.Get<ui::ShowDoubleExpPackagePopupSignal>().AddListener([opened] { opened->push_back("double exp"); });

    // The bundle cases share one location and one tab, so they differ by their row alone.
    const auto bundle = [this](int32_t id) {
        return std::make_shared<features::BundleCardViewParamater>(Bundle(id), ui::ItemLocationId::ShopTabPack,
                                                                   dungeon::ShopTabType::Beginner, services);
    };
    struct Case {
        const char* name;
        std::shared_ptr<features::AbsCardViewParameter> parameter;
        std::string title;
        std::string icon;
        std::vector<std::string> opened;
    };
    const auto name = [](const char* key) { return av::LocalizationText::GetString(key, true); };
    // In "three of LOSE (1) from 3" the 1 is the number of bundles offered and the 3 is
    // ShopTabPack as a number. Bundle 1107 belongs to no category, so tapping it must open
    // nothing.
    const std::vector<Case> cases{
        {"a bundle in no category", bundle(1107), name("SHOP_1107_NAME"), "icon_bundle_1107", {}},
        {"a bundle whose first category shows three", bundle(1102), name("SHOP_1102_NAME"), "icon_bundle_1102",
         {"three of LOSE (1) from 3"}},
        {"a one-product bundle", bundle(1101), name("SHOP_1101_NAME"), "icon_bundle_1101",
         {"one 1101 in MAIN from Shop.PackTab"}},
        {"the seasonal sale's bundle", std::make_shared<features::BlackFridayPackCardViewParameter>(Bundle(1101), services),
         "Sale: " + name("SHOP_1101_NAME"), "icon_bundle_1101", {"one 1101 in MAIN from Shop.BlackFriday"}},
        {"the double-experience packages", std::make_shared<features::DoubleExpPackageCardViewParameter>(services),
         "Double EXP", features::DoubleExpPackageCardViewParameter::kIcon, {"double exp"}},
    };
    // One card serves the whole list, so each Show has to replace the title, the icon and the tap
    // action left by the case before.
    ShopPackCardView& card = MakeCard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card.Show(c.parameter);
        EXPECT_EQ(TextOf(card.lb_title), c.title);
        EXPECT_EQ(platform::ui::parts::ComponentOf<platform::ui::Sprite>(card.sp_icon)->spriteName, c.icon);
        opened->clear();
        // The seasonal sale's card turns this flag on. Without the reset, the double-experience
        // case after it could still find it set.
        app::PlayState()->isShopBlackFriday = false;
        world.Opened();
        ASSERT_TRUE(world.Driver().Tap("UI_Camera2/ShopPackCardView"));
        EXPECT_EQ(*opened, c.opened);
        // One side is made a std::string because comparing two character pointers would compare
        // addresses and not the text.
        EXPECT_EQ(app::PlayState()->isShopBlackFriday, std::string(c.name) == "the seasonal sale's bundle");
    }
}

TEST_F(ShopCardsAndRowsTest, ABundleCardWithPricesShowsThemItsPurchaseCountAndTheDiscount) {
    ShopPackCardView& card = MakeCard();
    card.Show(std::make_shared<features::BundleCardViewParamater>(Bundle(1102), ui::ItemLocationId::ShopTabPack,
                                                                  dungeon::ShopTabType::Beginner, services));
    // The label text is compared raw, so the bold and strike-through tags are part of the expected
    // values.
    EXPECT_EQ(TextOf(card.lb_price), "[b]$4.99");
    EXPECT_EQ(TextOf(card.lb_priceBase), "[b][s]$5");
    EXPECT_EQ(TextOf(card.lb_sale), "-0%");
    EXPECT_EQ(TextOf(card.lb_available), "Purchased 0/1");
    EXPECT_TRUE(card.go_discount.Get()->ActiveSelf());
    const auto* icon = platform::ui::parts::ComponentOf<platform::ui::Sprite>(card.sp_icon);
    // The icon may be smaller than its box, so just the upper limits are checked.
    EXPECT_LE(icon->width, ShopPackCardView::kIconMaxWidth);
    EXPECT_LE(icon->height, ShopPackCardView::kIconMaxHeight);
}

// A tab's row: the subscription tab's first two rows are the subscription's
// and the double-experience packages' cards, the growth tab's the level-up
// card; a bundle past its window shows no card.
TEST_F(ShopCardsAndRowsTest, ATabsRowShowsTheCardOfItsTab) {
    // Overrides the fixture's clock for this test and puts the time decades past the row's window,
    // which closes in February 2025.
    const test_support::ManualClockScope later{"2099-01-01T00:00:00"};
    // A copy, because its id and window are rewritten below while the table's row is const and
    // shared.
    config::BundlePackageProductInfo row = Bundle(1102);
    row.startTime = "2025-01-01T00:00:00";
    row.endTime = "2025-02-01T00:00:00";
    enum class Shown { Subscription, DoubleExp, LevelUp, Bundle, Nothing };
    struct Case {
        dungeon::ShopTabType tab;
        int32_t productId;
        Shown shown;
    };
    // On the subscription tab the row's number picks the card: 1 and 2 have their own, 3 has none.
    // The growth tab shows its level-up card even though the row's window is over, while the same
    // row on the equipment tab shows nothing.
    const Case cases[] = {
        {dungeon::ShopTabType::Subscription, 1, Shown::Subscription},
        {dungeon::ShopTabType::Subscription, 2, Shown::DoubleExp},
        {dungeon::ShopTabType::Subscription, 3, Shown::Nothing},
        {dungeon::ShopTabType::Growth, 1102, Shown::LevelUp},
        {dungeon::ShopTabType::Equipment, 1102, Shown::Nothing},  // past its window
    };
    for (const Case& c : cases) {
        // A new card for each case, so a parameter kept from an earlier case cannot be taken for
        // the current one.
        ShopPackCardView& card = MakeCard();
        row.productId = c.productId;
        card.Show(row, c.tab);
        const features::AbsCardViewParameter* shown = card.shopAbsProductInfo.get();
        Shown seen = Shown::Nothing;
        // A card that is switched off counts as Nothing, even if it still holds a parameter.
        if (card.Owner().ActiveSelf() && shown != nullptr) {
            // Subscription is the fallback: a parameter that is none of the three types asked for
            // is reported as the subscription's. A new parameter type needs its own branch here,
            // or it would be mistaken for that.
            seen = dynamic_cast<const features::DoubleExpPackageCardViewParameter*>(shown)     ? Shown::DoubleExp
                   : dynamic_cast<const features::NewLevelUpPackageCardViewParameter*>(shown) ? Shown::LevelUp
                   : dynamic_cast<const features::BundleCardViewParamater*>(shown)            ? Shown::Bundle
                                                                                              : Shown::Subscription;
        }
        EXPECT_EQ(seen, c.shown) << static_cast<int>(c.tab) << " row " << c.productId;
    }
}

TEST_F(ShopCardsAndRowsTest, ABundleRowFillsItsCellsAndBuysUntilItsLimitIsReached) {
    features::BundlePackagePopupItemView& row = MakeRow();
    const config::BundlePackageProductInfo& product = Bundle(1101);
    row.Show(product);
    // The labels sit on the pack view inside the row. The reference stays in use after later calls
    // to Show, which refill the same view.
    features::BasePackView& pack = *row.Pack();
    EXPECT_EQ(TextOf(pack.lb_title), av::LocalizationText::GetString("SHOP_1101_NAME", true));
    EXPECT_EQ(TextOf(pack.lb_price), "[b]$0.99");
    EXPECT_EQ(TextOf(pack.lb_priceBase), "[b][s]$1");
    EXPECT_EQ(TextOf(pack.lb_sale), "-0%");
    EXPECT_EQ(TextOf(pack.lb_available), "Purchased 0/1");
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means the text begins with these two lines. Rewards after them are left open, and the full
    // text goes into the failure message.
    EXPECT_EQ(TextOf(pack.lb_reward).rfind("Crystal x100\nSoul x5,000\n", 0), 0u) << TextOf(pack.lb_reward);
    EXPECT_EQ(TextOf(pack.lb_reward), row.RewardDescription());
    EXPECT_FLOAT_EQ(platform::ui::parts::WidgetOf(pack.sp_icon)->width, features::BundlePackagePopupItemView::kIconWidth);
    EXPECT_TRUE(pack.wg_x2.Get()->ActiveSelf()) << "Tuesday lies in the doubled-value week";
    // Moves two days back, from Tuesday to Sunday. Show reads the clock again, so the same product
    // loses its doubled mark.
    clock.Set("2026-03-08T12:00:00");
    row.Show(product);
    EXPECT_FALSE(pack.wg_x2.Get()->ActiveSelf()) << "Sunday does not";

    const auto bought = std::make_shared<std::vector<int32_t>>();
    world.Get<features::BuyBundlePackageSignal>().AddListener(
        [bought](const config::BundlePackageProductInfo* p) { bought->push_back(p->productId); });
    const auto tooltips = std::make_shared<std::vector<std::string>>();
    world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
        [tooltips](const dungeon::ShowTooltipParameter& p) { tooltips->push_back(p.message); });
    world.Opened();
    ASSERT_TRUE(world.Driver().Tap("UI_Camera2/BasePackView/Buy"));
    EXPECT_EQ(*bought, std::vector<int32_t>{1101});

    // Writes one purchase under the product id as a text key. The limit is 1, so the count reads
    // 1/1 and the row must refuse another purchase.
    world.Hero().GetBundlePackageBoughtData().currentBought.Set("1101", 1);
    row.Show(product);
    EXPECT_EQ(TextOf(pack.lb_available), "Sold out 1/1");
    // Drops whatever the first purchase may have shown, so that the comparison below sees the
    // limit's message alone.
    tooltips->clear();
    ASSERT_TRUE(world.Driver().Tap("UI_Camera2/BasePackView/Buy"));
    EXPECT_EQ(*bought, std::vector<int32_t>{1101}) << "a bundle at its limit is not bought";
    EXPECT_EQ(*tooltips, std::vector<std::string>{av::LocalizationText::GetString("PURCHASE_LIMITED", true)});

    row.Hide();
    EXPECT_FALSE(row.Owner().ActiveSelf());
    // The camera has a row below it but is not one itself, and the lookup answers null rather than
    // the child's view.
    EXPECT_EQ(features::MapClassValue<features::BundlePackagePopupItemView>(*camera), nullptr) << "no package row";
}

// The consumable cards: amount, price, bonus, and a tap that asks for
// confirmation; the confirmation's purchase button buys the row.
TEST_F(ShopCardsAndRowsTest, AConsumableCardShowsItsRowAndBuysItOnceThePlayerConfirms) {
    const auto confirmations = std::make_shared<std::vector<std::string>>();
    world.Get<features::ShowShopPurchaseConfirmPopupSignal>().AddListener(
        [confirmations](const features::ShowShopPurchaseConfirmPopupParameter& p, const std::function<void()>&) {
            // The currency is written as its number, which is why the expected confirmations end
            // in "in 1".
            confirmations->push_back(fmt::format("{0} for {1} in {2}", p.title, p.price, static_cast<int>(p.currency)));
        });
    const auto bought = std::make_shared<std::vector<int32_t>>();
    world.Get<features::BuySoulSignal>().AddListener(
        [bought](const config::ShopSoulProductInfo* row) { bought->push_back(row->productId); });
    world.Get<features::BuyStaminaSignal>().AddListener(
        [bought](const config::ShopStaminaProductInfo* row) { bought->push_back(row->productId); });
    world.Get<features::BuySpecialItemSignal>().AddListener(
        [bought](const config::ShopSpecialProductInfo* row) { bought->push_back(row->productId); });
    // Removing the commands leaves the listeners added above in place, so a confirmed purchase is
    // still recorded but not carried out.
    world.Commands().Unbind<features::BuySoulSignal>();
    world.Commands().Unbind<features::BuyStaminaSignal>();
    world.Commands().Unbind<features::BuySpecialItemSignal>();

    config::ShopSoulProductInfo souls;
    souls.productId = 201;
    souls.soul = 5000;
    souls.bonus = 500;
    // Both the card and the confirmation show this as 12, so the fraction is cut off and not
    // rounded up to 13.
    souls.price = 12.9;
    souls.currency = "Soul";
    config::ShopStaminaProductInfo stamina;
    stamina.productId = 301;
    stamina.stamina = 1200;
    // A bonus below zero counts as none: its label stays hidden and the confirmation carries no
    // "(+...)" part.
    stamina.bonus = -10;
    stamina.price = 50;
    config::ShopSpecialProductInfo booster;
    booster.productId = 401;
    // The booster type selects the title text, here the one for the HP potion, and the quantity of
    // 5 is put into it.
    booster.boosterType = "HpPotion";
    booster.quantity = 5;
    booster.price = 30;

    const auto text = [](const char* key, const std::string& value) {
        return av::LocalizedFormat(key, value);
    };
    struct Case {
        const char* path;
        // Making the card is put off until its case runs, so one card at a time lies under the
        // camera.
        std::function<features::ShopConsumableCardView&()> show;
        std::string name;
        std::string cost;
        bool bonusShown;
        std::string confirmation;
        int32_t bought;
    };
    // The soul card groups the amount on its label as 5,000 but passes the plain 5000 to its
    // confirmation title. The stamina card uses 1,200 in both places. The expected strings hold
    // this difference fixed.
    const std::vector<Case> cases{
        {"UI_Camera2/ShopSoulCardView",
         [&]() -> features::ShopConsumableCardView& {
             auto& card = MakeCard<features::ShopSoulCardView>();
             card.Show(0, souls);
             return card;
         },
         "5,000", "[b]12", true, text("SHOP_SOUL_CARD_TITLE_FORMAT", "5000") + " (+500) for 12 in 1", 201},
        {"UI_Camera2/ShopStaminaCardView",
         [&]() -> features::ShopConsumableCardView& {
             auto& card = MakeCard<features::ShopStaminaCardView>();
             card.Show(0, stamina);
             return card;
         },
         "1,200", "[b]50", false, text("SHOP_STAMINA_CARD_TITLE_FORMAT", "1,200") + " for 50 in 1", 301},
        {"UI_Camera2/ShopSpecialCardView",
         [&]() -> features::ShopConsumableCardView& {
             auto& card = MakeCard<features::ShopSpecialCardView>();
             card.Show(0, booster);
             return card;
         },
         text("SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT", "5"), "[b]30", false,
         text("SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT", "5") + " for 30 in 1", 401},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        features::ShopConsumableCardView& card = c.show();
        EXPECT_EQ(TextOf(card.lb_name), c.name);
        EXPECT_EQ(TextOf(card.lb_cost), c.cost);
        EXPECT_EQ(card.lb_bonus.Get()->ActiveSelf(), c.bonusShown);
        // Both records are emptied before the tap, so the comparisons below see this case's
        // signals and nothing from the last one.
        confirmations->clear();
        bought->clear();
        world.Opened();
        ASSERT_TRUE(world.Driver().Tap(std::string(c.path) + "/Purchase"));
        EXPECT_EQ(*confirmations, std::vector<std::string>{c.confirmation});
        EXPECT_TRUE(bought->empty()) << "nothing is bought before the player confirms";
        // A frame passes before the confirmation is tapped. It sits under UI_Camera3 and not under
        // the card's camera.
        world.Frames(1);
        ASSERT_TRUE(world.Driver().Tap("UI_Camera3/ShopPurchaseConfirmPopup/Panel/Purchase"));
        EXPECT_EQ(*bought, std::vector<int32_t>{c.bought});
        // Takes the card away before the next case makes its own, with a frame in between for the
        // removal.
        platform::engine::SceneObject::Destroy(card.Owner());
        world.Frames(1);
    }
}

TEST_F(ShopCardsAndRowsTest, TheSoulAndStaminaTabsMakeOneCardPerRowOfTheTable) {
    auto& souls = MakeTab<features::ShopSoulContainer>();
    // The tab sizes itself from the loaded table when it wakes, so the count is compared with the
    // table and not with a fixed number.
    ASSERT_EQ(souls.CardViews.size(), shop->GetListShopSoulProductInfos().size());
    souls.Show();
    for (std::size_t i = 0; i < souls.CardViews.size(); ++i) {
        const auto& card = static_cast<features::ShopSoulCardView&>(*souls.CardViews[i]);
        // Card i must hold row i, so the order of the table is checked as well as its length.
        EXPECT_EQ(card.productInfo, shop->GetListShopSoulProductInfos()[i]);
        EXPECT_TRUE(card.Owner().ActiveSelf());
    }
    EXPECT_TRUE(platform::ui::parts::ComponentOf<platform::ui::ScrollView>(souls.ScrollView)->locked);
    // This second tab has the same object name as the first. It is reached by reference and never
    // by path, so the two do not clash.
    auto& stamina = MakeTab<features::ShopStaminaContainer>();
    ASSERT_EQ(stamina.CardViews.size(), shop->GetListShopStaminaProductInfos().size());
    stamina.Show();
    EXPECT_EQ(static_cast<features::ShopStaminaCardView&>(*stamina.CardViews[0]).productInfo,
              shop->GetListShopStaminaProductInfos()[0]);
}

TEST(DefaultBundlePackageThreeProductParameter, NeverBrowsesAndClosingRunsExactlyItsCloseAction) {
    int closed = 0;
    // A default row is enough, because the parameter is only asked to hand the pointer back. It is
    // declared first and so outlives the parameter that points to it.
    config::BundlePackageProductInfo first;
    ui::DefaultBundlePackageThreeProductParameter parameter({&first}, "LOSE", [&closed] { ++closed; },
                                                            ui::ItemLocationId::MainSceneNotify);
    EXPECT_FALSE(parameter.EnableNext());
    // Both may be called although browsing is off, and neither runs the close action.
    parameter.Next();
    parameter.Previous();
    EXPECT_EQ(closed, 0);
    parameter.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(parameter.Category(), "LOSE");
    // MainSceneNotify comes back as the number 1, the same numeric form in which ShopTabPack
    // appears as 3 above.
    EXPECT_EQ(parameter.ShownFrom(), 1);
    EXPECT_EQ(parameter.BundlePackageProductInfos(), std::vector<const config::BundlePackageProductInfo*>{&first});
}

}  // namespace GAME_FILE_LOCAL
