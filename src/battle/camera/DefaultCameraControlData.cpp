/*
 * Eases the camera's left bound towards a target bound, a little each step, by following the
 * view's left edge.
 */
#include "battle/camera/DefaultCameraControlData.h"

#include "battle/camera/CameraComponent.h"
#include "core/ecs/Entity.h"
#include "platform/camera/Camera2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Transform.h"

namespace battle {

void DefaultCameraControlData::Excute(core::Entity& cameraEntity) {
    // An entity without the component leaves the one given to the constructor in place.
    if (auto* own = cameraEntity.GetComponent<CameraComponent>()) cameraComponent = own;
}

void DefaultCameraControlData::Update(float deltaTime) {
    CameraComponent& camera = *cameraComponent;
    if (!camera.hasTargetLeftBoundary || !camera.MainCharacter() || !camera.camera) return;
    const platform::engine::Camera& gameCamera = camera.Camera2D()->GameCamera();
    // With the camera at z -10 the depth is 10, which puts the measured point on the z = 0 plane.
    const float depth = -gameCamera.GetTransform().Position().z;
    const float viewLeft = gameCamera.ViewportToWorldPoint({0.0f, 0.0f, depth}).x;
    float left = camera.targetLeftBoundary;
    // For a target of 10, a view edge at 4 sets the bound to 4. Once the edge reaches 10 the bound
    // becomes 10 and the flag is cleared, so later updates return early.
    if (viewLeft < camera.targetLeftBoundary) {
        left = viewLeft;
    } else {
        camera.hasTargetLeftBoundary = false;
    }
    CameraBoundariesData boundaries = camera.GetBoundaries();
    boundaries.left.position = left;
    camera.SetBoundaries(boundaries, false);
}

}  // namespace battle
