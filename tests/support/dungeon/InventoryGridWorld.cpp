/*
 * Builds a scrolling inventory grid out of scene objects and fills it from a hero inventory. The
 * constructor wires the object tree and hands the grid a maker callback; Show lists the inventory
 * and gives that list to the grid, whose requests for rows and cells come back by path to Make.
 * Rows and ShownRows then read the result from the wrap content's ring.
 */
#include "support/dungeon/InventoryGridWorld.h"

#include <memory>

#include "dungeon/ui/inventory/ShowInventoryCmd.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace testsupport {

using platform::engine::SceneObject;

InventoryGridWorld::InventoryGridWorld() {
    SceneObject& root = scene.CreateObject("grid");
    SceneObject& window = scene.CreateObject("Scroll", &root);
    auto& panel = window.AddComponent<platform::ui::Panel>();
    panel.clipping = platform::ui::Panel::Clipping::SoftClip;
    panel.clipRegion = {-250.0f, -280.0f, 500.0f, 560.0f};
    scroll = &window.AddComponent<platform::ui::ScrollView>();
    SceneObject& content = scene.CreateObject("Content", &window);
    // The y of 280 is half the clip height of 560.
    content.GetTransform().SetLocalPosition({-240.0f, 280.0f, 0.0f});
    wrap = &content.AddComponent<dungeon::InventoryRowWrapContent>();
    // 560 / 130 is about 4.3, so it takes five rows to cover the window.
    wrap->itemSize = 130.0f;
    grid = &root.AddComponent<RecordingGrid>();
    // The callback captures this, so the world must stay at its address for as long as the grid
    // may call it.
    grid->make = [this](const std::string& path, SceneObject& parent) { return Make(path, parent); };
}

SceneObject* InventoryGridWorld::Make(const std::string& path, SceneObject& parent) {
    ++made;
    SceneObject& object = scene.CreateObject(path, &parent);
    // Any path other than the row's is taken for a cell. A cell gets only its widget here, because
    // CountingRow adds the CountingCell itself.
    if (path == grid->GetRowPath()) {
        object.AddComponent<platform::ui::Table>().columns = grid->GetNumChildOfRow();
        object.AddComponent<CountingRow>();
        return &object;
    }
    auto& widget = object.AddComponent<platform::ui::Widget>();
    widget.width = 96.0f;
    widget.height = 120.0f;
    widget.pivot = platform::ui::Pivot::TopLeft;
    return &object;
}

void InventoryGridWorld::AddEquipment(int pieces) {
    for (int i = 0; i < pieces; ++i) inventory.AddNewEquipment(userdata::EquipmentConfigId{});
}

void InventoryGridWorld::Show(config::InventoryType type) {
    auto parameter = std::make_shared<dungeon::ShowInventoryParameter>(grid, type, nullptr, nullptr);
    // Without a list the grid is not touched and keeps whatever it showed before.
    if (const auto list = dungeon::ShowInventoryCmd::ListOf(inventory, *parameter))
        grid->Show(*list, parameter, [this] { return &inventory; });
}

std::vector<dungeon::BaseInventoryRowView*> InventoryGridWorld::Rows() const {
    std::vector<dungeon::BaseInventoryRowView*> rows;
    for (SceneObject* row : wrap->Ring()) rows.push_back(row->GetComponent<dungeon::BaseInventoryRowView>());
    return rows;
}

int InventoryGridWorld::ShownRows() const {
    int shown = 0;
    // Each entry is dereferenced, so every object in the ring needs a row view; Make meets this by
    // adding a CountingRow to each row.
    for (const auto* row : Rows()) shown += row->Owner().ActiveSelf() ? 1 : 0;
    return shown;
}

}  // namespace testsupport
