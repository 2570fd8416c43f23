#pragma once

#include <functional>
#include <memory>

#include "battle/camera/AbsCameraControlData.h"
#include "platform/tween/EaseType.h"

namespace battle {

// Zooms the camera by an amount (a smaller view's half height, in world
// units) over a duration; done when the zoom is.
class ZoomCameraControlData final : public AbsCameraControlData {
public:
    ZoomCameraControlData(CameraAccessLevel accessLevel, float zoomAmount, float zoomDuration,
                          platform::tween::EaseType easeType, std::function<void()> onStart = {},
                          std::function<void()> onFinish = {});

    void Excute(core::Entity& cameraEntity) override;
    void Update(float) override {}
    bool Finished() const override { return *isFinish; }
    void OnExit() override { onFinish(); }

    // Shared with the zoom's completion, which may come after the control is gone.
    std::shared_ptr<bool> isFinish = std::make_shared<bool>(false);
    float zoomAmount;
    float zoomDuration;
    platform::tween::EaseType easeType;
    std::function<void()> onStart;
    std::function<void()> onFinish;
};

}  // namespace battle
