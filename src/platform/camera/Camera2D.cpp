/*
 * Moves the view in two layers: a followed position and half height kept in this class, and what
 * is written to the transform and camera each update. ManualUpdate advances the zoom, then Follow,
 * then clamps, and stores those results; a playing cinematic then works on copies, so following
 * goes on beneath it and is there to return to. The shake is drawn last, once position and size
 * are set. StartFollowing has to run before the followed values are read, so each entry point that
 * needs them calls it first.
 */
#include "platform/camera/Camera2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Error.h"
#include "platform/camera/Camera2DCinematics.h"
#include "platform/camera/Camera2DNumericBoundaries.h"
#include "platform/camera/Camera2DShake.h"
#include "platform/camera/CameraWindowData.h"
#include "platform/camera/PhaseTime.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::camera {

namespace {

// The closest a zoom may come: a view a tenth of a unit high.
constexpr float kMinHalfHeight = 0.05f;

// Covers a share of the remaining distance that depends on elapsed time, so two half steps land
// where one whole step does. With smoothness 0.5 and a step of 0.5 s the share is 1 - e^-1, about
// 0.63. The early return also keeps zero out of the division.
float Glide(float from, float to, float smoothness, float deltaTime) {
    if (smoothness <= 0.0f) return to;
    return from + (to - from) * (1.0f - std::exp(-deltaTime / smoothness));
}

// Where the followed point puts the view's centre on one axis when it may
// wander inside a window of that half size first.
float InsideWindow(float viewCentre, float followed, float windowHalf) {
    // With the centre at 0 and a half size of 2, a point at 5 moves the centre to 3, which leaves
    // the point on the window's edge; a point at 1.5 moves nothing.
    if (followed > viewCentre + windowHalf) return followed - windowHalf;
    if (followed < viewCentre - windowHalf) return followed + windowHalf;
    return viewCentre;
}

}  // namespace

// The returned reference points into the vector, so a later add or removal may invalidate it; use
// it at once rather than keeping it.
CameraTarget& Camera2D::AddCameraTarget(engine::SceneObject& target, float targetInfluenceH, float targetInfluenceV,
                                        engine::Vector2 targetOffset) {
    return targets_.emplace_back(CameraTarget{target.Handle(), targetInfluenceH, targetInfluenceV, targetOffset});
}

// Matches by object identity. An entry whose object is gone yields null here and is not matched;
// it stays in the list, where TargetsCentre skips it.
void Camera2D::RemoveCameraTarget(const engine::SceneObject& target) {
    std::erase_if(targets_, [&target](const CameraTarget& entry) { return entry.target.Get() == &target; });
}

const Camera2D::OwnComponents& Camera2D::Own() const {
    const engine::SceneObject& owner = Owner();
    // The initial -1 matches no real count, so the first call looks everything up. A component
    // that was not found is remembered as null until the count changes, which is why callers test
    // the pointers.
    if (owner.ComponentCount() != own_.componentCount) {
        own_ = {owner.ComponentCount(),
                owner.GetComponent<engine::Camera>(),
                owner.GetComponent<Camera2DNumericBoundaries>(),
                owner.GetComponent<CameraWindowData>(),
                owner.GetComponent<Camera2DCinematics>(),
                owner.GetComponent<Camera2DShake>()};
    }
    return own_;
}

engine::Camera& Camera2D::GameCamera() const {
    engine::Camera* camera = Own().camera;
    if (!camera) throw Error("Camera2D: object '" + Owner().Name() + "' has no camera");
    return *camera;
}

float Camera2D::ViewHalfHeight() const {
    const engine::Camera& camera = GameCamera();
    // The distance to the z = 0 plane is the negated z, so the camera is expected at negative z:
    // at z = -10 the distance is 10.
    return camera.HalfHeightAt(-camera.GetTransform().Position().z);
}

float Camera2D::ViewHalfWidth() const { return ViewHalfHeight() * GameCamera().Aspect(); }

void Camera2D::SetViewHalfHeight(float halfHeight) {
    engine::Camera& camera = GameCamera();
    // The floor is applied here as well as in Zoom, because a cinematic's half height arrives
    // without passing through Zoom.
    halfHeight = std::max(halfHeight, kMinHalfHeight);
    if (camera.Orthographic() || !zoomWithFOV) {
        camera.SetOrthographicSize(halfHeight);
        return;
    }
    camera.SetFieldOfView(engine::Camera::FieldOfViewFor(halfHeight, -camera.GetTransform().Position().z));
}

// Each axis is a weighted mean of its own: targets at x 0 with influence 1 and x 10 with influence
// 3 give 30 / 4 = 7.5. An axis without positive weight leaves centre as the caller filled it, so
// callers preload it with the position to keep. overallOffset is added after the division and is
// therefore not scaled by the influences.
bool Camera2D::TargetsCentre(engine::Vector2& centre, bool& hasX, bool& hasY) const {
    float sumX = 0.0f, sumY = 0.0f, weightX = 0.0f, weightY = 0.0f;
    for (const CameraTarget& entry : targets_) {
        const engine::SceneObject* object = entry.target.Get();
        if (!object) continue;
        const auto position = object->GetTransform().Position();
        sumX += (position.x + entry.targetOffset.x) * entry.targetInfluenceH;
        weightX += entry.targetInfluenceH;
        sumY += (position.y + entry.targetOffset.y) * entry.targetInfluenceV;
        weightY += entry.targetInfluenceV;
    }
    hasX = weightX > 0.0f;
    hasY = weightY > 0.0f;
    if (hasX) centre.x = sumX / weightX + overallOffset.x;
    if (hasY) centre.y = sumY / weightY + overallOffset.y;
    return hasX || hasY;
}

