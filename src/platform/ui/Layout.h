#pragma once

#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/ui/Widget.h"

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

// A component that places its object's children: at once when asked
// (Reposition), or in the late update of a tick in which it was marked
// (RepositionNext). Hidden children are left out when hideInactive is set;
// sorted ones are placed in order of their names.
class Layout : public engine::Component {
public:
    enum class Sorting { None, Alphabetic };

    bool hideInactive = true;
    Sorting sorting = Sorting::None;

    void Reposition();
    void RepositionNext() { repositionNext_ = true; }
    // The box the placed children's widgets span in the object's space (a
    // child without a widget counts as its point); empty without children.
    engine::Rect ContentBounds() const;
    bool RepositionPending() const { return repositionNext_; }

protected:
    // The children to place, in placing order.
    std::vector<engine::SceneObject*> Children() const;
    virtual void Place(const std::vector<engine::SceneObject*>& children) = 0;

    void Start() override { Reposition(); }
    void LateUpdate(float deltaTime) override;

private:
    bool repositionNext_ = false;
};

// Rows of cells as wide as the widest child of their column and as high as
// the highest of their row, each child's box put at its cell's top left plus
// the padding, rows going down, the block placed by its pivot. columns = 0
// puts every child in one row.
class Table : public Layout {
public:
    int columns = 0;
    engine::Vector2 padding{};
    // The point of the laid-out block (padding included) that sits on the
    // object's origin; the block hangs from its top left by default.
    Pivot pivot = Pivot::TopLeft;

protected:
    void Place(const std::vector<engine::SceneObject*>& children) override;
};

// Cells of one size: children placed at cell corners from the object's
// origin, rightwards then down (Horizontal) or down then rightwards
// (Vertical), maxPerLine to a line (0: no limit).
class Grid : public Layout {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 100.0f;
    float cellHeight = 100.0f;
    int maxPerLine = 0;

protected:
    void Place(const std::vector<engine::SceneObject*>& children) override;
};

}  // namespace platform::ui
