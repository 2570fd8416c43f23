#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/shop/AbsCardViewParameter.h"

namespace config {
struct BundlePackageProductInfo;
struct FirstTimePurchaseProductInfo;
struct IProductInfo;
class ShopConfig;
class ShopNewLevelUpPackageConfig;
}  // namespace config
namespace platform::cloud {
class RemoteConfig;
}
namespace userdata {
struct ItemInfo;
struct NewLevelUpPackageBoughtData;
class UserData;
}  // namespace userdata

namespace features {

class ISubscribePackageLogic;

// What the shop's time-limited offer windows read besides the hero's own
// records. The features' unlocks are the installed ones (locked while none
// is).
struct ShopOfferSources {
    // The free-creation list and the heroes; null: no account.
    const userdata::UserData* account = nullptr;
    // Battles played since the game started.
    int32_t battleCount = 0;
    // The seasonal sale's window; null: the sale is closed.
    const platform::cloud::RemoteConfig* remoteConfig = nullptr;
    // Asked when a window opens; may be unset.
    std::function<void()> saveNow;
};

// The price a package card shows after its discount, and the struck-through
// price before it; both carry the labels' markup.
struct ShopPriceTexts {
    std::string priceSaleOff;
    std::string priceBase;
};

// A price as the purchase analytics report it.
struct ShopAnalyticsPrice {
    double price = 0;
    std::string currencyCode;
};

// The shop's rules over a hero's purchases that several screens share.
struct ShopUtils {
    // The price texts of a product, by its final SKU, its price and its sale.
    static ShopPriceTexts GetPriceLocalize(const config::IProductInfo& product);
    // The store's price in its own currency when the run's store knows the
    // SKU in a currency other than US dollars; the table's dollar price
    // otherwise (the store's dollar prices are never shown). The base price
    // is the sale price undone; a sale of 100 or more shows no base price
    // above the sale price, the base then is the price itself.
    static ShopPriceTexts GetPriceLocalize(std::string_view sku, double priceConfig, double sale);
    // The store's price and currency code of the SKU; the table's price in
    // "USD" when the store does not know it.
    static ShopAnalyticsPrice GetPriceLocalize(std::string_view sku, double priceConfig);

    // The reward lines of a package: equal items (same type and value) merged
    // by adding their quantities, then one line per item for the currencies,
    // tickets and random cards; the other kinds write nothing but keep their
    // line break.
    static std::string GetRewardLocalize(config::ConfigManager& configs, const std::vector<userdata::ItemInfo>& items);
    static std::string GetRewardLocalize(config::ConfigManager& configs, const userdata::ItemInfo& item);
    // The index of the first item of the same type and value; -1 for none.
    static int32_t IsContains(const std::vector<userdata::ItemInfo>& items, const userdata::ItemInfo& item);

    // Whole years (365 days), then months (30 days), then the days left,
    // each as the number, a space and its word, run together; the empty
    // text for less than a day.
    static std::string ConvertDayToString(int32_t day);
    // The row of the highest order, the earliest of equal ones; a default
    // row for an empty list.
    static config::FirstTimePurchaseProductInfo GetPriorityProduct(
        const std::vector<const config::FirstTimePurchaseProductInfo*>& products);
    // The bundle has both a start and an end time.
    static bool IsLimitedByTime(const config::BundlePackageProductInfo& row);

    // How often the bundle was bought in the current period, against its
    // limit: "PACKAGE_PURCHASE_FULL" once the limit is reached, else
    // "PACKAGE_PURCHASE_COUNT". While the remote flag "reset_iap_enabled" is
    // on, the weekly reset line follows after the separator.
    static std::string GetTextAvailable(userdata::MainCharacterData& hero, const config::BundlePackageProductInfo& row,
                                        const platform::cloud::RemoteConfig* remoteConfig, std::string_view separator);
    // Reached once the current period's count is at least the row's
    // buyCount (a limit of 0 is always reached).
    static bool IsReachLimit(userdata::MainCharacterData& hero, const config::BundlePackageProductInfo& row);

    // The hero bought the old level-up package and some reward level of the
    // shop table is not claimed yet.
    static bool IsUseOldLevelUpPackage(userdata::MainCharacterData& hero, const config::ShopConfig& shop);
    // Every reward level of the bought package is claimed; a package without
    // rewards counts as claimed.
    static bool HasClaimedAllRewards(const userdata::NewLevelUpPackageBoughtData& bought,
                                     const config::ShopNewLevelUpPackageConfig& packages);
    // The old subscription's logic while the hero's old subscription runs,
    // else the new one's.
    static std::shared_ptr<ISubscribePackageLogic> GetSubscribePackageLogic(userdata::MainCharacterData& hero,
                                                                            const ShopCardServices& services);
    // After the ore-rune bundle is bought: its offer closes now, marked
    // shown, and comes back no sooner than five days on.
    static void BoughtOreRuneBundle(userdata::MainCharacterData& hero);

    // The unlock-all-heroes offer, for an account that has at most one of
    // Ruzoz, Dorav and Mount and may create at most one of them for free.
    // While it qualifies, a 48-hour window opens at the first ask after
    // each 7-day period from the start of the last one.
    static bool IsAllCharactersPackageUnlocked(userdata::MainCharacterData& hero, const ShopOfferSources& sources);
    // The ore-rune bundle: after more than four battles of this run and an
    // ultimate item received, a 24-hour window opens once its next time has
    // come (six days after the last window opened, or five after a
    // purchase), its popup not shown yet.
    static bool IsFlashSaleOreRuneBundleUnlocked(userdata::MainCharacterData& hero, const ShopOfferSources& sources);
    // The seasonal sale: from its start to its end, both included.
    static bool IsShopBlackFridayUnlocked(const ShopOfferSources& sources);
    // Whether any first top-up product was bought.
    static bool HasBoughtOneFirstTopUpProduct(userdata::MainCharacterData& hero);
};

}  // namespace features
