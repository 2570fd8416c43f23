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

float ScrollBar::TrackWidth() const {
    const auto* track = Owner().GetComponent<Widget>();
    return track != nullptr ? track->width : 0.0f;
}

void ScrollBar::Refresh() {
    engine::SceneObject* moved = thumb.Get();
    if (moved == nullptr) return;
    const float track = TrackWidth();
    const float size = std::clamp(barSize, 0.0f, 1.0f);
    if (auto* widget = moved->GetComponent<Widget>()) widget->width = track * size;
    engine::Vector3 at = moved->GetTransform().LocalPosition();
    at.x = (value_ - 0.5f) * track * (1.0f - size);
    moved->GetTransform().SetLocalPosition(at);
}

void ScrollBar::OnUiDrag(engine::Vector2 delta) {
    const float run = TrackWidth() * (1.0f - std::clamp(barSize, 0.0f, 1.0f));
    if (run <= 0.0f) return;
    SetValue(value_ + delta.x / run);
}

}  // namespace platform::ui
