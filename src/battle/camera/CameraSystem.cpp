/*
 * Decides which control drives the battle camera and steps it. Process settles the queued requests
 * first, so a newly admitted control gets its first update in the same step. The control's update
 * comes before the camera package's manual update, so the package moves with the settings the
 * control has just made.
 */
#include "battle/camera/CameraSystem.h"

#include <utility>

#include "battle/camera/DefaultCameraControlData.h"
#include "platform/camera/Camera2D.h"

namespace battle {

void CameraSystem::Process(core::Entity& entity, CameraComponent& camera, float deltaTime) {
    if (!camera.camera) return;
    camera.AdvanceStepClock(deltaTime);
    ProcessQueue(entity, camera);
    if (camera.remote) {
        if (!camera.remote->Finished()) {
            camera.remote->Update(deltaTime);
            camera.Camera2D()->ManualUpdate(deltaTime);
            return;
        }
        // A control that finished during its last Update is exited here, one step later, and the
        // default control takes over within this same step.
        camera.remote->OnExit();
        camera.remote.reset();
    }
    camera.SetControl(GetDefaultCameraRemote(camera), entity);
    camera.remote->Update(deltaTime);
    camera.Camera2D()->ManualUpdate(deltaTime);
}

void CameraSystem::ProcessQueue(core::Entity& entity, CameraComponent& camera) {
    auto& requests = camera.choosing;
    requests.swap(camera.queue);
    std::unique_ptr<AbsCameraControlData> chosen;
    // Each request is judged against the running control, not the candidate chosen so far: with
    // level 1 running, requests at 3 and then 2 leave 2 the winner.
    for (auto& request : requests) {
        if (IsValid(camera.remote.get(), *request)) chosen = std::move(request);
    }
    if (chosen) {
        if (camera.remote) camera.remote->OnExit();
        camera.SetControl(std::move(chosen), entity);
    }
    // Requests live for the step they were added in only, even those added
    // while a control starts or exits.
    camera.queue.clear();
    requests.clear();
}

// Level is compared before completion, so a lower request is refused even after the current
// control has finished. The default control never finishes, so a request at its own level, AI,
// cannot replace it.
bool CameraSystem::IsValid(const AbsCameraControlData* current, const AbsCameraControlData& next) {
    if (!current) return true;
    if (next.AccessLevel < current->AccessLevel) return false;
    if (next.AccessLevel == current->AccessLevel) return current->Finished();
    return true;
}

std::unique_ptr<DefaultCameraControlData> CameraSystem::GetDefaultCameraRemote(CameraComponent& camera) {
    return std::make_unique<DefaultCameraControlData>(camera);
}

}  // namespace battle
