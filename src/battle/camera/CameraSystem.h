#pragma once

#include <memory>

#include "battle/camera/CameraComponent.h"
#include "core/ecs/EntitySystem.h"

namespace battle {

class DefaultCameraControlData;

// Runs the battle camera each step (layer 20): admits at most one of the
// step's requests, runs the current control (a fresh default control when
// none runs or the current one finished) and then advances the camera
// package by hand with the step's time.
class CameraSystem final : public core::ComponentProcessingSystem<CameraSystem, CameraComponent> {
public:
    explicit CameraSystem(bool subscribeSimTime) : ComponentProcessingSystem(subscribeSimTime) {}

    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, CameraComponent& camera, float deltaTime);
    // The last request of the step that passes IsValid against the control
    // current at the start of the step replaces that control; the queue is
    // emptied.
    static void ProcessQueue(core::Entity& entity, CameraComponent& camera);
    // True without a current control; by level otherwise, an equal level
    // only once the current control has finished.
    static bool IsValid(const AbsCameraControlData* current, const AbsCameraControlData& next);
    static std::unique_ptr<DefaultCameraControlData> GetDefaultCameraRemote(CameraComponent& camera);
};

}  // namespace battle
