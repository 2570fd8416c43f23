/*
 * Offers up to three subscriptions in one popup and sends the chosen one to be bought or taken
 * free. The command shows the popup, stores the viewed flag and sends the view reports. On awake
 * the popup makes its rows, and showing it gives row i product i and hides the rest. Each row
 * keeps a pointer to the product it was last given, and both its price text and its buy button
 * work from that pointer, so the config rows must outlive the popup's use of them.
 */
#include "features/shop/packages/NewSubscribePackageCategoryPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "config/shop/ShopRewardRows.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/packages/PackageCategoryRows.h"
#include "features/shop/packages/PackageCategoryViews.h"
#include "features/shop/packages/SubscriptionCommands.h"
#include "features/shop/ui/BasePackView.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

// ---- one subscription ----

void NewSubscribePackageCategoryPopupItemView::OnViewAwake() {
    // Show, IsFreeNow and Buy all read these services, so they are fetched before the button is
    // wired. A row without a BasePackView gets no click handler.
    services = WorldMapScreenServices::Of(*this);
    pack = Owner().GetComponent<BasePackView>();
    if (pack != nullptr) parts::OnClick(pack->btn_buy, [this] { Buy(); });
}

std::string NewSubscribePackageCategoryPopupItemView::RewardDescription(
    config::ConfigManager& configs, const config::NewSubscribePackageProductInfo& product) {
    const auto products = configs.GetConfig<config::ShopNewSubscribePackageConfig>();
    const std::vector<const config::SubscribePackageRewardInfo*> rows =
        products ? products->GetRewardInfos(product.productId) : std::vector<const config::SubscribePackageRewardInfo*>{};
    // The texts below read rows[0] and rows[1] unconditionally, so this check is what keeps those
    // indexes in range. A missing config gives an empty list and ends here too, with 0 rows in the
    // log.
    if (rows.size() < 2) {
        core::DLog::LogError(fmt::format("The subscription {0} has {1} reward rows, fewer than the two its description reads",
                                         product.productId, rows.size()));
        return {};
    }
    const auto text = [&configs](const userdata::ItemInfo& item) { return ShopUtils::GetRewardLocalize(configs, item); };
    const std::string instant0 = text(rows[0]->GetInstantlyReward()), instant1 = text(rows[1]->GetInstantlyReward());
    // With three rows the format gets six arguments: two instant texts, two daily texts, the day
    // count and the third row's daily text. The third row's instant reward is left out, and rows
    // from the fourth on are not read.
    const std::string daily0 = text(rows[0]->GetDailyReward()), daily1 = text(rows[1]->GetDailyReward());
    if (rows.size() > 2)
        return av::LocalizedFormat("SUBSCRIBE_PACKAGE_REWARD_FORMAT_NEW", instant0, instant1, daily0, daily1, product.day,
                                   text(rows[2]->GetDailyReward()));
    return av::LocalizedFormat("SUBSCRIBE_PACKAGE_REWARD_FORMAT", instant0, instant1, daily0, daily1, product.day);
}

bool NewSubscribePackageCategoryPopupItemView::IsFreeNow() const {
    // Without a product, a binder or a current hero the answer is false, so the row falls back to
    // its normal price and the paid path.
    if (productInfo == nullptr || services.binder == nullptr) return false;
    // The hero the subscription is granted to.
    userdata::MainCharacterData* hero = PackageGrantServices::From(*services.binder).currentHero();
    if (hero == nullptr) return false;
    const auto remote = services.binder->TryGet<platform::cloud::RemoteConfig>();
    return IsFreeSubscribePackage(*productInfo, *hero, remote.get());
}

void NewSubscribePackageCategoryPopupItemView::Show(const config::NewSubscribePackageProductInfo& product) {
    Owner().SetActive(true);
    // Stored before the pack check and before IsFreeNow, which reads it. Only the address is kept,
    // so the product has to stay alive while the row can be tapped.
    productInfo = &product;
    if (pack == nullptr) return;
    const auto configs = services.Configs();
    pack->DisplayView(product, configs ? RewardDescription(*configs, product) : std::string{});
    ShowCategoryPack(*pack, product);
    // Comes last so that neither DisplayView nor ShowCategoryPack can overwrite the free text on
    // the price label.
    if (IsFreeNow()) parts::SetText(pack->lb_price, "[b]" + av::LocalizationText::GetString("FREE_PRICE", true));
}

void NewSubscribePackageCategoryPopupItemView::Hide() { Owner().SetActive(false); }

void NewSubscribePackageCategoryPopupItemView::Buy() {
    if (productInfo == nullptr) return;
    // Asked again at the tap instead of remembered from Show, so if the free offer has ended or
    // begun since the row was drawn, the tap follows the current state and not the label.
    if (IsFreeNow())
        services.Dispatch<BuyFreeSubscriptionPackageSignal>(productInfo);
    else
        services.Dispatch<BuySubscriptionPackageSignal>(productInfo);
}

// ---- the popup ----

void NewSubscribePackageCategoryPopup::Link(NewSubscribePackageCategoryPopup& popup,
                                            const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"btn_close", &popup.btn_close}, {"table", &popup.table},
                      {"videoTicketDescObj", &popup.videoTicketDescObj}});
}

void NewSubscribePackageCategoryPopup::OnPopupAwake() {
    // Resolved first because the lines below use table and btn_close. Without a binder no rows are
    // made; the null entries in itemViews are then skipped by ShowCategoryRows.
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder()) MakeCategoryRows(*binder, table, itemViews);
    parts::OnClick(btn_close, [this] { Hide(); });
}

void NewSubscribePackageCategoryPopup::Show(const std::vector<const config::NewSubscribePackageProductInfo*>& productInfos) {
    Owner().SetActive(true);
    ShowCategoryRows(itemViews, productInfos, table);
    // The note may speak only for products that have a row. With five products and three rows
    // shown is 3, so a ticket in the fourth does not bring the note up; with two products it is 2,
    // which keeps the range inside the vector.
    const std::size_t shown = std::min(productInfos.size(), itemViews.size());
    parts::SetShown(videoTicketDescObj,
                    std::any_of(productInfos.begin(), productInfos.begin() + static_cast<std::ptrdiff_t>(shown),
                                [](const config::NewSubscribePackageProductInfo* product) {
                                    return product != nullptr && product->HasDailyVideoTicket();
                                }));
}

// ---- opening it ----

void ShowNewSubscribePackageCategoryPopupCmd::Execute(
    std::vector<const config::NewSubscribePackageProductInfo*> productInfos) {
    GetInstance<NewSubscribePackageCategoryPopup>().Show(productInfos);
    // The flag is written only when a preference store exists; the popup and the reports do not
    // depend on it.
    if (helpers::PlayerPrefsX::HasStore()) helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::HAS_VIEW_SUBSCRIBE_PACAKGE, true);
    PackageCategoryViews{kViewCategory, kViewCategory, ViewLanguage::Code}.Send(binder, PackageCategoryViews::Of(productInfos));
}

}  // namespace features
