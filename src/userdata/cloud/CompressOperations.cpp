/*
 * Fills the section holders of an account and its heroes with fresh empty sections, then has each
 * section compress its part of the owner's data. An account save goes through the heroes one by
 * one and then the purchase sections, while a single-hero snapshot uses a shorter list of kinds
 * under its own switch. Holders are emptied before they are filled, so sections of an earlier run
 * do not linger. A failure stays within its section and does not stop the rest.
 */
#include "userdata/cloud/CompressOperations.h"

#include <fmt/format.h>

#include <exception>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/DLog.h"
#include "core/Errors.h"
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
            // The type is read before Set puts a new object under the same name, and the failed
            // section is not used after that.
            const CompressedDataType type = section->Type();
            core::DLog::LogError(fmt::format("Compress {0} Error: {1}", helpers::EnumToString(type), error.what()));
            holder.compressedDatas.Set(helpers::EnumToString(type), std::make_unique<DefaultCompressedData>());
        }
    }
}

// A new empty section of one of the hero's kinds.
std::unique_ptr<BaseCompressedData> NewHeroSection(CompressedDataType type) {
    // Kinds that do not belong to a hero, such as the purchase sections, reach the throw below. A
    // new hero kind needs a case here as well as a place in the lists passed to Rebuild.
    switch (type) {
        case CompressedDataType::Inventory: return std::make_unique<CompressedInventoryData>();
        case CompressedDataType::WorldMap: return std::make_unique<CompressedWorldMapData>();
        case CompressedDataType::Achievement: return std::make_unique<CompressedAchievementData>();
        case CompressedDataType::Tower: return std::make_unique<CompressedTowerData>();
        case CompressedDataType::SkillPreset: return std::make_unique<CompressedSkillPresetData>();
        case CompressedDataType::RandomSeed: return std::make_unique<CompressedRandomSeedData>();
        case CompressedDataType::Campaign: return std::make_unique<CompressedSevenDayCampaignData>();
        case CompressedDataType::ShopVendor: return std::make_unique<CompressedShopVendorData>();
        case CompressedDataType::Xmas: return std::make_unique<CompressedXmasData>();
        case CompressedDataType::Tutorial: return std::make_unique<CompressedTutorialData>();
        case CompressedDataType::DailyQuest: return std::make_unique<CompressedDailyQuestData>();
        case CompressedDataType::EquipmentLock: return std::make_unique<CompressedEquipmentLockData>();
        default: break;
    }
    throw core::ArgumentError(fmt::format("{0} is not a section of a hero", helpers::EnumToString(type)));
}

// Empties the holder and adds new empty sections of the kinds, in order.
void Rebuild(CompressedDataHolder& holder, std::initializer_list<CompressedDataType> types) {
    // Cleared first so that a holder which already has sections ends up with exactly the kinds
    // asked for.
    holder.Clear();
    for (const CompressedDataType type : types) holder.AddCompressedData(NewHeroSection(type));
}

}  // namespace

// Works in place and returns the same reference it was given. With the switch off not even the
// holders are cleared, so the account goes on with the sections it already had.
UserData& UserDataCompressOperation::Compress(UserData& source) const {
    if (!switches_.ZipSave()) return source;
    // Read once, so the heroes and the purchase sections are cut at the same size and an unusable
    // value is logged once per call.
    const int32_t chuckSize = switches_.ChuckSize();
    for (const auto& hero : source.MainCharacterCollectDatas) {
        // Empty hero slots are skipped.
        if (hero) CompressCharacter(*hero, chuckSize);
    }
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
    // Both purchase sections get the same reading of the switch, so they cannot disagree within
    // one save.
    const bool minPurchase = switches_.MinPurchase();
    holder.AddCompressedData(std::make_unique<CompressedValidPurchasedData>(minPurchase));
    holder.AddCompressedData(std::make_unique<CompressedTransitionIdsData>(minPurchase));
    // Emptied before the sections run, so nothing from an earlier compression is left there when
    // they compress.
    account.GetPurchaseCompactedData().Clear();
    CompressEach(holder, account, chuckSize);
}

void UserDataCompressOperation::InitCompressor(CompressedDataHolder& holder) {
    using enum CompressedDataType;
    // These are the twelve kinds NewHeroSection can make; the order here is the order in which
    // they are added.
    Rebuild(holder, {Inventory, WorldMap, Achievement, Tower, RandomSeed, Campaign, ShopVendor, Xmas, Tutorial, SkillPreset,
                     DailyQuest, EquipmentLock});
}

void MainCharacterDataCompressOperation::Compress(MainCharacterData& hero) const {
    if (!switches_.ZipArena()) return;
    CompressedDataHolder& holder = hero.GetCompressedData();
    using enum CompressedDataType;
    // Nine of the twelve hero kinds: ShopVendor, Tutorial and DailyQuest get no section in a
    // snapshot.
    Rebuild(holder, {Inventory, WorldMap, Achievement, Tower, RandomSeed, Campaign, Xmas, SkillPreset, EquipmentLock});
    CompressEach(holder, hero, switches_.ChuckSize());
}

}  // namespace userdata::cloud
