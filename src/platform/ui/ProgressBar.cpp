/*
 * Holds a value between 0 and 1 and writes it into a foreground widget, as a sprite's fill amount
 * or as a width.
 */
#include "platform/ui/ProgressBar.h"

#include <cmath>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiEventSystem.h"

namespace platform::ui {

void ProgressBar::Awake() {
    if (foregroundPath.empty()) return;
    if (engine::SceneObject* found = FindBelow(Owner(), foregroundPath)) foreground = found->Handle();
    Refresh();
}

void ProgressBar::SetValue(float value) {
    const float clamped = std::isnan(value) ? 0.0f : (value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value));
    const bool changed = clamped != value_;
    value_ = clamped;
    Refresh();
    // Raised last, so a listener finds the value stored and the foreground already updated.
    if (changed) onChange.Raise(value_);
}

void ProgressBar::Refresh() {
    engine::SceneObject* shown = foreground.Get();
    if (shown == nullptr) return;
    if (shownKey_.Renew(shown->Id(), shown->OwnerScene().ComponentSetVersion())) {
        shownSprite_ = shown->GetComponent<Sprite>();
        shownWidget_ = shown->GetComponent<Widget>();
    }
    if (Sprite* sprite = shownSprite_; sprite != nullptr && sprite->type == Sprite::Type::Filled) {
        sprite->fillAmount = value_;
        return;
    }
    if (Widget* widget = shownWidget_) {
        // Read once, before the first write shrinks it: a width of 200 becomes 50 at value 0.25,
        // and 0.5 then gives 100, not 25.
        if (fullWidth_ < 0.0f) fullWidth_ = widget->width;
        widget->width = fullWidth_ * value_;
    }
}

}  // namespace platform::ui
