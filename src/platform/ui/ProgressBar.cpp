#include "platform/ui/ProgressBar.h"

#include <cmath>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {

void ProgressBar::Awake() {
    if (foregroundPath.empty()) return;
    engine::SceneObject* found = &Owner();
    std::size_t at = 0;
    while (found != nullptr && at <= foregroundPath.size()) {
        const std::size_t slash = foregroundPath.find('/', at);
        found = found->FindChild(std::string_view(foregroundPath).substr(at, slash == std::string::npos ? std::string::npos : slash - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    if (found != nullptr) foreground = found->Handle();
    Refresh();
}

void ProgressBar::SetValue(float value) {
    const float clamped = std::isnan(value) ? 0.0f : (value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value));
    const bool changed = clamped != value_;
    value_ = clamped;
    Refresh();
    if (changed) onChange.Raise(value_);
}

void ProgressBar::Refresh() {
    engine::SceneObject* shown = foreground.Get();
    if (shown == nullptr) return;
    if (auto* sprite = shown->GetComponent<Sprite>(); sprite != nullptr && sprite->type == Sprite::Type::Filled) {
        sprite->fillAmount = value_;
        return;
    }
    if (auto* widget = shown->GetComponent<Widget>()) {
        if (fullWidth_ < 0.0f) fullWidth_ = widget->width;
        widget->width = fullWidth_ * value_;
    }
}

}  // namespace platform::ui
