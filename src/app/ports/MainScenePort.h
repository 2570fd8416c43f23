#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/Metric.h"
#include "helpers/FeatureName.h"
#include "userdata/records/ShopRecords.h"

namespace userdata {
class MainCharacterData;
}

namespace app {

using dungeon::SceneLocation;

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

// What the main scene's hub reads of the account's features, the shop, the
// live events, the remote configuration and analytics.
class MainScenePort {
public:
    virtual ~MainScenePort() = default;

    // Feature unlocks by the feature table, the remote overrides and the
    // account's progress.
    virtual bool IsUnlockFeature(helpers::FeatureName feature) = 0;
    // The highest-hero-level requirement of the feature's row.
    virtual int32_t HighestLevelRequire(helpers::FeatureName feature) = 0;
    virtual int32_t HeroLevel(const userdata::MainCharacterData& hero) = 0;
    // The address of the cross-promotion page in the game's constants.
    virtual std::string CrossPromotionUrl() = 0;

    // The shop.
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

    // The live events.
    virtual bool IsFlashSaleEventOn(userdata::MainCharacterData& hero) = 0;
    virtual bool IsDoublePackageValueEventOn() = 0;
    virtual bool IsAnniversaryLoginEventOn() = 0;
    virtual bool IsAnniversaryQuestEventOn() = 0;
    virtual bool IsDemonInvasionAvailable() = 0;
    virtual bool IsXmasOnlineOver() = 0;
    virtual bool IsXmasLoginOver() = 0;
    virtual bool IsXmasWarOver() = 0;
    virtual bool IsCampaignFeatureEnabled() = 0;
    virtual bool IsCampaignEventEnd() = 0;
    virtual bool IsEventWarAvailable() = 0;
    virtual bool IsEventLoginAvailable() = 0;
    // The remote window "start|end" under the key holds now.
    virtual bool IsEventWindowOpen(const std::string& remoteKey) = 0;

    // The remote configuration, else the key's built-in default.
    virtual int32_t GetRemoteInt(const std::string& key) = 0;
    virtual std::string GetRemoteString(const std::string& key) = 0;

    // Analytics; times are the engine's seconds since start.
    virtual bool IsTrackingOfEnterMainScene() = 0;
    virtual void EndTrackEnterMainScene(double now) = 0;
    virtual void SendEnterMainScene() = 0;
    virtual void SendGeneralScene(SceneLocation location, double now) = 0;
    virtual void StartTrackGeneralScene(SceneLocation location, double now) = 0;
    virtual void SendShopClickIconInMainScene(userdata::MainCharacterData& hero, const std::string& name,
                                              int32_t count) = 0;
    virtual void SendShopAndIapClickHotDeal(userdata::MainCharacterData& hero) = 0;
    virtual void SendShopAndIapClickFirstTimePurchase(userdata::MainCharacterData& hero) = 0;
};

}  // namespace app
