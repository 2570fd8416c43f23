#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "userdata/records/ItemInfo.h"
#include "userdata/records/ShopRecords.h"

namespace userdata {
class MainCharacterData;
}

namespace ui {

// A new level-up package offered at a hero level: its product, the lowest
// level it is offered at and the level of its last reward.
struct LevelUpPackageOffer {
    int32_t productId = 0;
    int32_t level = 0;
    int32_t lastRewardLevel = 0;
};

// The hero's last bought new level-up package.
struct BoughtLevelUpPackage {
    int32_t productId = 0;
    // Some reward level of the package is not claimed yet.
    bool hasUnclaimedReward = false;
};

// The piggy-bank row the next purchase of a bank buys.
struct PiggyBankOffer {
    int32_t lv = 0;
    std::string icon;
};

// The package families whose buttons retire once one of their products is
// bought.
enum class PackageFamily { Pet, Rune, Ancient, Accessory };

// What the game layer asks of the shop: the rewards, the level-up and the
// new day, the login's repairs, and what the main scene's hub reads of the hero's purchases and
// the shop's offers.
class ShopPort {
public:
    virtual ~ShopPort() = default;
    // The chest-opening effect over the items; it closes itself after them
    // when disableWhenFinish is set, and calls finish when it ends.
    virtual void ShowShopTreasureChestFx(std::vector<std::shared_ptr<userdata::ItemInfo>> items,
                                         bool disableWhenFinish, std::function<void()> finish) = 0;
    // The flash sale's mark that an ultimate piece was received.
    virtual void SetReceivedUltimateItem(userdata::MainCharacterData& hero) = 0;
    // The vendor's daily refresh count back to 0.
    virtual void ResetVendorRefresh(userdata::MainCharacterData& hero) = 0;
    // The levels of the first-time purchase offers of a hero level, in
    // order; empty when none.
    virtual std::vector<int32_t> FirstTimePurchaseOfferLevels(int32_t level) = 0;
    // The first top-up offer shows that it has something new.
    virtual void MarkFirstTopUpHasNewItem() = 0;
    // Video-ticket capacity and interval from the current subscription.
    virtual void ValidateVideoTicket(userdata::MainCharacterData& hero) = 0;

    virtual bool HasBoughtFirstTopUp(userdata::MainCharacterData& hero) = 0;
    // Whether the hero bought the bundle product; none when the shop table
    // has no bundle product of that id.
    virtual std::optional<bool> IsBundleProductBought(userdata::MainCharacterData& hero, int32_t productId) = 0;
    virtual bool IsUseOldLevelUpPackage(userdata::MainCharacterData& hero) = 0;
    // In table order.
    virtual std::vector<LevelUpPackageOffer> LevelUpPackagesAtLevel(int32_t level) = 0;
    virtual std::optional<BoughtLevelUpPackage> LastestLevelUpPackageBought(userdata::MainCharacterData& hero) = 0;
    // The level of a new level-up package product; none when it is not in the table.
    virtual std::optional<int32_t> LevelUpPackageLevel(int32_t productId) = 0;
    virtual bool HasBoughtNewSubscription(userdata::MainCharacterData& hero) = 0;
    virtual bool HasBoughtAnyPackage(userdata::MainCharacterData& hero, PackageFamily family) = 0;
    // Seconds left of the double-experience buff; 0 when never bought or over.
    virtual double DoubleExpBuffTimeRemaining(userdata::MainCharacterData& hero) = 0;
    virtual bool IsFlashSaleOreRuneBundleUnlocked() = 0;
    virtual bool IsAllCharactersPackageUnlocked() = 0;
    virtual bool IsShopBlackFridayUnlocked() = 0;
    // The bank row at the hero's purchase count of that bank; none when the
    // table has no further bank.
    virtual std::optional<PiggyBankOffer> NextPiggyBankItem(userdata::MainCharacterData& hero,
                                                            userdata::PiggyBankType type) = 0;
    virtual int32_t PiggyBankSavedValue(userdata::MainCharacterData& hero, userdata::PiggyBankType type) = 0;
};

}  // namespace ui
