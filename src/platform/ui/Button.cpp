/*
 * Shows the pressed and enabled states through the target's scale and widget colour, and passes
 * clicks on while enabled. Disabling the button or its component releases a held press through
 * OnUiPress, which puts back the scale saved when the press began.
 */
#include "platform/ui/Button.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

engine::SceneObject& Button::Target() const {
    engine::SceneObject* target = tweenTarget.Get();
    return target != nullptr ? *target : Owner();
}

void Button::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled && pressed_) OnUiPress(false);
    ShowState();
}

void Button::ShowState() {
    if (auto* widget = Target().GetComponent<Widget>()) {
        widget->color = !isEnabled_ ? disabledColor : (pressed_ ? pressedColor : normalColor);
    }
}

void Button::OnUiPress(bool pressed) {
    if (pressed && !isEnabled_) return;
    // A second press would save the already scaled size as the rest scale.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    engine::Transform& transform = Target().GetTransform();
    if (pressed) {
        restScale_ = transform.LocalScale();
        transform.SetLocalScale(restScale_ * pressedScale);
    } else {
        transform.SetLocalScale(restScale_);
    }
    ShowState();
}

void Button::OnUiClick() {
    if (isEnabled_) onClick.Raise();
}

void Button::OnDisable() {
    if (pressed_) OnUiPress(false);
}

}  // namespace platform::ui
