#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ports/ShellPorts.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class CampaignLogic;
class FeatureUnlocks;
class HeroProgress;
class Metric;
class RandomRewards;
}  // namespace dungeon
namespace platform::cloud {
class RemoteConfig;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

class CharacterLevelUpCacheData;

using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;
using CurrentHeroSource = std::function<userdata::MainCharacterData*()>;

// The inventory's additions on the hero's saved records; the rolls are the
// battle's rolled rewards (the preferred looks are not weighed yet).
class StandInEquipmentInventory final : public EquipmentInventoryPort {
public:
    explicit StandInEquipmentInventory(std::shared_ptr<dungeon::RandomRewards> rolls) : rolls(std::move(rolls)) {}

    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t randomEquipmentId,
                                                                 const std::vector<int32_t>& visualIdPrefer) override;
    userdata::EquipmentCollectData& AddNewEquipment(userdata::MainCharacterData& hero,
                                                    const userdata::EquipmentConfigId& configId) override;
    userdata::PetCollectData& AddNewPet(userdata::MainCharacterData& hero,
                                        const userdata::PetConfigId& petConfigId) override;
    bool AddRune(userdata::MainCharacterData& hero, userdata::RuneType type, userdata::RuneRarity rarity,
                 int32_t number, userdata::RewardReason reason) override;
    bool AddMaterial(userdata::MainCharacterData& hero, userdata::CraftingMaterialType type, config::Rarity rarity,
                     int32_t amount, userdata::RewardReason reason) override;
    void AddQuantityOfBoostItem(userdata::MainCharacterData& hero, userdata::BoostItemType type,
                                int32_t quantity) override;

private:
    std::shared_ptr<dungeon::RandomRewards> rolls;
};

// Rune rolls are the battle's rolled rewards; materials come from the
// crafting table.
class StandInCrafting final : public CraftingPort {
public:
    StandInCrafting(std::shared_ptr<dungeon::RandomRewards> rolls, ConfigSource configs)
        : rolls(std::move(rolls)), configs(std::move(configs)) {}

    std::optional<userdata::Rune> GenerateRandomRune(int32_t randomRuneId) override;
    std::optional<std::pair<userdata::CraftingMaterialType, config::Rarity>> GetMaterialInfo(int32_t configId) override;

private:
    std::shared_ptr<dungeon::RandomRewards> rolls;
    ConfigSource configs;
};

// A pet takes its tier and rarity from the random-pet row's percentages and
// the preferred look; it has no stats until the companions feature lands.
class StandInCompanions final : public CompanionsPort {
public:
    explicit StandInCompanions(ConfigSource configs) : configs(std::move(configs)) {}
    std::optional<userdata::PetConfigId> GeneratePet(int32_t randomPetId, int32_t visualIdPrefer) override;

private:
    ConfigSource configs;
};

// Skill points join the hero's earned points; with no skill-unlock table
// yet, no skill is slotted or announced; the level range goes to the
// level-up cache.
class StandInHeroRoster final : public HeroRosterPort {
public:
    StandInHeroRoster(CurrentHeroSource hero, std::shared_ptr<CharacterLevelUpCacheData> levelUps)
        : hero(std::move(hero)), levelUps(std::move(levelUps)) {}

    void AddCharacterSkillPoint(int32_t value, userdata::RewardReason reason) override;
    void AutoGenerateActiveSkillEquipped(userdata::MainCharacterData&) override {}
    std::vector<std::string> GetNewSkillUnlocked(userdata::MainCharacterData&, int32_t, int32_t) override { return {}; }
    void AddNewSkillNotice(std::vector<std::string> skills) override;
    void RecordLevelUp(int32_t levelBefore, int32_t levelAfter) override;

private:
    CurrentHeroSource hero;
    std::shared_ptr<CharacterLevelUpCacheData> levelUps;
};

// Arena keys and the "today" record on the hero's arena record.
class StandInArena final : public ArenaPort {
public:
    void AddArenaKey(userdata::MainCharacterData& hero, int32_t value) override;
    void NewDay(userdata::MainCharacterData& hero) override;
};

// Raid entries on the hero's daily entry counter; the unlock check is the
// feature unlocks'; the new day refills the daily entries (with no raid
// table yet, no difficulty has an entry record to validate).
class StandInRaid final : public RaidPort {
public:
    StandInRaid(CurrentHeroSource hero, std::shared_ptr<dungeon::FeatureUnlocks> unlocks)
        : hero(std::move(hero)), unlocks(std::move(unlocks)) {}

    void AddCharacterRaidEntry(int32_t value) override;
    void CheckUnlockRaid() override;
    void NewDay(userdata::MainCharacterData& hero) override;

private:
    CurrentHeroSource hero;
    std::shared_ptr<dungeon::FeatureUnlocks> unlocks;
};

// The chest effect is not in the game yet: it is logged and ends at once.
// The vendor's count is the hero's record; the first-time offers come from
// their table; the two marks are kept here. The hub's reads come from the
// hero's purchase records and the shop tables; no flash-sale, all-heroes or
// Black Friday bundle is on offer.
class StandInShop final : public ShopPort {
public:
    explicit StandInShop(ConfigSource configs) : configs(std::move(configs)) {}

