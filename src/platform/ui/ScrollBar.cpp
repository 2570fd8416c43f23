/*
 * Keeps a value and the place of a thumb on its track in step. A drag never moves the thumb
 * itself: it becomes a change of value and goes through SetValue, which clamps it, places the
 * thumb and then raises the event.
 */
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

void ScrollBar::Awake() {
    if (!thumbPath.empty()) {
        if (engine::SceneObject* found = FindBelow(Owner(), thumbPath)) thumb = found->Handle();
    }
    Refresh();
}

void ScrollBar::SetValue(float value) {
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    const bool changed = clamped != value_;
    value_ = clamped;
    Refresh();
    if (changed) onChange.Raise(value_);
}

float ScrollBar::TrackLength() const {
    const auto* track = Owner().GetComponent<Widget>();
    if (track == nullptr) return 0.0f;
    return direction == Direction::Vertical ? track->height : track->width;
}

void ScrollBar::Refresh() {
    engine::SceneObject* moved = thumb.Get();
    if (moved == nullptr) return;
    const float track = TrackLength();
    const float size = std::clamp(barSize, 0.0f, 1.0f);
    // Measured from the track's middle: a track of 200 with size 0.1 leaves a run of 180, so value
    // 0 gives -90, 0.5 gives 0 and 1 gives 90.
    const float offset = (value_ - 0.5f) * track * (1.0f - size);
    auto* widget = moved->GetComponent<Widget>();
    engine::Vector3 at = moved->GetTransform().LocalPosition();
    if (direction == Direction::Vertical) {
        if (widget != nullptr) widget->height = track * size;
        // Local y grows upwards while value 0 is the top, hence the sign.
        at.y = -offset;
    } else {
        if (widget != nullptr) widget->width = track * size;
        at.x = offset;
    }
    moved->GetTransform().SetLocalPosition(at);
}

void ScrollBar::OnUiDrag(engine::Vector2 delta) {
    const float run = TrackLength() * (1.0f - std::clamp(barSize, 0.0f, 1.0f));
    // A thumb as long as its track, or a missing track, leaves no run to divide by.
    if (run <= 0.0f) return;
    // Touches move in screen pixels, y down: down a vertical track is
    // towards 1, as the thumb goes.
    SetValue(value_ + (direction == Direction::Vertical ? delta.y : delta.x) / run);
}

}  // namespace platform::ui
