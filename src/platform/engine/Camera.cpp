#include "platform/engine/Camera.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>


namespace platform::engine {

namespace {

constexpr float kCameraDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

float AspectOf(int width, int height) {
    if (height <= 0) return 1.0f;
    return static_cast<float>(width) / static_cast<float>(height);
}

// The tangent of half a field of view.
float TangentOfHalf(float fieldOfView) { return std::tan(fieldOfView * 0.5f * kCameraDegreesToRadians); }

// View numbers are handed out from one count for all cameras (on the game's
// one logic thread), so no two cameras ever hold the same one.
uint64_t NextViewVersion() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

Camera::Camera()
    : aspect_(AspectOf(pixelWidth_, pixelHeight_)), tangentOfHalf_(TangentOfHalf(fieldOfView_)),
      viewVersion_(NextViewVersion()) {}

void Camera::ProjectionChanged() { viewVersion_ = NextViewVersion(); }

void Camera::SetOrthographic(bool orthographic) {
    if (orthographic == orthographic_) return;
    orthographic_ = orthographic;
    ProjectionChanged();
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (SameBits(halfHeight, orthographicSize_)) return;
    orthographicSize_ = halfHeight;
    ProjectionChanged();
}

void Camera::SetFieldOfView(float degrees) {
    if (SameBits(degrees, fieldOfView_)) return;
    fieldOfView_ = degrees;
    tangentOfHalf_ = TangentOfHalf(degrees);
    ProjectionChanged();
}

void Camera::SetPixelSize(int width, int height) {
    if (width == pixelWidth_ && height == pixelHeight_) return;
    pixelWidth_ = width;
    pixelHeight_ = height;
    aspect_ = AspectOf(width, height);
    ProjectionChanged();
}

// The eye is the one input kept outside the camera: its transform's world
// version, which moves with every change of the camera's world placement,
// is compared on each ask, and a change of it gives the view a new number.
void Camera::RenewView(uint64_t eyeVersion) const {
    viewEyeVersion_ = eyeVersion;
    viewVersion_ = NextViewVersion();
}

float Camera::FieldOfViewFor(float halfHeight, float distance) {
    return 2.0f * std::atan2(halfHeight, distance) / kCameraDegreesToRadians;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = Eye().Position();
    const float distance = world.z - eye.z;
    const float halfHeight = HalfHeightAt(distance);
    const float halfWidth = halfHeight * Aspect();
    // A point level with a perspective camera is seen at no size: the centre.
    if (halfHeight == 0.0f || halfWidth == 0.0f) return {0.5f, 0.5f, distance};
    return {0.5f + (world.x - eye.x) / (2.0f * halfWidth), 0.5f + (world.y - eye.y) / (2.0f * halfHeight), distance};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = Eye().Position();
    const float halfHeight = HalfHeightAt(viewport.z);
    const float halfWidth = halfHeight * Aspect();
    return {eye.x + (viewport.x - 0.5f) * 2.0f * halfWidth, eye.y + (viewport.y - 0.5f) * 2.0f * halfHeight,
            eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth_), viewport.y * static_cast<float>(pixelHeight_), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float width = pixelWidth_ > 0 ? static_cast<float>(pixelWidth_) : 1.0f;
    const float height = pixelHeight_ > 0 ? static_cast<float>(pixelHeight_) : 1.0f;
    return ViewportToWorldPoint({screen.x / width, screen.y / height, screen.z});
}

Vector3 Camera::DrawnPosition() const {
    const Vector3 eye = Eye().Position();
    return {eye.x + viewOffset_.x, eye.y + viewOffset_.y, eye.z + viewOffset_.z};
}

}  // namespace platform::engine
