#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class ScrollView;

// A recycling vertical list inside a scroll view: a few row objects, its
// children, stand for a list of any length. Rows are itemSize apart, row k
// of the ring at y = -k * itemSize; as the view scrolls, a row that leaves
// the window by more than half the ring's height is moved by the ring's
// height to the other end and refilled. The owner decides every move:
// CheckUpdateItem is asked before a row moves (the list's ends refuse), and
// UpdateItem is told after it moved, with the direction of the move.
class WrapContent : public engine::Component {
public:
    // Which way a row moves: Top when it goes from the bottom end to the
    // top, Bottom when it goes from the top end to the bottom. Left and
    // Right are the horizontal lists'; None is also the lock's free state.
    enum class Edge : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3, None = 4 };

    // The distance between rows in UI units.
    float itemSize = 100.0f;
    // Rows move only to row places minIndex..maxIndex (row place n at
    // y = -n * itemSize); equal values mean no limit.
    int32_t minIndex = 0;
    int32_t maxIndex = 0;
    // The end at which the last move was refused; None after a move was let.
    Edge lock = Edge::None;

    // Finds the scroll view above, rebuilds the ring from the children
    // (hidden ones too) sorted by position (top first), places them itemSize apart,
    // wraps once and follows the view's movement from then on.
    void StartWrapping();
    // Rebuilds the ring from the children, top first, and places
    // ring entry k at (0, -k * itemSize).
    void SortByPosition();
    // One pass of the wrap: moves the rows that left the window (repeated
    // while rows move, so a long scroll lands every row in place).
    void WrapRows();

    // The rows in display order, top first.
    const std::vector<engine::SceneObject*>& Ring() const { return ring_; }
    // The row place an object at that local y stands on.
    int32_t RowPlaceAt(float y) const;
    ScrollView* View() const { return scrollView_; }

protected:
    // Asked before the row at ring position `index` moves that way; a
    // refusal leaves it where it is. Lets every move by default.
    virtual bool CheckUpdateItem(int32_t index, Edge pivot) { return true; }
    // Told after the row at ring position `index` moved that way.
    virtual void UpdateItem(engine::SceneObject& row, int32_t index, Edge pivot) {}

    // The ends of a list whose rows show list rows 0 to lastRow, for
    // CheckUpdateItem: `neighbourRow` is the list row of the entry the moved
    // row would join (RingAfter for Top, RingBefore for Bottom). A move above
    // row 0 or below lastRow is refused and locks that end: every later move
    // that way is refused too (the rows still waiting in the same pass
    // would otherwise slip past the end) until a move the other way is let.
    bool CheckListEnds(Edge pivot, int32_t neighbourRow, int32_t lastRow);
    // The ring entry below `index` and the one above, wrapping round.
    int32_t RingAfter(int32_t index) const;
    int32_t RingBefore(int32_t index) const;

    void OnDestroy() override;

private:
    // Moves the row at ring position i when it lies outside the window; true
    // when it moved.
    bool WrapRow(int32_t i, float centreY, float extents);
    void FollowScrollView(ScrollView* view);

    std::vector<engine::SceneObject*> ring_;
    ScrollView* scrollView_ = nullptr;
    // The view's object, to tell whether the view is still there to leave.
    engine::ObjectHandle scrollViewObject_;
    uint64_t moveToken_ = 0;
};

}  // namespace platform::ui
