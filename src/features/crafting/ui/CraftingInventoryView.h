#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "dungeon/ui/inventory/IOverlay.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/CollectDataRules.h"

namespace config {
enum class InventoryType : int32_t;
}
namespace dungeon {
class AwakenLevelView;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
class MainCharacterData;
struct ItemLockData;
}  // namespace userdata

namespace features {

class CraftingDataManager;
class IItem;

// The pieces the crafting inventory offers on an equipment tab: above
// common rarity, of the tab's types (ANCIENT only, not ANCIENT_2), worn by
// no one and not locked. The hero and its locks outlive the rule.
class GetCraftingEquipmentWithTypeRule final : public userdata::IGetCollectDataRule {
public:
    GetCraftingEquipmentWithTypeRule(config::InventoryType inventoryType, const userdata::ItemLockData& itemLockData,
                                     const userdata::MainCharacterData& hero)
        : inventoryType(inventoryType), itemLockData(itemLockData), hero(hero) {}
    bool IsSuitableConditions(const userdata::ICollectData& collectData) const override;

private:
    config::InventoryType inventoryType;
    const userdata::ItemLockData& itemLockData;
    const userdata::MainCharacterData& hero;
};

// The pick mark of a crafting-inventory cell: lit while its piece is picked
// for salvage.
class CraftingInventoryOverlay final : public dungeon::IOverlay {
public:
    // The marker may be null (nothing to show); the manager outlives the
    // overlay.
    CraftingInventoryOverlay(const CraftingDataManager& manager, std::shared_ptr<const IItem> equipmentCollectData,
                             platform::engine::ObjectHandle wgSelect)
        : manager(manager), equipmentCollectData(std::move(equipmentCollectData)), wgSelect(std::move(wgSelect)) {}

    void OnEnable() override;
    void OnDisable() override;
    bool IsEnable() const override;
    int Priority() const override { return 1; }

private:
    const CraftingDataManager& manager;
    std::shared_ptr<const IItem> equipmentCollectData;
    platform::engine::ObjectHandle wgSelect;
};

// One cell of the crafting popup's inventory: a piece with its levels,
// runes and skills, or a rune or material stack. On the salvage tab a tap
// on a piece picks or unpicks it; on the craft tabs it opens the piece's
// preview; a stack opens its information.
class CraftingInventoryItemView final : public dungeon::BaseInventoryItemView {
public:
    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, lb_quantity, sp_rarity, sp_icon,
        table_rune, wg_select, wg_tier;
    std::vector<platform::engine::ObjectHandle> skillIcon{3};
    dungeon::AwakenLevelView* awakenLevelView = nullptr;

    static const std::vector<dungeon::WidgetBinding<CraftingInventoryItemView>>& WidgetBindings();

    void ClickItem();
    // Re-evaluates the pick mark while the cell shows.
    void Refresh();

protected:
    void OnShow(const userdata::ICollectData& item) override;
    std::vector<std::shared_ptr<dungeon::IOverlay>> Overlay() override;

private:
    void HideEquipmentParts();
};

// A row of five crafting-inventory cells; drags on the cells scroll the grid.
class CraftingInventoryRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

// The crafting popup's inventory grid with its slot counter and the button
// that buys more slots.
class CraftingInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Crafting/CraftingInventoryRowView";

    platform::engine::ObjectHandle lb_slotcount, btn_buyslot;
    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 5; }

    // "pieces not worn/slots" of the current hero.
    void UpdateSlotCount();
    void BuySlot();

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>& list,
                         const dungeon::ShowInventoryParameter& shown) override;
};

// Keeps the slot counter right after the inventory grows.
class CraftingEquipmentInventoryMediator final : public dungeon::ListeningMediator<CraftingInventoryView> {
public:
    void OnRegister() override;
};

// Keeps a cell's pick mark right after each pick change.
class CraftingInventoryItemMediator final : public dungeon::ListeningMediator<CraftingInventoryItemView> {
public:
    void OnRegister() override;
};

void RegisterCraftingInventoryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
