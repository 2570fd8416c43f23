/*
 * Shows the unlock-all-heroes offer and turns a press on its purchase button into a signal. The
 * command takes the product from the shop table and hands it, with the caller's callback, to the
 * popup's Show, which keeps both for the later button presses. Buying leaves the popup open; it is
 * Close that hides it and gives control back to the caller.
 */
#include "features/shop/packages/UnlockAllCharactersPackagePopup.h"

#include <utility>

#include "config/shop/ShopProductRows.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopTableRow.h"
#include "features/shop/packages/PackagePurchases.h"
#include "features/shop/ui/ShopItemRows.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;

void UnlockAllCharactersPackagePopup::Link(UnlockAllCharactersPackagePopup& popup,
                                           const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"lb_price", &popup.lb_price},
                      {"lb_priceBase", &popup.lb_priceBase},
                      {"lb_sale", &popup.lb_sale},
                      {"btn_close", &popup.btn_close},
                      {"btn_purchase", &popup.btn_purchase}});
}

void UnlockAllCharactersPackagePopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_close, [this] { Close(); });
    parts::OnClick(btn_purchase, [this] { Buy(); });
}

void UnlockAllCharactersPackagePopup::Show(std::shared_ptr<const config::UnlockAllCharactersPackageProductInfo> product,
                                           std::function<void()> closed) {
    Owner().SetActive(true);
    // Both members are replaced before the null check, so a null product also drops the one from
    // an earlier Show, and Close still has its new callback.
    productInfo = std::move(product);
    onClose = std::move(closed);
    if (productInfo == nullptr) return;
    ShowOfferPrices(*productInfo, lb_price, lb_priceBase, lb_sale);
}

void UnlockAllCharactersPackagePopup::Buy() {
    if (productInfo == nullptr) return;
    // Without a binder or a registered signal the press does nothing. The signal carries a raw
    // pointer, and productInfo keeps that product alive during the dispatch.
    platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (const auto buy = binder != nullptr ? binder->TryGet<BuyAllCharactersSignal>() : nullptr)
        buy->Dispatch(productInfo.get());
}

void UnlockAllCharactersPackagePopup::Close() {
    // Hidden before the callback runs, so a listener that shows the popup again is not undone by
    // this call.
    Hide();
    // Taken before the call: the listener may open the popup again.
    if (std::function<void()> closed = std::exchange(onClose, nullptr)) closed();
}

void ShowUnlockAllCharactersPopupCmd::Execute(std::function<void()> onClose) {
    // The flag is written only when a preference store exists; the popup opens either way.
    if (helpers::PlayerPrefsX::HasStore())
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::UNLOCK_ALL_CHARACTERS_PACKAGE, true);
    GetInstance<UnlockAllCharactersPackagePopup>().Show(
        ShopTableRow(binder, &config::ShopConfig::GetUnlockAllCharactersPackageProductInfo,
                     "The unlock-all-heroes offer has no product in the shop table"),
        std::move(onClose));
}

}  // namespace features
