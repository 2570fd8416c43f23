#pragma once

#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

namespace platform::ui {

// A touchable control: a click raises onClick while the button is enabled
// (isEnabled); pressing tints the target widget with the pressed colour and
// scales the target by pressedScale until the touch comes up. A disabled
// button shows the disabled colour and ignores touches.
class Button : public engine::Component, public UiEventHandler {
public:
    // The object whose widget and scale show the feedback; the button's own
    // object when unset.
    engine::ObjectHandle tweenTarget;
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color pressedColor{0.7f, 0.7f, 0.7f, 1.0f};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    float pressedScale = 1.0f;

    UiEvent<> onClick;

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    bool IsPressed() const { return pressed_; }

    void OnUiPress(bool pressed) override;
    void OnUiClick() override;

protected:
    void OnDisable() override;

private:
    engine::SceneObject& Target() const;
    void ShowState();

    bool isEnabled_ = true;
    bool pressed_ = false;
    engine::Vector3 restScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace platform::ui
