#include "features/companions/AncientEnhanceMaterialData.h"

#include <algorithm>

namespace features {

void AncientEnhanceMaterialData::AddMaterial(const userdata::EquipmentCollectData& equipmentCollectData) {
    if (!IsMaterial(equipmentCollectData)) materials.push_back(equipmentCollectData);
}

void AncientEnhanceMaterialData::RemoveMaterial(const userdata::EquipmentCollectData& equipmentCollectData) {
    std::erase_if(materials, [&equipmentCollectData](const userdata::EquipmentCollectData& chosen) {
        return chosen.collectID == equipmentCollectData.collectID;
    });
}

bool AncientEnhanceMaterialData::IsMaterial(const userdata::EquipmentCollectData& equipmentCollectData) const {
    return std::any_of(materials.begin(), materials.end(), [&equipmentCollectData](const userdata::EquipmentCollectData& chosen) {
        return chosen.collectID == equipmentCollectData.collectID;
    });
}

}  // namespace features
