/*
 * Maps the look, default look and set rows to their JSON keys and turns their stored text into
 * enum values and template paths. The rows keep enum names as plain strings and the getters parse
 * them on each call, so a bad name shows up when a getter runs. A look's getters throw on an
 * unknown name, while a set's rarity falls back to a default. Paths join the hero's folder to a
 * template name.
 */
#include "config/economy/equipment/EquipmentVisualRows.h"

#include <algorithm>

#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

using helpers::EnumParseUtils;

const FieldTable<EquipmentVisualAvailableInfo>& EquipmentVisualAvailableInfo::JsonFields() {
    using S = EquipmentVisualAvailableInfo;
    // Built on the first call and shared by later ones. The quoted strings are the keys of the
    // JSON text, so they have to change together with the tables, whereas a member can be renamed
    // alone.
    static const auto fields = FieldTable<S>("EquipmentVisualAvailableInfo")
                                   .Field("visualCategory", &S::visualCategory)
                                   .Field("equipmentType", &S::equipmentType)
                                   .Field("visualId", &S::visualId)
                                   .Field("minRarity", &S::minRarity)
                                   .Field("maxRarity", &S::maxRarity)
                                   .Field("localizeName", &S::localizeName)
                                   .Field("icon", &S::icon)
                                   .Field("visualFolderParent", &S::visualFolderParent)
                                   .Field("visualCommonPath", &S::visualCommonPath)
                                   .Field("visualUnCommonPath", &S::visualUnCommonPath)
                                   .Field("visualMagicPath", &S::visualMagicPath)
                                   .Field("visualRarePath", &S::visualRarePath)
                                   .Field("visualLegendaryPath", &S::visualLegendaryPath)
                                   .Field("visualUltimatePath", &S::visualUltimatePath);
    return fields;
}

EquipmentType EquipmentVisualAvailableInfo::GetEquipmentType() const {
    return EnumParseUtils::ParseStrict<EquipmentType>(equipmentType);
}

Rarity EquipmentVisualAvailableInfo::MinRarity() const { return EnumParseUtils::ParseStrict<Rarity>(minRarity); }
Rarity EquipmentVisualAvailableInfo::MaxRarity() const { return EnumParseUtils::ParseStrict<Rarity>(maxRarity); }

bool EquipmentVisualAvailableInfo::IsContainVisualCategory(const std::string& category) const {
    const EquipmentType type = GetEquipmentType();
    // Ordinary looks return here, so their visualCategory list is not consulted and may be empty.
    // The type is parsed first, so an unknown equipmentType throws before either answer.
    if (!EquipmentTypeMethods::IsCosmetic(type) && !EquipmentTypeMethods::IsAncient(type)) return true;
    return std::find(visualCategory.begin(), visualCategory.end(), category) != visualCategory.end();
}

std::string EquipmentVisualAvailableInfo::GetVisualPath(int32_t groupId, int32_t subId, Rarity rarity) const {
    std::string name;
    // The field names do not line up with the members: DAMAGED reads visualCommonPath and COMMON
    // reads visualUnCommonPath. With no default case, a value outside these six leaves the name
    // empty.
    switch (rarity) {
        case Rarity::DAMAGED:
            name = visualCommonPath;
            break;
        case Rarity::COMMON:
            name = visualUnCommonPath;
            break;
        case Rarity::MAGIC:
            name = visualMagicPath;
            break;
        case Rarity::RARE:
            name = visualRarePath;
            break;
        case Rarity::LEGENDARY:
            name = visualLegendaryPath;
            break;
        case Rarity::ULTIMATE:
            name = visualUltimatePath;
            break;
    }
    // This is a case-sensitive substring search: "null" and "a_null" both come back without a
    // folder, while folder "f" and name "sword" give "f/sword".
    if (name.empty() || name.find("null") != std::string::npos) return name;
    return visualFolderParent.GetInfo(groupId, subId) + "/" + name;
}

const FieldTable<EquipmentDefaultVisualInfo>& EquipmentDefaultVisualInfo::JsonFields() {
    using S = EquipmentDefaultVisualInfo;
    static const auto fields = FieldTable<S>("EquipmentDefaultVisualInfo")
                                   .Field("visualFolderParent", &S::visualFolderParent)
                                   .Field("path", &S::path);
    return fields;
}

// Unlike a look's path, the name is not tested here, so the folder and "/" are put in front even
// of an empty path.
std::string EquipmentDefaultVisualInfo::GetVisualPath(int32_t groupId, int32_t subId) const {
    return visualFolderParent.GetInfo(groupId, subId) + "/" + path;
}

const FieldTable<EquipmentSetInfo>& EquipmentSetInfo::JsonFields() {
    using S = EquipmentSetInfo;
    static const auto fields = FieldTable<S>("EquipmentSetInfo")
                                   .Field("id", &S::id)
                                   .Field("weaponVisualId", &S::weaponVisualId)
                                   .Field("helmetVisualId", &S::helmetVisualId)
                                   .Field("chestArmorVisualId", &S::chestArmorVisualId)
                                   .Field("wingVisualId", &S::wingVisualId)
                                   .Field("localizeName", &S::localizeName)
                                   .Field("rarity", &S::rarity)
                                   .Field("icon", &S::icon);
    return fields;
}

int32_t EquipmentSetInfo::GetVisualId(EquipmentType equipmentType) const {
    switch (equipmentType) {
        case EquipmentType::COSMETIC_WEAPON:
            return weaponVisualId;
        case EquipmentType::COSMETIC_CHEST_ARMOR:
            return chestArmorVisualId;
        case EquipmentType::COSMETIC_HELMET:
            return helmetVisualId;
        case EquipmentType::COSMETIC_WING:
            return wingVisualId;
        // Zero also stands for a missing piece, so a caller matching ids has to rule out 0 first,
        // or a set without that piece would match.
        default:
            return 0;
    }
}

// Inside the class, Rarity names this method, so the body has to write the enum as config::Rarity.
Rarity EquipmentSetInfo::Rarity() const { return EnumParseUtils::Parse(rarity, config::Rarity::DAMAGED); }

}  // namespace config
