#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/LookupKey.h"

namespace platform::engine {
class Camera;
class SceneObject;
}  // namespace platform::engine

namespace platform::ui {

class Panel;
struct UiDrawContext;

// Where a widget's object sits in its rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The share of the width and height, from the bottom left, where the pivot is.
constexpr engine::Vector2 PivotPoint(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft: return {0.0f, 1.0f};
        case Pivot::Top: return {0.5f, 1.0f};
        case Pivot::TopRight: return {1.0f, 1.0f};
        case Pivot::Left: return {0.0f, 0.5f};
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Right: return {1.0f, 0.5f};
        case Pivot::BottomLeft: return {0.0f, 0.0f};
        case Pivot::Bottom: return {0.5f, 0.0f};
        case Pivot::BottomRight: return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

// A rectangle of the interface on a scene object: a size in UI units (one a
// pixel under a UI camera), a pivot, a depth among the widgets of its panel,
// an alpha that multiplies down the tree and a colour. Its edges may follow
// another object's (anchors), once at start or every tick. Kinds that show
// something (labels, sprites) draw it.
class Widget : public engine::Component {
public:
    // One edge's anchor: the edge sits at the share `relative` of the
    // target's extent (0 its left or bottom edge, 1 its right or top) plus
    // `absolute` UI units. An orthographic camera's object spans the view it
    // shows (an interface camera's: the screen); any other target without a
    // widget counts as a point.
    struct Anchor {
        engine::ObjectHandle target;
        float relative = 0.0f;
        float absolute = 0.0f;

        bool IsSet() const { return target.Get() != nullptr; }
    };
    enum class AnchorUpdate { OnStart, OnUpdate };
    enum class Edge { Left, Bottom, Right, Top };

    float width = 100.0f;
    float height = 100.0f;
    Pivot pivot = Pivot::Center;
    int depth = 0;
    float alpha = 1.0f;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    const Anchor& EdgeAnchor(Edge edge) const { return anchors_[static_cast<int>(edge)]; }
    void SetEdgeAnchor(Edge edge, Anchor anchor);
    // Anchors all four edges to the target's edges with those offsets.
    void SetAnchor(engine::SceneObject* target, float left, float bottom, float right, float top);
    // When the anchors are followed: at start, or every tick (the default).
    void SetAnchorTiming(AnchorUpdate timing);
    // Moves and resizes the widget so its anchored edges are where the
    // anchors say, now.
    void UpdateAnchors();

    // The rectangle in the object's own space, y up, the pivot at the origin.
    engine::Rect LocalRect() const;
    // The corners in world space: bottom left, top left, top right, bottom right.
    std::array<engine::Vector3, 4> WorldCorners() const;
    // The world rectangle the corners span (the side view rotates no widget).
    engine::Rect WorldRect() const;

    // Its alpha times that of every widget and panel above it, and its panel's.
    float FinalAlpha() const;
    // The nearest panel on the object or above it; null when there is none.
    Panel* OwnerPanel() const;
    int PanelDepth() const;

    // The size of what it shows at one pixel per unit; its size by default.
    virtual engine::Vector2 NativeSize() const { return {width, height}; }
    // Resizes to the native size.
    void MakePixelPerfect();
    // Resizes to that height, the width following the aspect.
    void ResizeToHeight(float newHeight);

    // Draws the widget into the rectangle on the device with that alpha.
    virtual void Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const;

protected:
    // A widget follows its anchors and does nothing else per frame: the
    // kinds of widget add no hooks of their own, so that a widget with no
    // anchors to follow every tick can tell the scene it is idle.
    void Start() final;
    void Update(float deltaTime) final;

private:
    // Idle unless it follows an anchor that was set every tick; an anchor
    // whose target is gone since does nothing either.
    void RefreshIdle();

    std::array<Anchor, 4> anchors_{};
    AnchorUpdate anchorUpdate_ = AnchorUpdate::OnUpdate;
    // The corners as last worked out, good while the local rectangle is the
    // same (bit for bit) and the transform's world version has not moved
    // (0: never worked out). Anchors, layouts and drawing ask for them many
    // times a tick, mostly of widgets that stand still.
    mutable std::array<engine::Vector3, 4> keptCorners_{};
    mutable engine::Rect keptCornersRect_{};
    mutable uint64_t keptCornersVersion_ = 0;
    // What the last following of the anchors read and set. The size it sets
    // depends on nothing but the edges and the scale, the position on the
    // edges, the pivot and the depth (z) read; and while the transform's
    // world version is the one the set left (taken fresh, so any later change
    // of the object or an ancestor moves it), the same position would be set
    // to the local position the object already has, which changes nothing.
    struct AnchoredPlacing {
        std::array<float, 4> edges{};  // left, right, bottom, top
        engine::Vector3 scale{};
        Pivot pivot = Pivot::Center;
        float z = 0.0f;
        uint64_t placedVersion = 0;  // 0: nothing kept
        float width = 0.0f;
        float height = 0.0f;
    };
    AnchoredPlacing keptPlacing_{};
    // What the extent of the anchors' last target is read from: its first
    // camera and its first widget, kept with the key they were found with.
    // A widget follows its anchors every tick, mostly to the same target.
    struct AnchorTargetParts {
        LookupKey key;
        const engine::Camera* camera = nullptr;
        const Widget* widget = nullptr;
    };
    AnchorTargetParts anchorTarget_{};
    class AnchoredEdges;
};

// The product of the alphas of every widget and panel on the object and above it.
float AlphaOfChain(const engine::SceneObject& object);

// The rectangle, in the space of `relativeTo`, that holds every widget of
// the subtree on an active object (inactive ones too when asked); an empty
// rectangle at the subtree's position when it has none.
engine::Rect RelativeBounds(const engine::SceneObject& relativeTo, const engine::SceneObject& subtree,
                            bool includeInactive = false);

}  // namespace platform::ui
