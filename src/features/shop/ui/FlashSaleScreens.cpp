/*
 * Runs the flash sale page with its offer rows and countdown, and the separate popup of the
 * ore-rune bundle. Showing the page first makes sure a sale is drawn, then reads its end time,
 * fills the rows from the hero's sale data and sets the clock; after that Update repeats only the
 * clock part. A tap on a row dispatches a purchase signal, and the mediator calls UpdateData when
 * the sale's update signal fires. The awake methods resolve the links and create the rows, so they
 * have to run before a Show can fill anything.
 */
#include "features/shop/ui/FlashSaleScreens.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "config/registry/ConfigManager.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopProductRows.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/BasicShopPurchases.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ShopTableRow.h"
#include "features/shop/packages/FlashSaleEventUtilities.h"
#include "features/shop/ui/SaleTimeRemain.h"
#include "features/shop/ui/ShopItemRows.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

constexpr platform::engine::Color kQuantityColour{1.0f, 1.0f, 1.0f, 0.9f};

// Null when there is no config manager, so a caller needs just one test before using the table.
std::shared_ptr<const config::FlashSaleEventConfig> FlashSaleTableOf(const WorldMapScreenServices& services) {
    const auto configs = services.Configs();
    return configs ? configs->GetConfig<config::FlashSaleEventConfig>() : nullptr;
}

}  // namespace

void FlashSaleEventEquipmentView::Link(FlashSaleEventEquipmentView& view, const platform::engine::ComponentFields& fields) {
    view.offer.Link(view.links, fields);
}

void FlashSaleEventEquipmentView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(offer.btn_purchase, [this] { Bought(); });
}

// Reads the hero's sale record at each call instead of keeping a flag, so the answer follows the
// record. Without an item or a hero it is false.
bool FlashSaleEventEquipmentView::IsBought() const {
    userdata::MainCharacterData* hero = services.Hero();
    return itemInfo != nullptr && hero != nullptr && hero->GetFlashSaleEventData().HasBought(itemInfo->productId);
}

void FlashSaleEventEquipmentView::Show(const config::FlashSaleItemInfo& item) {
    // The row keeps the address and not a copy, so the item has to stay alive for as long as the
    // row may be tapped.
    itemInfo = &item;
    offer.cell.ShowReward(item.GetItemInfo());
    // Size and colour are set after ShowReward, so they have the last word over what it gives the
    // cell.
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(offer.cell.sp_icon)) icon->ResizeToHeight(kRewardIconBox);
    parts::SetTextColor(offer.cell.lb_quantity, kQuantityColour);
    offer.ShowPrices(item);
    parts::SetShown(offer.wg_soldOut, IsBought());
}

void FlashSaleEventEquipmentView::Bought() {
    if (itemInfo == nullptr) return;
    // Checked again at the tap, because the item may have been bought since the row was last
    // drawn.
    if (IsBought()) {
        services.Tooltip("SHOP_VENDOR_ITEM_SOLD_OUT");
        return;
    }
    services.Dispatch<BuyFlashSaleItemSignal>(itemInfo);
}

void FlashSaleEventPopup::Link(FlashSaleEventPopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"lb_endTime", &popup.lb_endTime}, {"table", &popup.table}, {"wg_end", &popup.wg_end},
                      {"wg_duration", &popup.wg_duration}});
}

void FlashSaleEventPopup::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    platform::engine::SceneObject* rows = table.Get();
    if (rows == nullptr || services.binder == nullptr) return;
    // A failure ends the loop but keeps the rows already made: if the fourth throws, three stay in
    // the list and UpdateData fills those three.
    try {
        for (int32_t i = 0; i < kOfferCount; ++i)
            equipmentViews.push_back(&InstantiateViewUnder<FlashSaleEventEquipmentView>(
                *services.binder, FlashSaleEventEquipmentView::kTemplatePath, *rows));
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The flash sale lacks its offers: {0}", failure.what()));
    }
    parts::Relayout(table);
}

// A sale is kept only if it has items and its end has not passed; otherwise Refresh draws a new
// one into the hero's data. A missing hero or config manager changes nothing and gives false.
bool FlashSaleEventPopup::ValidateData() {
    userdata::MainCharacterData* hero = services.Hero();
    const auto configs = services.Configs();
    if (hero == nullptr || !configs) return false;
    const userdata::FlashSaleEventData& sale = hero->GetFlashSaleEventData();
    const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
    if (!sale.itemIds.empty() && now <= sale.endTime) return false;
    FlashSaleEventUtilities::Refresh(*hero, *configs, now, platform::engine::EngineRandom());
    // The new draw is saved at once instead of waiting for a later save; without a save function
    // this step is skipped.
    if (services.binder != nullptr)
        if (const ShopPurchaseServices purchase = ShopPurchaseServices::From(*services.binder); purchase.save) purchase.save();
    return true;
}

