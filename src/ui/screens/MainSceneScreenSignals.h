#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "config/enums/ShopEnums.h"
#include "core/signals/Signal.h"
#include "ui/notices/ShowPopupNotifyParameter.h"
#include "ui/views/ItemLocationId.h"
#include "userdata/records/ShopRecords.h"

namespace config {
struct FirstTimePurchaseProductInfo;
}

// The screens the main scene's hub and its sub-popup open whose features
// have no signal of their own yet. Until a feature binds its command to one,
// the hub tells the player the screen is coming.
namespace ui {

// The card shop's kinds.
using ShopTreastureType = config::ShopTreastureType;
enum class ShopVendorTabType : int32_t { Vendor = 0, Merchant = 1 };
enum class ShopBlackFridaySaleTabType : int32_t { Items = 0, Packages = 1 };
enum class CraftingTabType : int32_t {
    CraftWeapon = 0,
    CraftArmor = 1,
    CraftReforgeRune = 2,
    Salvage = 3,
    CraftAncient = 4,
    CraftEquipment = 5,
    CraftAccessory = 6
};

// The seven-day campaign's popup parameter: what runs when the popup closes
// (nothing by default).
struct ShowCampaignParameters {
    std::function<void()> onClosePopup = [] {};
    void ListenOnClosePopup(std::function<void()> callback) { onClosePopup = std::move(callback); }
};

struct ShowShopTreasurePopupSignal : core::Signal<ShopTreastureType> {};
struct ShowShopVendorPopupSignal : core::Signal<ShopVendorTabType> {};
struct ShowPiggyBankPopupSignal : core::Signal<userdata::PiggyBankType> {};
struct ShowCraftingPopupSignal : core::Signal<CraftingTabType> {};
struct ShowAllRunePackageSignal : core::Signal<> {};
struct ShowAllPetSignal : core::Signal<> {};
struct ShowAllAncientPackageSignal : core::Signal<> {};
struct ShowAllAccessoryPackageSignal : core::Signal<> {};
struct ShowXmasOnlinePopupSignal : core::Signal<> {};
struct ShowDoubleExpPackagePopupSignal : core::Signal<> {};
// The unlock-all-heroes package and the ore-and-rune bundle, each with what
// runs when it closes.
struct ShowUnlockAllCharactersPopupSignal : core::Signal<std::function<void()>> {};
struct ShowFlashSaleOreRuneBundleSignal : core::Signal<std::function<void()>> {};
struct ShowShopBlackFridaySalePopupSignal : core::Signal<ShopBlackFridaySaleTabType, std::function<void()>> {};
struct ShowCampaignPopupSignal : core::Signal<ShowCampaignParameters> {};
struct ShowDemonDailyLoginSignal : core::Signal<> {};
struct ShowDailyRewardPopupSignal : core::Signal<> {};
struct ShowEventPopupSignal : core::Signal<> {};
// The cross-promotion page at an address.
struct ShowCrossPromotionSignal : core::Signal<std::string> {};

// The purchases the hub checks its buttons again after, dispatched once the
// purchase was granted.
struct OnBuyFirstTopUpPackageSuccessSignal : core::Signal<std::shared_ptr<const config::FirstTimePurchaseProductInfo>> {};
struct OnBuyPiggyBankSuccessSignal : core::Signal<> {};
struct BuyUnlockAllCharactersPackageSuccessSignal : core::Signal<> {};
struct BuyFlashSaleOreRuneBundleSuccessSignal : core::Signal<> {};

// The sub-popup's entries.
// The daily-login calendar, with what its close does to the notices.
struct ShowDailyLoginPopupSignal : core::Signal<ShowPopupNotifyParameter> {};
struct ShowAchievementPopupSignal : core::Signal<> {};
struct ShowFirstAnniversaryQuestPopupSignal : core::Signal<> {};
struct ShowFirstAnniversaryLoginPopupSignal : core::Signal<> {};
struct ShowXmasLoginPopupSignal : core::Signal<> {};
struct ShowXmasWarPopupSignal : core::Signal<> {};
// The war event's popup, with what its close does to the notices.
struct ShowEventWarPopupSignal : core::Signal<ShowPopupNotifyParameter> {};
struct ShowEventLoginPopupSignal : core::Signal<> {};

}  // namespace ui
