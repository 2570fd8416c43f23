/*
 * Shows a list of any length through a fixed set of row objects. Setup stores the view and the
 * list, has the rows made once, lays them out, fills them and starts the wrapping. From then on
 * CheckUpdateItem and UpdateItem work out grid rows from the ring neighbour of the row being
 * moved, so the current position lives in the row views' rowIndex and not in a counter here. Setup
 * has to run first, since filling reads inventoryView and the list it stores.
 */
#include "dungeon/ui/inventory/InventoryRowWrapContent.h"

#include <cmath>
#include <string>

#include "core/DLog.h"
#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/ScrollView.h"

namespace dungeon {

namespace {

// The wrap content's rows are its children; each carries its row view.
BaseInventoryRowView& RowView(platform::engine::SceneObject& row) { return *row.GetComponent<BaseInventoryRowView>(); }

}  // namespace

void InventoryRowWrapContent::Setup(AbstractInventoryView& view, std::span<const CollectKey> items, int32_t rowCount) {
    inventoryView = &view;
    // The span does not own the keys: they must stay alive as long as scrolling can refill a row,
    // not just for this call.
    data = items;
    count = rowCount;
    // Needs inventoryView set above, because the row path and the maker come from it.
    if (isInit) Init();
    // Init leaves new rows inactive and an earlier, shorter list may have hidden some, so every
    // child is switched on before the layout and Fill decide again.
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().GetChild(i)->SetActive(true);
    InitData();
    StartWrapping();
}

int32_t InventoryRowWrapContent::NumOfRowVisible() const {
    if (itemSize <= 0.0f) {
        core::DLog::LogError("The inventory grid '" + Owner().Name() + "' has rows 0 high");
        return 0;
    }
    const platform::ui::ScrollView* view = View();
    if (view == nullptr) {
        for (platform::engine::SceneObject* at = Owner().Parent(); at != nullptr && view == nullptr; at = at->Parent())
            view = at->GetComponent<platform::ui::ScrollView>();
    }
    if (view == nullptr) return 0;
    // A window 500 high with rows 120 high gives 4.17, rounded up to 5, and Init then asks for 8
    // rows.
    return static_cast<int32_t>(std::ceil(view->ClippingHeight() / itemSize));
}

void InventoryRowWrapContent::Init() {
    const int32_t rows = NumOfRowVisible() + 3;
    for (int32_t i = 0; i < rows; ++i) InstantiateRow(i);
    isInit = false;
}

void InventoryRowWrapContent::InstantiateRow(int32_t i) {
    // An empty maker counts as a failed one: the row is skipped, so rowsMade_ can end below the
    // number Init asked for.
    platform::engine::SceneObject* row = inventoryView->make ? inventoryView->make(inventoryView->GetRowPath(), Owner()) : nullptr;
    if (row == nullptr) return;
    auto* rowView = row->GetComponent<BaseInventoryRowView>();
    if (rowView == nullptr) {
        core::DLog::LogError("The inventory row template '" + inventoryView->GetRowPath() + "' has no row view");
        platform::engine::SceneObject::Destroy(*row);
        return;
    }
    row->SetName("Row" + std::to_string(i));
    row->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    rowView->Create(inventoryView->make);
    row->SetActive(false);
    ++rowsMade_;
}

void InventoryRowWrapContent::InitData() {
    // Child order is kept through the sort by position.
    for (int i = 0; i < Owner().ChildCount(); ++i)
        Owner().GetChild(i)->GetTransform().SetLocalPosition({0.0f, -static_cast<float>(i), 0.0f});
    // Child i sits at y = -i, so sorting by position yields child order and ring entry k can take
    // grid row k below.
    SortByPosition();
    for (std::size_t k = 0; k < Ring().size(); ++k) Fill(RowView(*Ring()[k]), static_cast<int32_t>(k));
}

void InventoryRowWrapContent::Fill(BaseInventoryRowView& row, int32_t gridRow) const {
    row.Show(inventoryView->GetRowData(data, gridRow), gridRow,
             inventoryView->inventory ? inventoryView->inventory() : nullptr);
}

int32_t InventoryRowWrapContent::RowOf(int32_t ringIndex) const {
    return RowView(*Ring()[static_cast<std::size_t>(ringIndex)]).rowIndex;
}

// Looks at the neighbour at the end the row would move to: with 20 grid rows the ends are 0 and
// 19, and a neighbour already showing one of them is what the base class's check has to judge.
bool InventoryRowWrapContent::CheckUpdateItem(int32_t index, Edge pivot) {
    return CheckListEnds(pivot, RowOf(pivot == Edge::Top ? RingAfter(index) : RingBefore(index)), count - 1);
}

void InventoryRowWrapContent::UpdateItem(platform::engine::SceneObject& row, int32_t index, Edge pivot) {
    WrapContent::UpdateItem(row, index, pivot);
    // The neighbour fixes the new content: joining at the bottom after a row showing 7 gives 8,
    // joining at the top before a row showing 7 gives 6.
    int32_t gridRow = -1;
    if (pivot == Edge::Bottom) gridRow = RowOf(RingBefore(index)) + 1;
    if (pivot == Edge::Top) gridRow = RowOf(RingAfter(index)) - 1;
    Fill(RowView(row), gridRow);
}

}  // namespace dungeon
