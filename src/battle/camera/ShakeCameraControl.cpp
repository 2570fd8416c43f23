/*
 * Hands one shake to the camera's shaker and waits on a shared flag that the shake's completion
 * raises. Excute marks the camera as shaking, which IsValid reads to judge further shakes, and
 * OnExit clears that mark.
 */
#include "battle/camera/ShakeCameraControl.h"

#include "battle/camera/CameraComponent.h"
#include "core/ecs/Entity.h"
#include "platform/camera/Camera2DShake.h"
#include "platform/memory/RecycledCallable.h"

namespace battle {

bool ShakeCameraControl::IsValid(const CameraComponent& camera) const {
    if (!camera.isShaking) return true;
    // Strictly lower: a running shake of equal level stays, and so does one with no remote to
    // compare with.
    return camera.remote && camera.remote->AccessLevel < AccessLevel;
}

void ShakeCameraControl::Excute(core::Entity& cameraEntity) {
    cameraComponent = cameraEntity.GetComponent<CameraComponent>();
    auto* shake = cameraComponent ? cameraComponent->Camera2DShake() : nullptr;
    if (!shake) {
        *isFinish = true;  // no camera to shake
        return;
    }
    platform::camera::ShakeParameters parameters;
    parameters.duration = data.duration;
    parameters.strength = data.strength;
    parameters.vibrato = data.vibrato;
    parameters.smoothness = data.smoothness;
    parameters.randomness = data.randomness;
    parameters.useRandomInitialAngle = data.useRandomInitialAngel;
    parameters.rotation = data.rotation;
    shake->Shake(parameters, platform::memory::Recycled([finished = isFinish] { *finished = true; }));
    cameraComponent->isShaking = true;
}

void ShakeCameraControl::OnExit() {
    if (!cameraComponent) return;
    // Also cuts short a shake that has not completed, when the control leaves early.
    if (auto* shake = cameraComponent->Camera2DShake()) shake->StopShaking();
    cameraComponent->isShaking = false;
}

}  // namespace battle
