#pragma once

#include "battle/camera/AbsCameraControlData.h"
#include "platform/memory/RecycledBlocks.h"

namespace battle {

// What the camera does while nothing else runs: follow its target and, after
// a stage change, ease the left bound in by holding it at the view's left
// edge until the view has scrolled past the new bound. Never finishes.
// Made again each time a control ends, in the memory the last one left.
class DefaultCameraControlData final : public AbsCameraControlData,
                                       public platform::memory::RecycledObject<DefaultCameraControlData> {
public:
    explicit DefaultCameraControlData(CameraComponent& cameraComponent)
        : AbsCameraControlData(CameraAccessLevel::AI), cameraComponent(&cameraComponent) {}

    void Excute(core::Entity& cameraEntity) override;
    void Update(float deltaTime) override;
    bool Finished() const override { return false; }
    void OnExit() override {}

    CameraComponent* cameraComponent;
};

}  // namespace battle
