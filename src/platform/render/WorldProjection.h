#pragma once

#include <optional>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace platform::engine {
class Camera;
}

namespace platform::render {

class RenderDevice;

// Where a camera puts the world onto the device: a point's pixel and how
// many pixels a world unit spans at that point's depth.
struct Projection {
    engine::Vector2 pixel;
    float pixelsPerUnit;
};

// The camera projects onto the whole device (its aspect, not the camera's
// pixel size) from its drawn position; none for a point a perspective
// camera does not have in front of it.
std::optional<Projection> ProjectOnDevice(const engine::Camera& camera, engine::Vector3 world, const RenderDevice& device);

}  // namespace platform::render
