#pragma once

#include <string_view>

#include "platform/engine/Result.h"

namespace platform::engine {

class AssetStore;
class Scene;
class SceneObject;

// Loads the template at the resource path and instantiates it in the scene
// (see Scene::Instantiate). A template that is missing or malformed gives a
// failure naming the path; nothing is added then.
Result<SceneObject*> InstantiateTemplate(AssetStore& assets, Scene& scene, std::string_view path,
                                         SceneObject* parent = nullptr);

}  // namespace platform::engine
