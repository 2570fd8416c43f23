#include "config/economy/equipment/EquipmentVisualConfig.h"

#include <algorithm>

#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumNames.h"

namespace config {
namespace {

std::string TypeRarityKey(EquipmentType type, Rarity rarity) {
    return helpers::EnumToString(type) + "_" + helpers::EnumToString(rarity);
}

std::string TypeVisualKey(EquipmentType type, int32_t visualId) {
    return helpers::EnumToString(type) + "_" + std::to_string(visualId);
}

}  // namespace

using Self = EquipmentVisualConfig;

const TableType& Self::Type() {
    static const TableType type = MakeTableType<EquipmentVisualConfig>("EquipmentVisualConfig");
    return type;
}

const FieldTable<Self>& Self::JsonFields() {
    static const auto fields = FieldTable<Self>("EquipmentVisualConfig")
                                   .Field("defaults", &Self::defaults)
                                   .Field("helmetAvailables", &Self::helmetAvailables)
                                   .Field("weaponAvailables", &Self::weaponAvailables)
                                   .Field("chestArmorAvailables", &Self::chestArmorAvailables)
                                   .Field("pantAvailables", &Self::pantAvailables)
                                   .Field("amuletAvailables", &Self::amuletAvailables)
                                   .Field("ringAvailables", &Self::ringAvailables)
                                   .Field("cosmeticHelmetAvailables", &Self::cosmeticHelmetAvailables)
                                   .Field("cosmeticWeaponAvailables", &Self::cosmeticWeaponAvailables)
                                   .Field("cosmeticChestArmorAvailables", &Self::cosmeticChestArmorAvailables)
                                   .Field("cosmeticWingAvailables", &Self::cosmeticWingAvailables)
                                   .Field("ancientAvailables", &Self::ancientAvailables)
                                   .Field("sets", &Self::sets);
    return fields;
}

void Self::OnMapValue(const std::string&) {
    dictVisualIdAvailable.Clear();
    dictEquipmentVisualInfos.Clear();
    for (const auto* looks : {&helmetAvailables, &chestArmorAvailables, &weaponAvailables, &pantAvailables,
                              &amuletAvailables, &ringAvailables, &ancientAvailables, &cosmeticHelmetAvailables,
                              &cosmeticChestArmorAvailables, &cosmeticWeaponAvailables, &cosmeticWingAvailables}) {
        for (const auto& [key, look] : *looks) {
            const EquipmentType type = look.GetEquipmentType();
            const auto lowest = static_cast<int32_t>(look.MinRarity());
            const auto highest = static_cast<int32_t>(look.MaxRarity());
            for (int32_t rarity = lowest; rarity <= highest; ++rarity) {
                auto& available = dictVisualIdAvailable.GetOrAdd(TypeRarityKey(type, static_cast<Rarity>(rarity)));
                if (std::find(available.begin(), available.end(), &look) == available.end()) {
                    available.push_back(&look);
                }
            }
            dictEquipmentVisualInfos.TryAdd(TypeVisualKey(type, look.visualId), &look);
        }
    }
}

std::vector<int32_t> Self::GetListEquipmentVisualVailable(EquipmentType equipmentType, Rarity rarity,
                                                          const std::string& visualCategory) const {
    std::vector<int32_t> ids;
    if (const auto* looks = dictVisualIdAvailable.Find(TypeRarityKey(equipmentType, rarity))) {
        for (const auto* look : *looks) {
            if (look->IsContainVisualCategory(visualCategory)) ids.push_back(look->visualId);
        }
    }
    return ids;
}

std::vector<int32_t> Self::GetListEquipmentVisualVailable(EquipmentType equipmentType, Rarity rarity) const {
    std::vector<int32_t> ids;
    if (const auto* looks = dictVisualIdAvailable.Find(TypeRarityKey(equipmentType, rarity))) {
        for (const auto* look : *looks) ids.push_back(look->visualId);
    }
    return ids;
}

EquipmentVisualAvailableInfo Self::GetEquipmentVisualInfo(EquipmentType equipmentType, int32_t visualId) const {
    EquipmentVisualAvailableInfo look;
    GetEquipmentVisualInfo(equipmentType, visualId, look);
    return look;
}

bool Self::GetEquipmentVisualInfo(EquipmentType equipmentType, int32_t visualId,
                                  EquipmentVisualAvailableInfo& equipmentVisualAvailableInfo) const {
    const auto* found = dictEquipmentVisualInfos.Find(TypeVisualKey(equipmentType, visualId));
    if (found) equipmentVisualAvailableInfo = **found;
    return found != nullptr;
}

EquipmentDefaultVisualInfo Self::GetEquipmentDefaultVisualInfo(EquipmentType equipmentType) const {
    const auto* found = defaults.Find(helpers::EnumToString(equipmentType));
    return found ? *found : EquipmentDefaultVisualInfo{};
}

bool Self::GetEquipmentSetInfo(int32_t setId, EquipmentSetInfo& setInfo) const {
    for (const auto& [key, set] : sets) {
        if (set.id == setId) {
            setInfo = set;
            return true;
        }
    }
    return false;
}

bool Self::IsInSet(EquipmentType equipmentType, int32_t visualId, EquipmentSetInfo& equipmentSetInfo) const {
    if (!EquipmentTypeMethods::IsCosmetic(equipmentType)) return false;
    for (const auto& [key, set] : sets) {
        const int32_t setVisualId = set.GetVisualId(equipmentType);
        if (setVisualId > 0 && setVisualId == visualId) {
            equipmentSetInfo = set;
            return true;
        }
    }
    return false;
}

}  // namespace config
