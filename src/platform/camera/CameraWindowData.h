#pragma once

#include "platform/engine/scene/Component.h"

namespace platform::camera {

// The camera's window: a rectangle about the view's centre, in world units,
// inside which the followed point may move without the camera following.
class CameraWindowData : public engine::Component {
public:
    float width = 0.0f;
    float height = 30.0f;
    bool enabled = true;
};

}  // namespace platform::camera
