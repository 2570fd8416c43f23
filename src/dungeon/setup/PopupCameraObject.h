#pragma once

#include "helpers/PopupCamera.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace dungeon {

// The scene object of a popup UI camera: the root object named like the last
// part of the camera's template path ("UI_Camera1"), made from that template
// when the scene has none. Throws when the camera has no template or the
// template cannot be made.
platform::engine::SceneObject& PopupCameraObject(platform::engine::Scene& scene, core::ResourcesLoader& resources,
                                                 helpers::PopupCamera camera);
// That object when the scene has it already, or null; throws as above for a
// camera with no template.
platform::engine::SceneObject* FoundPopupCameraObject(const platform::engine::Scene& scene, helpers::PopupCamera camera);

// An instance of the template at that path under the popup camera's object,
// on the camera's layer. Throws when the template cannot be made.
platform::engine::SceneObject& InstantiateUnderPopupCamera(platform::engine::Scene& scene,
                                                           core::ResourcesLoader& resources,
                                                           helpers::PopupCamera camera, const char* templatePath);

// Views made under a popup camera answer to the battle's context (the scene
// root's context that holds the run's blackboard), whose binding table has
// their mediators: the camera is a root of its own, outside the context's
// object. Nothing when the scene has no battle context or the camera already
// answers to one.
void ServeBattleViewsUnder(platform::engine::Scene& scene, platform::engine::SceneObject& camera);

}  // namespace dungeon
