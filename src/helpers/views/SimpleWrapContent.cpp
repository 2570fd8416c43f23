/*
 * Runs a scrolling list in which a fixed set of row objects is refilled, instead of having one
 * object per datum. Setup makes and places the rows and gives each its first datum.
 * CheckUpdateItem and UpdateItem then work from the index held by a row's ring neighbour, so the
 * rows' index fields carry the list position.
 */
#include "helpers/views/SimpleWrapContent.h"

#include <string>

#include "core/DLog.h"
#include "helpers/views/SimpleWraptContentRowView.h"
#include "platform/engine/scene/SceneObject.h"

namespace helpers {

void SimpleWrapContent::Setup(std::vector<std::any> data, const WraptContentInstantiateChild& instantiateChild) {
    data_ = std::move(data);
    if (!made_) {
        // Set before the loop, so a later Setup makes no more rows, even if some failed here; it
        // only replaces the data and refills the existing rows.
        made_ = true;
        for (int32_t i = 0; i < instantiateChild.count && instantiateChild.make; ++i) {
            platform::engine::SceneObject* row = instantiateChild.make(instantiateChild.path, Owner());
            if (row == nullptr) continue;
            if (row->GetComponent<SimpleWraptContentRowView>() == nullptr) {
                core::DLog::LogError("The list row template '" + instantiateChild.path + "' has no row view");
                platform::engine::SceneObject::Destroy(*row);
                continue;
            }
            row->SetName("Row" + std::to_string(i));
        }
    }
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Owner().GetChild(i)->SetActive(true);
        // Puts the rows back in child order, one unit apart going down, before SortByPosition
        // runs.
        Owner().GetChild(i)->GetTransform().SetLocalPosition({0.0f, -static_cast<float>(i), 0.0f});
    }
    SortByPosition();
    for (std::size_t k = 0; k < Ring().size(); ++k) Fill(RowAt(static_cast<int32_t>(k)), static_cast<int32_t>(k));
    StartWrapping();
}

SimpleWraptContentRowView& SimpleWrapContent::RowAt(int32_t ringIndex) const {
    return *Ring()[static_cast<std::size_t>(ringIndex)]->GetComponent<SimpleWraptContentRowView>();
}

void SimpleWrapContent::Fill(SimpleWraptContentRowView& row, int32_t at) const {
    if (at >= 0 && at < static_cast<int32_t>(data_.size())) {
        row.Show(data_[static_cast<std::size_t>(at)], at);
        return;
    }
    // The place is kept even without a datum, because neighbouring rows derive their own from it.
    row.index = at;
    row.Hide();
}

bool SimpleWrapContent::CheckUpdateItem(int32_t index, Edge pivot) {
    const int32_t neighbour = RowAt(pivot == Edge::Top ? RingAfter(index) : RingBefore(index)).index;
    return CheckListEnds(pivot, neighbour, static_cast<int32_t>(data_.size()) - 1);
}

void SimpleWrapContent::UpdateItem(platform::engine::SceneObject& row, int32_t index, Edge pivot) {
    // At the top, a following row that shows datum 5 gives 4; at the other edge, a preceding row
    // that shows 9 gives 10.
    const int32_t at = pivot == Edge::Top ? RowAt(RingAfter(index)).index - 1 : RowAt(RingBefore(index)).index + 1;
    Fill(*row.GetComponent<SimpleWraptContentRowView>(), at);
}

}  // namespace helpers
