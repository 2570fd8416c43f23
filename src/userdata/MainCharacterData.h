#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/RewardReason.h"
#include "core/ListenerList.h"
#include "helpers/Reason.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/BaseKeyData.h"
#include "userdata/HighestValueData.h"
#include "userdata/SkillEquippedData.h"
#include "userdata/records/ArenaAndRaidRecords.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/CompressedSections.h"
#include "userdata/records/CraftingData.h"
#include "userdata/records/CurrencyLogData.h"
#include "userdata/records/DungeonRunRecords.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/OnlineServiceRecords.h"
#include "userdata/records/QuestRecords.h"
#include "userdata/records/SeasonalEventRecords.h"
#include "userdata/records/ShellRecords.h"
#include "userdata/records/ShopRecords.h"
#include "userdata/records/TutorialData.h"
#include "userdata/records/WorldMapRecords.h"

namespace userdata {



// The ids of the live events running now, answered by the events feature
// through the service locator. Without one, new event records take the id
// of records made without an event ("_old") and no war event is current.
class LiveEventIds {
public:
    virtual ~LiveEventIds() = default;
    virtual std::string CurrentDemonInvasionEventId() const = 0;
    virtual std::string CurrentWarEventId() const = 0;
};

// One hero of the account and everything that belongs to that hero. The
// scalar members are plain fields; the feature records are reached through
// their getters, which create the records that may be absent.
class MainCharacterData {
public:
    // Called with the balance before the change, the balance stored after it
    // and the cause's text.
    using CurrencyListener = std::function<void(int32_t before, int32_t after, std::string_view source)>;

    explicit MainCharacterData(int32_t id = 0);
    MainCharacterData(MainCharacterData&&) noexcept;
    MainCharacterData& operator=(MainCharacterData&&) noexcept;
    ~MainCharacterData();

    // Currencies. A balance never goes below 0 nor past the 32-bit range;
    // listeners hear the balance actually stored. A listener that throws is
    // logged and ends that notification; the change stays.
    int32_t GetSoul() const { return soul < 0 ? 0 : soul; }
    int32_t GetCrystal() const { return crystal < 0 ? 0 : crystal; }
    int32_t GetExp() const { return exp < 0 ? 0 : exp; }
    void SetExp(int32_t value) { exp = value < 0 ? 0 : value; }
    void SetSoul(int64_t value, std::string_view source);
    void SetCrystal(int64_t value, std::string_view source);
    // The balance changes by the amount's magnitude; the ledger gets the
    // amount as passed.
    void AddSoul(int32_t value, std::string_view source, RewardReason rewardReason);
    void ConsumeSoul(int32_t value, std::string_view source, helpers::Reason reason);
    void AddCrystal(int32_t value, std::string_view source, RewardReason rewardReason);
    void ConsumeCrystal(int32_t value, std::string_view source, helpers::Reason reason);
    core::ListenerHandle ListenToSoulChangedEvent(CurrencyListener listener);
    core::ListenerHandle ListenToCrystalChangedEvent(CurrencyListener listener);
    SoulLogData& GetSoulLogData() { return soulLogData; }
    CrystalLogData& GetCrystalLogData() { return crystalLogData; }

    // Analytics counters keyed by store SKU: a SKU that starts with the
    // store's prefix loses the prefix and every "." of the rest. Each
    // increase answers the count before it; a first increase stores 2.
    int32_t IncreaseViewItemCount(std::string_view sku, std::string_view skuPrefix);
    int32_t IncreaseItemPurchasedCount(std::string_view sku, std::string_view skuPrefix);
    int32_t GetViewItemCount(std::string_view sku, std::string_view skuPrefix) const;
    int32_t IncreaseClickObjectInMainScene(std::string_view typeItem);
    // Answers the count, then adds one.
    int32_t IncreasePurchasedCount() { return itemPurchasedCount++; }
    // Only a positive amount counts.
    void AddTimePlayed(int32_t seconds);
    int32_t GetTotalTimePlayed() const { return totalTimePlayed2; }
    void AddRealMoneySpent(double amount) { realMoneySpent += amount; }
    double GetRealMoneySpent() const { return realMoneySpent; }

