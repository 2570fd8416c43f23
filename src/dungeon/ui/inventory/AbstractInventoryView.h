#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "dungeon/ui/inventory/CollectKey.h"
#include "dungeon/ui/inventory/TemplateMaker.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::ui {
class ScrollView;
}

namespace dungeon {

class InventoryRowWrapContent;
struct ShowInventoryParameter;

// The base of every inventory grid screen: it keeps the list of the last
// show and hands it to its wrap content row by row. A screen gives its row
// template, its cells per row and its hook run on every show.
class AbstractInventoryView : public platform::inject::View {
public:
    // Registered as the current inventory on every show (the play state
    // keeps it for the screens that share it).
    using CurrentInventorySink = std::function<void(std::shared_ptr<AbstractInventoryView>)>;

    // Shows the list in the grid: activates the view, registers it as the
    // current inventory, keeps the parameter and the list (by kind and
    // collect id, looked up in the source's inventory whenever a row
    // fills), runs the
    // screen's hook, snaps the scroll view back to the start and refills
    // the rows from grid row 0.
    void Show(const std::vector<userdata::ICollectData>& list, std::shared_ptr<ShowInventoryParameter> shown,
              InventorySource source);
    // Whole rows for that many items: 0 without cells per row.
    int32_t CalculateRowCount(int32_t value) const;
    // The items of one grid row; none below row 0 or past the list.
    std::span<const CollectKey> GetRowData(std::span<const CollectKey> items, int32_t rowIndex) const;
    // Snaps the scroll view back to the start and updates the anchors below it.
    void ResetScrollView();

    // The screen's template paths, relative to the template folder.
    virtual std::string GetRowPath() const = 0;
    virtual int32_t GetNumChildOfRow() const = 0;

    InventoryRowWrapContent* wraptContent = nullptr;
    platform::engine::ObjectHandle inventoryRect;
    platform::ui::ScrollView* scrollView = nullptr;
    std::shared_ptr<ShowInventoryParameter> parameter;
    std::vector<CollectKey> collectdata;
    InventorySource inventory;
    // Made by the screen that owns the grid.
    TemplateMaker make;
    CurrentInventorySink setCurrentInventory;

protected:
    // Finds the scroll view and the wrap content below the view.
    void OnViewAwake() override;
    // The screen's hook, run on every show before the rows fill.
    virtual void OnShowInventory(const std::vector<userdata::ICollectData>& list,
                                 const ShowInventoryParameter& shown) = 0;
};

}  // namespace dungeon
