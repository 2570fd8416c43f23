#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "features/shop/AbsCardViewParameter.h"

namespace config {
class ShopConfig;
class ShopNewLevelUpPackageConfig;
}  // namespace config
namespace platform::cloud {
class RemoteConfig;
}
namespace userdata {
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

// The shop's rules over a hero's purchases that several screens share.
struct ShopUtils {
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
