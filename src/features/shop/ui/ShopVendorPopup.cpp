/*
 * Runs the vendor's screens: the tabbed popup, the container that lists the offer, the item views
 * and the confirmation of an early refresh. Each view resolves its links and takes its services
 * when it awakes, and its later methods rely on both. The offer and the time it last appeared live
 * in the hero's vendor data, while prices, limits and the cooldown come from the config table, so
 * drawing needs the two together. Purchases and refreshes leave as signals, and the mediator
 * redraws the offer when their success signals arrive.
 */
#include "features/shop/ui/ShopVendorPopup.h"

#include <memory>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopVendorConfig.h"
#include "core/DLog.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/RuneSignals.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ShopVendor.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "features/shop/ui/FlashSaleScreens.h"
#include "features/shop/ui/ShopItemRows.h"
#include "features/shop/ui/ShopScreenParts.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "services/analytics/Metric.h"
#include "ui/notices/PopupNotifyManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

constexpr const char* kVendorNotices = "shopVendor";
// The previewed equipment is on offer, not a piece of the hero's.
constexpr int32_t kNotOwnedCollectId = -1;

// Null while the configs or this table are absent, so callers test the result before reading it.
std::shared_ptr<const config::ShopVendorConfig> VendorTableOf(const WorldMapScreenServices& services) {
    const auto configs = services.Configs();
    return configs ? configs->GetConfig<config::ShopVendorConfig>() : nullptr;
}

// Does nothing without a binder or a bound notify manager; the empty callback means nothing here
// waits for the check to end.
void CheckVendorNotices(const WorldMapScreenServices& services) {
    if (const auto notices = services.binder ? services.binder->TryGet<ui::PopupNotifyManager>() : nullptr)
        notices->Check(kVendorNotices, [] {});
}

}  // namespace

// A value other than Merchant gets the vendor label.
std::string ShopVendorTabView::GetTabName(ui::ShopVendorTabType type) {
    return av::LocalizationText::GetString(
        type == ui::ShopVendorTabType::Merchant ? "SHOP_VENDOR_TAB_MERCHANT" : "SHOP_VENDOR_TAB_VENDOR", true);
}

void ShopVendorItemView::Link(ShopVendorItemView& view, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields,
                     {{"btn_buy", &view.btn_buy}, {"btn_info", &view.btn_info}, {"lb_price", &view.lb_price},
                      {"sp_currency", &view.sp_currency},
                      {"table_price", &view.table_price}, {"go_soldOut", &view.go_soldOut},
                      {"sp_icon", &view.cell.sp_icon}, {"sp_rarity", &view.cell.sp_rarity},
                      {"lb_name", &view.cell.lb_name}, {"lb_quantity", &view.cell.lb_quantity}});
}

void ShopVendorItemView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(btn_buy, [this] { Buy(); });
    parts::OnClick(btn_info, [this] { Info(); });
}

// Fills the view from the saved item and its table row, and keeps the product, price, currency and
// sold-out state that Buy and Info read later. Views are reused for other items, so each of these
// is set anew on each call.
void ShopVendorItemView::Show(const userdata::ShopVendorItemData& item, const config::ShopVendorProductInfo& row) {
    Owner().SetActive(true);
    productId = item.productId;
    soldOut = item.soldOut;
    // A display copy takes the table's current value; the saved item stays.
    userdata::ItemInfo shown = item.ItemInfo->Clone();
    // Equipment and runes keep the saved value; other items show the row's. With a saved value of
    // 100 and a row value of 120, the cell shows 120.
    if (shown.type != userdata::ItemType::Equipment && shown.type != userdata::ItemType::Rune) shown.value = row.value;
    cell.ShowReward(shown);
    // Kept for Info. The move empties the local copy, so it has to come after ShowReward has used
    // it.
    shownItem = std::make_shared<const userdata::ItemInfo>(std::move(shown));
    RemoveBoldMarkup(cell.lb_name);
    parts::SetShown(go_soldOut, soldOut);
    SetGrey({cell.sp_icon, cell.sp_rarity}, soldOut);
    currency = row.GetCurrency();
    // The label below and the confirmation in Buy both use this stored number, so they agree until
    // the next Show.
    price = static_cast<int32_t>(row.price);
    ShowCurrencyIcon(sp_currency, currency);
    parts::SetText(lb_price, CurrencyPriceText(currency, price, item.invest));
    // The icon and text have just changed, so the price row is laid out again after them.
    parts::Relayout(table_price);
}

