/*
 * Runs the seasonal sale popup, which swaps between a container of items and one of packages. The
 * command checks that the sale is unlocked, shows the popup on a tab and reports the visit. The
 * tab views receive the tab and report a choice through the callback they got at awake, which
 * leads to OnChangeTab and the swap. The close button and the back key both end in Close, which
 * hides the popup and then calls the opener's callback. Purchases reach the popup through the
 * mediator, and each of its two signals redraws one container.
 */
#include "features/shop/ui/ShopBlackFridaySalePopup.h"

#include <iterator>
#include <memory>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ui/BlackFridaySaleContainers.h"
#include "features/shop/ui/ShopScreenParts.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/analytics/Metric.h"
#include "ui/ports/ShopPort.h"

namespace features {

namespace parts = platform::ui::parts;
using ui::ShopBlackFridaySaleTabType;

// A type other than Packages gets the items label, the same split that OnChangeTab makes.
std::string ShopBlackFridaySaleTabView::GetTabName(ShopBlackFridaySaleTabType type) {
    return av::LocalizationText::GetString(type == ShopBlackFridaySaleTabType::Packages
                                               ? "SHOP_BLACK_FRIDAY_SALE_TAB_PACKAGES"
                                               : "SHOP_BLACK_FRIDAY_SALE_TAB_ITEMS",
                                           true);
}

void ShopBlackFridaySalePopup::Link(ShopBlackFridaySalePopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"btn_close", &popup.btn_close},
                      {"blackFridayItemsContainer", &popup.blackFridayItemsContainer},
                      {"blackFridayPackagesContainer", &popup.blackFridayPackagesContainer}});
    dungeon::LinkList(popup.links, fields, "ShopBlackFridaySaleTabViews", popup.ShopBlackFridaySaleTabViews);
}

void ShopBlackFridaySalePopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_close, [this] { Close(); });
    // A view's place in the linked list decides its type, the first for items and the second for
    // packages, so the list must keep this order. Views after the second are not initialised.
    const ShopBlackFridaySaleTabType order[] = {ShopBlackFridaySaleTabType::Items, ShopBlackFridaySaleTabType::Packages};
    for (std::size_t i = 0; i < ShopBlackFridaySaleTabViews.size() && i < std::size(order); ++i)
        if (auto* tab = parts::ComponentOf<ShopBlackFridaySaleTabView>(ShopBlackFridaySaleTabViews[i]))
            tab->Init(order[i], [this](ShopBlackFridaySaleTabType chosen) { OnChangeTab(chosen); });
}

// Replaces a callback stored by an earlier call, while the overload without one leaves it in
// place.
void ShopBlackFridaySalePopup::Show(ShopBlackFridaySaleTabType tab, std::function<void()> closed) {
    onClose = std::move(closed);
    Show(tab);
}

void ShopBlackFridaySalePopup::Show(ShopBlackFridaySaleTabType tab) {
    Owner().SetActive(true);
    ShowTab(tab);
}

// Does not touch the containers itself: they follow through the callback set in OnPopupAwake, so
// that has to run first.
void ShopBlackFridaySalePopup::ShowTab(ShopBlackFridaySaleTabType tab) {
    for (const auto& handle : ShopBlackFridaySaleTabViews)
        if (auto* view = parts::ComponentOf<ShopBlackFridaySaleTabView>(handle)) view->OnChangeTab(tab);
}

void ShopBlackFridaySalePopup::OnChangeTab(ShopBlackFridaySaleTabType tab) {
    curTab = tab;
    BlackFridayItemsContainer* items = parts::ComponentOf<BlackFridayItemsContainer>(blackFridayItemsContainer);
    BlackFridayPackagesContainer* packages = parts::ComponentOf<BlackFridayPackagesContainer>(blackFridayPackagesContainer);
    // The old container is hidden before the new one is shown, so the two do not overlap. Either
    // may be missing without stopping the other.
    if (tab == ShopBlackFridaySaleTabType::Packages) {
        if (items) items->Hide();
        if (packages) packages->Show();
    } else {
        if (packages) packages->Hide();
        if (items) items->Show();
    }
}

void ShopBlackFridaySalePopup::UpdateShopItemsData() {
    if (auto* items = parts::ComponentOf<BlackFridayItemsContainer>(blackFridayItemsContainer)) items->UpdateData();
}

void ShopBlackFridaySalePopup::UpdateShopPacksData() {
    if (auto* packages = parts::ComponentOf<BlackFridayPackagesContainer>(blackFridayPackagesContainer))
        packages->UpdateData();
}

void ShopBlackFridaySalePopup::Close() {
    // Hidden before the callback runs; in the other order a popup reopened by the callback would
    // be hidden again at once.
    Hide();
    // Taken before the call: the listener may open the popup again.
    if (std::function<void()> closed = std::exchange(onClose, nullptr)) closed();
}

void ShopBlackFridaySalePopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    itemBought = binder.TryGet<OnBuyShopBlackFridayItemSuccessSignal>();
    packBought = binder.TryGet<OnBuyShopBlackFridayPackSuccessSignal>();
}

// Both listeners hold a bare pointer to the popup, so they must be gone before it is. A signal
// that is not bound is skipped, and the other still works.
void ShopBlackFridaySalePopupMediator::OnRegister() {
    ShopBlackFridaySalePopup* popup = &GetView();
    if (itemBought) itemBoughtHeard = itemBought->AddListener([popup] { popup->UpdateShopItemsData(); });
    if (packBought) packBoughtHeard = packBought->AddListener([popup] { popup->UpdateShopPacksData(); });
}

void ShopBlackFridaySalePopupMediator::OnRemove() {
    if (itemBought && itemBoughtHeard) itemBought->RemoveListener(itemBoughtHeard);
    if (packBought && packBoughtHeard) packBought->RemoveListener(packBoughtHeard);
    // Emptied handles make a repeated call, such as the destructor's, do nothing.
    itemBoughtHeard = {};
    packBoughtHeard = {};
}

void ShowShopBlackFridaySalePopupCmd::Execute(ShopBlackFridaySaleTabType tab, std::function<void()> onClose) {
    const auto shop = binder.TryGet<ui::ShopPort>();
    if (!shop || !shop->IsShopBlackFridayUnlocked()) {
        core::DLog::LogWarning("ShowShopBlackFridaySalePopupCmd: the seasonal sale is closed; nothing opens");
        // The popup has not taken the callback on this path, so it is called here or the opener
        // would wait for it in vain.
        if (onClose) onClose();
        return;
    }
    // The callback moves into the popup, so onClose must not be used below this line.
    GetInstance<ShopBlackFridaySalePopup>().Show(tab, std::move(onClose));
    const auto metric = binder.TryGet<services::Metric>();
    // The popup is already open by now, so a missing metric only drops the report.
    if (!metric) return;
    // Read once, so the sent event and the started tracking carry the same time.
    const double now = ShopEngineTime(binder);
    metric->SendGeneralScene(dungeon::SceneLocation::black_friday_sale, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::black_friday_sale, now);
}

}  // namespace features
