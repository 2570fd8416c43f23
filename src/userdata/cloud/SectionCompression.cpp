// How each compressed section moves its record out of a hero or the account
// and back, and the steps they share.

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CompressorUtils.h"
#include "userdata/cloud/KavZip.h"
#include "userdata/records/CompressedSections.h"

namespace userdata {

// The sections below each define the pair for the one holder of their record, hero or account;
// with these empty bodies the other pair does nothing.
void BaseCompressedData::Compress(MainCharacterData&, int32_t) {}
void BaseCompressedData::Compress(UserData&, int32_t) {}
void BaseCompressedData::Decompress(MainCharacterData&) {}
void BaseCompressedData::Decompress(UserData&) {}

template <typename T>
void BaseCompressedData::CompressToString(const T& data, int32_t chuckSize) {
    CompressToArrayString(cloud::CompressorUtils::ToJson(data), chuckSize);
}

void BaseCompressedData::CompressToArrayString(const std::string& jsonValue, int32_t chuckSize) {
    // The limit is on the JSON's size in bytes before compression: with chuckSize 1000, a text of
    // 1000 bytes is kept whole in value and one of 1001 is split into values, each piece
    // compressed by itself. The clamp to 0 matters because a negative number cast to size_t would
    // be larger than any real text.
    if (static_cast<std::size_t>(std::max(chuckSize, 0)) < jsonValue.size()) {
        values.clear();
        for (const std::string& piece : cloud::CompressorUtils::SplitRawData(jsonValue, chuckSize))
            values.push_back(KavZip::Zip::CompressToString(piece));
        // The pieces now hold the record, so a whole text from an earlier call must not stay
        // beside them.
        value.reset();
        this->chuckSize = chuckSize;
        zLib = KavZip::Zip::GetZipLibrary();
    } else {
        value = KavZip::Zip::CompressToString(jsonValue);
    }
}

// Answers false and leaves output as it was when nothing is stored or when decoding throws, which
// is logged. The text null is not empty, so it is read like a record. Pieces are taken before a
// whole value.
template <typename T>
bool BaseCompressedData::Decompress(T& output) const {
    std::string text;
    try {
        if (IsArrayValueValid())
            text = cloud::CompressorUtils::DecompressSplittedData(values);
        else if (IsValueValid())
            text = KavZip::Zip::Decompress(*value);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("Decompress {0} Error: {1}", helpers::EnumToString(Type()), error.what()));
        text.clear();
    }
    if (text.empty()) return false;
    // This stands outside the try, so an exception from reading the JSON goes to the caller.
    output = cloud::CompressorUtils::FromSectionJson<T>(text);
    return true;
}

// The record as the getter answers it: a pointer (null gives the text null)
// or a reference to a record made on first access.
#define USERDATA_PLAIN_HERO_SECTION(ClassName, Record, GetRecord, SetRecord)          \
    void ClassName::Compress(MainCharacterData& characterData, int32_t chuckSize) {    \
        const auto& record = characterData.GetRecord();                                \
        CompressToString(record, chuckSize);                                           \
        characterData.SetRecord(nullptr);                                              \
    }                                                                                  \
    void ClassName::Decompress(MainCharacterData& characterData) {                     \
        std::unique_ptr<Record> record;                                                \
        if (BaseCompressedData::Decompress(record)) characterData.SetRecord(std::move(record)); \
    }

// In each pair made here, Compress must write the text before the setter gets null, since record
// may refer to what the hero holds. Decompress calls the setter only when a text was read, so an
// empty or undecodable section leaves the hero's record as it is.
USERDATA_PLAIN_HERO_SECTION(CompressedAchievementData, AchievementData, GetAchievementData, SetAchievementData)
USERDATA_PLAIN_HERO_SECTION(CompressedTowerData, BloodyTowerProgressData, GetBloodyTowerProgressData, SetTowerProgressData)
USERDATA_PLAIN_HERO_SECTION(CompressedRandomSeedData, RandomSeedData, GetRandomSeedData, SetRandomSeedData)
USERDATA_PLAIN_HERO_SECTION(CompressedSevenDayCampaignData, CampaignData, GetSevenDayCampaignData, SetSevenDayCampaignData)
USERDATA_PLAIN_HERO_SECTION(CompressedShopVendorData, ShopVendorData, GetShopVendorData, SetShopVendorData)
USERDATA_PLAIN_HERO_SECTION(CompressedXmasData, XmasEventData, GetXmasEventData, SetXmasEventData)
USERDATA_PLAIN_HERO_SECTION(CompressedDailyQuestData, DailyQuestData, GetDailyQuestData, SetDailyQuestData)
USERDATA_PLAIN_HERO_SECTION(CompressedEquipmentLockData, ItemLockData, GetItemLockData, SetEquipmentLockData)

#undef USERDATA_PLAIN_HERO_SECTION

void CompressedWorldMapData::Compress(MainCharacterData& characterData, int32_t chuckSize) {
    // The pointer is followed so that the record itself is coded. A hero without a world map
    // stores the text null, which Decompress reads instead of stopping at an empty text.
    if (const WorldMapData* record = characterData.GetWorldMapData())
        CompressToString(*record, chuckSize);
    else
        CompressToArrayString("null", chuckSize);
    characterData.SetWorldMapData(nullptr);
}

void CompressedWorldMapData::Decompress(MainCharacterData& characterData) {
    std::unique_ptr<WorldMapData> record;
    if (BaseCompressedData::Decompress(record)) characterData.SetWorldMapData(std::move(record));
}

void CompressedTutorialData::Compress(MainCharacterData& characterData, int32_t chuckSize) {
    CompressToString(characterData.GetTutorialData(), chuckSize);
    characterData.SetTutorialData(nullptr);
}

