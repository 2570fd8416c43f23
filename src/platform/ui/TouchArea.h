#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace platform::ui {

// Where an object can be touched: a box or a circle about its object, in the
// object's own space. Only enabled areas on objects active in the hierarchy
// are hit. It may take its widget's rectangle, now and whenever asked.
class TouchArea : public engine::Component {
public:
    enum class Shape { Box, Sphere };

    Shape shape = Shape::Box;
    engine::Vector2 center{};
    // A sphere's diameter is the width.
    engine::Vector2 size{100.0f, 100.0f};
    TouchArea() { SetFrameHooksIdle(true); }

    // Whether the area follows the widget on the object each tick (not by
    // default).
    bool ResizesToWidget() const { return resizeToWidget_; }
    void SetResizeToWidget(bool follow);

    // Takes the rectangle of the widget on the object (none: no change).
    void ResizeToWidget();
    // In the area and, under a panel that soft-clips, inside the clip region
    // of the nearest such panel: what is not drawn is not touched.
    bool ContainsWorldPoint(engine::Vector3 world) const;
    // The middle of the area in world space.
    engine::Vector3 WorldCenter() const;
    // Its widget's depth, 0 without a widget; and its panel's.
    int WidgetDepth() const;
    int PanelDepth() const;

protected:
    void LateUpdate(float deltaTime) override;

private:
    // The late hook has nothing to do unless it follows: the area is idle
    // while it does not.
    bool resizeToWidget_ = false;
};

}  // namespace platform::ui
