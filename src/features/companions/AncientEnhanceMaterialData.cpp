/*
 * Keeps the chosen materials as copies of the collect data and passes them, with the main ancient
 * where needed, to AncientUtils for the experience and level sums. Pieces are compared by
 * collectID alone, so a piece whose other fields have changed since it was chosen is still
 * recognised.
 */
#include "features/companions/AncientEnhanceMaterialData.h"

#include <algorithm>

#include "config/economy/relics/AncientUtils.h"

namespace features {

void AncientEnhanceMaterialData::AddMaterial(const userdata::EquipmentCollectData& equipmentCollectData) {
    // Adding a chosen piece again changes nothing, and the copy stored first is kept. The maximum
    // count is not tested here; IsMaxMaterialCount only reports it.
    if (!IsMaterial(equipmentCollectData)) materials.push_back(equipmentCollectData);
}

void AncientEnhanceMaterialData::RemoveMaterial(const userdata::EquipmentCollectData& equipmentCollectData) {
    // Removing a piece that was not chosen leaves the list as it is.
    std::erase_if(materials, [&equipmentCollectData](const userdata::EquipmentCollectData& chosen) {
        return chosen.collectID == equipmentCollectData.collectID;
    });
}

bool AncientEnhanceMaterialData::IsMaterial(const userdata::EquipmentCollectData& equipmentCollectData) const {
    return std::any_of(materials.begin(), materials.end(), [&equipmentCollectData](const userdata::EquipmentCollectData& chosen) {
        return chosen.collectID == equipmentCollectData.collectID;
    });
}

float AncientEnhanceMaterialData::GetProgressWithMaterial(const config::AncientEquipmentConfig& relics,
                                                          const config::AncientEnhancementConfig& enhancement) const {
    if (!equipmentCollectData) return 0.0f;
    return config::AncientUtils::GetPowerLevelProgressWithMaterials(relics, enhancement, *equipmentCollectData,
                                                                    materials);
}

int64_t AncientEnhanceMaterialData::GetTotalMaterialExp(const config::AncientEnhancementConfig& enhancement) const {
    // Unlike the progress, this sum needs no main ancient.
    return config::AncientUtils::GetTotalMaterialExp(enhancement, materials);
}

}  // namespace features
