/*
 * Orders craftable entries and material stacks by rarity, keeps the stacks that have something
 * left, and switches a cell's selection marker according to the shared manager's chosen material.
 */
#include "features/crafting/CraftingMaterialRules.h"

#include "features/crafting/CraftingDataManager.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {
namespace {

template <class T>
int Sign(T a, T b) {
    // Asks the type for operator< alone.
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int CraftableItemComparer::Compare(const CraftableItem& a, const CraftableItem& b) const {
    // The arguments are swapped to sort downwards: with a the rarer, b.rarity < a.rarity gives -1
    // and a comes first.
    return Sign(b.rarity, a.rarity);
}

int CraftingMaterialComparer::onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const {
    const userdata::CraftingMaterial* first = x.AsMaterial();
    const userdata::CraftingMaterial* second = y.AsMaterial();
    if (first == nullptr || second == nullptr) return 0;
    return Sign(second->rarity, first->rarity);
}

bool GetCraftingMaterialRule::IsSuitableConditions(const userdata::ICollectData& collectData) const {
    const userdata::CraftingMaterial* material = collectData.AsMaterial();
    return material != nullptr && material->quantity() > 0;
}

void CraftingMaterialInventoryOverlay::OnEnable() {
    if (selectionMarker != nullptr) selectionMarker->SetActive(true);
}

void CraftingMaterialInventoryOverlay::OnDisable() {
    if (selectionMarker != nullptr) selectionMarker->SetActive(false);
}

// Asks the manager on each call, so a changed choice shows without rebuilding the overlay.
bool CraftingMaterialInventoryOverlay::IsEnable() const { return manager.IsSelectedMaterial(material); }

}  // namespace features
