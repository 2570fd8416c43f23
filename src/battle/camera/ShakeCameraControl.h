#pragma once

#include <memory>

#include "battle/camera/AbsCameraControlData.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "platform/memory/RecycledBlocks.h"

namespace battle {

// Shakes the drawn view once (never the camera's position); done when the
// shake ends. The camera takes a shake while another runs only from a level
// above the running control's.
class ShakeCameraControl final : public AbsCameraControlData,
                                 public platform::memory::RecycledObject<ShakeCameraControl> {
public:
    ShakeCameraControl(CameraAccessLevel accessLevel, const config::ShakeCameraData& data)
        : AbsCameraControlData(accessLevel), data(data) {}

    bool IsValid(const CameraComponent& camera) const override;
    void Excute(core::Entity& cameraEntity) override;
    void Update(float) override {}
    bool Finished() const override { return *isFinish; }
    void OnExit() override;

    config::ShakeCameraData data;
    // Shared with the shake's completion, which may come after the control is gone.
    std::shared_ptr<bool> isFinish = platform::memory::MakeRecycled<bool>(false);
    CameraComponent* cameraComponent = nullptr;
};

}  // namespace battle
