/*
 * Holds the working rules of one hero's saved state: currencies, analytics counters, purchases,
 * event records and presets. Currency changes go through one clamping step that stores the balance
 * and then tells the listeners, after which the add and consume calls write their log. Many
 * sub-records are created the first time they are asked for, so a save without them still works.
 * Event and login sheets are looked up by text ids.
 */
#include "userdata/MainCharacterData.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>

#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"

namespace userdata {

namespace {

// Widened before negating, because the smallest 32-bit value has no positive counterpart in 32
// bits.
int64_t Magnitude(int32_t value) { return value < 0 ? -int64_t{value} : int64_t{value}; }

// The SKU as the analytics counters key it.
std::string NormaliseSku(std::string_view sku, std::string_view skuPrefix) {
    // With the prefix "shop.", the SKU "shop.gem.small" becomes "gemsmall". A SKU without the
    // prefix keeps its dots and is counted under its full text.
    if (skuPrefix.empty() || !sku.starts_with(skuPrefix)) return std::string(sku);
    std::string rest(sku.substr(skuPrefix.size()));
    std::erase(rest, '.');
    return rest;
}

// Enters the key at 1 when absent, then stores the count plus one and
// answers the count.
int32_t IncreaseCount(platform::json::OrderedMap<int32_t>& counts, const std::string& key) {
    // The first call for a key answers 1 and leaves 2 stored; the second answers 2 and leaves 3.
    // The stored number is thus one ahead of the last answer.
    int32_t* count = counts.Find(key);
    if (count == nullptr) count = &counts.Set(key, 1);
    const int32_t before = *count;
    // At the largest int the count stays put instead of overflowing.
    if (before < std::numeric_limits<int32_t>::max()) ++*count;
    return before;
}

template <typename T>
T& CreatedOnAccess(std::unique_ptr<T>& record) {
    // The record is owned by the hero, and the reference holds until that pointer is replaced.
    if (!record) record = std::make_unique<T>();
    return *record;
}

// The query is a member function pointer, so one helper serves each kind of event. Without a
// registered service the fallback is the answer.
std::string CurrentEventId(std::string (LiveEventIds::*query)() const, std::string fallback) {
    const auto events = core::Service::Get<LiveEventIds>();
    return events ? ((*events).*query)() : fallback;
}

}  // namespace

// Gives a new hero these records up front. Others, such as the vendor and Facebook rewards, stay
// empty until their getter is called.
MainCharacterData::MainCharacterData(int32_t heroId)
    : id(heroId),
      equipmentLockData(std::make_unique<ItemLockData>()),
      achievementData(std::make_unique<AchievementData>()),
      levelUpPackageBoughtData(std::make_unique<LevelUpPackageBoughtData>()),
      bloodyTowerProgressData(std::make_unique<BloodyTowerProgressData>()),
      tutorialData(std::make_unique<TutorialData>()),
      dailyQuestData(std::make_unique<DailyQuestData>()),
      randomSeedData(std::make_unique<RandomSeedData>()),
      xmasEventData(std::make_unique<XmasEventData>()),
      pvePresetData(std::make_unique<SkillAndEquipmentPresetData>()),
      pvpPresetData(std::make_unique<SkillAndEquipmentPresetData>()),
      sevenDayCampaignData(std::make_unique<CampaignData>()),
      eventWarData(std::make_unique<EventWarData>()),
      demonInvasionData(std::make_unique<DemonInvasionData>()) {}

MainCharacterData::MainCharacterData(MainCharacterData&&) noexcept = default;
MainCharacterData& MainCharacterData::operator=(MainCharacterData&&) noexcept = default;
MainCharacterData::~MainCharacterData() = default;

void MainCharacterData::ChangeCurrency(int32_t& balance, int32_t before, int64_t requested, std::string_view source,
                                       core::ListenerList<void(int32_t, int32_t, std::string_view)>& listeners) {
    // The request arrives in 64 bits and is clamped here: 100 minus 250 is stored as 0, and a sum
    // above the int limit is stored as that limit. The balance is written before the listeners
    // run, so one that reads it sees the new value, while `before` is a copy that still holds the
    // old one.
    balance = static_cast<int32_t>(std::clamp<int64_t>(requested, 0, std::numeric_limits<int32_t>::max()));
    if (listeners.Empty()) return;
    try {
        // An exception from a listener is logged and goes no further, so the change stands and the
        // caller still reaches its own logging.
        listeners.Raise(before, balance, source);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void MainCharacterData::SetSoul(int64_t value, std::string_view source) { ChangeCurrency(soul, soul, value, source, onSoulChanged); }

void MainCharacterData::SetCrystal(int64_t value, std::string_view source) {
    ChangeCurrency(crystal, GetCrystal(), value, source, onCrystalChanged);
}

void MainCharacterData::AddSoul(int32_t value, std::string_view source, RewardReason rewardReason) {
    // The sum is made in 64 bits so that it cannot wrap before the clamp. The sign of the value is
    // ignored.
    SetSoul(int64_t{soul} + Magnitude(value), source);
    soulLogData.AddSoul(value, rewardReason);
}

void MainCharacterData::ConsumeSoul(int32_t value, std::string_view source, helpers::Reason reason) {
    SetSoul(int64_t{soul} - Magnitude(value), source);
    // The log is given the amount asked for, not the amount taken: consuming 50 with 30 held
    // leaves 0 and logs 50.
    soulLogData.ConsumeSoul(value, reason);
}

void MainCharacterData::AddCrystal(int32_t value, std::string_view source, RewardReason rewardReason) {
    SetCrystal(int64_t{crystal} + Magnitude(value), source);
    crystalLogData.AddCrystal(value, rewardReason);
}

void MainCharacterData::ConsumeCrystal(int32_t value, std::string_view source, helpers::Reason reason) {
    SetCrystal(int64_t{crystal} - Magnitude(value), source);
    crystalLogData.ConsumeCrystal(value, reason);
}

core::ListenerHandle MainCharacterData::ListenToSoulChangedEvent(CurrencyListener listener) {
    return onSoulChanged.Add(std::move(listener));
}

core::ListenerHandle MainCharacterData::ListenToCrystalChangedEvent(CurrencyListener listener) {
    return onCrystalChanged.Add(std::move(listener));
}

int32_t MainCharacterData::IncreaseViewItemCount(std::string_view sku, std::string_view skuPrefix) {
    return IncreaseCount(itemViewCountData, NormaliseSku(sku, skuPrefix));
}

int32_t MainCharacterData::IncreaseItemPurchasedCount(std::string_view sku, std::string_view skuPrefix) {
    return IncreaseCount(purchasedCountData, NormaliseSku(sku, skuPrefix));
}

int32_t MainCharacterData::GetViewItemCount(std::string_view sku, std::string_view skuPrefix) const {
    // A plain lookup that enters nothing, so a SKU never viewed reads as 0. The name must be
    // normalised exactly as when counting, or the key would not match.
    const int32_t* count = itemViewCountData.Find(NormaliseSku(sku, skuPrefix));
    return count ? *count : 0;
}

int32_t MainCharacterData::IncreaseClickObjectInMainScene(std::string_view typeItem) {
    return IncreaseCount(clickToObjectInScene, std::string(typeItem));
}

void MainCharacterData::AddTimePlayed(int32_t seconds) {
    // Zero and negative spans are ignored, and the total stops at the int limit.
    if (seconds > 0) totalTimePlayed2 = static_cast<int32_t>(std::min<int64_t>(int64_t{totalTimePlayed2} + seconds, INT32_MAX));
}

void MainCharacterData::UpdateNewExpFormala(int32_t newExp) {
    // The flag is set first, so SetExp already runs with the new formula switched on.
    isUseNewExpFormula = true;
    SetExp(newExp);
}

void MainCharacterData::BoughtNewLevelUpPackage(int32_t productId) { levelUpPackageBoughtDatas.emplace_back(productId); }

bool MainCharacterData::HasBoughtLevelUpPackageWithProductId(int32_t productId) const {
    return std::any_of(levelUpPackageBoughtDatas.begin(), levelUpPackageBoughtDatas.end(),
                       [&](const NewLevelUpPackageBoughtData& data) { return data.productId == productId; });
}

NewLevelUpPackageBoughtData* MainCharacterData::GetLastestLevelUpPackageBought() {
    // The pointer leads into the vector, so recording another purchase may invalidate it. Null
    // means nothing was bought.
    return levelUpPackageBoughtDatas.empty() ? nullptr : &levelUpPackageBoughtDatas.back();
}

SubscribePackageBoughtData& MainCharacterData::GetOldSubscriptionPackageBoughtData() {
    const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
    auto& periods = subscribePackageBoughtDatas;
    // A new period opens only when there is none or the last one was bought and has run out. A
    // period not yet bought is handed out again, so repeated calls do not pile up empty entries.
    // The reference may become invalid when a later call appends.
    if (periods.empty() || (periods.back().HasBought() && periods.back().IsExpired(now))) periods.emplace_back();
    return periods.back();
}

NewSubscribePackageBoughtData& MainCharacterData::GetNewSubscriptionPackageBoughtData() {
    const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
    auto& periods = newSubscribePackageBoughtDatas;
    // The same rule as for the old subscriptions, kept on a separate list.
    if (periods.empty() || (periods.back().HasBought() && periods.back().IsExpired(now))) periods.emplace_back();
    return periods.back();
}

FacebookRewardData& MainCharacterData::GetFacebookRewardData() { return CreatedOnAccess(facebookRewardData); }
ShopVendorData& MainCharacterData::GetShopVendorData() { return CreatedOnAccess(shopVendorData); }
BundlePackageBoughtData& MainCharacterData::GetBundlePackageBoughtData() { return CreatedOnAccess(BundlePackageBoughtData); }
LevelUpPackageBoughtData& MainCharacterData::GetOldLevelUpPackageBoughtData() { return CreatedOnAccess(levelUpPackageBoughtData); }
TutorialData& MainCharacterData::GetTutorialData() { return CreatedOnAccess(tutorialData); }
ItemLockData& MainCharacterData::GetItemLockData() { return CreatedOnAccess(equipmentLockData); }
AchievementData& MainCharacterData::GetAchievementData() { return CreatedOnAccess(achievementData); }
DailyQuestData& MainCharacterData::GetDailyQuestData() { return CreatedOnAccess(dailyQuestData); }
BloodyTowerProgressData& MainCharacterData::GetBloodyTowerProgressData() { return CreatedOnAccess(bloodyTowerProgressData); }
CampaignData& MainCharacterData::GetSevenDayCampaignData() { return CreatedOnAccess(sevenDayCampaignData); }
XmasEventData& MainCharacterData::GetXmasEventData() { return CreatedOnAccess(xmasEventData); }

DemonInvasionData& MainCharacterData::GetDemonInvasionData() {
    if (!demonInvasionData) {
        // The new record carries the id of the running event, or the id of a default-made record
        // when no event service is registered.
        demonInvasionData = std::make_unique<DemonInvasionData>(
            CurrentEventId(&LiveEventIds::CurrentDemonInvasionEventId, DemonInvasionData{}.eventId));
    }
    return *demonInvasionData;
}

bool MainCharacterData::IsJoinedDemonInvasion(std::string_view eventId) const {
    // A missing record counts as not joined, and asking does not create one.
    return demonInvasionData && demonInvasionData->eventId == eventId;
}

EventWarData* MainCharacterData::GetEventWarData() {
    // The hero's own latest id wins over the service's current one. When no sheet is stored under
    // the chosen id, the single older record is answered, which may be null.
    const std::string eventId = !eventWarLastestId.empty() ? eventWarLastestId : CurrentEventId(&LiveEventIds::CurrentWarEventId, "");
    if (EventWarData* current = eventWarDatas.Find(eventId)) return current;
    return eventWarData.get();
}

void MainCharacterData::AddNewEventWarData(EventWarData data) {
    // The id is copied out first, because the data is moved into the map in the next step.
    const std::string key = data.eventId;
    eventWarDatas.TryAdd(key, std::move(data));
}

DailyLoginData* MainCharacterData::GetDailyLoginData() {
    int32_t highest = 0;
    for (const auto& [key, sheet] : dailyLoginDatas) {
        int32_t number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        // Keys are compared as numbers, so "10" beats "9", which text order would get wrong. A key
        // that is not wholly a number is passed over; with no positive key the lookup is for "0".
        if (error == std::errc() && end == key.data() + key.size() && number > highest) highest = number;
    }
    return dailyLoginDatas.Find(std::to_string(highest));
}

void MainCharacterData::AddNewDailyLoginData(DailyLoginData data) {
    const std::string key = std::to_string(data.eventId);
    dailyLoginDatas.TryAdd(key, std::move(data));
}

PiggyBankData& MainCharacterData::GetPiggyBankData(PiggyBankType piggyBankType) {
    // Any type other than SOUL gets the crystal bank.
    return piggyBankType == PiggyBankType::SOUL ? piggyBankData : crystalPiggyBankData;
}

RandomSeedData& MainCharacterData::GetRandomSeedData() {
    RandomSeedData& seeds = CreatedOnAccess(randomSeedData);
    // Set again at each access, so the seeds follow the hero's creation time even when the record
    // was just created or loaded.
    seeds.SetTimeCreateCharacter(timeCreateCharacter);
    return seeds;
}

void MainCharacterData::SetDeviceId(std::string_view value) {
    // The first non-empty id sticks; later calls change nothing.
    if (!deviceId || deviceId->empty()) deviceId = std::string(value);
}

SkillAndEquipmentPresetData& MainCharacterData::GetPreset(Preset preset) {
    SkillAndEquipmentPresetData& arena = GetPvpPreset();
    // Until the arena preset has been set up, a PVP request gets the PVE preset, so changes made
    // through the reference land there.
    if (preset == Preset::PVP && arena.HasInited()) return arena;
    return CreatedOnAccess(pvePresetData);
}

SkillAndEquipmentPresetData& MainCharacterData::GetPvpPreset() { return CreatedOnAccess(pvpPresetData); }

void MainCharacterData::SetPreset(Preset preset, const SkillAndEquipmentPresetData& data) {
    // Any other preset value is ignored.
    if (preset != Preset::PVE && preset != Preset::PVP) return;
    // The copy is finished before the old preset is destroyed, so `data` may be the very preset
    // being replaced. References taken from GetPreset to the replaced one are invalid afterwards.
    auto copy = std::make_unique<SkillAndEquipmentPresetData>(platform::json::DeepClone(data));
    (preset == Preset::PVE ? pvePresetData : pvpPresetData) = std::move(copy);
}

}  // namespace userdata
