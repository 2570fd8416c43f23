#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/Component.h"

namespace platform::engine {

class SceneObject;

// A name a group of objects shares, for code that treats them alike
// (the tutorial's pointer lets touches on its mask panels pass by).
class ObjectTag final : public Component {
public:
    std::string tag;
};

// Whether the object carries that tag.
bool HasTag(const SceneObject& object, std::string_view tag);

}  // namespace platform::engine
