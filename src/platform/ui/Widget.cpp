/*
 * Places widgets by their anchors and works out their rectangles, bounds and alpha. Each tick
 * Update has UpdateAnchors read the extents of the anchor targets and write the widget's size and
 * its object's position; LocalRect, WorldCorners and WorldRect then derive the rectangle from
 * these, and other widgets anchored to this one read it in turn. Corners and placings are kept and
 * reused while the transform's world version and the other values they came from are unchanged.
 * Changes of anchors or timing go through RefreshIdle, which decides whether the scene needs to
 * call the frame hooks.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"

namespace platform::ui {

// A widget at 0.5 under a panel at 0.8 gives 0.4. Whether a component is enabled or its object
// active plays no part.
float AlphaOfChain(const engine::SceneObject& object) {
    float alpha = 1.0f;
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* widget = at->GetComponent<Widget>()) alpha *= widget->alpha;
        if (const auto* panel = at->GetComponent<Panel>()) alpha *= panel->alpha;
    }
    return alpha;
}

namespace {

// Widens the limits by the object's widgets, then by its children. While `any` is false the limits
// hold no real point. Only the object's own active flag is tested, so a subtree can be measured
// although a parent above it is inactive.
void GrowBounds(const engine::SceneObject& relativeTo, const engine::SceneObject& object, bool includeInactive,
                bool& any, float& minX, float& minY, float& maxX, float& maxY) {
    if (!includeInactive && !object.ActiveSelf()) return;
    // Scrolled lists ask for bounds every tick: the widgets are gathered
    // into one buffer kept between calls, and used up before the children.
    thread_local std::vector<Widget*> widgets;
    // AppendComponents adds to what is there, so the last object's widgets have to go first.
    widgets.clear();
    object.AppendComponents(widgets);
    for (const Widget* widget : widgets) {
        // Corners are converted one by one, since `relativeTo` may be turned or scaled and a world
        // rectangle would not stay tight in its space.
        for (const engine::Vector3& corner : widget->WorldCorners()) {
            const engine::Vector3 local = relativeTo.GetTransform().InverseTransformPoint(corner);
            // The first corner sets all four limits; starting from the zeros would stretch a box
            // from 5 to 9 down to 0.
            if (!any) {
                minX = maxX = local.x;
                minY = maxY = local.y;
                any = true;
            }
            minX = std::min(minX, local.x);
            maxX = std::max(maxX, local.x);
            minY = std::min(minY, local.y);
            maxY = std::max(maxY, local.y);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        GrowBounds(relativeTo, *object.GetChild(i), includeInactive, any, minX, minY, maxX, maxY);
    }
}

}  // namespace

engine::Rect RelativeBounds(const engine::SceneObject& relativeTo, const engine::SceneObject& subtree,
                            bool includeInactive) {
    bool any = false;
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    GrowBounds(relativeTo, subtree, includeInactive, any, minX, minY, maxX, maxY);
    if (!any) {
        const engine::Vector3 at = relativeTo.GetTransform().InverseTransformPoint(subtree.GetTransform().Position());
        return {at.x, at.y, 0.0f, 0.0f};
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// An anchor without a target frees the edge. Nothing moves yet: the next Update does it, or with
// OnStart timing after the start, only a call of UpdateAnchors.
void Widget::SetEdgeAnchor(Edge edge, Anchor anchor) {
    anchors_[static_cast<int>(edge)] = std::move(anchor);
    RefreshIdle();
}

void Widget::SetAnchor(engine::SceneObject* target, float left, float bottom, float right, float top) {
    const engine::ObjectHandle handle = target != nullptr ? target->Handle() : engine::ObjectHandle();
    // In the order of Edge, which indexes the array. Offsets are added, so an inset is negative on
    // the right and top: 10 and -10 on a target from 0 to 200 give 10 to 190. A null target clears
    // all four anchors.
    anchors_ = {Anchor{handle, 0.0f, left}, Anchor{handle, 0.0f, bottom}, Anchor{handle, 1.0f, right},
                Anchor{handle, 1.0f, top}};
    RefreshIdle();
}

void Widget::SetAnchorTiming(AnchorUpdate timing) {
    anchorUpdate_ = timing;
    RefreshIdle();
}

// Needed after every change of the anchors or the timing; a widget left idle would not follow an
// anchor set later.
void Widget::RefreshIdle() {
    const bool anchored = std::any_of(anchors_.begin(), anchors_.end(), [](const Anchor& anchor) { return anchor.IsSet(); });
    SetFrameHooksIdle(!(anchorUpdate_ == AnchorUpdate::OnUpdate && anchored));
}

// The edges of a widget's anchors; the anchors mostly share one target,
// whose extent is then worked out once.
class Widget::AnchoredEdges {
public:
    explicit AnchoredEdges(AnchorTargetParts& parts) : parts_(parts) {}

    // The anchor must be set, as its target is used without a null test; UpdateAnchors asks only
    // for such edges.
    float Edge(const Widget::Anchor& anchor, bool horizontal) {
        const engine::SceneObject* target = anchor.target.Get();
        if (target != measured_) {
            // The camera and widget found are kept across ticks under this key. The extent is not,
            // because a target can move or resize without its id or the component set changing.
            if (parts_.key.Renew(target->Id(), target->OwnerScene().ComponentSetVersion())) {
                parts_.camera = target->GetComponent<engine::Camera>();
                parts_.widget = target->GetComponent<Widget>();
            }
            extent_ = TargetExtent(*target);
            measured_ = target;
        }
        const float low = horizontal ? extent_.lowX : extent_.lowY;
        const float high = horizontal ? extent_.highX : extent_.highY;
        // On a target from 100 to 300, a share of 0.5 and an offset of -20 put the edge at 180.
        return low + (high - low) * anchor.relative + anchor.absolute;
    }

private:
    // The world extent of an anchor's target along both axes.
    struct Extent {
        float lowX = 0.0f;
        float highX = 0.0f;
        float lowY = 0.0f;
        float highY = 0.0f;
    };

    // From the camera and the widget found on the target.
    Extent TargetExtent(const engine::SceneObject& target) const {
        const engine::Vector3 at = target.GetTransform().Position();
        // The camera goes before a widget on the same object. The orthographic size is half the
        // view's height: 360 at an aspect of 2 spans 1440 by 720 around the camera.
        if (const engine::Camera* camera = parts_.camera; camera != nullptr && camera->Orthographic()) {
            const float halfX = camera->OrthographicSize() * camera->Aspect();
            const float halfY = camera->OrthographicSize();
            return {at.x - halfX, at.x + halfX, at.y - halfY, at.y + halfY};
        }
        if (parts_.widget != nullptr) {
            // The target's rectangle as it stands now: if the target follows anchors itself and is
            // updated later in the tick, this widget catches up on the next one.
            const engine::Rect rect = parts_.widget->WorldRect();
            return {rect.x, rect.XMax(), rect.y, rect.YMax()};
        }
        return {at.x, at.x, at.y, at.y};
    }

    AnchorTargetParts& parts_;
    const engine::SceneObject* measured_ = nullptr;
    Extent extent_;
};

namespace {

// Unlike ==, tells 0 from -0 and finds a NaN equal to itself, so a kept value matches only its
// exact repeat.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace

void Widget::UpdateAnchors() {
    const Anchor& leftAnchor = EdgeAnchor(Edge::Left);
    const Anchor& bottomAnchor = EdgeAnchor(Edge::Bottom);
    const Anchor& rightAnchor = EdgeAnchor(Edge::Right);
    const Anchor& topAnchor = EdgeAnchor(Edge::Top);
    const bool leftSet = leftAnchor.IsSet();
    const bool rightSet = rightAnchor.IsSet();
    const bool bottomSet = bottomAnchor.IsSet();
    const bool topSet = topAnchor.IsSet();
    // The widget's own rectangle only stands for the edges left free.
    engine::Rect rect{};
    // With all four edges set, the zeros are overwritten below and the corners need not be worked
    // out.
    if (!(leftSet && rightSet && bottomSet && topSet)) rect = WorldRect();
    float left = rect.x;
    float right = rect.XMax();
    float bottom = rect.y;
    float top = rect.YMax();
    AnchoredEdges edges(anchorTarget_);
    if (leftSet) left = edges.Edge(leftAnchor, true);
    if (rightSet) right = edges.Edge(rightAnchor, true);
    if (bottomSet) bottom = edges.Edge(bottomAnchor, false);
    if (topSet) top = edges.Edge(topAnchor, false);
    // An edge anchored alone keeps the size and moves the widget.
    if (leftSet != rightSet) {
        // A widget 80 wide with only its right edge anchored, at 500, gets its left at 420. With
        // both edges set the size follows them instead.
        if (leftSet) right = left + rect.width; else left = right - rect.width;
    }
    if (bottomSet != topSet) {
        if (bottomSet) top = bottom + rect.height; else bottom = top - rect.height;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 scale = transform.LossyScale();
    const float z = transform.Position().z;
    AnchoredPlacing& kept = keptPlacing_;
    // The same inputs on an unmoved transform would give the same placing, so setting the position
    // is skipped.
    if (kept.placedVersion != 0 && kept.placedVersion == transform.WorldVersion() && SameBits(kept.edges[0], left) &&
        SameBits(kept.edges[1], right) && SameBits(kept.edges[2], bottom) && SameBits(kept.edges[3], top) &&
        SameBits(kept.scale.x, scale.x) && SameBits(kept.scale.y, scale.y) && kept.pivot == pivot &&
        SameBits(kept.z, z)) {
        // Both are public and may have been changed since, which the world version does not show;
        // the anchors' size is put back.
        width = kept.width;
        height = kept.height;
        return;
    }
    // Edges are in world units and the size in the object's own: 100 to 300 under a scale of 0.5
    // is 400 wide. A mirrored scale still gives a positive size, and a zero scale counts as 1 to
    // avoid dividing by zero.
    const float scaleX = scale.x != 0.0f ? std::abs(scale.x) : 1.0f;
    const float scaleY = scale.y != 0.0f ? std::abs(scale.y) : 1.0f;
    // Edges that cross give size 0, not a negative one. The position below still uses their signed
    // distance: left 300 and right 200 with a centre pivot put the object at 250.
    width = std::max(0.0f, (right - left) / scaleX);
    height = std::max(0.0f, (top - bottom) / scaleY);
    const engine::Vector2 pivotPoint = PivotPoint(pivot);
    transform.SetPosition({left + (right - left) * pivotPoint.x, bottom + (top - bottom) * pivotPoint.y, z});
    // The world version is read after SetPosition; the one from before would not match on the next
    // tick and nothing would ever be reused.
    kept = AnchoredPlacing{{left, right, bottom, top}, scale, pivot, z, transform.WorldVersion(), width, height};
}

engine::Rect Widget::LocalRect() const {
    const engine::Vector2 pivotPoint = PivotPoint(pivot);
    // A 200 by 50 widget with a TopLeft pivot reaches from (0, -50) to (200, 0), with a Center
    // pivot from (-100, -25) to (100, 25).
    return {-pivotPoint.x * width, -pivotPoint.y * height, width, height};
}

namespace {

bool SameBits(const engine::Rect& a, const engine::Rect& b) {
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.width) == bits(b.width) &&
           bits(a.height) == bits(b.height);
}

}  // namespace

std::array<engine::Vector3, 4> Widget::WorldCorners() const {
    const engine::Rect local = LocalRect();
    const engine::Transform& transform = GetTransform();
    const uint64_t version = transform.WorldVersion();
    // Both tests are needed: width, height and pivot are plain fields that leave the world version
    // alone but change the local rectangle, while a move changes only the version. The kept
    // corners are written from a const method, so one widget must not be asked from two threads at
    // once.
    if (version == keptCornersVersion_ && SameBits(local, keptCornersRect_)) return keptCorners_;
    keptCorners_ = {transform.TransformPoint({local.x, local.y, 0.0f}),
                    transform.TransformPoint({local.x, local.YMax(), 0.0f}),
                    transform.TransformPoint({local.XMax(), local.YMax(), 0.0f}),
                    transform.TransformPoint({local.XMax(), local.y, 0.0f})};
    keptCornersRect_ = local;
    keptCornersVersion_ = version;
    return keptCorners_;
}

namespace {

engine::Rect WidgetCornersRect(const std::array<engine::Vector3, 4>& corners) {
    // Limits are taken over all corners because a mirrored scale swaps the sides; width and height
    // stay at or above zero.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

engine::Rect Widget::WorldRect() const { return WidgetCornersRect(WorldCorners()); }

float Widget::FinalAlpha() const { return AlphaOfChain(Owner()); }

Panel* Widget::OwnerPanel() const {
    for (const engine::SceneObject* at = &Owner(); at != nullptr; at = at->Parent()) {
        if (auto* panel = at->GetComponent<Panel>()) return panel;
    }
    return nullptr;
}

int Widget::PanelDepth() const {
    const Panel* panel = OwnerPanel();
    // A widget under no panel ranks with those of a panel at depth 0.
    return panel != nullptr ? panel->depth : 0;
}

void Widget::MakePixelPerfect() {
    // The default native size is the current one, so this changes only kinds that override
    // NativeSize.
    const engine::Vector2 size = NativeSize();
    width = size.x;
    height = size.y;
}

void Widget::ResizeToHeight(float newHeight) {
    const engine::Vector2 size = NativeSize();
    // Native 200 by 100 at a new height of 50 gives a width of 100. A native height of 0 has no
    // aspect, so the width stays. The size is read before height is written, as the default
    // NativeSize returns that field.
    width = size.y > 0.0f ? newHeight * size.x / size.y : width;
    height = newHeight;
}

void Widget::Draw(const UiDrawContext&, const engine::Rect&, float) const {}

void Widget::Start() {
    if (anchorUpdate_ == AnchorUpdate::OnStart) UpdateAnchors();
    // A widget whose anchors were never touched has not been through RefreshIdle yet, so this is
    // where it goes idle.
    RefreshIdle();
}

void Widget::Update(float) {
    // Targets are tested again because RefreshIdle saw them only at the last change. If some are
    // gone, their edges count as free; if all are, the widget stays where it is.
    if (anchorUpdate_ == AnchorUpdate::OnUpdate &&
        std::any_of(anchors_.begin(), anchors_.end(), [](const Anchor& anchor) { return anchor.IsSet(); })) {
        UpdateAnchors();
    }
}

}  // namespace platform::ui
