#pragma once

#include "platform/engine/Vector2.h"

namespace platform::ui {

// What the event system tells the components of the object a touch is on.
// Components that answer touches (buttons, listeners) implement it; each
// call does nothing by default.
class UiEventHandler {
public:
    virtual ~UiEventHandler() = default;

    // True when the touch goes down on the object, false when it comes up.
    virtual void OnUiPress(bool pressed) {}
    // Down and up on the object without a drag between.
    virtual void OnUiClick() {}
    virtual void OnUiDragStart() {}
    // The touch's movement since the last call, in screen pixels, y down.
    virtual void OnUiDrag(engine::Vector2 delta) {}
    virtual void OnUiDragEnd() {}
};

}  // namespace platform::ui