// Buys nothing by itself: it opens the confirmation, whose callback dispatches the purchase of
// this product.
void ShopVendorItemView::Buy() {
    if (soldOut) {
        services.Tooltip("SHOP_VENDOR_ITEM_SOLD_OUT");
        return;
    }
    // The callback holds copies instead of this view. If the view is redrawn with another item
    // while the confirmation is open, the purchase still names the product that was tapped.
    const WorldMapScreenServices screen = services;
    const int32_t product = productId;
    ConfirmItemPurchase(services, cell.lb_name, price, currency, cell.sp_icon,
                        [screen, product] { screen.Dispatch<BuyShopVendorItemSignal>(product); });
}

// Picks the screen by item type, and also requires the matching payload, a rune or an equipment
// config id, since both are dereferenced below.
void ShopVendorItemView::Info() {
    if (soldOut || !shownItem) return;
    if (shownItem->type == userdata::ItemType::Rune && shownItem->Rune) {
        services.Dispatch<ShowViewRuneInfoPopupSignal>(*shownItem->Rune);
    } else if (shownItem->type == userdata::ItemType::Equipment && shownItem->EquipmentConfigId) {
        ShowEquipmentPreviewParameter preview;
        preview.item = std::make_shared<EquipmentItem>(
            userdata::EquipmentCollectData(*shownItem->EquipmentConfigId, kNotOwnedCollectId));
        // OK goes through Buy, so the sold-out check and the price are those the view holds at the
        // moment of the tap.
        preview.onClickOk = [this] { Buy(); };
        preview.onClickClose = [] {};
        preview.MainCharacterData = services.Hero();
        services.Dispatch<ShowEquipmentPreviewPopupSignal>(std::move(preview));
    }
}

void VendorContainer::Link(VendorContainer& container, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(container.links, fields,
                     {{"table", &container.table}, {"btn_refresh", &container.btn_refresh},
                      {"lb_timeLeft", &container.lb_timeLeft}});
}

// Creates the item views once; UpdateData afterwards only refills or hides them.
void VendorContainer::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    platform::engine::SceneObject* rows = table.Get();
    if (rows != nullptr && services.binder != nullptr) {
        // A failed creation is logged and ends the loop. The views made before it stay in the
        // list, and UpdateData fills only as many as there are.
        try {
            for (int32_t i = 0; i < kShopVendorItemCount; ++i)
                items.push_back(&InstantiateViewUnder<ShopVendorItemView>(*services.binder, ShopVendorItemView::kTemplatePath, *rows));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The vendor lacks its item views: {0}", failure.what()));
        }
    }
    parts::Relayout(table);
    // Only opens the confirmation; the refresh is dispatched from that popup's Ok.
    parts::OnClick(btn_refresh, [this] { services.Dispatch<ShowShopVendorRefreshConfirmPopupSignal>(); });
}

// Returns true only when a new offer was drawn, which tells Update to redraw. Without a hero, a
// table or a binder it returns false and changes nothing.
bool VendorContainer::RenewIfDue() {
    userdata::MainCharacterData* hero = services.Hero();
    const auto vendor = VendorTableOf(services);
    if (hero == nullptr || !vendor || services.binder == nullptr) return false;
    // Milliseconds become seconds with the fraction kept: 1500 ms gives 1.5.
    const double now = static_cast<double>(helpers::TimeUtils::CurrentTime().MillisecondsSince1970()) / 1000.0;
    if (!RenewShopVendorIfDue(hero->GetShopVendorData(), now, *vendor, RandomRewardRolls::Of(*services.binder),
                              ShopHeroLevel(services, *hero), platform::engine::EngineRandom()))
        return false;
    // Reached only after a draw, so checks that find nothing due cause no save.
    services.Dispatch<SaveShopVendorDataSignal>();
    return true;
}

// The renewal comes before UpdateData so that the views show the new offer. Its result is ignored
// because the redraw happens either way.
void VendorContainer::Show() {
    Owner().SetActive(true);
    CheckVendorNotices(services);
    RenewIfDue();
    UpdateData();
}

