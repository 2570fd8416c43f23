#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace dungeon {

// The objects a control's template names by path below the control
// ("Stick/Thumb"), tied to the control's handles once the whole template
// is built (in the control's Awake).
class ControlLinks {
public:
    void Add(platform::engine::ObjectHandle& handle, std::string path) {
        if (!path.empty()) links_.emplace_back(&handle, std::move(path));
    }
    // A path that names nothing leaves its handle empty and is logged.
    void Resolve(const platform::engine::SceneObject& owner);

private:
    std::vector<std::pair<platform::engine::ObjectHandle*, std::string>> links_;
};

// The object at a path of child names below the object, or null.
platform::engine::SceneObject* FindControlBelow(const platform::engine::SceneObject& object, std::string_view path);

}  // namespace dungeon
