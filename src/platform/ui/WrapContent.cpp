/*
 * Lets a few row objects stand for a long vertical list by moving rows that drift too far from the
 * scroll view's centre to the other end. StartWrapping subscribes to the nearest scroll view above
 * and builds the ring; after that each onMove event runs WrapRows, which tries WrapRow on the ring
 * entries. Wrapping changes positions, not the order of ring_, so an index names the same row
 * object until the next sort.
 */
#include "platform/ui/WrapContent.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/ScrollView.h"

namespace platform::ui {

void WrapContent::StartWrapping() {
    ScrollView* found = nullptr;
    for (engine::SceneObject* at = Owner().Parent(); at != nullptr && found == nullptr; at = at->Parent())
        found = at->GetComponent<ScrollView>();
    FollowScrollView(found);
    SortByPosition();
    WrapRows();
}

void WrapContent::SortByPosition() {
    ring_.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i) ring_.push_back(Owner().GetChild(i));
    // Stable, so rows at equal y keep their child order.
    std::stable_sort(ring_.begin(), ring_.end(), [](engine::SceneObject* a, engine::SceneObject* b) {
        return a->GetTransform().LocalPosition().y > b->GetTransform().LocalPosition().y;
    });
    for (std::size_t k = 0; k < ring_.size(); ++k)
        ring_[k]->GetTransform().SetLocalPosition({0.0f, -static_cast<float>(k) * itemSize, 0.0f});
}

int32_t WrapContent::RowPlaceAt(float y) const {
    return itemSize > 0.0f ? static_cast<int32_t>(std::lround(-y / itemSize)) : 0;
}

void WrapContent::WrapRows() {
    if (scrollView_ == nullptr || ring_.empty() || itemSize <= 0.0f) return;
    // Brought into this object's local space, where the rows' own positions are measured.
    const float centreY = GetTransform().InverseTransformPoint(scrollView_->WindowCentre()).y;
    const float extents = itemSize * static_cast<float>(ring_.size()) * 0.5f;
    // Each pass moves a row by the ring's height at most; a scroll longer
    // than that needs more passes, and a pass that moves nothing ends it.
    for (std::size_t pass = 0; pass < ring_.size(); ++pass) {
        bool moved = false;
        // The |= does not short-circuit, so the remaining rows are still checked after one has
        // moved.
        for (std::size_t i = 0; i < ring_.size(); ++i) moved |= WrapRow(static_cast<int32_t>(i), centreY, extents);
        if (!moved) break;
    }
}

bool WrapContent::WrapRow(int32_t i, float centreY, float extents) {
    engine::SceneObject& row = *ring_[static_cast<std::size_t>(i)];
    engine::Vector3 position = row.GetTransform().LocalPosition();
    const float distance = position.y - centreY;
    Edge pivot = Edge::None;
    // With five rows of 100, extents is 250: at centreY = -500 the row at y = 0 is 500 above and
    // moves to y = -500. A distance of exactly 250 stays.
    if (distance < -extents) {
        position.y += 2.0f * extents;
        pivot = Edge::Top;
    } else if (distance > extents) {
        position.y -= 2.0f * extents;
        pivot = Edge::Bottom;
    } else {
        return false;
    }
    const int32_t place = RowPlaceAt(position.y);
    // Tested first, so CheckUpdateItem is not asked about a place outside the limits.
    if (minIndex != maxIndex && (place < minIndex || place > maxIndex)) return false;
    if (!CheckUpdateItem(i, pivot)) return false;
    row.GetTransform().SetLocalPosition(position);
    UpdateItem(row, i, pivot);
    return true;
}

bool WrapContent::CheckListEnds(Edge pivot, int32_t neighbourRow, int32_t lastRow) {
    if (pivot == Edge::Top && (neighbourRow < 1 || lock == Edge::Top)) {
        lock = Edge::Top;
        return false;
    }
    if (pivot == Edge::Bottom && (neighbourRow >= lastRow || lock == Edge::Bottom)) {
        lock = Edge::Bottom;
        return false;
    }
    lock = Edge::None;
    return true;
}

// In an unwrapped ring of five, entry 4 moving to the top joins entry 0, the former top row.
int32_t WrapContent::RingAfter(int32_t index) const {
    return index == static_cast<int32_t>(ring_.size()) - 1 ? 0 : index + 1;
}

int32_t WrapContent::RingBefore(int32_t index) const {
    return index == 0 ? static_cast<int32_t>(ring_.size()) - 1 : index - 1;
}

void WrapContent::FollowScrollView(ScrollView* view) {
    if (scrollView_ == view && (view == nullptr || moveToken_ != 0)) return;
    // The raw pointer may outlive the view, so the handle is asked before it is dereferenced.
    if (scrollView_ != nullptr && scrollViewObject_.Alive()) scrollView_->onMove.Remove(moveToken_);
    moveToken_ = 0;
    scrollView_ = view;
    scrollViewObject_ = view != nullptr ? view->Owner().Handle() : engine::ObjectHandle{};
    if (view != nullptr) moveToken_ = view->onMove.Add([this] { WrapRows(); });
}

// The onMove callback holds a bare this, so it has to be removed before the component goes.
void WrapContent::OnDestroy() { FollowScrollView(nullptr); }

}  // namespace platform::ui