void VendorContainer::Update(float) {
    userdata::MainCharacterData* hero = services.Hero();
    const auto vendor = VendorTableOf(services);
    if (hero == nullptr || !vendor) return;
    const double now = static_cast<double>(helpers::TimeUtils::CurrentTime().MillisecondsSince1970()) / 1000.0;
    // The cooldown less the time since the offer appeared. With a cooldown of 3600, an appearance
    // at 1000 and now at 2500, 3600 - 1500 leaves 2100 seconds.
    const double remaining = vendor->GetShopVendorRefreshInfo().cooldown -
                             (now - static_cast<double>(hero->GetShopVendorData().lastTimeAppearInSeconds));
    // Between 0 and -1 the label still shows zero, because the cast below cuts -0.5 to 0. From -1
    // on, the renewal is tried each frame until it succeeds, and the label keeps its last text
    // meanwhile.
    if (remaining <= -1.0) {
        if (RenewIfDue()) UpdateData();
        return;
    }
    parts::SetText(lb_timeLeft, av::LocalizedFormat("SHOP_VENDOR_TIME_LEFT", helpers::TimeUtils::TimeToStringHmFormat(
                                                                                  static_cast<int64_t>(remaining), false)));
}

// Redraws the offer from the saved data without checking for a renewal or activating the
// container, so it may also run while the other tab is shown.
void VendorContainer::UpdateData() {
    userdata::MainCharacterData* hero = services.Hero();
    const auto vendor = VendorTableOf(services);
    // Points into the hero's own item list, so the pointers serve only within this call. It stays
    // empty without a hero or a table, which keeps the dereference of the table below from being
    // reached.
    std::vector<const userdata::ShopVendorItemData*> valid;
    const int32_t level = hero ? ShopHeroLevel(services, *hero) : 1;
    if (hero != nullptr && vendor)
        for (const userdata::ShopVendorItemData& item : hero->GetShopVendorData().ItemDatas)
            if (IsValid(item) && vendor->GetProductInfo(level, item.productId) != nullptr) valid.push_back(&item);
    // Valid items fill the views from the front without gaps. With ten views and seven valid
    // items, the first seven are shown and the last three hidden; items beyond the number of views
    // are not drawn.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < valid.size())
            items[i]->Show(*valid[i], *vendor->GetProductInfo(level, valid[i]->productId));
        else
            items[i]->Hide();
    }
    parts::Relayout(table);
}

void ShopVendorPopup::Link(ShopVendorPopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"resourcesContainer", &popup.resourcesContainer}, {"vendorContainer", &popup.vendorContainer},
                      {"flashSaleContainer", &popup.flashSaleContainer}});
    dungeon::LinkList(popup.links, fields, "tabViews", popup.tabViews);
}

void ShopVendorPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    ShowShopResourceBar(*this, services.binder, resourcesContainer, "SHOP_VENDOR_TITLE");
    // Must match the order of the linked tabViews: the first handle becomes Vendor, the second
    // Merchant. Further handles get no type or callback.
    const ui::ShopVendorTabType order[] = {ui::ShopVendorTabType::Vendor, ui::ShopVendorTabType::Merchant};
    for (std::size_t i = 0; i < tabViews.size() && i < std::size(order); ++i)
        if (auto* tab = parts::ComponentOf<ShopVendorTabView>(tabViews[i]))
            tab->Init(order[i], [this](ui::ShopVendorTabType chosen) { OnChangeTab(chosen); });
}

VendorContainer* ShopVendorPopup::Vendor() const { return parts::ComponentOf<VendorContainer>(vendorContainer); }

void ShopVendorPopup::Show(ui::ShopVendorTabType tab) {
    Owner().SetActive(true);
    CheckVendorNotices(services);
    ShowTab(tab);
}

// Hands the choice to each tab view and switches no container itself; that is the work of the
// popup's OnChangeTab, the callback given to the tabs in Init.
void ShopVendorPopup::ShowTab(ui::ShopVendorTabType tab) {
    for (const auto& handle : tabViews)
        if (auto* view = parts::ComponentOf<ShopVendorTabView>(handle)) view->OnChangeTab(tab);
}

