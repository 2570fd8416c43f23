#pragma once

#include <memory>

#include "features/shop/AbsCardViewParameter.h"

namespace config {
class ShopConfig;
class ShopNewLevelUpPackageConfig;
}  // namespace config
namespace userdata {
struct NewLevelUpPackageBoughtData;
}

namespace features {

class ISubscribePackageLogic;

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
};

}  // namespace features
