#include "features/equipment/AwakenEquipmentMaterialData.h"

#include <algorithm>

namespace features {

namespace {

bool SameItem(const IItem& a, const IItem& b) {
    return a.EnhanceItemType() == b.EnhanceItemType() && a.collectID() == b.collectID();
}

}  // namespace

void AwakenEquipmentMaterialData::AddMaterial(std::shared_ptr<const IItem> item) {
    if (item && !IsMaterial(*item)) materials.push_back(std::move(item));
}

void AwakenEquipmentMaterialData::RemoveMaterial(const IItem& item) {
    std::erase_if(materials, [&](const std::shared_ptr<const IItem>& chosen) { return SameItem(*chosen, item); });
}

bool AwakenEquipmentMaterialData::IsMaterial(const IItem& item) const {
    return std::any_of(materials.begin(), materials.end(),
                       [&](const std::shared_ptr<const IItem>& chosen) { return SameItem(*chosen, item); });
}

}  // namespace features
