#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dungeon/ui/inventory/CollectKey.h"
#include "dungeon/ui/inventory/TemplateMaker.h"
#include "platform/engine/scene/Component.h"

namespace platform::ui {
class Table;
}
namespace userdata {
struct InventoryData;
}

namespace dungeon {

class BaseInventoryItemView;

// One row of an inventory grid: a table of cells made from the generic cell
// template, one per column, each turned into the screen's cell class by the
// concrete row (OnInstantiateItem).
class BaseInventoryRowView : public platform::engine::Component {
public:
    // Takes the table on the row's object and makes its cells; logs and
    // makes none without a table.
    void Create(const TemplateMaker& make);
    // Shows the items of one grid row, each looked up in the inventory: an
    // empty row hides (keeping its row index); a row of more items than
    // cells is left as it is; otherwise cell i shows item i (a gone item
    // hides its cell) and the other cells hide.
    void Show(std::span<const CollectKey> items, int32_t row, userdata::InventoryData* inventory);
    void Active();
    void Hide();

    int32_t rowIndex = 0;
    std::span<const CollectKey> datas;
    std::vector<BaseInventoryItemView*> itemViews;
    platform::ui::Table* table = nullptr;

protected:
    virtual std::string GetItemAssetPath() const { return "GUIPrefabs/Equipment/BaseInventoryItem"; }
    // Concrete rows map the cell to their cell class here and let drags on
    // it scroll the grid (ScrollGridWithDrags).
    virtual void OnInstantiateItem(platform::engine::SceneObject& item) {}
    // Drags that start on the cell scroll the grid's scroll view.
    static void ScrollGridWithDrags(platform::engine::SceneObject& item);
    // Lays the cells out.
    virtual void OnFinishInstantiateItem();
};

}  // namespace dungeon
