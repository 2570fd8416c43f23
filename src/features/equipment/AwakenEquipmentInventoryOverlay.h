#pragma once

#include <memory>

#include "dungeon/ui/inventory/IOverlay.h"

namespace platform::engine {
class SceneObject;
}

namespace features {

class AwakenEquipmentMaterialData;
class IItem;

// The mark of a cell whose item is chosen to feed the awakening.
class AwakenEquipmentInventoryOverlay final : public dungeon::IOverlay {
public:
    // The marker may be null (nothing to show); the selection outlives the
    // overlay.
    AwakenEquipmentInventoryOverlay(const AwakenEquipmentMaterialData& selection,
                                    platform::engine::SceneObject* selectionMarker)
        : selection(selection), selectionMarker(selectionMarker) {}

    // The item the cell shows now; null for an empty cell.
    void SetItem(std::shared_ptr<const IItem> cellItem) { item = std::move(cellItem); }

    void OnEnable() override;
    void OnDisable() override;
    // Whether the cell has an item and the selection holds it as material.
    bool IsEnable() const override;
    int Priority() const override { return 1; }

private:
    const AwakenEquipmentMaterialData& selection;
    platform::engine::SceneObject* selectionMarker;
    std::shared_ptr<const IItem> item;
};

}  // namespace features