    void ShowShopTreasureChestFx(std::vector<std::shared_ptr<userdata::ItemInfo>> items, bool disableWhenFinish,
                                 std::function<void()> finish) override;
    void SetReceivedUltimateItem(userdata::MainCharacterData& hero) override;
    void ResetVendorRefresh(userdata::MainCharacterData& hero) override;
    std::vector<int32_t> FirstTimePurchaseOfferLevels(int32_t level) override;
    void MarkFirstTopUpHasNewItem() override { firstTopUpHasNewItem = true; }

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

    bool receivedUltimateItem = false;
    bool firstTopUpHasNewItem = false;

private:
    ConfigSource configs;
};

// No live event runs yet: tokens have no invasion event to join and souls
// no open soul-event window; the crystal-spending total is the hero's
// record; the anniversary quests are off and the Christmas events over; the
// campaign's check-ins and levels and the notification switch are logged.
// The campaign is enabled with its feature unlock (FeatureUtils) and never
// ends; the remote windows come from the remote configuration.
class StandInLiveEvents final : public LiveEventsPort {
public:
    explicit StandInLiveEvents(std::shared_ptr<platform::cloud::RemoteConfig> remote) : remote(std::move(remote)) {}

    void AddEventDemonToken(int32_t value, userdata::RewardReason reason) override;
    void EarnSouls(userdata::MainCharacterData&, int32_t) override {}
    void AddCrystalSpent(userdata::MainCharacterData& hero, int32_t amount) override;
    bool StoreTodayAnniversaryQuests(userdata::MainCharacterData&) override { return false; }
    void ValidateXmasOnlineTime(userdata::MainCharacterData&) override {}
    void CampaignCheckIn() override;
    void CampaignLevel(int32_t level) override;
    void SetDisableNotification(bool isDisabled) override;

    bool IsFlashSaleEventOn(userdata::MainCharacterData&) override { return false; }
    bool IsDoublePackageValueEventOn() override { return false; }
    bool IsAnniversaryLoginEventOn() override { return false; }
    bool IsAnniversaryQuestEventOn() override { return false; }
    bool IsDemonInvasionAvailable() override { return false; }
    bool IsXmasOnlineOver() override { return true; }
    bool IsXmasLoginOver() override { return true; }
    bool IsXmasWarOver() override { return true; }
    bool IsCampaignFeatureEnabled() override;
    bool IsCampaignEventEnd() override { return false; }
    bool IsEventWarAvailable() override { return false; }
    bool IsEventLoginAvailable() override { return false; }
    bool IsEventWindowOpen(const std::string& remoteKey) override;

private:
    std::shared_ptr<platform::cloud::RemoteConfig> remote;
};

// The remote configuration bound in the application, with the built-in
// defaults of the shell's and the hub's keys for a key it leaves empty; no
// marketing event is configured, no name timing runs and the rating
// prompt's events go nowhere. The hub's screen events go to the game's
// analytics facade; the shop's clicks are written to the log and kept; no
// main-scene arrival is timed.
class StandInAnalytics final : public AnalyticsPort {
public:
    StandInAnalytics(std::shared_ptr<platform::cloud::RemoteConfig> remote, std::shared_ptr<dungeon::Metric> metric)
        : remote(std::move(remote)), metric(std::move(metric)) {}

    bool GetBool(const std::string& key) override;
    // A value that is not a whole number is logged and gives the default.
    int32_t GetInt(const std::string& key) override;
    std::string GetString(const std::string& key) override;
    int32_t GetMarketingLevelUpLevel() override { return 0; }
    void SendMarketingLevelUp(userdata::MainCharacterData&) override {}
    bool IsTrackingSetCharacterName() override { return false; }
    void EndTrackSetCharacterName(double) override {}
    void SendGeneralSetCharacterName(userdata::MainCharacterData&, const std::string&) override {}
    void StartTrackSetCharacterName(double) override {}
    void SendSocialAskForRateShow(const userdata::MainCharacterData&, int32_t) override {}
    void SendSocialAskForRateRate5Star(const userdata::MainCharacterData&, int32_t) override {}
    void SendSocialAskForRateRateComplete(const userdata::MainCharacterData&, int32_t) override {}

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

    // The shop's click events, oldest first.
    const std::vector<std::string>& Sent() const { return sent; }

private:
    void Send(std::string event);

    std::shared_ptr<platform::cloud::RemoteConfig> remote;
    std::shared_ptr<dungeon::Metric> metric;
    std::vector<std::string> sent;
};

// The feature unlocks as the game layer reads them: the game's
// feature-unlock rules (FeatureUtils; all locked before their context is
// installed), the feature table's highest-level requirement and the hero's
// level by its progress (0 without it); no cross-promotion page.
class StandInAccountFeatures final : public FeatureUnlocksPort {
public:
    StandInAccountFeatures(ConfigSource configs, std::shared_ptr<dungeon::HeroProgress> progress)
        : configs(std::move(configs)), progress(std::move(progress)) {}

    bool IsUnlockFeature(helpers::FeatureName feature) override;
    int32_t HighestLevelRequire(helpers::FeatureName feature) override;
    int32_t HeroLevel(const userdata::MainCharacterData& hero) override;
    std::string CrossPromotionUrl() override { return {}; }

private:
    ConfigSource configs;
    std::shared_ptr<dungeon::HeroProgress> progress;
};

}  // namespace app
