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

}  // namespace dungeon