    // Experience and purchases.
    void UpdateNewExpFormala(int32_t newExp);
    bool IsUseNewExpFormula() const { return isUseNewExpFormula; }
    void AddSkillPoinPurchase(int32_t points) { skillPointPurchased += points; }
    int32_t GetSkillPointPurchased() const { return skillPointPurchased; }
    void BoughtFreeSubscribePackage() { ++freeSubscribePackageBoughtCount; }
    int32_t GetFreeSubscribePackageBoughtCount() const { return freeSubscribePackageBoughtCount; }
    void BoughtNewLevelUpPackage(int32_t productId);
    bool HasBoughtLevelUpPackageWithProductId(int32_t productId) const;
    // The last bought package, or null when none was bought.
    NewLevelUpPackageBoughtData* GetLastestLevelUpPackageBought();
    // The current subscription period of each generation: a fresh record is
    // appended when the list is empty or its last period is bought and over.
    SubscribePackageBoughtData& GetOldSubscriptionPackageBoughtData();
    NewSubscribePackageBoughtData& GetNewSubscriptionPackageBoughtData();

    // Regenerating counters.
    BaseKeyData& GetStaminaData() { return stamina; }
    BaseKeyData& GetVideoPointData() { return videoPoint; }
    BaseKeyData& GetVideoTicketData() { return videoTicket; }
    void AddStamina(int32_t keys) { stamina.AddKey(static_cast<float>(keys)); }
    void AddVideoTicket(int32_t keys) { videoTicket.AddKey(static_cast<float>(keys)); }
    void SetStaminaKeyConfig(int32_t maxKey, int32_t intervalInSeconds) { stamina.SetupConfig(maxKey, intervalInSeconds); }
    void SetVideoPointConfig(int32_t max, int32_t intervalInSeconds) { videoPoint.SetupConfig(max, intervalInSeconds); }

    // Records filled when the hero is created; null before.
    InventoryData* GetInventoryData() { return inventoryData.get(); }
    const InventoryData* GetInventoryData() const { return inventoryData.get(); }
    CharacterEquippedEquipmentData* GetCharacterEquippedEquipmentData() { return _characterEquippedEquipmentData.get(); }
    const CharacterEquippedEquipmentData* GetCharacterEquippedEquipmentData() const {
        return _characterEquippedEquipmentData.get();
    }
    CharacterSkillData* GetCharacterSkillData() { return characterSkillData.get(); }
    WorldMapData* GetWorldMapData() { return worldMapData.get(); }

    // Records created on first access when absent.
    FacebookRewardData& GetFacebookRewardData();
    ShopVendorData& GetShopVendorData();
    userdata::BundlePackageBoughtData& GetBundlePackageBoughtData();
    LevelUpPackageBoughtData& GetOldLevelUpPackageBoughtData();
    TutorialData& GetTutorialData();
    ItemLockData& GetItemLockData();
    AchievementData& GetAchievementData();
    DailyQuestData& GetDailyQuestData();
    BloodyTowerProgressData& GetBloodyTowerProgressData();
    CampaignData& GetSevenDayCampaignData();
    XmasEventData& GetXmasEventData();

    // Events. A missing invasion record is created for the current invasion
    // event id.
    DemonInvasionData& GetDemonInvasionData();
    bool IsJoinedDemonInvasion(std::string_view eventId) const;
    void RemoveDemonInvasionData() { demonInvasionData.reset(); }
    DailyChalllengeData& GetDailyChalllengeData() { return GetDemonInvasionData().dailyChallengeData; }
    // The record of eventWarLastestId when set, else of the current war
    // event; the old single record when there is none (null when that is
    // gone too).
    EventWarData* GetEventWarData();
    // Adds the record under its own event id unless that key exists.
    void AddNewEventWarData(EventWarData data);
    bool IsJoinedEventWar(std::string_view eventId) const { return eventWarDatas.Contains(eventId); }
    EventWarData* GetOldEventWarData() { return eventWarData.get(); }
    void RemoveOldEventWarData() { eventWarData.reset(); }
    // The sheet under the numerically highest key (keys that are no number
    // are skipped), or null when no sheet has a key of 0 or more.
    DailyLoginData* GetDailyLoginData();
    // Adds the sheet under its event id in decimal unless that key exists.
    void AddNewDailyLoginData(DailyLoginData data);
    EventLoginData& GetEventLoginData() { return eventLoginData; }

