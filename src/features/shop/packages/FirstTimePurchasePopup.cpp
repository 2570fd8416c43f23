/*
 * Shows the first top-up products open to the current hero on up to three package rows and closes
 * once one is bought. The popup's Show gathers configs and hero, has the eligible products picked
 * by hero level and passes them to ShowCategoryRows; each item view then fills its pack and
 * dispatches its product on a buy click. The mediator listens for the purchase's success and hides
 * the popup, so a click alone leaves it open.
 */
#include "features/shop/packages/FirstTimePurchasePopup.h"

#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/FirstTopUp.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/packages/PackageCategoryRows.h"
#include "features/shop/ui/BasePackView.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

void FirstTimePurchasePopupItemView::OnViewAwake() {
    services = WorldMapScreenServices::Of(*this);
    pack = Owner().GetComponent<BasePackView>();
    if (pack != nullptr) parts::OnClick(pack->btn_buy, [this] { Buy(); });
}

void FirstTimePurchasePopupItemView::Show(const config::FirstTimePurchaseProductInfo& product) {
    Owner().SetActive(true);
    // Buy sends this address later, so the product must live as long as the row may be clicked.
    productInfo = &product;
    if (pack == nullptr) return;
    LetRewardGrow(*pack);
    const auto configs = services.Configs();
    const auto offers = configs ? configs->GetConfig<config::FirstTimePurchaseConfig>() : nullptr;
    // The rewards are found by product id in the offers table, not on the product itself.
    // Dereferencing configs is sound here, since offers can only be set when configs is.
    pack->DisplayView(product, offers ? ShopUtils::GetRewardLocalize(*configs, FirstTopUpRewardItems(*offers, product.productId))
                                      : std::string{});
    ShowCategoryPack(*pack, product);
}

void FirstTimePurchasePopupItemView::Hide() { Owner().SetActive(false); }

// Before the first Show there is no product, and the click is dropped.
void FirstTimePurchasePopupItemView::Buy() {
    if (productInfo != nullptr) services.Dispatch<BuyFirstTopUpPackageSignal>(productInfo);
}

void FirstTimePurchasePopup::Link(FirstTimePurchasePopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields, {{"btn_close", &popup.btn_close}, {"table", &popup.table}});
}

void FirstTimePurchasePopup::OnPopupAwake() {
    // Must run before the table and the close button are used below.
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder()) MakeCategoryRows(*binder, table, itemViews);
    parts::OnClick(btn_close, [this] { Hide(); });
}

void FirstTimePurchasePopup::Show() {
    Owner().SetActive(true);
    const WorldMapScreenServices screen = WorldMapScreenServices::Of(*this);
    const auto configs = screen.Configs();
    userdata::MainCharacterData* hero = screen.Hero();
    const auto offers = configs ? configs->GetConfig<config::FirstTimePurchaseConfig>() : nullptr;
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    std::vector<const config::FirstTimePurchaseProductInfo*> products;
    // The choice needs all three tables and the hero. If one is missing the list stays empty, and
    // the popup opens without products instead of failing.
    if (offers && dungeons && heroes && hero != nullptr)
        products = GetFirstTimePurchaseProductInfos(*offers, *dungeons, *hero,
                                                    config::SkillDataUtils::GetCharacterLevel(*hero, *heroes));
    ShowCategoryRows(itemViews, products, table);
}

void FirstTimePurchasePopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // May come back null when the signal is not bound; the methods below check for that.
    bought = binder.TryGet<ui::OnBuyFirstTopUpPackageSuccessSignal>();
}

void FirstTimePurchasePopupMediator::OnRegister() {
    FirstTimePurchasePopup* view = &GetView();
    // Any product's purchase closes the popup, so the listener ignores which one it was. It holds
    // a plain view pointer, hence the need to remove it in OnRemove.
    if (bought)
        boughtHeard = bought->AddListener([view](const std::shared_ptr<const config::FirstTimePurchaseProductInfo>&) { view->Hide(); });
}

// Can run twice, once by itself and again from the destructor. Clearing the handle makes the
// second run do nothing.
void FirstTimePurchasePopupMediator::OnRemove() {
    if (bought && boughtHeard) bought->RemoveListener(boughtHeard);
    boughtHeard = {};
}

}  // namespace features
