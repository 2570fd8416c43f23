#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ports/MainScenePort.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class HeroProgress;
}
namespace platform::cloud {
class RemoteConfig;
}

namespace app {

// The hub's reads until the shop, the live events and analytics land: the
// unlocks are the game's feature-unlock rules (FeatureUtils; all locked
// before their context is installed); the shop's answers come from the hero's purchase records and
// the shop tables; no live event runs (the Christmas events are over) and
// the remote windows come from the remote configuration; the screen events
// go to the game's analytics facade, the shop's clicks are written to the
// log and kept.
class StandInMainScenePort final : public MainScenePort {
public:
    struct Sources {
        std::function<std::shared_ptr<config::ConfigManager>()> configs;
        std::function<userdata::MainCharacterData*()> currentHero;
        std::shared_ptr<platform::cloud::RemoteConfig> remote;
        std::shared_ptr<dungeon::HeroProgress> progress;
        // The game's analytics facade the screen events go to.
        std::shared_ptr<dungeon::Metric> metric;
    };

    explicit StandInMainScenePort(Sources sources);

    bool IsUnlockFeature(helpers::FeatureName feature) override;
    int32_t HighestLevelRequire(helpers::FeatureName feature) override;
    int32_t HeroLevel(const userdata::MainCharacterData& hero) override;
    std::string CrossPromotionUrl() override { return {}; }

    bool HasBoughtFirstTopUp(userdata::MainCharacterData& hero) override;
    std::optional<bool> IsBundleProductBought(userdata::MainCharacterData& hero, int32_t productId) override;
    bool IsUseOldLevelUpPackage(userdata::MainCharacterData& hero) override;
    std::vector<LevelUpPackageOffer> LevelUpPackagesAtLevel(int32_t level) override;
    std::optional<BoughtLevelUpPackage> LastestLevelUpPackageBought(userdata::MainCharacterData& hero) override;
    std::optional<int32_t> LevelUpPackageLevel(int32_t productId) override;
    bool HasBoughtNewSubscription(userdata::MainCharacterData& hero) override;
    bool HasBoughtAnyPackage(userdata::MainCharacterData& hero, PackageFamily family) override;
    double DoubleExpBuffTimeRemaining(userdata::MainCharacterData& hero) override;
    bool IsFlashSaleOreRuneBundleUnlocked() override { return false; }
    bool IsAllCharactersPackageUnlocked() override { return false; }
    bool IsShopBlackFridayUnlocked() override { return false; }
    std::optional<PiggyBankOffer> NextPiggyBankItem(userdata::MainCharacterData& hero,
                                                    userdata::PiggyBankType type) override;
    int32_t PiggyBankSavedValue(userdata::MainCharacterData& hero, userdata::PiggyBankType type) override;

    bool IsFlashSaleEventOn(userdata::MainCharacterData&) override { return false; }
    bool IsDoublePackageValueEventOn() override { return false; }
    bool IsAnniversaryLoginEventOn() override { return false; }
    bool IsAnniversaryQuestEventOn() override { return false; }
    bool IsDemonInvasionAvailable() override { return false; }
    bool IsXmasOnlineOver() override { return true; }
    bool IsXmasLoginOver() override { return true; }
    bool IsXmasWarOver() override { return true; }
    bool IsCampaignFeatureEnabled() override { return IsUnlockFeature(helpers::FeatureName::SevenDaysCampaign); }
    bool IsCampaignEventEnd() override { return false; }
    bool IsEventWarAvailable() override { return false; }
    bool IsEventLoginAvailable() override { return false; }
    bool IsEventWindowOpen(const std::string& remoteKey) override;

    int32_t GetRemoteInt(const std::string& key) override;
    std::string GetRemoteString(const std::string& key) override;

    bool IsTrackingOfEnterMainScene() override { return false; }
    void EndTrackEnterMainScene(double) override {}
    void SendEnterMainScene() override {}
    void SendGeneralScene(SceneLocation location, double now) override;
    void StartTrackGeneralScene(SceneLocation location, double now) override;
    void SendShopClickIconInMainScene(userdata::MainCharacterData& hero, const std::string& name,
                                      int32_t count) override;
    void SendShopAndIapClickHotDeal(userdata::MainCharacterData&) override { Send("ShopAndIap.ClickHotDeal"); }
    void SendShopAndIapClickFirstTimePurchase(userdata::MainCharacterData&) override {
        Send("ShopAndIap.ClickFirstTimePurchase");
    }

    // The analytics events, oldest first.
    const std::vector<std::string>& Sent() const { return sent; }

private:
    void Send(std::string event);

    Sources sources;
    std::vector<std::string> sent;
};

}  // namespace app
