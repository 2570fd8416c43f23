/*
 * Builds gallery entries for single cosmetics and for whole sets by resolving a row against the
 * visual table and the bundle catalogue. The constructors do the look-ups, log what is missing and
 * clear the validity flag instead of throwing. The accessors then answer from the resolved looks,
 * passing on the group and sub ids given at construction.
 */
#include "config/economy/collection/CosmeticGalleryItemData.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "core/DLog.h"

namespace config {

using av::LocalizationText;

CosmeticGalleryItemData::CosmeticGalleryItemData(CosmeticGalleryItemType type, const CosmeticGalleryItemInfo& itemInfo,
                                                 const EquipmentVisualConfig& visuals,
                                                 const ICosmeticBundleCatalog& bundles, int32_t groupId, int32_t subId)
    : _type(type), _itemInfo(itemInfo), groupId(groupId), subId(subId) {
    const EquipmentType equipmentType = itemInfo.GetEquipmentType();
    const std::string item = fmt::format("{0} {1}", helpers::EnumToString(equipmentType), itemInfo.visualId);
    EquipmentVisualAvailableInfo look;
    if (visuals.GetEquipmentVisualInfo(equipmentType, itemInfo.visualId, look)) {
        looks.push_back(std::move(look));
    } else {
        // Construction goes on after a missing look, so a row that also lacks its bundle product
        // logs both problems in one pass.
        core::DLog::LogError("Not found item : " + item);
        isValid = false;
    }
    if (!bundles.HasBundleProduct(itemInfo.bundleProductId)) {
        core::DLog::LogError(
            fmt::format("Not found product info with productId: {0} of item {1}", itemInfo.bundleProductId, item));
        isValid = false;
    }
    EquipmentSetInfo set;
    // Belonging to a set is optional: without one the set name stays empty and the entry remains
    // valid.
    if (visuals.IsInSet(equipmentType, itemInfo.visualId, set)) {
        setName = LocalizationText::GetString(set.localizeName, true);
    }
}

std::string CosmeticGalleryItemData::Icon() const {
    // An entry whose look was not found has an empty list, so each accessor checks for that before
    // calling front().
    return looks.empty() ? std::string() : looks.front().GetIcon(groupId, subId);
}

Rarity CosmeticGalleryItemData::Rarity() const {
    return looks.empty() ? config::Rarity::DAMAGED : looks.front().MaxRarity();
}

std::string CosmeticGalleryItemData::Name() const {
    if (looks.empty()) return {};
    return LocalizationText::GetString(looks.front().GetLocalizeName(groupId, subId), true);
}

CosmeticGallerySetData::CosmeticGallerySetData(const CosmeticGallerySetInfo& row, const EquipmentVisualConfig& visuals,
                                               const ICosmeticBundleCatalog& bundles, int32_t groupId, int32_t subId)
    : _setInfo(row), groupId(groupId), subId(subId) {
    if (!visuals.GetEquipmentSetInfo(row.setId, setInfo)) {
        // Nothing below can work without the set row, since the look ids come from it, so
        // construction stops here with the entry invalid and no looks.
        core::DLog::LogError(fmt::format("Not found set : {0}", row.setId));
        isValid = false;
        return;
    }
    if (!bundles.HasBundleProduct(row.bundleProductId)) {
        core::DLog::LogError(
            fmt::format("Not found product info with productId: {0} of set {1}", row.bundleProductId, row.setId));
        isValid = false;
    }
    for (EquipmentType type : {EquipmentType::COSMETIC_WEAPON, EquipmentType::COSMETIC_HELMET,
                               EquipmentType::COSMETIC_CHEST_ARMOR, EquipmentType::COSMETIC_WING}) {
        const int32_t visualId = setInfo.GetVisualId(type);
        EquipmentVisualAvailableInfo look;
        // An id of zero or below means no look is fetched for that slot. A set with weapon 12,
        // helmet 0, chest armor 7 and wing 0 gets two looks at most, weapon first. A single
        // missing look is skipped without a log and doesn't invalidate the set.
        if (visualId > 0 && visuals.GetEquipmentVisualInfo(type, visualId, look)) looks.push_back(std::move(look));
    }
    if (looks.empty()) {
        core::DLog::LogError(fmt::format("Not found any look of set : {0}", row.setId));
        isValid = false;
    }
}

std::string CosmeticGallerySetData::Name() const {
    return LocalizationText::GetString(setInfo.localizeName, true) + " " + LocalizationText::GetString("SET", true);
}

}  // namespace config
