#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Component.h"

namespace platform::camera {

// World coordinates the view's edges may not pass, one per side, each with
// its own switch, under one switch for them all.
class Camera2DNumericBoundaries : public engine::Component {
public:
    bool useNumericBoundaries = true;
    bool useLeftBoundary = false;
    float leftBoundary = -10.0f;
    bool useRightBoundary = false;
    float rightBoundary = 10.0f;
    bool useTopBoundary = false;
    float topBoundary = 10.0f;
    bool useBottomBoundary = false;
    float bottomBoundary = -10.0f;

    // The view's centre moved as little as it takes to keep a view of that
    // half size inside the used sides. Between two sides closer than the
    // view is wide (or high), the view is centred between them.
    engine::Vector2 Clamp(engine::Vector2 centre, float halfWidth, float halfHeight) const;
};

}  // namespace platform::camera
