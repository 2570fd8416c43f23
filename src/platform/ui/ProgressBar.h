#pragma once

#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/LookupKey.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Sprite;
class Widget;

// A value from 0 to 1 shown by a foreground widget: a filled sprite shows
// it as its fill amount, any other widget by its width (a share of the width
// it had when first shown).
class ProgressBar : public engine::Component {
public:
    engine::ObjectHandle foreground;
    // A path below the bar's object (a template names its foreground so),
    // which sets the foreground when the bar wakes.
    std::string foregroundPath;
    // Raised with the new value when it changes.
    UiEvent<float> onChange;

    float Value() const { return value_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetValue(float value);
    // Shows the value on the foreground again (after the foreground changed).
    void Refresh();

protected:
    void Awake() override;

private:
    float value_ = 1.0f;
    float fullWidth_ = -1.0f;  // the foreground's width at value 1, once read
    // The foreground's first sprite and first widget, kept with the key they
    // were found with: bars are set every tick.
    LookupKey shownKey_;
    Sprite* shownSprite_ = nullptr;
    Widget* shownWidget_ = nullptr;
};

}  // namespace platform::ui
