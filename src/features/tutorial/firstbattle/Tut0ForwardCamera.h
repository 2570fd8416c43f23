#pragma once

#include <functional>

namespace battle {
class CameraComponent;
}

namespace features {

// Moves the battle camera's right boundary to a target in 0.02 s steps over
// 0.35 s on an ease curve (3t² − 2t³); the other sides stay. Each update
// advances the move by one step whatever the frame time.
class Tut0ForwardCamera {
public:
    static constexpr float kDeltaTime = 0.02f;
    static constexpr float kDuration = 0.35f;

    // Reads the camera's current right boundary as the start. The camera is
    // asked for at each update: a camera gone ends the move without onFinish.
    Tut0ForwardCamera(std::function<battle::CameraComponent*()> cameraComponent, float targetRight,
                      std::function<void()> onFinish);

    // Makes the move and runs it at once, one update per step; onFinish
    // (may be empty) runs once after the last update.
    static void Start(std::function<battle::CameraComponent*()> cameraComponent, float targetRight,
                      std::function<void()> onFinish);

    static float Curve(float t) { return t * t * (3.0f - 2.0f * t); }
    // One update: sets the boundary for the elapsed time and advances it.
    // False when there is no camera any more.
    bool Update();
    bool Done() const { return done; }
    void Finish() const;

private:
    std::function<battle::CameraComponent*()> cameraComponent;
    float time = 0.0f;
    bool done = false;
    float originalPosRight = 0.0f;
    float extendRight = 0.0f;
    std::function<void()> onFinish;
};

// Sets the camera's right boundary at once, the other sides as they are.
void SetCameraRightBoundary(battle::CameraComponent& camera, float right);
// The right boundary the view keeps to now.
float CameraRightBoundary(battle::CameraComponent& camera);

}  // namespace features
