/*
 * Feeds a grid from a flat item list. Show stores the list as keys and hands them to the wrap
 * content with a row count, while CalculateRowCount and GetRowData cut the list into rows, both by
 * the screen's GetNumChildOfRow.
 */
#include "dungeon/ui/inventory/AbstractInventoryView.h"

#include <algorithm>

#include "dungeon/ui/inventory/InventoryRowWrapContent.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/ScrollView.h"

namespace dungeon {

void AbstractInventoryView::OnViewAwake() {
    // A link that was set beforehand is kept; only an empty one is searched for.
    if (scrollView == nullptr) scrollView = platform::engine::FirstComponentInChildren<platform::ui::ScrollView>(Owner());
    if (wraptContent == nullptr) wraptContent = platform::engine::FirstComponentInChildren<InventoryRowWrapContent>(Owner());
}

// The parameter must not be null, as it is dereferenced for the hook. Setup comes last, once the
// keys, the source and the scroll position are those of this show.
void AbstractInventoryView::Show(const std::vector<userdata::ICollectData>& list,
                                 std::shared_ptr<ShowInventoryParameter> shown, InventorySource source) {
    Owner().SetActive(true);
    if (setCurrentInventory)
        setCurrentInventory(Owner().GetSharedComponent<AbstractInventoryView>());
    parameter = std::move(shown);
    inventory = std::move(source);
    collectdata.clear();
    for (const userdata::ICollectData& item : list) collectdata.push_back(CollectKey::Of(item));
    OnShowInventory(list, *parameter);
    ResetScrollView();
    if (wraptContent != nullptr)
        wraptContent->Setup(*this, collectdata, CalculateRowCount(static_cast<int32_t>(collectdata.size())));
}

// Rounds up: 10 items at 4 per row give 2 full rows and 1 for the rest, 3 in all.
int32_t AbstractInventoryView::CalculateRowCount(int32_t value) const {
    const int32_t n = GetNumChildOfRow();
    if (n <= 0) return 0;
    return value / n + (value % n > 0 ? 1 : 0);
}

// With 10 items at 4 per row, row 2 starts at 8 and holds 2, and row 3 is empty. The span points
// into the caller's items, so it must not outlive them.
std::span<const CollectKey> AbstractInventoryView::GetRowData(std::span<const CollectKey> items,
                                                              int32_t rowIndex) const {
    const int32_t n = GetNumChildOfRow();
    if (rowIndex < 0 || n <= 0) return {};
    const std::size_t first = static_cast<std::size_t>(rowIndex) * static_cast<std::size_t>(n);
    if (first >= items.size()) return {};
    return items.subspan(first, std::min<std::size_t>(static_cast<std::size_t>(n), items.size() - first));
}

void AbstractInventoryView::ResetScrollView() {
    if (scrollView == nullptr) return;
    scrollView->ResetPosition();
    scrollView->ForceAnchors();
}

}  // namespace dungeon