engine::Vector2 Camera2D::Bounded(engine::Vector2 centre, float halfHeight) const {
    const Camera2DNumericBoundaries* boundaries = Own().boundaries;
    if (!boundaries) return centre;
    // The half width comes from the half height passed in, not from the camera's present view, so
    // a size can be tested before it is applied.
    return boundaries->Clamp(centre, halfHeight * GameCamera().Aspect(), halfHeight);
}

void Camera2D::StartFollowing() {
    // Runs once, because later the transform may hold a cinematic's position, which must not be
    // taken for the followed one.
    if (followInitialised_) return;
    followInitialised_ = true;
    const auto position = GetTransform().Position();
    followPosition_ = {position.x, position.y};
    followHalfHeight_ = ViewHalfHeight();
}

void Camera2D::CenterOnTargets() {
    const auto position = GetTransform().Position();
    engine::Vector2 centre{position.x, position.y};
    bool hasX = false, hasY = false;
    TargetsCentre(centre, hasX, hasY);
    // Has to come before Bounded, since followHalfHeight_ is still 0 until following has started.
    StartFollowing();
    // Uses up the jump on start, so the next Follow glides from here.
    centred_ = true;
    followPosition_ = Bounded(centre, followHalfHeight_);
    GetTransform().SetPosition({followPosition_.x, followPosition_.y, position.z});
}

void Camera2D::Zoom(float amount, float duration, tween::EaseType easeType, std::function<void()> done) {
    StartFollowing();
    zooming_ = true;
    // Starts from the followed half height, not the one on screen, which a cinematic may have
    // changed. From 5, an amount of 2 ends at 3, -2 ends at 7, and 10 stops at the minimum.
    zoomFrom_ = followHalfHeight_;
    zoomTo_ = std::max(zoomFrom_ - amount, kMinHalfHeight);
    zoomDuration_ = duration;
    zoomElapsed_ = 0.0f;
    zoomEase_ = easeType;
    zoomDone_ = std::move(done);
}

void Camera2D::Follow(float deltaTime) {
    engine::Vector2 centre = followPosition_;
    bool hasX = false, hasY = false;
    // Returning before centred_ is set saves the jump for the first update that has a target
    // pulling the view.
    if (!TargetsCentre(centre, hasX, hasY)) return;
    const CameraWindowData* window = Own().window;
    if (window && window->enabled) {
        centre.x = InsideWindow(followPosition_.x, centre.x, window->width * 0.5f);
        centre.y = InsideWindow(followPosition_.y, centre.y, window->height * 0.5f);
    }
    // Read before centred_ is set on the next line. With a window in use, the jump goes to the
    // nearest centre that holds the point inside the window, not onto the point itself.
    const bool jump = centerTargetOnStart && !centred_;
    centred_ = true;
    if (followHorizontal && hasX)
        followPosition_.x = jump ? centre.x : Glide(followPosition_.x, centre.x, horizontalFollowSmoothness, deltaTime);
    if (followVertical && hasY)
        followPosition_.y = jump ? centre.y : Glide(followPosition_.y, centre.y, verticalFollowSmoothness, deltaTime);
}

void Camera2D::ManualUpdate(float deltaTime) {
    engine::Camera& camera = GameCamera();
    const auto start = GetTransform().Position();
    StartFollowing();

    if (zooming_) {
        zoomElapsed_ += deltaTime;
        const bool over = PhaseTime::Reached(zoomElapsed_, zoomDuration_);
        // The finishing update uses exactly 1 instead of the quotient, which would overshoot: 0.6
        // s into a 0.5 s zoom gives 1.2.
        const float t = over || zoomDuration_ <= 0.0f ? 1.0f : zoomElapsed_ / zoomDuration_;
        followHalfHeight_ = tween::Ease(zoomEase_, zoomFrom_, zoomTo_, t);
    }

    Follow(deltaTime);
    // Needs this update's zoomed half height, so it follows the zoom step. Storing the clamped
    // point keeps the followed position from running on past a boundary and having to glide back.
    followPosition_ = Bounded(followPosition_, followHalfHeight_);

    engine::Vector2 position = followPosition_;
    float halfHeight = followHalfHeight_;
    if (Camera2DCinematics* cinematics = Own().cinematics; cinematics && cinematics->IsPlaying()) {
        cinematics->Advance(deltaTime, position, halfHeight);
        // Clamped again because the cinematic may have changed both the centre and the half
        // height.
        if (cinematics->useNumericBoundaries) position = Bounded(position, halfHeight);
    }
    GetTransform().SetPosition({position.x, position.y, start.z});
    SetViewHalfHeight(halfHeight);

    if (Camera2DShake* shake = Own().shake) shake->Advance(deltaTime, camera);

    // Tested afresh rather than reusing the result above: a cinematic callback may have started a
    // new zoom in this same update, and that one stands at 0 elapsed.
    if (zooming_ && PhaseTime::Reached(zoomElapsed_, zoomDuration_)) {
        zooming_ = false;
        // The flag is cleared and the member emptied before the call, so done may start another
        // zoom without its state being overwritten afterwards.
        if (auto done = std::exchange(zoomDone_, {})) done();
    }
}

}  // namespace platform::camera
