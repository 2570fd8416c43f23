#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Random.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Camera;
}

namespace platform::camera {

// How a shake moves the drawn view.
struct ShakeParameters {
    // Seconds.
    float duration = 0.5f;
    // The largest offset along x and y, in world units.
    engine::Vector2 strength{1.0f, 1.0f};
    // How many times the view turns back over the shake.
    int32_t vibrato = 10;
    // 0 jumps to each turning point at once; towards 1 the view glides.
    float smoothness = 0.1f;
    // Degrees by which each turn may stray from going straight back.
    float randomness = 90.0f;
    bool useRandomInitialAngle = true;
    // The largest turn of the view, in degrees; only z turns a 2D view.
    engine::Vector3 rotation{};
};

// Shakes the drawn view of the camera on its object: an offset that swings
// between turning points and fades out, and a turn about z. It moves only the
// drawn view (Camera::ViewOffset), never the camera's position, so nothing
// read from the camera changes. Each shake's noise comes from the extension's
// own generator, seeded by the number of shakes started before, so the same
// run shakes the same way. Advanced by Camera2D's manual update.
class Camera2DShake : public engine::Component {
public:
    // Starts a shake, replacing one that runs (whose callback is dropped);
    // done runs inside the update that ends it, after the view is restored.
    void Shake(const ShakeParameters& parameters, std::function<void()> done = {});
    // Ends the shake at once and restores the view; its callback is dropped.
    void StopShaking();
    bool IsShaking() const { return shaking_; }

    // Moves the shake on by deltaTime seconds and draws it on the camera.
    void Advance(float deltaTime, engine::Camera& camera);

private:
    void PickTurningPoint();

    ShakeParameters parameters_;
    std::function<void()> done_;
    bool shaking_ = false;
    bool restorePending_ = false;
    int32_t shakesStarted_ = 0;
    float elapsed_ = 0.0f;
    int32_t turn_ = 0;
    float angle_ = 0.0f;
    engine::Vector2 turningPoint_{};
    engine::Vector2 offset_{};
    engine::Random noise_;
};

}  // namespace platform::camera