void CompressedTutorialData::Decompress(MainCharacterData& characterData) {
    if (!IsValid()) return;
    std::unique_ptr<TutorialData> record;
    if (BaseCompressedData::Decompress(record)) characterData.SetTutorialData(std::move(record));
}

// The inventory record stays in the hero with its four maps emptied.
void CompressedInventoryData::Compress(MainCharacterData& characterData, int32_t chuckSize) {
    InventoryData* inventory = characterData.GetInventoryData();
    if (inventory == nullptr) {
        CompressToArrayString("null", chuckSize);
        return;
    }
    CompressToString(*inventory, chuckSize);
    // Emptied only after the text is made. That text holds the whole record and not just the maps,
    // so Decompress replaces the inventory outright, together with anything changed in the hero's
    // record since.
    inventory->equipmentCollectDatas.Clear();
    inventory->boostItemCollectDatas.Clear();
    inventory->memoryShardCollectDatas.Clear();
    inventory->petCollectDatas.Clear();
}

void CompressedInventoryData::Decompress(MainCharacterData& characterData) {
    std::unique_ptr<InventoryData> record;
    if (BaseCompressedData::Decompress(record)) characterData.SetInventoryData(std::move(record));
}

// The two presets are coded as separate texts and ignore the chunk size, so they are not split.
// Each is then reset to a default one, which makes a second call without a Decompress between them
// store the defaults.
void CompressedSkillPresetData::Compress(MainCharacterData& characterData, int32_t) {
    pveValue = cloud::CompressorUtils::CompressToString(characterData.GetPreset(Preset::PVE));
    pvpValue = cloud::CompressorUtils::CompressToString(characterData.GetPreset(Preset::PVP));
    characterData.SetPreset(Preset::PVE, SkillAndEquipmentPresetData());
    characterData.SetPreset(Preset::PVP, SkillAndEquipmentPresetData());
}

void CompressedSkillPresetData::Decompress(MainCharacterData& characterData) {
    // Each preset is restored on its own: a missing or empty text leaves that preset alone and
    // does not hold back the other.
    if (pveValue && !pveValue->empty())
        characterData.SetPreset(Preset::PVE, cloud::CompressorUtils::Decompress<SkillAndEquipmentPresetData>(*pveValue));
    if (pvpValue && !pvpValue->empty())
        characterData.SetPreset(Preset::PVP, cloud::CompressorUtils::Decompress<SkillAndEquipmentPresetData>(*pvpValue));
}

namespace {

// The newest entries of a list, all of them when there are fewer.
template <typename T>
std::vector<T> Newest(const std::vector<T>& list) {
    // Entries are dropped from the front, so the list must run from oldest to newest: one that is
    // three longer than kNewestPurchases loses its first three. Comparing first keeps the unsigned
    // subtraction from wrapping on a shorter list.
    const std::size_t skip = list.size() > kNewestPurchases ? list.size() - kNewestPurchases : 0;
    return {list.begin() + static_cast<std::ptrdiff_t>(skip), list.end()};
}

// Where a purchase receipt holds the store's transaction id.
constexpr std::size_t kReceiptIdStart = 39;
constexpr std::size_t kReceiptIdLength = 24;

// A receipt too short to hold the id gives an empty id.
CompactedValidPurchasedData Compact(const PurchasedProduct& product) {
    CompactedValidPurchasedData compacted;
    compacted.sku = product.sku;
    // The sum is 63, so a receipt of 63 characters gives those at indexes 39 to 62, while one of
    // 62 is left without an id. Without the test, substr would throw for a receipt shorter than
    // 39.
    if (product.receipt.size() >= kReceiptIdStart + kReceiptIdLength)
        compacted.id = product.receipt.substr(kReceiptIdStart, kReceiptIdLength);
    return compacted;
}

}  // namespace

void CompressedValidPurchasedData::Compress(UserData& userData, int32_t chuckSize) {
    auto& products = userData.validPurchasedProducts;
    // minPurchase_ cuts the list itself, so older purchases are missing from the compressed text
    // too. Without it the text keeps them all, and only the readable summary is limited.
    if (minPurchase_ && products.size() >= kNewestPurchases) products = Newest(products);
    auto& summary = userData.GetPurchaseCompactedData().purchasedProducts;
    summary.clear();
    // The summary is rebuilt from the list and must be finished before the list is emptied below;
    // clearing it first keeps repeated calls from adding duplicates.
    for (const PurchasedProduct& product : Newest(products)) summary.push_back(Compact(product));
    CompressToString(products, chuckSize);
    products.clear();
}

void CompressedValidPurchasedData::Decompress(UserData& userData) {
    std::vector<PurchasedProduct> products;
    if (BaseCompressedData::Decompress(products)) userData.validPurchasedProducts = std::move(products);
}

void CompressedTransitionIdsData::Compress(UserData& userData, int32_t chuckSize) {
    auto& ids = userData.transactionIdsOfReceipts;
    if (minPurchase_ && ids.size() >= kNewestPurchases) ids = Newest(ids);
    // Assigning replaces the former summary, so no clearing is needed, but it must come before ids
    // is emptied. A later Compress without a Decompress first would find no ids and leave the
    // summary empty.
    userData.GetPurchaseCompactedData().transactionIds = Newest(ids);
    CompressToString(ids, chuckSize);
    ids.clear();
}

void CompressedTransitionIdsData::Decompress(UserData& userData) {
    // Read into a local list, so that a failed read leaves the account's ids untouched.
    std::vector<std::string> ids;
    if (BaseCompressedData::Decompress(ids)) userData.transactionIdsOfReceipts = std::move(ids);
}

}  // namespace userdata
