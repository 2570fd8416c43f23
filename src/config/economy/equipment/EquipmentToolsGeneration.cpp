#include <algorithm>
#include <optional>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/equipment/VisualId.h"
#include "platform/engine/Random.h"

namespace config {

userdata::EquipmentConfigId& EquipmentTools::ValidateEquipmentStatsHasGenerated(
    userdata::EquipmentConfigId& equipmentConfigId) {
    const std::vector<userdata::EquipmentStat> rolled = std::move(equipmentConfigId.Stats);
    return equipmentConfigId.FakeData(equipmentConfigId.EquipmentType, equipmentConfigId.Tier,
                                      equipmentConfigId.Rarity, std::nullopt, rolled);
}

userdata::EquipmentConfigId& EquipmentTools::ValidateEquipmentHasGenerated(
    userdata::EquipmentConfigId& equipmentConfigId, const EquipmentVisualConfig& equipmentConfig,
    const std::string& visualCategory, std::vector<VisualId>* visualIdPrefer,
    platform::engine::Random& lookGenerator) {
    ValidateEquipmentStatsHasGenerated(equipmentConfigId);
    equipmentConfigId.SetVisualId(
        GenerateVisualId(equipmentConfig, equipmentConfigId, visualCategory, visualIdPrefer, lookGenerator));
    if (equipmentConfigId.EquipmentType == EquipmentType::ANCIENT) {
        for (auto& skill : equipmentConfigId.ancientSkills) skill.id = equipmentConfigId.visualId;
    }
    return equipmentConfigId;
}

int32_t EquipmentTools::GenerateVisualId(const EquipmentVisualConfig& equipmentConfig,
                                         const userdata::EquipmentConfigId& equipmentConfigId,
                                         const std::string& visualCategory, std::vector<VisualId>* visualIdPrefer,
                                         platform::engine::Random& lookGenerator) {
    const EquipmentType type = equipmentConfigId.EquipmentType;
    std::string category = visualCategory;
    if (type == EquipmentType::ANCIENT && visualIdPrefer != nullptr) {
        const auto entry = std::find_if(visualIdPrefer->begin(), visualIdPrefer->end(), [](const VisualId& e) {
            return e.equipmentType == EquipmentType::ANCIENT && !e.visualIds.empty();
        });
        EquipmentVisualAvailableInfo look;
        if (entry != visualIdPrefer->end() &&
            equipmentConfig.GetEquipmentVisualInfo(EquipmentType::ANCIENT, entry->visualIds.front(), look) &&
            !look.visualCategory.empty()) {
            category = look.visualCategory.front();
        }
    }
    const std::vector<int32_t> available =
        category.empty() ? equipmentConfig.GetListEquipmentVisualVailable(type, equipmentConfigId.Rarity)
                         : equipmentConfig.GetListEquipmentVisualVailable(type, equipmentConfigId.Rarity, category);
    if (visualIdPrefer != nullptr) {
        for (auto& entry : *visualIdPrefer) {
            if (entry.equipmentType != type) continue;
            for (auto id = entry.visualIds.begin(); id != entry.visualIds.end(); ++id) {
                if (std::find(available.begin(), available.end(), *id) == available.end()) continue;
                const int32_t chosen = *id;
                entry.visualIds.erase(id);
                return chosen;
            }
        }
    }
    if (available.empty()) return equipmentConfigId.visualId;
    return available[static_cast<size_t>(lookGenerator.Range(0, static_cast<int32_t>(available.size())))];
}

}  // namespace config
