/*
 * Decides whether a world point falls on an object's touch area and how deep that area lies. The
 * area is kept in the object's own space, so points are brought into it before the shape is
 * tested, while clipping is tested in world space.
 */
#include "platform/ui/TouchArea.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

void TouchArea::ResizeToWidget() {
    const auto* widget = Owner().GetComponent<Widget>();
    if (widget == nullptr) return;
    const engine::Rect local = widget->LocalRect();
    center = local.Center();
    size = {local.width, local.height};
}

bool TouchArea::ContainsWorldPoint(engine::Vector3 world) const {
    const Panel* clip = SoftClippingPanel(Owner());
    if (clip != nullptr && !clip->WorldClipRect().Contains({world.x, world.y})) return false;
    const engine::Vector3 local = GetTransform().InverseTransformPoint(world);
    const engine::Vector2 offset{local.x - center.x, local.y - center.y};
    if (shape == Shape::Sphere) {
        // Only the width counts here: a width of 100 gives a radius of 50, and the rim is inside.
        const float radius = size.x * 0.5f;
        return offset.SqrMagnitude() <= radius * radius;
    }
    return offset.x >= -size.x * 0.5f && offset.x <= size.x * 0.5f && offset.y >= -size.y * 0.5f &&
           offset.y <= size.y * 0.5f;
}

engine::Vector3 TouchArea::WorldCenter() const { return GetTransform().TransformPoint({center.x, center.y, 0.0f}); }

int TouchArea::WidgetDepth() const {
    const auto* widget = Owner().GetComponent<Widget>();
    return widget != nullptr ? widget->depth : 0;
}

int TouchArea::PanelDepth() const {
    // Starts at the owner, so a panel on the same object wins over its ancestors' panels.
    for (const engine::SceneObject* at = &Owner(); at != nullptr; at = at->Parent()) {
        if (const auto* panel = at->GetComponent<Panel>()) return panel->depth;
    }
    return 0;
}

void TouchArea::SetResizeToWidget(bool follow) {
    resizeToWidget_ = follow;
    // The flag and the idle state change together, since the following is done in LateUpdate.
    SetFrameHooksIdle(!follow);
}

void TouchArea::LateUpdate(float) {
    if (resizeToWidget_) ResizeToWidget();
}

}  // namespace platform::ui
