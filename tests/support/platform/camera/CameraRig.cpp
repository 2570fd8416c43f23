/*
 * Builds a small scene with a camera, its controller and a target, and drives the controller by
 * hand in fixed time steps.
 */
#include "support/platform/camera/CameraRig.h"

namespace test_support {

// Members initialise in the order they are declared: the registry must precede the scene, and the
// scene the objects held by reference.
CameraRig::CameraRig()
    : scene(registry),
      cameraObject(scene.CreateObject("Main Camera")),
      camera(cameraObject.AddComponent<platform::engine::Camera>()),
      controller(cameraObject.AddComponent<platform::camera::Camera2D>()),
      target(scene.CreateObject("Hero")) {
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
}

float CameraRig::X() const { return cameraObject.GetTransform().Position().x; }

float CameraRig::Y() const { return cameraObject.GetTransform().Position().y; }

void CameraRig::Steps(int count) {
    // Fifty steps of 0.02 make one second of controller time.
    for (int i = 0; i < count; ++i) controller.ManualUpdate(kStep);
}

}  // namespace test_support
