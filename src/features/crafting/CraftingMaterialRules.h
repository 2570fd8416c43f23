#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/ui/inventory/IOverlay.h"
#include "features/crafting/CraftableItem.h"
#include "userdata/CollectDataRules.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class SceneObject;
}

namespace features {

class CraftingDataManager;

// How the material info view is opened: to read about a material, or from
// the hero's inventory with its actions.
enum class ViewMaterialInfoType : int32_t { INFO_ONLY = 0, IN_INVENTORY = 1 };

// One row of the craftable-item grid.
struct CraftableItemInventoryRowData {
    std::vector<CraftableItem> Items;
};

// Craftable entries, highest rarity first.
struct CraftableItemComparer {
    int Compare(const CraftableItem& a, const CraftableItem& b) const;
};

// Material stacks, highest rarity first; other items compare equal.
class CraftingMaterialComparer final : public userdata::CollectDataComparer {
protected:
    int onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const override;
};

// Crafting materials the hero has any of.
class GetCraftingMaterialRule final : public userdata::IGetCollectDataRule {
public:
    bool IsSuitableConditions(const userdata::ICollectData& collectData) const override;
};

// The selection mark of a material cell: shown while the crafting screens'
// chosen material is the cell's stack.
class CraftingMaterialInventoryOverlay final : public dungeon::IOverlay {
public:
    // The marker may be null (nothing to show); the manager outlives the
    // overlay.
    CraftingMaterialInventoryOverlay(const CraftingDataManager& manager, userdata::CraftingMaterial material,
                                     platform::engine::SceneObject* selectionMarker)
        : manager(manager), material(std::move(material)), selectionMarker(selectionMarker) {}

    void OnEnable() override;
    void OnDisable() override;
    bool IsEnable() const override;
    int Priority() const override { return 1; }

private:
    const CraftingDataManager& manager;
    userdata::CraftingMaterial material;
    platform::engine::SceneObject* selectionMarker;
};

}  // namespace features