void FlashSaleEventPopup::Show() {
    Owner().SetActive(true);
    // Has to come before the end time is read, since a new draw can change it.
    ValidateData();
    userdata::MainCharacterData* hero = services.Hero();
    endTime = hero != nullptr ? hero->GetFlashSaleEventData().endTime : 0;
    time = 0.0f;
    UpdateData();
}

void FlashSaleEventPopup::UpdateData() {
    userdata::MainCharacterData* hero = services.Hero();
    const auto sale = FlashSaleTableOf(services);
    if (hero != nullptr && sale) {
        const std::vector<const config::FlashSaleItemInfo*> items = FlashSaleEventUtilities::GetFlashSaleItemInfos(*hero, *sale);
        // Stops at the shorter list: with four items and six rows the first four are filled and
        // the other two are not touched.
        for (std::size_t i = 0; i < std::min(items.size(), equipmentViews.size()); ++i) equipmentViews[i]->Show(*items[i]);
    }
    RefreshClock();
}

void FlashSaleEventPopup::Update(float deltaTime) {
    time -= deltaTime;
    if (time > 0.0f) return;
    // The wait starts afresh and carries nothing over, so a frame of 3 seconds gives one refresh
    // and not three.
    time = 1.0f;
    RefreshClock();
}

// One flag drives all the widgets, so the end notice and the offers are never shown together. With
// an end of 1000 and a time of 940 the span is 60 and the countdown shows if the event is enabled;
// at 1000 the span is 0 and the notice takes over.
void FlashSaleEventPopup::RefreshClock() {
    userdata::MainCharacterData* hero = services.Hero();
    const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
    const int64_t span = endTime - now;
    const bool running = span > 0 && hero != nullptr && FlashSaleEventUtilities::IsEnableEvent(*hero, now);
    parts::SetText(lb_endTime, SaleTimeRemainText(running ? span : 0));
    parts::SetShown(wg_end, !running);
    parts::SetShown(table, running);
    parts::SetShown(wg_duration, running);
}

void FlashSaleEventPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    updated = binder.TryGet<UpdateFlashSaleUISignal>();
}

// The listener holds a bare pointer to the view, so it must be removed before the view goes; the
// destructor calls OnRemove for that reason too.
void FlashSaleEventPopupMediator::OnRegister() {
    FlashSaleEventPopup* view = &GetView();
    if (updated) updatedHeard = updated->AddListener([view] { view->UpdateData(); });
}

void FlashSaleEventPopupMediator::OnRemove() {
    if (updated && updatedHeard) updated->RemoveListener(updatedHeard);
    // With the handle emptied, a second call, such as the destructor's, removes nothing.
    updatedHeard = {};
}

void ShowFlashSaleEventPopupCmd::Execute() {
    if (const auto vendor = binder.TryGet<ui::ShowShopVendorPopupSignal>()) vendor->Dispatch(ui::ShopVendorTabType::Merchant);
}

void FlashSaleOreRuneBundlePopup::Link(FlashSaleOreRuneBundlePopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"lb_price", &popup.lb_price}, {"lb_priceBase", &popup.lb_priceBase}, {"lb_sale", &popup.lb_sale},
                      {"btn_close", &popup.btn_close}, {"btn_purchase", &popup.btn_purchase}});
}

void FlashSaleOreRuneBundlePopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btn_purchase, [this] { Buy(); });
}

void FlashSaleOreRuneBundlePopup::Show(std::shared_ptr<const config::FlashSaleOreRuneBundleProductInfo> product,
                                       std::function<void()> closed) {
    Owner().SetActive(true);
    productInfo = std::move(product);
    onClose = std::move(closed);
    // The callback is already stored here, so the back key still calls it when there is no
    // product.
    if (productInfo == nullptr) return;
    ShowOfferPrices(*productInfo, lb_price, lb_priceBase, lb_sale);
}

void FlashSaleOreRuneBundlePopup::ExecuteBack() {
    Hide();
    // Taken before the call: the listener may open the popup again.
    if (std::function<void()> closed = std::exchange(onClose, nullptr)) closed();
}

// Listeners get a bare pointer, while the ownership stays with the popup's productInfo.
void FlashSaleOreRuneBundlePopup::Buy() {
    if (productInfo == nullptr) return;
    platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (const auto buy = binder != nullptr ? binder->TryGet<BuyFlashSaleOreRuneBundleSignal>() : nullptr)
        buy->Dispatch(productInfo.get());
}

void ShowFlashSaleOreRuneBundleCmd::Execute(std::function<void()> onClose) {
    // The flag is written before the product is looked up, so it is set even when the table has
    // none.
    if (helpers::PlayerPrefsX::HasStore())
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::HAS_VIEW_FLASH_SALE_ORE_RUNE_BUNDLE, true);
    GetInstance<FlashSaleOreRuneBundlePopup>().Show(
        ShopTableRow(binder, &config::ShopConfig::GetFlashSaleOreRuneBundleProductInfo,
                     "The ore-rune bundle has no product in the shop table"),
        std::move(onClose));
}

}  // namespace features
