/*
 * Works out a panel's clip region in world space and finds the panel that clips a given object.
 */
#include "platform/ui/Panel.h"

#include <cmath>

#include "platform/engine/scene/SceneObject.h"

namespace platform::ui {

engine::Rect Panel::WorldClipRect() const {
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 low = transform.TransformPoint(
        {clipRegion.x + clipOffset.x, clipRegion.y + clipOffset.y, 0.0f});
    const engine::Vector3 high = transform.TransformPoint(
        {clipRegion.XMax() + clipOffset.x, clipRegion.YMax() + clipOffset.y, 0.0f});
    // Mirroring can swap the corners, so the lower one is picked per axis: x from 4 to -2 gives x
    // -2, width 6.
    return {std::fmin(low.x, high.x), std::fmin(low.y, high.y), std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}

const Panel* SoftClippingPanel(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        const auto* panel = at->GetComponent<Panel>();
        // Panels with another clipping mode are passed over and the climb goes on.
        if (panel != nullptr && panel->clipping == Panel::Clipping::SoftClip) return panel;
    }
    return nullptr;
}

}  // namespace platform::ui
