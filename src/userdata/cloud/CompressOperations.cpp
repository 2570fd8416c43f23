#include "userdata/cloud/CompressOperations.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>

#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/CompressedSections.h"

namespace userdata::cloud {

namespace {

// Compresses every section of the holder in map order; a section that fails
// is logged and replaced by an empty one, and the others go on.
template <typename Target>
void CompressEach(CompressedDataHolder& holder, Target& target, int32_t chuckSize) {
    for (BaseCompressedData* section : holder.GetAllCompressedDatas()) {
        try {
            section->Compress(target, chuckSize);
        } catch (const std::exception& error) {
            const CompressedDataType type = section->Type();
            core::DLog::LogError(fmt::format("Compress {0} Error: {1}", helpers::EnumToString(type), error.what()));
            holder.compressedDatas.Set(helpers::EnumToString(type), std::make_unique<DefaultCompressedData>());
        }
    }
}

}  // namespace

UserData& UserDataCompressOperation::Compress(UserData& source) const {
    if (!switches_.ZipSave()) return source;
    const int32_t chuckSize = switches_.ChuckSize();
    for (const auto& hero : source.MainCharacterCollectDatas) CompressCharacter(*hero, chuckSize);
    CompressTransactionData(source, chuckSize);
    return source;
}

void UserDataCompressOperation::CompressCharacter(MainCharacterData& hero, int32_t chuckSize) const {
    CompressedDataHolder& holder = hero.GetCompressedData();
    InitCompressor(holder);
    CompressEach(holder, hero, chuckSize);
}

void UserDataCompressOperation::CompressTransactionData(UserData& account, int32_t chuckSize) const {
    CompressedDataHolder& holder = account.GetCompressedData();
    holder.Clear();
    const bool minPurchase = switches_.MinPurchase();
    holder.AddCompressedData(std::make_unique<CompressedValidPurchasedData>(minPurchase));
    holder.AddCompressedData(std::make_unique<CompressedTransitionIdsData>(minPurchase));
    account.GetPurchaseCompactedData().Clear();
    CompressEach(holder, account, chuckSize);
}

void UserDataCompressOperation::InitCompressor(CompressedDataHolder& holder) {
    holder.Clear();
    holder.AddCompressedData(std::make_unique<CompressedInventoryData>());
    holder.AddCompressedData(std::make_unique<CompressedWorldMapData>());
    holder.AddCompressedData(std::make_unique<CompressedAchievementData>());
    holder.AddCompressedData(std::make_unique<CompressedTowerData>());
    holder.AddCompressedData(std::make_unique<CompressedRandomSeedData>());
    holder.AddCompressedData(std::make_unique<CompressedSevenDayCampaignData>());
    holder.AddCompressedData(std::make_unique<CompressedShopVendorData>());
    holder.AddCompressedData(std::make_unique<CompressedXmasData>());
    holder.AddCompressedData(std::make_unique<CompressedTutorialData>());
    holder.AddCompressedData(std::make_unique<CompressedSkillPresetData>());
    holder.AddCompressedData(std::make_unique<CompressedDailyQuestData>());
    holder.AddCompressedData(std::make_unique<CompressedEquipmentLockData>());
}

void MainCharacterDataCompressOperation::Compress(MainCharacterData& hero) const {
    if (!switches_.ZipArena()) return;
    CompressedDataHolder& holder = hero.GetCompressedData();
    holder.Clear();
    holder.AddCompressedData(std::make_unique<CompressedInventoryData>());
    holder.AddCompressedData(std::make_unique<CompressedWorldMapData>());
    holder.AddCompressedData(std::make_unique<CompressedAchievementData>());
    holder.AddCompressedData(std::make_unique<CompressedTowerData>());
    holder.AddCompressedData(std::make_unique<CompressedRandomSeedData>());
    holder.AddCompressedData(std::make_unique<CompressedSevenDayCampaignData>());
    holder.AddCompressedData(std::make_unique<CompressedXmasData>());
    holder.AddCompressedData(std::make_unique<CompressedSkillPresetData>());
    holder.AddCompressedData(std::make_unique<CompressedEquipmentLockData>());
    CompressEach(holder, hero, switches_.ChuckSize());
}

}  // namespace userdata::cloud