// Hides one page before showing the other, and tolerates a missing page. Choosing Vendor runs the
// container's Show, so a due renewal is checked on that path too.
void ShopVendorPopup::OnChangeTab(ui::ShopVendorTabType tab) {
    curTab = tab;
    VendorContainer* vendor = Vendor();
    FlashSaleEventPopup* flashSale = parts::ComponentOf<FlashSaleEventPopup>(flashSaleContainer);
    if (tab == ui::ShopVendorTabType::Merchant) {
        if (vendor) vendor->Hide();
        if (flashSale) flashSale->Show();
    } else if (tab == ui::ShopVendorTabType::Vendor) {
        if (flashSale) flashSale->Hide();
        if (vendor) vendor->Show();
    }
}

void ShopVendorPopup::UpdateShopVendorData() {
    if (VendorContainer* vendor = Vendor()) vendor->UpdateData();
}

// Either signal may be unbound and stay null, which is why the methods below test each before use.
void ShopVendorPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    bought = binder.TryGet<OnBuyShopVendorItemSuccessSignal>();
    refreshed = binder.TryGet<OnRefreshShopVendorSuccessSignal>();
}

// The listeners hold a plain pointer to the view, so OnRemove has to detach them before the view
// goes away.
void ShopVendorPopupMediator::OnRegister() {
    ShopVendorPopup* view = &GetView();
    if (bought) boughtHeard = bought->AddListener([view] { view->UpdateShopVendorData(); });
    if (refreshed) refreshedHeard = refreshed->AddListener([view] { view->UpdateShopVendorData(); });
}

// The destructor calls this as well. Clearing the handles makes a second call remove nothing.
void ShopVendorPopupMediator::OnRemove() {
    if (bought && boughtHeard) bought->RemoveListener(boughtHeard);
    if (refreshed && refreshedHeard) refreshed->RemoveListener(refreshedHeard);
    boughtHeard = {};
    refreshedHeard = {};
}

void ShopVendorRefreshConfirmPopup::Link(ShopVendorRefreshConfirmPopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"btn_ok", &popup.btn_ok}, {"btn_cancel", &popup.btn_cancel}, {"lb_desc", &popup.lb_desc},
                      {"lb_price", &popup.lb_price}});
}

void ShopVendorRefreshConfirmPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(btn_cancel, [this] { Hide(); });
    parts::OnClick(btn_ok, [this] { Ok(); });
}

// Takes the price and the refreshes left once, at opening, and Ok works from these stored numbers.
// Without a hero or a table they keep their former values, zero at first, and Ok then shows only
// the tooltip.
void ShopVendorRefreshConfirmPopup::Show() {
    Owner().SetActive(true);
    userdata::MainCharacterData* hero = services.Hero();
    const auto vendor = VendorTableOf(services);
    if (hero == nullptr || !vendor) return;
    maxRefresh = vendor->GetShopVendorRefreshInfo().maxShopVenderRefresh;
    price = vendor->GetShopVendorRefreshInfo().crystal;
    remaining = RemainingShopVendorRefreshes(hero->GetShopVendorData(), *vendor);
    parts::SetText(lb_desc, av::LocalizedFormat("SHOP_VENDOR_REFRESH_DESC", remaining, maxRefresh));
    parts::SetText(lb_price, helpers::Utils::NumberQuantityFormat(price));
}

void ShopVendorRefreshConfirmPopup::Ok() {
    if (remaining <= 0) {
        services.Tooltip("SHOP_VENDOR_NOT_ENOUGHT_REFRESH_TIME");
        return;
    }
    // Hide runs first in the callback, so the refresh is dispatched through this copy and not
    // through the popup's own member.
    const WorldMapScreenServices screen = services;
    services.Dispatch<CheckAndConsumeResourcesToPurchaseSignal>(
        config::Currency::Crystal, price,
        [this, screen] {
            Hide();
            screen.Dispatch<RefreshShopVendorSignal>();
        },
        helpers::Reason::RefreshShopvendor);
}

// The popup is shown before the metric is looked up, so it opens even when none is bound. Both
// metric calls share one time.
void ShowShopVendorPopupCmd::Execute(ui::ShopVendorTabType tab) {
    GetInstance<ShopVendorPopup>().Show(tab);
    const auto metric = binder.TryGet<services::Metric>();
    if (!metric) return;
    const double now = ShopEngineTime(binder);
    metric->SendGeneralScene(dungeon::SceneLocation::secret_vendor, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::secret_vendor, now);
}

void ShowShopVendorRefreshConfirmPopupCmd::Execute() { GetInstance<ShopVendorRefreshConfirmPopup>().Show(); }

}  // namespace features
