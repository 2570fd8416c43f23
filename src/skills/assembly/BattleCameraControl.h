#pragma once

#include <memory>
#include <utility>

#include "battle/camera/AbsCameraControlData.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// A battle camera control as skills hand it to the environment.
class BattleCameraControl final : public CameraControl {
public:
    explicit BattleCameraControl(std::unique_ptr<battle::AbsCameraControlData> control) : control(std::move(control)) {}

    std::unique_ptr<battle::AbsCameraControlData> Release() { return std::move(control); }

private:
    std::unique_ptr<battle::AbsCameraControlData> control;
};

}  // namespace skills