    // Seasonal event parts.
    XmasLoginData& GetXmasLoginData() { return GetXmasEventData().loginData; }
    void SetXmasLoginData(XmasLoginData data) { GetXmasEventData().loginData = data; }
    XmasOnlineData& GetXmasOnlineData() { return GetXmasEventData().onlineData; }
    void SetXmasOnlineData(XmasOnlineData data) { GetXmasEventData().onlineData = std::move(data); }
    XmasWarData& GetXmasWarData() { return GetXmasEventData().warData; }
    void SetXmasWarData(XmasWarData data) { GetXmasEventData().warData = std::move(data); }
    void SetXmasEventData(std::unique_ptr<XmasEventData> data) { xmasEventData = std::move(data); }

    // The soul bank for SOUL, the crystal bank for any other value.
    PiggyBankData& GetPiggyBankData(PiggyBankType piggyBankType);
    // Tells the seed stores the hero's creation time first.
    RandomSeedData& GetRandomSeedData();
    // Keeps the first id: stores only while none (or an empty one) is stored.
    void SetDeviceId(std::string_view deviceId);
    std::string GetDeviceId() const { return deviceId.value_or(""); }

    // Presets: the arena preset answers PVP only once it is initialised.
    SkillAndEquipmentPresetData& GetPreset(Preset preset);
    SkillAndEquipmentPresetData& GetPvpPreset();
    // Stores a deep copy of `data` (written to JSON and read back); any other
    // value than PVE and PVP does nothing.
    void SetPreset(Preset preset, const SkillAndEquipmentPresetData& data);

    // Plain records.
    HighestValueData& GetHighestValueData() { return highestValueData; }
    HellModeData& GetHellModeData() { return hellModeData; }
    userdata::CountryInfo& GetCountryInfo() { return CountryInfo; }
    FirstTopUpBoughtData& GetFirstTopUpBoughtData() { return firstTopUpBoughtData; }
    FeatureUnlockedData& GetFeatureUnlockedData() { return featureUnlocked; }
    DungeonWatchVodData& GetDungeonWatchVodData() { return dungeonWatchVodData; }
    MasteryData& GetMasteryData() { return masteryData; }
    DuelArenaData& GetDuelArenaData() { return duelArenaData; }
    PetEquippedData& GetPetEquippedData() { return petEquippedData; }
    const PetEquippedData& GetPetEquippedData() const { return petEquippedData; }
    FirstAnniversaryQuestData& GetFirstAnniversaryQuestData() { return firstAnniversaryQuestData; }
    FirstAnniversaryLoginData& GetFirstAnniversaryLoginData() { return firstAnniversaryLoginData; }
    RaidData& GetRaidData() { return raidData; }
    CraftingData& GetCraftingData() { return craftingData; }
    DoubleExpBoughtData& GetDoubleExpBoughtData() { return doubleExpBoughtData; }
    const DoubleExpBoughtData& GetDoubleExpBoughtData() const { return doubleExpBoughtData; }
    FlashSaleEventData& GetFlashSaleEventData() { return flashSaleEventData; }
    CharacterCompressedData& GetCompressedData() { return compressedData; }
    FreeEquipmentData& GetFreeEquipmentData() { return freeEquipmentData; }
    AllCharactersBoughtData& GetAllCharactersBoughtData() { return allCharactersBoughtData; }
    FlashSaleOreRuneBoughtData& GetFlashSaleOreRuneBoughtData() { return flashSaleOreRuneBoughtData; }
    ShopBlackFridayData& GetShopBlackFridayData() { return shopBlackFridayData; }
    DoravRequestEventData& GetDoravRequestEventData() { return doravRequestEventData; }
    MoreThanCrystalEventData& GetMoreThanCrystalEventData() { return moreThanCrystalEventData; }
    MoreThanSoulEventData& GetMoreThanSoulEventData() { return moreThanSoulEventData; }
    std::vector<NewLevelUpPackageBoughtData>& GetLevelUpPackageBoughtDatas() { return levelUpPackageBoughtDatas; }
    platform::json::OrderedMap<DailyLoginData>& GetDailyLoginDatas() { return dailyLoginDatas; }
    platform::json::OrderedMap<EventWarData>& GetEventWarDatas() { return eventWarDatas; }

