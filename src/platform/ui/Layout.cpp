/*
 * Measures a layout's children and moves them into place. Reposition gathers them through
 * Children, in placing order, and hands them to Place, which Table and Grid each carry out in
 * their own way; LateUpdate takes the same path when a mark is pending. Table needs two passes,
 * one to size the columns and rows and one to move the children, while Grid never looks at their
 * boxes. Placing changes local x and y and keeps z.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ThreadSpares.h"
#include "platform/ui/Widget.h"

namespace platform::ui {
namespace {

// The child's box in its parent's space, y up: its widget's, moved by its
// position; a point without a widget.
engine::Rect LayoutChildBox(const engine::SceneObject& child) {
    const engine::Vector3 at = child.GetTransform().LocalPosition();
    const engine::Vector3 scale = child.GetTransform().LocalScale();
    if (const auto* widget = child.GetComponent<Widget>()) {
        // Scale stretches the widget's offset as well as its size: at x 10 with scale 2, a rect
        // starting at -5 and 10 wide gives a box from 0, 20 wide.
        const engine::Rect local = widget->LocalRect();
        return {at.x + local.x * scale.x, at.y + local.y * scale.y, local.width * scale.x, local.height * scale.y};
    }
    return {at.x, at.y, 0.0f, 0.0f};
}

}  // namespace

void Layout::Reposition() {
    // Cleared before placing, so a mark set while Place runs stays for a later LateUpdate.
    repositionNext_ = false;
    Place(Children());
}

engine::Rect Layout::ContentBounds() const {
    const std::vector<engine::SceneObject*> children = Children();
    if (children.empty()) return {};
    // Starting from the first child rather than an empty rect keeps the object's origin out of the
    // bounds when no child reaches it.
    engine::Rect bounds = LayoutChildBox(*children.front());
    for (const engine::SceneObject* child : children) {
        const engine::Rect box = LayoutChildBox(*child);
        const float left = std::min(bounds.x, box.x);
        const float bottom = std::min(bounds.y, box.y);
        const float right = std::max(bounds.x + bounds.width, box.x + box.width);
        const float top = std::max(bounds.YMax(), box.YMax());
        bounds = {left, bottom, right - left, top - bottom};
    }
    return bounds;
}

std::vector<engine::SceneObject*> Layout::Children() const {
    std::vector<engine::SceneObject*> children;
    const engine::SceneObject& owner = Owner();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        engine::SceneObject* child = owner.GetChild(i);
        if (hideInactive && !child->ActiveSelf()) continue;
        children.push_back(child);
    }
    if (sorting == Sorting::Alphabetic) {
        // Stable, so children of the same name keep their sibling order.
        std::stable_sort(children.begin(), children.end(),
                         [](const engine::SceneObject* a, const engine::SceneObject* b) { return a->Name() < b->Name(); });
    }
    return children;
}

void Layout::LateUpdate(float) {
    if (repositionNext_) Reposition();
}

void Table::Place(const std::vector<engine::SceneObject*>& children) {
    // At least 1 even without children, since the row count divides by it. That division rounds
    // up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(children.size(), 1);
    const std::size_t rows = (children.size() + perRow - 1) / perRow;
    // Laid out again whenever a child changes, so the measures reuse spare lists.
    memory::SpareList<float> columnWidthsList;
    memory::SpareList<float> rowHeightsList;
    std::vector<float>& columnWidths = *columnWidthsList;
    std::vector<float>& rowHeights = *rowHeightsList;
    columnWidths.assign(perRow, 0.0f);
    rowHeights.assign(rows, 0.0f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const engine::Rect box = LayoutChildBox(*children[i]);
        columnWidths[i % perRow] = std::max(columnWidths[i % perRow], box.width);
        rowHeights[i / perRow] = std::max(rowHeights[i / perRow], box.height);
    }
    float blockWidth = 0.0f;
    for (const float width : columnWidths) blockWidth += width + 2.0f * padding.x;
    float blockHeight = 0.0f;
    for (const float height : rowHeights) blockHeight += height + 2.0f * padding.y;
    // The anchor's share of the size gives the left and top edges: a block of 200 by 100 with
    // anchor (0.5, 0.5) starts at left -100, top 50.
    const engine::Vector2 anchor = PivotPoint(pivot);
    const float blockLeft = -blockWidth * anchor.x;
    float top = blockHeight * (1.0f - anchor.y);
    for (std::size_t row = 0; row < rows; ++row) {
        float left = blockLeft;
        for (std::size_t column = 0; column < perRow; ++column) {
            const std::size_t index = row * perRow + column;
            if (index >= children.size()) break;
            engine::SceneObject& child = *children[index];
            const engine::Rect box = LayoutChildBox(child);
            const engine::Vector3 at = child.GetTransform().LocalPosition();
            // Moves the child so its box's top left lands on the cell's, inside the padding.
            const float boxLeft = left + padding.x;
            const float boxTop = top - padding.y;
            // The offset from box to position is the same wherever the child stands, so laying out
            // unchanged children again puts them in the same places.
            child.GetTransform().SetLocalPosition(
                {at.x + boxLeft - box.x, at.y + boxTop - box.YMax(), at.z});
            left += columnWidths[column] + 2.0f * padding.x;
        }
        top -= rowHeights[row] + 2.0f * padding.y;
    }
}

void Grid::Place(const std::vector<engine::SceneObject*>& children) {
    int x = 0;
    int y = 0;
    for (engine::SceneObject* child : children) {
        const engine::Vector3 at = child->GetTransform().LocalPosition();
        child->GetTransform().SetLocalPosition({cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), at.z});
        if (arrangement == Arrangement::Horizontal) {
            // The count steps before the limit is tested: with 3 to a line the fourth child goes
            // to x 0, y 1, and with 0 x just keeps growing.
            if (++x >= maxPerLine && maxPerLine > 0) {
                x = 0;
                ++y;
            }
        } else {
            if (++y >= maxPerLine && maxPerLine > 0) {
                y = 0;
                ++x;
            }
        }
    }
}

}  // namespace platform::ui
