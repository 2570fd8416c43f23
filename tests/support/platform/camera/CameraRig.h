#pragma once

#include "platform/camera/Camera2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"

namespace test_support {

// A perspective camera 10 units in front of z = 0 with a Camera2D, in a
// scene of its own, and a target object to follow; steps of 20 ms.
struct CameraRig {
    static constexpr float kStep = 0.02f;

    CameraRig();

    // The camera's x and y.
    float X() const;
    float Y() const;
    void Steps(int count);

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene;
    platform::engine::SceneObject& cameraObject;
    platform::engine::Camera& camera;
    platform::camera::Camera2D& controller;
    platform::engine::SceneObject& target;
};

}  // namespace test_support
