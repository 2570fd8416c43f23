#pragma once

#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

namespace platform::ui {

// A value from 0 to 1 chosen by dragging a thumb along a track: the widget
// on the bar's object is the track, the thumb covers the share barSize of
// it and slides over the rest, from the left (0) to the right (1) of a
// horizontal track, from the top (0) to the bottom (1) of a vertical one.
// Setting the value moves the thumb and raises onChange when the value
// changed.
class ScrollBar : public engine::Component, public UiEventHandler {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Horizontal;
    engine::ObjectHandle thumb;
    // A path below the bar's object (a template names its thumb so), which
    // sets the thumb when the bar wakes.
    std::string thumbPath;
    // The share of the track the thumb covers, 0 to 1.
    float barSize = 0.1f;
    UiEvent<float> onChange;

    float Value() const { return value_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetValue(float value);
    // Puts the thumb where the value says.
    void Refresh();

    // Drags move the value by the share of the thumb's free run the touch
    // moved (one UI unit a pixel, as under the interface cameras).
    void OnUiDrag(engine::Vector2 delta) override;

protected:
    void Awake() override;

private:
    // The track's extent along the bar's direction.
    float TrackLength() const;

    float value_ = 0.0f;
};

}  // namespace platform::ui
