#pragma once

#include <string>
#include <vector>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/crafting/CraftableItem.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class Context;
class InjectionBinder;
}

namespace features {

// The picture of a recipe's item, made from the generic item template: a
// rune as its stack, a piece by its rarity title. It takes no taps.
class CraftingPreviewItemView final : public platform::engine::Component {
public:
    static constexpr const char* kItemTemplatePath = "GUIPrefabs/Equipment/BaseInventoryItem";

    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, lb_quantity, sp_rarity, sp_icon,
        wg_tier;

    static const std::vector<dungeon::WidgetBinding<CraftingPreviewItemView>>& WidgetBindings();
    // A picture made from the item template under the parent, hidden; null
    // without the binder's templates.
    static CraftingPreviewItemView* MakeUnder(const platform::inject::InjectionBinder* binder,
                                              platform::engine::SceneObject& parent);

    // Names and icons for the context's hero and tables.
    void Show(const CraftableItem& craftableItem, platform::inject::Context* context);
    void Hide();
};

// One recipe cell of a header's grid: the recipe's picture and a badge while
// every material it asks for is in stock. A tap selects the recipe.
class CraftableItemView : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftableItemView";

    platform::engine::ObjectHandle itemContainer, notifyContainer;
    dungeon::ControlLinks links;

    void Show(CraftableItem item);
    void Hide();
    void UpdateData();
    void Select();
    const CraftableItem& ItemData() const { return itemData; }

protected:
    void OnViewAwake() override;
    void OnViewDestroy() override;

private:
    CraftableItem itemData;
    CraftingPreviewItemView* previewItemView = nullptr;
    core::ListenerHandle onChangeCraftable;
};

// One group of recipes: its title and a grid of recipe cells, made as
// needed and kept.
class CraftableItemHeaderView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftableItemHeaderView";

    platform::engine::ObjectHandle lbName, containerGrid;
    dungeon::ControlLinks links;

    // Titled by the key "HEADER_" + type + suffix.
    void Show(const std::string& type, const std::string& suffix, const std::vector<CraftableItem>& items);
    void Hide();
    const std::vector<CraftableItemView*>& ItemViews() const { return itemViews; }

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }

private:
    std::vector<CraftableItemView*> itemViews;
};

// The recipes of a craft tab in groups under headers, made as needed and
// kept: a group per item type and sub-type ("RUNE" for the rune tab), in
// the order the groups first occur; weapon groups are titled for the hero.
class CraftableItemListView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle container, scrollView;
    dungeon::ControlLinks links;

    void Show(ui::CraftingTabType tabType, const std::vector<CraftableItem>& items);
    const std::vector<CraftableItemHeaderView*>& HeaderViews() const { return headerViews; }

    // The group key of an item on the tab.
    static std::string GroupKeyOf(ui::CraftingTabType tabType, const CraftableItem& item);

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }

private:
    ui::CraftingTabType tabType = ui::CraftingTabType::CraftEquipment;
    std::vector<CraftableItemHeaderView*> headerViews;
};

void RegisterCraftableItemListComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
