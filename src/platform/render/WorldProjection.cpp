/*
 * Turns a world point into a device pixel: its offset from the drawn eye is turned against the
 * camera's z rotation, then scaled out from the middle of the device.
 */
#include "platform/render/WorldProjection.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Camera.h"
#include "platform/render/RenderDevice.h"

namespace platform::render {
namespace {

constexpr float kDrawDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

}  // namespace

std::optional<Projection> ProjectOnDevice(const engine::Camera& camera, engine::Vector3 world, const RenderDevice& device) {
    const engine::Vector3 eye = camera.DrawnPosition();
    const float distance = world.z - eye.z;
    // Written as a negation so a NaN distance gives no pixel either; an orthographic camera goes
    // on with zero or negative depth.
    if (!camera.Orthographic() && !(distance > 0.0f)) return std::nullopt;
    const float halfHeight = camera.HalfHeightAt(distance);
    if (!(halfHeight > 0.0f)) return std::nullopt;
    const auto width = static_cast<float>(device.Width());
    const auto height = static_cast<float>(device.Height());
    const float pixelsPerUnit = height / (2.0f * halfHeight);
    // The view turns by the camera's z rotation, so the world turns the other way.
    const float turn = -camera.ViewRotationZ() * kDrawDegreesToRadians;
    const float dx = world.x - eye.x;
    const float dy = world.y - eye.y;
    const float x = dx * std::cos(turn) - dy * std::sin(turn);
    const float y = dx * std::sin(turn) + dy * std::cos(turn);
    // World y grows upwards and pixel y downwards, hence the minus. At 1920x1080 with a half
    // height of 5 a unit is 108 pixels, so an unturned offset of (1, 2) lands on (1068, 324).
    return Projection{{width * 0.5f + x * pixelsPerUnit, height * 0.5f - y * pixelsPerUnit}, pixelsPerUnit};
}


}  // namespace platform::render
