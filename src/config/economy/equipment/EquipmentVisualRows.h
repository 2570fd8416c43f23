#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/ConfigWithCharacter.h"
#include "config/registry/TableMaps.h"

namespace config {

// One look of an equipment slot: the rarities at which it may be rolled, its
// per-hero icon, name and template folder, and a template name per rarity.
struct EquipmentVisualAvailableInfo {
    // The category ordinary dungeon drops hand to the generation.
    static constexpr const char* EQUIPMENT_VISUAL_CATEGORY = "equipment";

    // The categories a cosmetic or ancient look belongs to.
    std::vector<std::string> visualCategory;
    // An EquipmentType member name; it, not the dictionary, decides the slot.
    std::string equipmentType;
    int32_t visualId = 0;
    // Rarity member names bounding the rolled rarity.
    std::string minRarity;
    std::string maxRarity;
    ConfigWithCharacter localizeName;
    ConfigWithCharacter icon;
    ConfigWithCharacter visualFolderParent;
    std::string visualCommonPath;
    std::string visualUnCommonPath;
    std::string visualMagicPath;
    std::string visualRarePath;
    std::string visualLegendaryPath;
    std::string visualUltimatePath;

    static const FieldTable<EquipmentVisualAvailableInfo>& JsonFields();

    // Parsed by exact name; an unknown name throws core::FormatError.
    EquipmentType GetEquipmentType() const;
    Rarity MinRarity() const;
    Rarity MaxRarity() const;
    // For a cosmetic or ancient look, whether its categories hold `category`
    // exactly; true for every other look.
    bool IsContainVisualCategory(const std::string& category) const;
    // The hero's folder, "/" and the rarity's template name; the bare name
    // when it is empty or contains "null".
    std::string GetVisualPath(int32_t groupId, int32_t subId, Rarity rarity) const;
    std::string GetIcon(int32_t groupId, int32_t subId) const { return icon.GetInfo(groupId, subId); }
    std::string GetLocalizeName(int32_t groupId, int32_t subId) const { return localizeName.GetInfo(groupId, subId); }
};

// The look of a slot when nothing is worn.
struct EquipmentDefaultVisualInfo {
    ConfigWithCharacter visualFolderParent;
    std::string path;

    static const FieldTable<EquipmentDefaultVisualInfo>& JsonFields();

    // The hero's folder, "/" and the path.
    std::string GetVisualPath(int32_t groupId, int32_t subId) const;
};

// A cosmetic set: the visual ids of its cosmetic weapon, chest armor, helmet
// and wing (0 or less: the set has none of that kind).
struct EquipmentSetInfo {
    int32_t id = 0;
    int32_t weaponVisualId = 0;
    int32_t helmetVisualId = 0;
    int32_t chestArmorVisualId = 0;
    int32_t wingVisualId = 0;
    std::string localizeName;
    // A Rarity member name.
    std::string rarity;
    ConfigWithCharacter icon;

    static const FieldTable<EquipmentSetInfo>& JsonFields();

    // The visual id of a cosmetic type; 0 for any other type.
    int32_t GetVisualId(EquipmentType equipmentType) const;
    // DAMAGED (after logging) when the name is unknown.
    config::Rarity Rarity() const;
    std::string GetIcon(int32_t groupId, int32_t subId) const { return icon.GetInfo(groupId, subId); }
};

}  // namespace config