    // Setters used at hero creation and by the features.
    void SetInventoryData(std::unique_ptr<InventoryData> data) { inventoryData = std::move(data); }
    void SetEquipEquipmentData(std::unique_ptr<CharacterEquippedEquipmentData> data) { _characterEquippedEquipmentData = std::move(data); }
    void SetWorldMapData(std::unique_ptr<WorldMapData> data) { worldMapData = std::move(data); }
    void SetEquipmentLockData(std::unique_ptr<ItemLockData> data) { equipmentLockData = std::move(data); }
    void SetSkillData(std::unique_ptr<CharacterSkillData> data) { characterSkillData = std::move(data); }
    void SetTutorialData(std::unique_ptr<TutorialData> data) { tutorialData = std::move(data); }
    void SetShopVendorData(std::unique_ptr<ShopVendorData> data) { shopVendorData = std::move(data); }
    void SetAchievementData(std::unique_ptr<AchievementData> data) { achievementData = std::move(data); }
    void SetDailyQuestData(std::unique_ptr<DailyQuestData> data) { dailyQuestData = std::move(data); }
    void SetSevenDayCampaignData(std::unique_ptr<CampaignData> data) { sevenDayCampaignData = std::move(data); }
    void SetTowerProgressData(std::unique_ptr<BloodyTowerProgressData> data) { bloodyTowerProgressData = std::move(data); }
    void SetPetEquippedData(PetEquippedData data) { petEquippedData = data; }
    void SetFirstAnniversaryLoginData(FirstAnniversaryLoginData data) { firstAnniversaryLoginData = data; }
    void SetRandomSeedData(std::unique_ptr<RandomSeedData> data) { randomSeedData = std::move(data); }
    void SetDisplayName(std::string name) { displayName = std::move(name); }
    const std::string& GetDisplayName() const { return displayName; }
    int32_t GetTimeCreateCharacter() const { return timeCreateCharacter; }
    void SetTimeCreateCharacter(int32_t seconds) { timeCreateCharacter = seconds; }
    void SetId(int32_t value) { id = value; }

    // Identity, progress and the currencies as stored (possibly below 0).
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t id = 0;
    int32_t exp = 0;
    int32_t soul = 0;
    int32_t crystal = 0;

    bool isUseNewExpFormula = false;
    double realMoneySpent = 0;
    std::string displayName = "Guest";
    int32_t timeCreateCharacter = 0;
    int32_t totalTimePlayed2 = 0;
    int32_t skillPointPurchased = 0;
    int32_t freeSubscribePackageBoughtCount = 0;
    std::string eventWarLastestId;
    // Analytics counts per normalised SKU, battle mode and main-scene object.
    platform::json::OrderedMap<int32_t> purchasedCountData;
    platform::json::OrderedMap<int32_t> itemViewCountData;
    platform::json::OrderedMap<int32_t> tryBattleCount;
    platform::json::OrderedMap<int32_t> clickToObjectInScene;
    // Analytics flags: the next crystal spending, and the next match start,
    // is the first after a purchase.
    bool actionAfterBuyCrystal = true;
    bool fightingAfterBuyWithMoney = true;
    int32_t itemPurchasedCount = 0;
    // Filled only in the arena snapshot copy of a hero.
    int32_t level = 0;
    int64_t power = 0;
    // The account's hosted-authentication user id; none until copied in.
    std::optional<std::string> cirrusUID;

