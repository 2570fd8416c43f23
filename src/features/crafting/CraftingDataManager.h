#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "core/ListenerHandle.h"
#include "core/signals/Signal.h"
#include "features/crafting/CraftableItem.h"
#include "features/equipment/IItem.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {

// The cell of a craft list (the crafting screens define it).
class CraftableItemView;

// What the crafting screens share while the game runs: the tab, the recipe
// filter, the chosen material, the pieces picked for salvage and the chosen
// recipe with the cell that chose it. One instance, registered in
// core::Service at start-up; never saved.
class CraftingDataManager final {
public:
    static constexpr std::size_t MAX_SALVAGE_QUANTITY = 20;
    static constexpr std::array<config::Rarity, 4> DEFAULT_FILTER_RARIRTIES = {
        config::Rarity::ULTIMATE, config::Rarity::LEGENDARY, config::Rarity::RARE, config::Rarity::MAGIC};

    void SetTabType(ui::CraftingTabType tabType) { this->tabType = tabType; }
    ui::CraftingTabType GetTabType() const { return tabType; }

    void SelectMaterial(std::optional<userdata::CraftingMaterial> material) { craftingMaterial = std::move(material); }
    const std::optional<userdata::CraftingMaterial>& GetMaterial() const { return craftingMaterial; }
    // A material stack is the same when its id, kind and rarity are.
    bool IsSelectedMaterial(const userdata::CraftingMaterial& material) const;

    // The filter set, or the default one when none is.
    std::vector<config::Rarity> GetFilteRarities() const;
    // An empty filter matches no recipe.
    void SetFilterRarities(std::vector<config::Rarity> rarities) { filterRarities = std::move(rarities); }
    void ResetFilterRarities();

    bool IsFullSalvage() const { return salvageItems.size() >= MAX_SALVAGE_QUANTITY; }
    // Items are the same when their collect ids and kinds are; a null item
    // is never picked.
    void AddSalvageItem(std::shared_ptr<const IItem> item);
    void RemoveSalvageItem(const IItem& item);
    bool IsSelectedSalvage(const IItem& item) const;
    const std::vector<std::shared_ptr<const IItem>>& GetSalvageItems() const { return salvageItems; }
    std::size_t GetSalvageItemCount() const { return salvageItems.size(); }
    void ClearSalvage() { salvageItems.clear(); }

    // The callback runs after every change of the chosen recipe until it is
    // removed with the handle.
    core::ListenerHandle ListenOnChangeCraftable(std::function<void()> callback);
    void UnistenOnChangeCraftable(core::ListenerHandle handle) { onChangeCraftable.RemoveListener(handle); }
    // The cell is the list's own view that made the choice (not owned).
    void SelectCraftableItem(CraftableItem item, const CraftableItemView* itemView);
    bool IsSelectedCraftableItem(const CraftableItem& item) const { return craftableItem && *craftableItem == item; }
    const std::optional<CraftableItem>& GetCraftableItem() const { return craftableItem; }
    const CraftableItemView* GetCraftableItemView() const { return craftableItemView; }
    void ClearCraftable();

private:
    std::vector<std::shared_ptr<const IItem>>::const_iterator FindSalvage(const IItem& item) const;

    ui::CraftingTabType tabType{};
    std::optional<std::vector<config::Rarity>> filterRarities;
    std::optional<userdata::CraftingMaterial> craftingMaterial;
    std::vector<std::shared_ptr<const IItem>> salvageItems;
    std::optional<CraftableItem> craftableItem;
    const CraftableItemView* craftableItemView = nullptr;
    core::Signal<> onChangeCraftable;
};

}  // namespace features
