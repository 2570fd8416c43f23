/*
 * Opens three shop offers as notices of the main scene, all on one pattern. IsNotify looks at the
 * record of an earlier showing and then asks the shop, Process dispatches the popup's signal, and
 * OnShow writes the record that makes the next IsNotify fail. The first two offers keep that
 * record in the hero's data and save the account; the sale keeps the time of its showing under a
 * preferences key.
 */
#include "ui/notices/ShopOfferNotices.h"

#include <memory>

#include "helpers/PlayerPrefsX.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/ports/ShopPort.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace ui {
namespace {

// Null covers both a missing binder and an unbound shop; the checks treat either as an offer that
// is not open.
ShopPort* ShopOf(const NoticeSources& sources) {
    const auto shop = sources.signals != nullptr ? sources.signals->TryGet<ShopPort>() : nullptr;
    return shop.get();
}

// Looked up anew on each call, so a check or a mark concerns the hero selected at that moment.
userdata::MainCharacterData* HeroOf(const NoticeSources& sources) {
    return sources.currentHero ? sources.currentHero() : nullptr;
}

// Opens the offer's popup, which goes on with the sequence when it closes;
// where nothing opens it the sequence goes on at once.
template <class S, class... Args>
void OpenOffer(const NoticeSources& sources, const std::function<void()>& onContinue, Args... args) {
    // The continuation goes last in the payload, after any arguments of the popup's own: the sale
    // dispatches its tab and then onContinue.
    const auto signal = sources.signals != nullptr ? sources.signals->TryGet<S>() : nullptr;
    if (signal == nullptr) {
        // Without this call the sequence would wait forever for a popup that never opened.
        onContinue();
        return;
    }
    signal->Dispatch(args..., onContinue);
}

void SaveNow(const NoticeSources& sources) {
    if (sources.saveNow) sources.saveNow();
}

}  // namespace

bool UnlockAllCharactersPackageNotify::IsNotify(const std::string&) {
    userdata::MainCharacterData* hero = HeroOf(sources);
    // Returning here leaves the shop unasked when there is no hero or the popup was already shown.
    if (hero == nullptr || hero->GetAllCharactersBoughtData().hasShowPopup) return false;
    ShopPort* shop = ShopOf(sources);
    return shop != nullptr && shop->IsAllCharactersPackageUnlocked();
}

void UnlockAllCharactersPackageNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    OpenOffer<ShowUnlockAllCharactersPopupSignal>(sources, onContinue);
}

void UnlockAllCharactersPackageNotify::OnShow() {
    // With no hero selected nothing is marked, but the save still runs.
    if (userdata::MainCharacterData* hero = HeroOf(sources)) hero->GetAllCharactersBoughtData().hasShowPopup = true;
    SaveNow(sources);
}

bool FlashSaleOreRuneBundleNotify::IsNotify(const std::string&) {
    userdata::MainCharacterData* hero = HeroOf(sources);
    // The flag belongs to the hero's bundle data, and the notice applies again only once it reads
    // false there.
    if (hero == nullptr || hero->GetFlashSaleOreRuneBoughtData().hasShowPopup) return false;
    ShopPort* shop = ShopOf(sources);
    return shop != nullptr && shop->IsFlashSaleOreRuneBundleUnlocked();
}

void FlashSaleOreRuneBundleNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    OpenOffer<ShowFlashSaleOreRuneBundleSignal>(sources, onContinue);
}

void FlashSaleOreRuneBundleNotify::OnShow() {
    if (userdata::MainCharacterData* hero = HeroOf(sources)) hero->GetFlashSaleOreRuneBoughtData().hasShowPopup = true;
    SaveNow(sources);
}

bool ShopBlackFridayNotify::IsNotify(const std::string&) {
    // No hero is consulted here, so the sale can apply even while none is selected.
    if (!IsNewDaySinceShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_SHOP_BLACK_FRIDAY)) return false;
    ShopPort* shop = ShopOf(sources);
    return shop != nullptr && shop->IsShopBlackFridayUnlocked();
}

void ShopBlackFridayNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    // The popup opens on the Items tab; the argument is fixed and does not depend on what the shop
    // answered.
    OpenOffer<ShowShopBlackFridaySalePopupSignal>(sources, onContinue, ShopBlackFridaySaleTabType::Items);
}

// Must use the same key that IsNotify reads, or the sale would come up again on the same day.
void ShopBlackFridayNotify::OnShow() { RememberShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_SHOP_BLACK_FRIDAY); }

}  // namespace ui
