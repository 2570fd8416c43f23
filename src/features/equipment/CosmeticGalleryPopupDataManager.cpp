/*
 * Keeps the gallery's try-on state in three maps: looks by equipment type, the selected entry by
 * kind, and visibility switches by type name. Equipping, resetting and switching write their maps
 * first and raise the change event last, so a listener that reads back sees the finished state.
 * ResetDictSelected raises nothing itself and leaves that to its caller.
 */
#include "features/equipment/CosmeticGalleryPopupDataManager.h"

#include "helpers/EnumNames.h"

namespace features {

namespace {

// The kinds ResetDictSelected clears; a kind missing here would keep its selection through a
// reset.
constexpr config::CosmeticGalleryItemType kItemTypes[] = {
    config::CosmeticGalleryItemType::SET, config::CosmeticGalleryItemType::WEAPON,
    config::CosmeticGalleryItemType::HELMET, config::CosmeticGalleryItemType::CHEST_ARMOR,
    config::CosmeticGalleryItemType::WING};

}  // namespace

CosmeticGalleryPopupDataManager::CosmeticGalleryPopupDataManager() { ResetEquipment(); }

void CosmeticGalleryPopupDataManager::ResetEquipment() {
    for (const config::EquipmentType type : kCosmeticTypes) dict[type].reset();
    ResetDictSelected();
    NotifyChange();
}

void CosmeticGalleryPopupDataManager::EquipCosmetic(const config::ICosmeticGalleryItemData& info) {
    for (const config::EquipmentVisualAvailableInfo& look : info.EquipmentVisualAvailableInfos())
        dict[look.GetEquipmentType()] = look;
    // This must come before the new selection is stored, or a set would wipe its own mark. With a
    // weapon selected, picking a helmet leaves both selected; picking a set then clears both.
    if (info.ItemType() == config::CosmeticGalleryItemType::SET)
        ResetDictSelected();
    else
        selectedItemHashId[config::CosmeticGalleryItemType::SET] = nullptr;
    // Only the address is kept, so IsSelect recognises this same object and not an equal copy of
    // it.
    selectedItemHashId[info.ItemType()] = &info;
    NotifyChange();
}

void CosmeticGalleryPopupDataManager::ResetDictSelected() {
    for (const config::CosmeticGalleryItemType type : kItemTypes) selectedItemHashId[type] = nullptr;
}

bool CosmeticGalleryPopupDataManager::IsSelect(const config::ICosmeticGalleryItemData& info) const {
    const auto selected = selectedItemHashId.find(info.ItemType());
    return selected != selectedItemHashId.end() && selected->second == &info;
}

std::optional<config::EquipmentVisualAvailableInfo> CosmeticGalleryPopupDataManager::GetEquipmentInfo(
    config::EquipmentType equipmentType) const {
    const auto tried = dict.find(equipmentType);
    // A type never written and a type reset to empty both come out as none.
    return tried != dict.end() ? tried->second : std::nullopt;
}

void CosmeticGalleryPopupDataManager::SetEnableVisual(config::EquipmentType equipmentType, bool isEnable) {
    visualEnableData.insert_or_assign(helpers::EnumToString(equipmentType), isEnable);
    NotifyChange();
}

bool CosmeticGalleryPopupDataManager::IsEnableVisual(config::EquipmentType equipmentType) const {
    const auto stored = visualEnableData.find(helpers::EnumToString(equipmentType));
    if (stored != visualEnableData.end()) return stored->second;
    return equipmentType != config::EquipmentType::CHEST_ARMOR && equipmentType != config::EquipmentType::HELMET;
}

}  // namespace features
