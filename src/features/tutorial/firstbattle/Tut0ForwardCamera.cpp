/*
 * Slides the right boundary of the battle camera in small timed steps driven by a coroutine. The
 * constructor fixes the start and the distance, Update writes one interpolated boundary per step,
 * and the loop in Run calls Finish once the time is used up. The camera is looked up afresh each
 * step, so no pointer to it is kept across a wait.
 */
#include "features/tutorial/firstbattle/Tut0ForwardCamera.h"

#include <memory>
#include <utility>

#include "battle/camera/CameraComponent.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "platform/camera/Camera2DNumericBoundaries.h"

namespace features {

void SetCameraRightBoundary(battle::CameraComponent& camera, float right) {
    battle::CameraBoundariesData boundaries = camera.boundariesData.Clone();
    boundaries.SetRightPoint(true, right);
    camera.SetBoundaries(boundaries, false);
}

float CameraRightBoundary(battle::CameraComponent& camera) {
    const platform::camera::Camera2DNumericBoundaries* numeric = camera.Camera2DNumericBoundaries();
    return numeric != nullptr ? numeric->rightBoundary : camera.boundariesData.right.position;
}

Tut0ForwardCamera::Tut0ForwardCamera(std::function<battle::CameraComponent*()> cameraComponent, float targetRight,
                                     std::function<void()> onFinish)
    : cameraComponent(std::move(cameraComponent)), onFinish(std::move(onFinish)) {
    // The parameter hides the member and has already been moved from, so this-> is needed to call
    // the stored function. Without a camera the distance comes out as 0.
    battle::CameraComponent* camera = this->cameraComponent ? this->cameraComponent() : nullptr;
    originalPosRight = camera != nullptr ? CameraRightBoundary(*camera) : targetRight;
    extendRight = targetRight - originalPosRight;
}

bool Tut0ForwardCamera::Update() {
    battle::CameraComponent* camera = cameraComponent ? cameraComponent() : nullptr;
    if (camera == nullptr) return false;
    SetCameraRightBoundary(*camera, originalPosRight + extendRight * Curve(time / kDuration));
    time += kDeltaTime;
    if (time >= kDuration) done = true;
    return true;
}

void Tut0ForwardCamera::Finish() const {
    if (onFinish) onFinish();
}

namespace {

core::Routine Run(std::shared_ptr<Tut0ForwardCamera> move) {
    while (!move->Done()) {
        if (!move->Update()) co_return;
        // Leaves before the wait, so onFinish does not come a step late: 18 updates (18 x 0.02 =
        // 0.36, past 0.35) have 17 waits between them.
        if (move->Done()) break;
        co_await core::WaitSeconds{Tut0ForwardCamera::kDeltaTime};
    }
    move->Finish();
}

}  // namespace

void Tut0ForwardCamera::Start(std::function<battle::CameraComponent*()> cameraComponent, float targetRight,
                              std::function<void()> onFinish) {
    auto move = std::make_shared<Tut0ForwardCamera>(std::move(cameraComponent), targetRight, std::move(onFinish));
    core::KRELCoroutiner::StartCoroutine(Run(std::move(move)), true);
}

}  // namespace features
