/*
 * Creates a scene object carrying an orthographic camera and returns the component by reference,
 * so the caller uses it only while the scene keeps that object.
 */
#include "support/dungeon/HudBattleCamera.h"

#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon_test {

platform::engine::Camera& AddHudBattleCamera(platform::engine::Scene& scene) {
    platform::engine::SceneObject& eye = scene.CreateObject("BattleCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<platform::engine::Camera>();
    camera.SetOrthographic(true);
    // Equal width and height make the view as wide as it is high.
    camera.SetPixelSize(1000, 1000);
    return camera;
}

}  // namespace dungeon_test
