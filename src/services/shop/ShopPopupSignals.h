#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/signals/Signal.h"
#include "dungeon/ports/DeathScreenPorts.h"

namespace config {
struct BundlePackageProductInfo;
struct NewLevelUpPackageProductInfo;
struct NewSubscribePackageProductInfo;
}  // namespace config

// The shop's package popups the cards open. Until a popup is built nobody
// listens, and the cards tell the player it is coming.
namespace features {

class AbsShowPackageInfoParameter;
class ISubscribePackageLogic;

// Where a package popup was opened from, in the shop's analytics.
inline constexpr const char* kShownFromShopPackTab = "Shop.PackTab";

// The one-product package popup of a bundle: the product, the category it
// is shown under, where it was opened from, the notice queue's two actions,
// the shop tab that opened it and the list its browse buttons page through
// (empty: the list the product and the tab call for).
struct ShowBundlePackageInfoParameter {
    const config::BundlePackageProductInfo* product = nullptr;
    std::string category;
    std::string shownFrom;
    std::function<void()> onContinueQueue;
    std::function<void()> onBreakQueue;
    dungeon::ShopTabType shopTabType = dungeon::ShopTabType::None;
    std::vector<const config::BundlePackageProductInfo*> allPack;
};
// What the one-product package popup opens on: a bundle, or an offer of
// another kind already made (the first top-up's).
using OneProductOffer = std::variant<ShowBundlePackageInfoParameter, std::shared_ptr<AbsShowPackageInfoParameter>>;
struct ShowBundlePackageOneProductPopupSignal : core::Signal<OneProductOffer> {};

// The level-up package reward popup: of the old package, or of a bought new
// package.
struct ShowOldLevelUpPackageParameter {};
struct ShowNewLevelUpPackageParameter {
    const config::NewLevelUpPackageProductInfo* product = nullptr;
};
using IShowLevelUpPackagePopupParameter = std::variant<ShowOldLevelUpPackageParameter, ShowNewLevelUpPackageParameter>;
struct ShowLevelUpPackageRewardPopupSignal : core::Signal<IShowLevelUpPackagePopupParameter> {};
// The new level-up packages offered at the hero's level, to choose from.
struct ShowNewLevelUpPackageCategoryPopupSignal
    : core::Signal<std::vector<const config::NewLevelUpPackageProductInfo*>> {};

// The subscription popup of a generation, with what runs when it closes.
struct ShowSubscribePackageParameters {
    std::function<void()> onClosePopup = [] {};

    void ListenOnClosePopup(std::function<void()> action) { onClosePopup = std::move(action); }
};
struct ShowSubscribePackagePopupSignal
    : core::Signal<std::shared_ptr<ISubscribePackageLogic>, ShowSubscribePackageParameters> {};
// The subscription products to choose from.
struct ShowNewSubscribePackageCategoryPopupSignal
    : core::Signal<std::vector<const config::NewSubscribePackageProductInfo*>> {};

// Opens the flash sale; its scene-entry notice is not registered.
struct ShowFlashSaleEventPopupSignal : core::Signal<> {};

}  // namespace features
