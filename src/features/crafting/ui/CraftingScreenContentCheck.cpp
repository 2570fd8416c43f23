/*
 * Adds a single check that covers the crafting screens as a group. The tables below list the
 * templates with their root components, the text keys, and the widgets reached by path; the first
 * two go to ScreenGroupCheck as data, and the third is walked by CheckLinkedWidgets, passed along
 * as a callback. The tables are kept by hand, so a change to a screen's paths, keys or linked
 * widgets has to be repeated here.
 */
#include "features/crafting/ui/CraftingScreenContentCheck.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "config/check/ScreenTemplateCheck.h"
#include "features/crafting/ui/CraftingInventoryView.h"
#include "features/crafting/ui/CraftingMaterialInfoPopups.h"
#include "features/crafting/ui/CraftingMaterialManagerPopup.h"
#include "features/crafting/ui/CraftingPopup.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace features {

namespace {

// The size is written out and must grow with the list. A size larger than the number of entries
// would still compile and leave blank entries at the end.
constexpr std::array<config::ScreenTemplate, 7> kCraftingTemplates{{
    {CraftingPopup::kTemplatePath, "CraftingPopup"},
    {CraftingInventoryView::kRowPath, "CraftingInventoryRowView"},
    {CraftingMaterialManagerPopup::kTemplatePath, "CraftingMaterialManagerPopup"},
    {CraftingMaterialInventoryView::kRowPath, "CraftingMaterialInventoryRowView"},
    {CraftingMaterialInfoView::kTemplatePath, "CraftingMaterialInfoView"},
    {CraftingMaterialInfoPopup::kTemplatePath, "CraftingMaterialInfoPopup"},
    {SellMaterialPopup::kTemplatePath, "SellMaterialPopup"},
}};

// As with the templates, the count must match the list: a spare place would hold a null pointer,
// not a key.
constexpr std::array<const char*, 18> kCraftingTexts{
    "CRAFTING_TITLE",        "SALVAGE_EMPTY",         "SALVAGE_POSSIBLE_MATERIALS", "BTN_SALVAGE",
    "SALVAGE_SOUL_LINK_BONUS_DESC", "MATERIAL_INVENTORY_TITLE", "MATERIAL_SELL_TITLE", "BTN_SELL",
    "CRAFTING_MATERIAL_INVENTORY_TAB", "RUNE_INVENTORY_TAB_REFORGE", "AWAKEN_REACH_MAX_MATERIAL",
    "CRAFTING_MATERIAL_NOT_FOUND", "POWDER_DAMAGED_DESC", "POWDER_COMMON_DESC", "POWDER_MAGIC_DESC",
    "POWDER_RARE_DESC",      "POWDER_LEGENDARY_DESC", "POWDER_ULTIMATE_DESC",
};

// The widgets each screen's views reach by path below the template's root.
struct LinkedWidgets {
    const char* path;
    // Holds only a view of its strings. That works for the table below because its backing arrays
    // live as long as the table; a list assigned to this member later would dangle.
    std::initializer_list<const char*> widgets;
};

// A slash steps down one level, so "Inventory/Grid/Rect" is Rect inside Grid inside Inventory,
// with the root itself left out. The two row templates have no entry, so only their paths and root
// components are listed for checking.
const LinkedWidgets kLinkedWidgets[] = {
    {CraftingPopup::kTemplatePath,
     {"Salvage/Count", "Salvage/Description", "Salvage/Empty", "Salvage/Salvage", "Salvage/Picks",
      "Salvage/Materials", "Inventory/Grid/Rect", "Inventory/Grid/Scroll/Content", "Inventory/Grid/SlotCount",
      "Inventory/Grid/BuySlot", "Inventory/EquipmentTabs", "Inventory/ShortCut"}},
    {CraftingMaterialManagerPopup::kTemplatePath,
     {"Inventory/Rect", "Inventory/Scroll/Content", "Tabs/Powder", "Info", "ResourcesContainer"}},
    {CraftingMaterialInfoView::kTemplatePath, {"Item", "Info", "Close", "Ok", "Sell"}},
    {CraftingMaterialInfoPopup::kTemplatePath, {"Container"}},
    {SellMaterialPopup::kTemplatePath, {"Panel/Item", "Panel/Stepper", "Panel/Sell", "Panel/Close"}},
};

void CheckLinkedWidgets(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    for (const LinkedWidgets& screen : kLinkedWidgets) {
        const auto made = assets.Load<platform::engine::SceneTemplate>(screen.path);
        // A template that doesn't load has no root to search, so it is passed over here without a
        // message for each of its widgets.
        if (!made) continue;
        // Carries on after a miss, so one run reports every absent widget of a screen, each in its
        // own message.
        for (const char* widget : screen.widgets)
            if (config::TemplateNodeBelow(made->Root(), widget) == nullptr)
                add(fmt::format("'{0}' has no '{1}'", screen.path, widget));
    }
}

}  // namespace

void AddCraftingScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("crafting screens", dataFolder, kCraftingTemplates, kCraftingTexts,
                                              CheckLinkedWidgets));
}

}  // namespace features
