/*
 * Builds a row's cells once and refills them as the grid hands it other items. Create must come
 * before Show: it makes one cell per table column and collects the cell views that Show fills by
 * index.
 */
#include "dungeon/ui/inventory/BaseInventoryRowView.h"

#include <string>

#include "core/DLog.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace dungeon {

void BaseInventoryRowView::Create(const TemplateMaker& make) {
    table = Owner().GetComponent<platform::ui::Table>();
    if (table == nullptr) {
        core::DLog::LogError("The inventory row '" + Owner().Name() + "' has no table for its cells");
        return;
    }
    for (int i = 0; i < table->columns; ++i) {
        platform::engine::SceneObject* item = make(GetItemAssetPath(), Owner());
        // A cell that could not be made is skipped, leaving the row with fewer cells than columns.
        if (item == nullptr) continue;
        // Each cell of a row gets a name of its own so a path can reach it:
        // the first keeps the template's, the others add their column.
        if (i > 0) item->SetName(item->Name() + std::to_string(i));
        OnInstantiateItem(*item);
    }
    OnFinishInstantiateItem();
    // Collected only after OnInstantiateItem has run, since that is where a concrete row adds its
    // cell class; children without one are left out.
    itemViews.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i)
        if (auto* view = Owner().GetChild(i)->GetComponent<BaseInventoryItemView>()) itemViews.push_back(view);
}

void BaseInventoryRowView::ScrollGridWithDrags(platform::engine::SceneObject& item) {
    if (!item.HasComponent<platform::ui::DragScrollView>()) item.AddComponent<platform::ui::DragScrollView>();
}

// Needs the table, which Create has checked by then.
void BaseInventoryRowView::OnFinishInstantiateItem() { table->Reposition(); }

void BaseInventoryRowView::Show(std::span<const CollectKey> items, int32_t row, userdata::InventoryData* inventory) {
    // A view of the caller's list, not a copy, so that list must outlive its use here.
    datas = items;
    if (items.empty()) {
        Hide();
        return;
    }
    if (items.size() > itemViews.size()) return;
    Active();
    rowIndex = row;
    // With 3 items and 5 cells, cells 0 to 2 show and cells 3 and 4 hide, so nothing of an earlier
    // row remains.
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        if (i < items.size())
            itemViews[i]->Show(Resolve(inventory, items[i]));
        else
            itemViews[i]->Hide();
    }
}

void BaseInventoryRowView::Active() { Owner().SetActive(true); }

void BaseInventoryRowView::Hide() { Owner().SetActive(false); }

}  // namespace dungeon
