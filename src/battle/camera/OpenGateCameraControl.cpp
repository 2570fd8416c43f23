/*
 * Moves the camera's right bound outward over time and waits for the hero. Excute has to run
 * first: it looks up the camera and hero and records the starting bound. Update then sets the
 * bound along the curve, and OnExit puts it at the end. boundSet_ holds the last value written, so
 * a different value on the camera means another owner has taken the bound.
 */
#include "battle/camera/OpenGateCameraControl.h"

#include "battle/camera/CameraComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/Camera.h"

namespace battle {

OpenGateCameraControl::OpenGateCameraControl(CameraAccessLevel accessLevel)
    : AbsCameraControlData(accessLevel), animationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}) {}

void OpenGateCameraControl::Excute(core::Entity& cameraEntity) {
    cameraComponent = cameraEntity.GetComponent<CameraComponent>();
    if (!cameraComponent) return;
    mainCharacter_ = cameraComponent->MainCharacter();
    mainCharacterMediatorComponent = mainCharacter_ ? mainCharacter_->GetComponent<CharacterMediatorComponent>() : nullptr;
    originalPos = cameraComponent->GetBoundaries().right.position;
    targetPos = originalPos + extend;
    // Nothing is written yet; starting from the present bound keeps BoundTakenOver false until
    // someone changes it.
    boundSet_ = originalPos;
}

void OpenGateCameraControl::Update(float deltaTime) {
    if (BoundTakenOver()) return;
    // Read before time advances, so the first call leaves the bound at originalPos. With the
    // defaults, 1 second of 2 gives v = 0.5 and a bound 22.5 units out. A duration of 0 or less
    // goes straight to the end value.
    const float v = animationCurve.Evaluate(duration > 0.0f ? time / duration : 1.0f);
    time += deltaTime;
    SetNewBoundary(originalPos + v * extend);
}

void OpenGateCameraControl::SetNewBoundary(float pos) {
    if (!cameraComponent) return;
    CameraBoundariesData boundaries = cameraComponent->GetBoundaries();
    boundaries.SetRightPoint(true, pos);
    cameraComponent->SetBoundaries(boundaries, false);
    boundSet_ = pos;
}

bool OpenGateCameraControl::BoundTakenOver() const {
    return cameraComponent && cameraComponent->GetBoundaries().right.position != boundSet_;
}

bool OpenGateCameraControl::IsInleftCamera() const {
    if (!cameraComponent || !cameraComponent->camera || !mainCharacterMediatorComponent) return true;
    return cameraComponent->camera->WorldToViewportPoint(mainCharacterMediatorComponent->Position()).x <= 0.5f;
}

bool OpenGateCameraControl::Finished() const {
    // Without a hero there is nobody to wait for.
    if (!mainCharacterMediatorComponent || BoundTakenOver()) return true;
    return IsInleftCamera() || mainCharacterMediatorComponent->Position().x > originalPos;
}

void OpenGateCameraControl::OnExit() {
    // The input comes back even when the bound was taken over; only the final write below depends
    // on that.
    if (mainCharacter_) {
        if (auto* validator = mainCharacter_->GetComponent<InputValidatorComponent>()) validator->enableInput = true;
    }
    if (!BoundTakenOver()) SetNewBoundary(targetPos);
}

}  // namespace battle
