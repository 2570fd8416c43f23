/*
 * Swings the drawn view through a series of turning points whose reach shrinks to nothing. Shake
 * sets up the state and the first point; Advance moves on through the turns by elapsed time and
 * writes offset and rotation to the camera. StopShaking has no camera at hand, so it leaves a flag
 * for the next Advance to restore the view.
 */
#include "platform/camera/Camera2DShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/camera/PhaseTime.h"
#include "platform/engine/Camera.h"

namespace platform::camera {

namespace {

constexpr float kShakeDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Smoothness at 1 would never move the view.
constexpr float kMaxSmoothness = 0.95f;

}  // namespace

void Camera2DShake::Shake(const ShakeParameters& parameters, std::function<void()> done) {
    parameters_ = parameters;
    // At least 1, because both the fade and the turn interval divide by it.
    parameters_.vibrato = std::max(parameters.vibrato, 1);
    done_ = std::move(done);
    noise_.InitState(shakesStarted_++);
    shaking_ = true;
    elapsed_ = 0.0f;
    turn_ = 0;
    angle_ = parameters_.useRandomInitialAngle ? noise_.Range(0.0f, 360.0f) : 0.0f;
    PickTurningPoint();
}

void Camera2DShake::StopShaking() {
    if (!shaking_) return;
    shaking_ = false;
    done_ = {};
    restorePending_ = true;
}

void Camera2DShake::PickTurningPoint() {
    // With a vibrato of 10, turn 5 reaches half of the strength.
    const float fade = 1.0f - static_cast<float>(turn_) / static_cast<float>(parameters_.vibrato);
    const float radians = angle_ * kShakeDegreesToRadians;
    turningPoint_ = {std::cos(radians) * parameters_.strength.x * fade, std::sin(radians) * parameters_.strength.y * fade};
}

void Camera2DShake::Advance(float deltaTime, engine::Camera& camera) {
    // Comes before the shaking test, or a stopped shake would leave its last offset on the camera.
    if (restorePending_) {
        restorePending_ = false;
        offset_ = {};
        camera.SetViewOffset({});
        camera.SetViewRotationZ(0.0f);
    }
    if (!shaking_) return;
    elapsed_ += deltaTime;
    if (PhaseTime::Reached(elapsed_, parameters_.duration)) {
        shaking_ = false;
        offset_ = {};
        camera.SetViewOffset({});
        camera.SetViewRotationZ(0.0f);
        if (auto done = std::exchange(done_, {})) done();
        return;
    }
    const float interval = parameters_.duration / static_cast<float>(parameters_.vibrato);
    // For 0.5 s and a vibrato of 10 a turn lasts 0.05 s, so 0.12 s is in turn 2. The cap keeps
    // rounding near the end from reaching a turn whose fade is zero.
    const auto turn = std::min(static_cast<int32_t>(elapsed_ / interval), parameters_.vibrato - 1);
    // Steps through skipped turns one by one, so each takes its own noise and reverses the
    // direction.
    while (turn_ < turn) {
        ++turn_;
        angle_ += 180.0f + noise_.Range(-parameters_.randomness, parameters_.randomness);
        PickTurningPoint();
    }
    // The share of the remaining way covered by this call: a smoothness of 0.1 covers 0.9 of it.
    const float follow = 1.0f - std::clamp(parameters_.smoothness, 0.0f, kMaxSmoothness);
    offset_ = {offset_.x + (turningPoint_.x - offset_.x) * follow, offset_.y + (turningPoint_.y - offset_.y) * follow};
    const float fade = 1.0f - elapsed_ / parameters_.duration;
    const float swing = (turn_ % 2 == 0) ? 1.0f : -1.0f;
    camera.SetViewOffset({offset_.x, offset_.y, 0.0f});
    camera.SetViewRotationZ(parameters_.rotation.z * fade * swing);
}

}  // namespace platform::camera
