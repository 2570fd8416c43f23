/*
 * Holds the rules behind a hero's shop records: purchase counts, sale lists, subscription days, a
 * timed buff, free claims and piggy banks. The methods work on the record's own fields and mostly
 * take the current time from the caller; the claim methods and two constructors read the game
 * clock themselves. Remaining days and seconds are worked out from a stored start and length at
 * each call, so no countdown has to be kept up to date. Two records also carry data over from an
 * older layout, one through an explicit call and one on first read. The JsonFields tables list
 * what each record exchanges as JSON.
 */
#include "userdata/records/ShopRecords.h"

#include <algorithm>
#include <string>
#include <utility>

#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"

namespace userdata {

// On a record that still lacks period counts, ValidatePurchaseCount has to run before this. The
// purchase creates the product's period entry, after which that method skips the product and its
// earlier lifetime count is not carried over.
void BundlePackageBoughtData::BoughtProduct(int32_t productId) {
    const std::string key = std::to_string(productId);
    ++bought.GetOrAdd(key);
    ++currentBought.GetOrAdd(key);
}

// Uses Find and not GetOrAdd, so that asking about a product does not add an entry for it.
int32_t BundlePackageBoughtData::GetPurchasedCount(int32_t productId) const {
    const int32_t* count = currentBought.Find(std::to_string(productId));
    return count != nullptr ? *count : 0;
}

// Looks at the lifetime map, so a period reset does not change the answer. The presence of the key
// decides, not the count stored under it.
bool BundlePackageBoughtData::HasBoughtProduct(int32_t productId) const {
    return bought.Contains(std::to_string(productId));
}

// Keeps the keys on purpose: ValidatePurchaseCount fills in missing keys only, so with the entries
// removed it would bring the lifetime counts back into the new period.
void BundlePackageBoughtData::ResetPurchasedCount(int64_t now) {
    for (auto entry : currentBought) entry.second = 0;
    lastTimeReset = static_cast<int32_t>(now);
}

// With product 205 at 3 in `bought` and absent from `currentBought`, the period count becomes 3. A
// second run changes nothing, because the key is then present, even if its count is 0.
void BundlePackageBoughtData::ValidatePurchaseCount() {
    for (const auto& [product, count] : bought)
        if (!currentBought.Contains(product)) currentBought.Set(product, count);
}

namespace {

// The list type is a template parameter so that one search serves both const and non-const
// callers: a const list yields a pointer to const. The pointer leads into the vector itself, so
// replacing or growing the list makes it invalid. If a product is listed twice, only the first
// entry is ever found.
template <class List>
auto* FirstOfProduct(List& list, int32_t productId) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [productId](const ShopBlackFridayItemData& entry) { return entry.productId == productId; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

// Replaces the whole list, so the sold-out marks are those the new entries bring along. The packs
// and `eventId` are untouched; pointers from an earlier FindItemData must no longer be used.
void ShopBlackFridayData::UpdateListItem(std::vector<ShopBlackFridayItemData> items, int32_t appearedInSeconds) {
    itemsData = std::move(items);
    lastTimeAppearInSeconds = appearedInSeconds;
}

// The counterpart for packs: it leaves the items and their time stamp alone.
void ShopBlackFridayData::UpdateListPack(std::vector<ShopBlackFridayItemData> packs, int32_t edition) {
    packsData = std::move(packs);
    eventId = edition;
}

ShopBlackFridayItemData* ShopBlackFridayData::FindItemData(int32_t productId) { return FirstOfProduct(itemsData, productId); }
ShopBlackFridayItemData* ShopBlackFridayData::FindPackData(int32_t productId) { return FirstOfProduct(packsData, productId); }

bool ShopBlackFridayData::HasBoughtItem(int32_t productId) const {
    // Searches directly because FindItemData is not const and cannot be called from here.
    const ShopBlackFridayItemData* entry = FirstOfProduct(itemsData, productId);
    return entry == nullptr || entry->soldOut;
}

bool ShopBlackFridayData::HasBoughtPack(int32_t productId) const {
    const ShopBlackFridayItemData* entry = FirstOfProduct(packsData, productId);
    return entry == nullptr || entry->soldOut;
}

// The mark is written through the pointer into the stored list, so HasBoughtItem sees it at once.
// Both take the first entry, so they agree even when a product is listed twice.
void ShopBlackFridayData::BoughtItem(int32_t productId) {
    if (ShopBlackFridayItemData* entry = FindItemData(productId)) entry->soldOut = true;
}

void ShopBlackFridayData::BoughtPack(int32_t productId) {
    if (ShopBlackFridayItemData* entry = FindPackData(productId)) entry->soldOut = true;
}

using platform::json::FieldTable;

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Whole days from 1970-01-01 to the time, rounded down.
int64_t DayIndex(int64_t seconds) {
    // Integer division rounds toward zero, which would put the second before 1970 into day 0. The
    // negative branch rounds away from zero instead: -1 gives -1, -86400 gives -1 and -86401 gives
    // -2, while 86399 gives 0.
    return seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
}

// Keeps the sign of a result too large for 32 bits. IsExpired tests only whether the days are
// below 0, and a plain cast could turn a far negative number into a positive one.
int32_t ClampToInt32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

// The final 1 counts the day in progress as used. With a `dayCount` of 30 the first 24 hours give
// 29, the thirtieth period gives 0 and is still valid, and from exactly 30 × 86400 seconds on the
// result is -1, which IsExpired reports as expired.
int32_t SubscribePackageBoughtData::DayRemaining(int64_t currentTime) const {
    return ClampToInt32(int64_t{dayCount} - DayIndex(currentTime - boughtTime) - 1);
}

// Both times are turned into day numbers before subtracting, so the count drops when the clock
// passes a multiple of 86400, whatever the hour of purchase. Bought at 86000 with 30 days, it
// gives 29 at once and 28 at 86400, only 400 seconds later; the elapsed-time rule above would
// still give 29.
int32_t NewSubscribePackageBoughtData::DayRemaining(int64_t currentTime) const {
    return ClampToInt32(DayIndex(boughtTime) + dayCount - DayIndex(currentTime) - 1);
}

// The clock is read once and copied, so both times are equal. This relies on `endTime` being
// declared before `nexTimeAppear` in the struct, since members are initialized in declaration
// order.
AllCharactersBoughtData::AllCharactersBoughtData()
    : endTime(helpers::TimeUtils::CurrentTimeInSecond()), nexTimeAppear(endTime) {}

FlashSaleOreRuneBoughtData::FlashSaleOreRuneBoughtData()
    : endTime(helpers::TimeUtils::CurrentTimeInSecond()), nexTimeAppear(endTime) {}

// An entry owns its `ItemInfo` through a unique_ptr, so entries can be moved but not copied, and
// the same holds for a ShopVendorData with its list.
const FieldTable<ShopVendorItemData>& ShopVendorItemData::JsonFields() {
    static const auto table = FieldTable<ShopVendorItemData>("ShopVendorItemData")
                                  .Field("ItemInfo", &ShopVendorItemData::ItemInfo)
                                  .Field("productId", &ShopVendorItemData::productId)
                                  .Field("soldOut", &ShopVendorItemData::soldOut)
                                  .Field("invest", &ShopVendorItemData::invest);
    return table;
}

const FieldTable<ShopVendorData>& ShopVendorData::JsonFields() {
    static const auto table = FieldTable<ShopVendorData>("ShopVendorData")
                                  .Field("ItemDatas", &ShopVendorData::ItemDatas)
                                  .Field("lastTimeAppearInSeconds", &ShopVendorData::lastTimeAppearInSeconds)
                                  .Field("refreshCount", &ShopVendorData::refreshCount);
    return table;
}

const FieldTable<BundlePackageBoughtData>& BundlePackageBoughtData::JsonFields() {
    static const auto table = FieldTable<BundlePackageBoughtData>("BundlePackageBoughtData")
                                  .Field("bought", &BundlePackageBoughtData::bought)
                                  .Field("currentBought", &BundlePackageBoughtData::currentBought)
                                  .Field("lastTimeReset", &BundlePackageBoughtData::lastTimeReset);
    return table;
}

// The start and the length are stored, not the days left, since DayRemaining needs just these two
// and the current time.
const FieldTable<SubscribePackageBoughtData>& SubscribePackageBoughtData::JsonFields() {
    static const auto table = FieldTable<SubscribePackageBoughtData>("SubscribePackageBoughtData")
                                  .Field("boughtTime", &SubscribePackageBoughtData::boughtTime)
                                  .Field("dayReceived", &SubscribePackageBoughtData::dayReceived)
                                  .Field("hasClaimRewardInstant", &SubscribePackageBoughtData::hasClaimRewardInstant)
                                  .Field("dayCount", &SubscribePackageBoughtData::dayCount);
    return table;
}

const FieldTable<NewSubscribePackageBoughtData>& NewSubscribePackageBoughtData::JsonFields() {
    static const auto table = FieldTable<NewSubscribePackageBoughtData>("NewSubscribePackageBoughtData")
                                  .Field("boughtTime", &NewSubscribePackageBoughtData::boughtTime)
                                  .Field("dayReceived", &NewSubscribePackageBoughtData::dayReceived)
                                  .Field("hasClaimRewardInstant", &NewSubscribePackageBoughtData::hasClaimRewardInstant)
                                  .Field("dayCount", &NewSubscribePackageBoughtData::dayCount)
                                  .Field("productId", &NewSubscribePackageBoughtData::productId);
    return table;
}

const FieldTable<LevelUpPackageBoughtData>& LevelUpPackageBoughtData::JsonFields() {
    static const auto table = FieldTable<LevelUpPackageBoughtData>("LevelUpPackageBoughtData")
                                  .Field("hasBought", &LevelUpPackageBoughtData::hasBought)
                                  .Field("levelClaimed", &LevelUpPackageBoughtData::levelClaimed);
    return table;
}

// Has no bought flag, unlike the table above; the record names its product instead.
const FieldTable<NewLevelUpPackageBoughtData>& NewLevelUpPackageBoughtData::JsonFields() {
    static const auto table = FieldTable<NewLevelUpPackageBoughtData>("NewLevelUpPackageBoughtData")
                                  .Field("productId", &NewLevelUpPackageBoughtData::productId)
                                  .Field("levelClaimed", &NewLevelUpPackageBoughtData::levelClaimed);
    return table;
}

const FieldTable<FirstTopUpBoughtData>& FirstTopUpBoughtData::JsonFields() {
    static const auto table = FieldTable<FirstTopUpBoughtData>("FirstTopUpBoughtData")
                                  .Field("skuOfProductBought", &FirstTopUpBoughtData::skuOfProductBought)
                                  .Field("hasNewItem", &FirstTopUpBoughtData::hasNewItem);
    return table;
}

int64_t DoubleExpBoughtData::SecondsLeft(int32_t timePurchased, int32_t duration, int64_t now) {
    if (timePurchased < 1) return 0;
    // Widened to 64 bits before multiplying, because 30000 days are already 2592000000 seconds,
    // more than an int32_t holds. A start of 1000 with 2 days leaves 1000 + 172800 - 100000 =
    // 73800 seconds at time 100000.
    const int64_t left = static_cast<int64_t>(timePurchased) + static_cast<int64_t>(duration) * kSecondsPerDay - now;
    return left >= 1 ? left : 0;
}

// With a start of 1000 and 2 days, buying 3 days at 100000 keeps the start and makes it 5 days, so
// the time left is not lost. The same purchase at 200000 comes after the end at 173800 and gives a
// start of 200000 with 3 days.
void DoubleExpBoughtData::Purchase(int32_t currentTime, int32_t days) {
    // Clearing a buff that ran out has to come first: the test below takes any start other than 0
    // as running, and would add the new days to a period that is already over.
    if (SecondsLeft(timePurchased, duration, currentTime) < 1) {
        timePurchased = 0;
        duration = 0;
    }
    if (timePurchased != 0) {
        duration += days;
    } else {
        timePurchased = currentTime;
        duration = days;
    }
}

const FieldTable<DoubleExpBoughtData>& DoubleExpBoughtData::JsonFields() {
    static const auto table = FieldTable<DoubleExpBoughtData>("DoubleExpBoughtData")
                                  .Field("timePurchased", &DoubleExpBoughtData::timePurchased)
                                  .Field("duration", &DoubleExpBoughtData::duration);
    return table;
}

const FieldTable<AllCharactersBoughtData>& AllCharactersBoughtData::JsonFields() {
    static const auto table = FieldTable<AllCharactersBoughtData>("AllCharactersBoughtData")
                                  .Field("endTime", &AllCharactersBoughtData::endTime)
                                  .Field("nexTimeAppear", &AllCharactersBoughtData::nexTimeAppear)
                                  .Field("hasShowPopup", &AllCharactersBoughtData::hasShowPopup);
    return table;
}

const FieldTable<FlashSaleOreRuneBoughtData>& FlashSaleOreRuneBoughtData::JsonFields() {
    static const auto table = FieldTable<FlashSaleOreRuneBoughtData>("FlashSaleOreRuneBoughtData")
                                  .Field("endTime", &FlashSaleOreRuneBoughtData::endTime)
                                  .Field("nexTimeAppear", &FlashSaleOreRuneBoughtData::nexTimeAppear)
                                  .Field("receivedUltimateItem", &FlashSaleOreRuneBoughtData::receivedUltimateItem)
                                  .Field("hasShowPopup", &FlashSaleOreRuneBoughtData::hasShowPopup);
    return table;
}

// The bought list must be emptied along with the new items, or a product offered again would count
// as bought from the sale before. RefreshListItem keeps that list instead.
void FlashSaleEventData::GenerateNewData(std::vector<int32_t> items, int32_t end, int32_t nextTimeAppear) {
    itemIds = std::move(items);
    itemHasBought.clear();
    endTime = end;
    nexTimeAppear = nextTimeAppear;
}

// Does not look at `itemIds`, so a product bought earlier in the sale still counts as bought after
// a refresh took it off the offer.
bool FlashSaleEventData::HasBought(int32_t itemId) const {
    return std::find(itemHasBought.begin(), itemHasBought.end(), itemId) != itemHasBought.end();
}

const FieldTable<FlashSaleEventData>& FlashSaleEventData::JsonFields() {
    static const auto table = FieldTable<FlashSaleEventData>("FlashSaleEventData")
                                  .Field("itemIds", &FlashSaleEventData::itemIds)
                                  .Field("itemHasBought", &FlashSaleEventData::itemHasBought)
                                  .Field("endTime", &FlashSaleEventData::endTime)
                                  .Field("nexTimeAppear", &FlashSaleEventData::nexTimeAppear);
    return table;
}

const FieldTable<ShopBlackFridayItemData>& ShopBlackFridayItemData::JsonFields() {
    static const auto table = FieldTable<ShopBlackFridayItemData>("ShopBlackFridayItemData")
                                  .Field("productId", &ShopBlackFridayItemData::productId)
                                  .Field("soldOut", &ShopBlackFridayItemData::soldOut)
                                  .Field("invest", &ShopBlackFridayItemData::invest);
    return table;
}

// Items and packs use the same entry type but stay in separate lists, so one product id can be
// sold out in one and open in the other.
const FieldTable<ShopBlackFridayData>& ShopBlackFridayData::JsonFields() {
    static const auto table = FieldTable<ShopBlackFridayData>("ShopBlackFridayData")
                                  .Field("itemsData", &ShopBlackFridayData::itemsData)
                                  .Field("packsData", &ShopBlackFridayData::packsData)
                                  .Field("lastTimeAppearInSeconds", &ShopBlackFridayData::lastTimeAppearInSeconds)
                                  .Field("eventId", &ShopBlackFridayData::eventId);
    return table;
}

// None of these claims looks at the earlier time; each simply overwrites it. A caller that wants
// to know whether a reward is due has to check before claiming, as the old time is gone
// afterwards.
void FreeEquipmentData::ClaimFirstAds() { firstAdsLastTimeClaim = helpers::TimeUtils::CurrentTimeInSecond(); }
void FreeEquipmentData::ClaimSecondAds() { secondAdsLastTimeClaim = helpers::TimeUtils::CurrentTimeInSecond(); }
void FreeEquipmentData::ClaimThirdAds() { thirdAdsLastTimeClaim = helpers::TimeUtils::CurrentTimeInSecond(); }
void FreeEquipmentData::ClaimWeapon() { weaponLastTimeClaim = helpers::TimeUtils::CurrentTimeInSecond(); }
void FreeEquipmentData::ClaimArmor() { armorLastTimeClaim = helpers::TimeUtils::CurrentTimeInSecond(); }
void FreeEquipmentData::ClaimAccessory() { accessoryLastTimeClaim = helpers::TimeUtils::CurrentTimeInSecond(); }

const FieldTable<FreeEquipmentData>& FreeEquipmentData::JsonFields() {
    static const auto table = FieldTable<FreeEquipmentData>("FreeEquipmentData")
                                  .Field("firstAdsLastTimeClaim", &FreeEquipmentData::firstAdsLastTimeClaim)
                                  .Field("secondAdsLastTimeClaim", &FreeEquipmentData::secondAdsLastTimeClaim)
                                  .Field("thirdAdsLastTimeClaim", &FreeEquipmentData::thirdAdsLastTimeClaim)
                                  .Field("weaponLastTimeClaim", &FreeEquipmentData::weaponLastTimeClaim)
                                  .Field("armorLastTimeClaim", &FreeEquipmentData::armorLastTimeClaim)
                                  .Field("accessoryLastTimeClaim", &FreeEquipmentData::accessoryLastTimeClaim);
    return table;
}

// Not const, because the first call changes the record. With `soulSaved` 50 and `mValue` 10 it
// returns 60, leaves `soulSaved` at 0 and sets `hasInit`; later calls just return `mValue`. Code
// that reads `mValue` directly before that misses the 50.
int32_t PiggyBankData::GetSavedValue() {
    if (!hasInit) {
        mValue += soulSaved;
        soulSaved = 0;
        hasInit = true;
    }
    return mValue;
}

// Goes through GetSavedValue so that an older amount is moved in before adding: with `soulSaved`
// 50, `mValue` 0 and an amount of 10, the result is 60.
void PiggyBankData::SaveValue(int32_t amount) { mValue = GetSavedValue() + amount; }

// Both the old and the new amount are listed, together with the flag that tells whether the move
// has been done.
const FieldTable<PiggyBankData>& PiggyBankData::JsonFields() {
    static const auto table = FieldTable<PiggyBankData>("PiggyBankData")
                                  .Field("soulSaved", &PiggyBankData::soulSaved)
                                  .Field("hasInit", &PiggyBankData::hasInit)
                                  .Field("purchasedCount", &PiggyBankData::purchasedCount)
                                  .Field("mValue", &PiggyBankData::mValue);
    return table;
}

}  // namespace userdata
