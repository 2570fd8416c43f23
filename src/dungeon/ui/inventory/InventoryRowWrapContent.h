#pragma once

#include <cstdint>
#include <span>

#include "dungeon/ui/inventory/CollectKey.h"
#include "platform/ui/WrapContent.h"

namespace dungeon {

class AbstractInventoryView;
class BaseInventoryRowView;

// The recycling rows of an inventory grid: the window's rows plus three,
// made on the first Setup and reused for every later list. Rows that
// scroll out at one end come back at the other showing the grid row that
// comes into view; at grid row 0 and at the last grid row the moves are
// refused (the locks), so the list has ends.
class InventoryRowWrapContent : public platform::ui::WrapContent {
public:
    // Shows the list (count grid rows) from grid row 0: makes the rows on
    // the first call, fills ring entry k with grid row k (the rows past the
    // list hide), then starts wrapping.
    void Setup(AbstractInventoryView& view, std::span<const CollectKey> items, int32_t rowCount);
    // Rows of the window: the clipping height over the row height, rounded
    // up; 0 without a scroll view or with rows 0 high (logged).
    int32_t NumOfRowVisible() const;

    AbstractInventoryView* inventoryView = nullptr;
    std::span<const CollectKey> data;
    int32_t count = 0;
    bool isInit = true;
    // How many row objects this wrap content has made in its life.
    int32_t RowsMade() const { return rowsMade_; }

protected:
    bool CheckUpdateItem(int32_t index, Edge pivot) override;
    void UpdateItem(platform::engine::SceneObject& row, int32_t index, Edge pivot) override;

private:
    void Init();
    void InstantiateRow(int32_t i);
    void InitData();
    // The grid row the ring entry shows.
    int32_t RowOf(int32_t ringIndex) const;
    void Fill(BaseInventoryRowView& row, int32_t gridRow) const;

    int32_t rowsMade_ = 0;
};

}  // namespace dungeon
