/*
 * Fills in the generated part of an equipment piece: its stats are passed through first, then a
 * look is picked from those the visual config offers for its type and rarity. A preference list,
 * when given, is tried before the random draw, and each id handed out is removed from it, so one
 * list can serve several pieces in turn. The random generator belongs to the caller and is touched
 * only when no preferred id fits.
 */
#include <algorithm>
#include <optional>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/equipment/VisualId.h"
#include "platform/engine/Random.h"

namespace config {

userdata::EquipmentConfigId& EquipmentTools::ValidateEquipmentStatsHasGenerated(
    userdata::EquipmentConfigId& equipmentConfigId) {
    return equipmentConfigId.FakeData(equipmentConfigId.EquipmentType, equipmentConfigId.Tier,
                                      equipmentConfigId.Rarity, std::nullopt, equipmentConfigId.Stats);
}

userdata::EquipmentConfigId& EquipmentTools::ValidateEquipmentHasGenerated(
    userdata::EquipmentConfigId& equipmentConfigId, const EquipmentVisualConfig& equipmentConfig,
    const std::string& visualCategory, std::vector<VisualId>* visualIdPrefer,
    platform::engine::Random& lookGenerator) {
    ValidateEquipmentStatsHasGenerated(equipmentConfigId);
    // The new id is worked out before it is set, because the piece's current visualId is the
    // fallback when no look fits.
    equipmentConfigId.SetVisualId(
        GenerateVisualId(equipmentConfig, equipmentConfigId, visualCategory, visualIdPrefer, lookGenerator));
    // Has to follow SetVisualId, since the skills copy the piece's visualId. ANCIENT_2 pieces keep
    // their skill ids.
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
    // For ANCIENT, the first preferred ancient id decides the category: its look's first category
    // replaces the caller's. If the id is unknown or has no category, the caller's stays.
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
    // The looks of the type and rarity in the category (all of them without
    // one), read in place.
    const auto looks = equipmentConfig.LooksAvailable(type, equipmentConfigId.Rarity);
    const auto fits = [&](const EquipmentVisualAvailableInfo* look) {
        return category.empty() || look->IsContainVisualCategory(category);
    };
    if (visualIdPrefer != nullptr) {
        for (auto& entry : *visualIdPrefer) {
            if (entry.equipmentType != type) continue;
            for (auto id = entry.visualIds.begin(); id != entry.visualIds.end(); ++id) {
                const auto offers = [&](const EquipmentVisualAvailableInfo* look) {
                    return look->visualId == *id && fits(look);
                };
                if (std::none_of(looks.begin(), looks.end(), offers)) continue;
                const int32_t chosen = *id;
                // Erasing invalidates the iterators of this loop, so the id is copied first and
                // the function returns at once.
                entry.visualIds.erase(id);
                return chosen;
            }
        }
    }
    const auto count = std::count_if(looks.begin(), looks.end(), fits);
    if (count == 0) return equipmentConfigId.visualId;
    // The draw counts fitting looks only: with five looks of which three fit, a draw of 2 skips
    // two fitting ones and returns the third.
    auto drawn = lookGenerator.Range(0, static_cast<int32_t>(count));
    for (const EquipmentVisualAvailableInfo* look : looks) {
        if (fits(look) && drawn-- == 0) return look->visualId;
    }
    return equipmentConfigId.visualId;
}

}  // namespace config
