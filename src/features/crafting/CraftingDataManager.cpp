/*
 * Holds the choices made on the crafting screens: the selected material, the rarity filter, the
 * salvage picks and the selected craftable. Changing the craftable notifies listeners from here,
 * while adding or removing a pick does not: the command that does so announces it.
 */
#include "features/crafting/CraftingDataManager.h"

#include <algorithm>

namespace features {

bool CraftingDataManager::IsSelectedMaterial(const userdata::CraftingMaterial& material) const {
    return craftingMaterial && craftingMaterial->collectID == material.collectID && craftingMaterial->type == material.type &&
           craftingMaterial->rarity == material.rarity;
}

// Only an unset filter falls back to the defaults; one set to an empty list is returned empty.
std::vector<config::Rarity> CraftingDataManager::GetFilteRarities() const {
    if (filterRarities) return *filterRarities;
    return {DEFAULT_FILTER_RARIRTIES.begin(), DEFAULT_FILTER_RARIRTIES.end()};
}

void CraftingDataManager::ResetFilterRarities() {
    filterRarities = std::vector<config::Rarity>(DEFAULT_FILTER_RARIRTIES.begin(), DEFAULT_FILTER_RARIRTIES.end());
}

// Compares collect id and item type, not pointers, so another copy of the same piece still
// matches.
std::vector<std::shared_ptr<const IItem>>::const_iterator CraftingDataManager::FindSalvage(const IItem& item) const {
    return std::find_if(salvageItems.begin(), salvageItems.end(), [&item](const std::shared_ptr<const IItem>& picked) {
        return picked->collectID() == item.collectID() && picked->EnhanceItemType() == item.EnhanceItemType();
    });
}

void CraftingDataManager::AddSalvageItem(std::shared_ptr<const IItem> item) {
    if (item && FindSalvage(*item) == salvageItems.end()) salvageItems.push_back(std::move(item));
}

void CraftingDataManager::RemoveSalvageItem(const IItem& item) {
    const auto found = FindSalvage(item);
    if (found != salvageItems.end()) salvageItems.erase(found);
}

bool CraftingDataManager::IsSelectedSalvage(const IItem& item) const { return FindSalvage(item) != salvageItems.end(); }

core::ListenerHandle CraftingDataManager::ListenOnChangeCraftable(std::function<void()> callback) {
    // The wrapper lets an empty callback be registered; calling an empty std::function would
    // throw.
    return onChangeCraftable.AddListener([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// Item and view are both set before the dispatch, so listeners read the new pair. The view is a
// plain pointer and is not kept alive here.
void CraftingDataManager::SelectCraftableItem(CraftableItem item, const CraftableItemView* itemView) {
    craftableItem = std::move(item);
    craftableItemView = itemView;
    onChangeCraftable.Dispatch();
}

void CraftingDataManager::ClearCraftable() {
    craftableItem.reset();
    craftableItemView = nullptr;
    onChangeCraftable.Dispatch();
}

}  // namespace features
