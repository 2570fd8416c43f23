#pragma once

#include "battle/camera/CameraAccessLevel.h"

namespace core {
class Entity;
}

namespace battle {

class CameraComponent;

// A camera control: what the battle camera does while it is current. It
// arrives as a request through the camera's queue, starts with Excute, is
// updated every step until it reports Finished and leaves with OnExit.
class AbsCameraControlData {
public:
    explicit AbsCameraControlData(CameraAccessLevel accessLevel) : AccessLevel(accessLevel) {}
    virtual ~AbsCameraControlData() = default;
    AbsCameraControlData(const AbsCameraControlData&) = delete;
    AbsCameraControlData& operator=(const AbsCameraControlData&) = delete;

    // Whether the camera takes the request into its queue.
    virtual bool IsValid(const CameraComponent& camera) const { return true; }
    virtual void Excute(core::Entity& cameraEntity) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual bool Finished() const = 0;
    virtual void OnExit() = 0;

    CameraAccessLevel AccessLevel;
};

}  // namespace battle
