#include "platform/engine/Camera.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/engine/scene/Transform.h"

namespace platform::engine {

namespace {

constexpr float kCameraDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// The tangent of half a field of view. Every point a frame maps through a
// camera asks it, and the cameras' fields of view seldom change, so the last
// answer is kept (the cameras live on the game's one logic thread).
float TangentOfHalf(float fieldOfView) {
    static float lastFieldOfView = 60.0f;
    static float lastTangent = std::tan(60.0f * 0.5f * kCameraDegreesToRadians);
    if (std::bit_cast<uint32_t>(fieldOfView) != std::bit_cast<uint32_t>(lastFieldOfView)) {
        lastFieldOfView = fieldOfView;
        lastTangent = std::tan(fieldOfView * 0.5f * kCameraDegreesToRadians);
    }
    return lastTangent;
}

}  // namespace

float Camera::Aspect() const {
    if (pixelHeight <= 0) return 1.0f;
    return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    return distance * TangentOfHalf(fieldOfView);
}

float Camera::FieldOfViewFor(float halfHeight, float distance) {
    return 2.0f * std::atan2(halfHeight, distance) / kCameraDegreesToRadians;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float distance = world.z - eye.z;
    const float halfHeight = HalfHeightAt(distance);
    const float halfWidth = halfHeight * Aspect();
    // A point level with a perspective camera is seen at no size: the centre.
    if (halfHeight == 0.0f || halfWidth == 0.0f) return {0.5f, 0.5f, distance};
    return {0.5f + (world.x - eye.x) / (2.0f * halfWidth), 0.5f + (world.y - eye.y) / (2.0f * halfHeight), distance};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = HalfHeightAt(viewport.z);
    const float halfWidth = halfHeight * Aspect();
    return {eye.x + (viewport.x - 0.5f) * 2.0f * halfWidth, eye.y + (viewport.y - 0.5f) * 2.0f * halfHeight,
            eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth), viewport.y * static_cast<float>(pixelHeight), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float width = pixelWidth > 0 ? static_cast<float>(pixelWidth) : 1.0f;
    const float height = pixelHeight > 0 ? static_cast<float>(pixelHeight) : 1.0f;
    return ViewportToWorldPoint({screen.x / width, screen.y / height, screen.z});
}

Vector3 Camera::DrawnPosition() const {
    const Vector3 eye = GetTransform().Position();
    return {eye.x + viewOffset_.x, eye.y + viewOffset_.y, eye.z + viewOffset_.z};
}

}  // namespace platform::engine
