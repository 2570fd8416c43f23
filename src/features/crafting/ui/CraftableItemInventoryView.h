#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "features/crafting/CraftableItem.h"
#include "features/crafting/CraftingMaterialRules.h"
#include "helpers/views/SimpleWraptContentRowView.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// One recipe as a text row of the recipe grid: "- " and its item's name in
// the rarity's colour, then, while it is crafted, the time left or the
// completion mark (refreshed once a second). A tap chooses it; its marker
// shows while it is the chosen recipe.
class CraftableItemInventoryItemView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftableItemInventoryItemView";
    static constexpr const char* kRunningColor = "10B2A1FF";
    static constexpr const char* kFinishedColor = "4EA133FF";

    platform::engine::ObjectHandle lbName, wgSelect;
    dungeon::ControlLinks links;
    float delay = 1.0f;

    void Show(const CraftableItem& item);
    void Hide();
    void UpdateData();
    void Select();
    void CheckSelected();
    void CheckCrafting(const CraftableItem& item);

    const std::optional<CraftableItem>& ItemData() const { return itemData; }

protected:
    void OnViewAwake() override;
    void OnViewDestroy() override;
    void Update(float deltaTime) override;

private:
    std::optional<CraftableItem> itemData;
    float time = 0.0f;
    core::ListenerHandle onChangeCraftable;
};

// Redraws the row after every crafting-data change and received craft.
class CraftableItemInventoryItemMediator final : public dungeon::ListeningMediator<CraftableItemInventoryItemView> {
public:
    void OnRegister() override;
};

// One row of the recipe grid: its recipe rows side by side.
class CraftableItemInventoryRowView final : public helpers::SimpleWraptContentRowView {
public:
    platform::engine::ObjectHandle Table;
    dungeon::ControlLinks links;

    // The row's cells, once.
    void MakeCells(const platform::inject::InjectionBinder* binder, int32_t columns);
    void Hide() override;
    const std::vector<CraftableItemInventoryItemView*>& ItemViews() const { return itemViews; }

protected:
    void Awake() override { links.Resolve(Owner()); }
    void OnShow(const std::any& datum, int32_t at) override;

private:
    std::vector<CraftableItemInventoryItemView*> itemViews;
};

// Recipes laid out in rows of a fixed number in a recycling list, in list
// order. No screen of the game fills it yet.
class CraftableItemInventoryView final : public platform::inject::View {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Crafting/CraftableItemInventoryRowView";
    static constexpr int32_t kRowCount = 7;

    platform::engine::ObjectHandle SimpleWrapContent;
    dungeon::ControlLinks links;
    int32_t columns = 2;

    void Show(const std::vector<CraftableItem>& items);
    // Row r holds items r × columns to r × columns + columns − 1.
    static std::vector<CraftableItemInventoryRowData> CutIntoRows(const std::vector<CraftableItem>& items,
                                                                  int32_t columns);

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

void RegisterCraftableItemInventoryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
