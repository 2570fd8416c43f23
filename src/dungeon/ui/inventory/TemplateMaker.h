#pragma once

#include <functional>
#include <string>

namespace platform::engine {
class SceneObject;
}

namespace dungeon {

// Makes the screen template at that path under the parent, on the parent's
// layer; null (after logging) when it cannot be made.
using TemplateMaker =
    std::function<platform::engine::SceneObject*(const std::string& path, platform::engine::SceneObject& parent)>;

}  // namespace dungeon
