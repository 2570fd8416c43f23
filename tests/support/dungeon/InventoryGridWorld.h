#pragma once

#include <string>
#include <vector>

#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "dungeon/ui/inventory/InventoryRowWrapContent.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "userdata/records/InventoryData.h"

namespace platform::ui {
class ScrollView;
}

namespace testsupport {

// A cell that counts its draws.
class CountingCell final : public dungeon::BaseInventoryItemView {
public:
    int shows = 0;

protected:
    void OnShow(const userdata::ICollectData&) override { ++shows; }
};

// A row of counting cells that scroll the grid when dragged.
class CountingRow final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override {
        item.AddComponent<CountingCell>();
        ScrollGridWithDrags(item);
    }
};

// A grid of 5 cells a row that records its hook.
class RecordingGrid final : public dungeon::AbstractInventoryView {
public:
    int hookRuns = 0;
    std::size_t hookItems = 0;

    std::string GetRowPath() const override { return "Test/Row"; }
    int32_t GetNumChildOfRow() const override { return 5; }

protected:
    void OnShowInventory(const std::vector<userdata::ICollectData>& list,
                         const dungeon::ShowInventoryParameter&) override {
        ++hookRuns;
        hookItems = list.size();
    }
};

// An inventory grid built in code: a window 560 high over rows 130 apart
// (5 rows in the window, 8 made), each row a 5-column table of cells 96 x
// 120 hanging from their top left; a hero inventory to fill it from.
class InventoryGridWorld {
public:
    InventoryGridWorld();

    void AddEquipment(int pieces);
    // Lists the inventory for that kind as the show command does (nothing
    // for a kind without a list) and shows it.
    void Show(config::InventoryType type = config::InventoryType::WEAPON);
    // The rows in display order.
    std::vector<dungeon::BaseInventoryRowView*> Rows() const;
    int ShownRows() const;

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    userdata::InventoryData inventory;
    platform::ui::ScrollView* scroll = nullptr;
    dungeon::InventoryRowWrapContent* wrap = nullptr;
    RecordingGrid* grid = nullptr;
    // Objects the template maker made.
    int made = 0;

private:
    platform::engine::SceneObject* Make(const std::string& path, platform::engine::SceneObject& parent);
};

}  // namespace testsupport
