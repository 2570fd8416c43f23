/*
 * Switches a cell's selection marker on and off and reports, from the live material selection,
 * whether the cell's item is chosen; a null marker makes the switching do nothing.
 */
#include "features/equipment/AwakenEquipmentInventoryOverlay.h"

#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

void AwakenEquipmentInventoryOverlay::OnEnable() {
    if (selectionMarker != nullptr) selectionMarker->SetActive(true);
}

void AwakenEquipmentInventoryOverlay::OnDisable() {
    if (selectionMarker != nullptr) selectionMarker->SetActive(false);
}

bool AwakenEquipmentInventoryOverlay::IsEnable() const { return item && selection.IsMaterial(*item); }

}  // namespace features