    static const platform::json::FieldTable<MainCharacterData>& JsonFields();
    struct JsonFieldGroups;

private:
    // Stores the clamped balance and notifies the chain.
    void ChangeCurrency(int32_t& balance, int32_t before, int64_t requested, std::string_view source,
                        core::ListenerList<void(int32_t, int32_t, std::string_view)>& listeners);

    std::unique_ptr<InventoryData> inventoryData;
    std::unique_ptr<FacebookRewardData> facebookRewardData;
    BaseKeyData stamina;
    BaseKeyData videoPoint;
    std::unique_ptr<CharacterEquippedEquipmentData> _characterEquippedEquipmentData;
    std::unique_ptr<ItemLockData> equipmentLockData;
    std::unique_ptr<CharacterSkillData> characterSkillData;
    std::unique_ptr<ShopVendorData> shopVendorData;
    platform::json::OrderedMap<DailyLoginData> dailyLoginDatas;
    std::unique_ptr<AchievementData> achievementData;
    HighestValueData highestValueData;
    std::unique_ptr<LevelUpPackageBoughtData> levelUpPackageBoughtData;
    std::unique_ptr<BloodyTowerProgressData> bloodyTowerProgressData;
    std::unique_ptr<userdata::BundlePackageBoughtData> BundlePackageBoughtData;
    std::vector<SubscribePackageBoughtData> subscribePackageBoughtDatas;
    HellModeData hellModeData;
    std::unique_ptr<TutorialData> tutorialData;
    std::unique_ptr<DailyQuestData> dailyQuestData;
    std::unique_ptr<WorldMapData> worldMapData;
    userdata::CountryInfo CountryInfo;
    FirstTopUpBoughtData firstTopUpBoughtData;
    std::vector<NewLevelUpPackageBoughtData> levelUpPackageBoughtDatas;
    std::vector<NewSubscribePackageBoughtData> newSubscribePackageBoughtDatas;
    FeatureUnlockedData featureUnlocked;
    DungeonWatchVodData dungeonWatchVodData;
    MasteryData masteryData;
    PiggyBankData piggyBankData;
    DuelArenaData duelArenaData;
    std::optional<std::string> deviceId;
    PetEquippedData petEquippedData;
    CrystalLogData crystalLogData;
    FirstAnniversaryQuestData firstAnniversaryQuestData;
    FirstAnniversaryLoginData firstAnniversaryLoginData;
    RaidData raidData;
    CraftingData craftingData;
    std::unique_ptr<RandomSeedData> randomSeedData;
    std::unique_ptr<XmasEventData> xmasEventData;
    SoulLogData soulLogData;
    PiggyBankData crystalPiggyBankData;
    DoubleExpBoughtData doubleExpBoughtData;
    FlashSaleEventData flashSaleEventData;
    std::unique_ptr<SkillAndEquipmentPresetData> pvePresetData;
    std::unique_ptr<SkillAndEquipmentPresetData> pvpPresetData;
    std::unique_ptr<CampaignData> sevenDayCampaignData;
    BaseKeyData videoTicket;
    CharacterCompressedData compressedData;
    std::unique_ptr<EventWarData> eventWarData;
    EventLoginData eventLoginData;
    platform::json::OrderedMap<EventWarData> eventWarDatas;
    std::unique_ptr<DemonInvasionData> demonInvasionData;
    FreeEquipmentData freeEquipmentData;
    AllCharactersBoughtData allCharactersBoughtData;
    FlashSaleOreRuneBoughtData flashSaleOreRuneBoughtData;
    ShopBlackFridayData shopBlackFridayData;
    DoravRequestEventData doravRequestEventData;
    MoreThanCrystalEventData moreThanCrystalEventData;
    MoreThanSoulEventData moreThanSoulEventData;

    // Not saved.
    core::ListenerList<void(int32_t, int32_t, std::string_view)> onSoulChanged;
    core::ListenerList<void(int32_t, int32_t, std::string_view)> onCrystalChanged;
};

}  // namespace userdata
