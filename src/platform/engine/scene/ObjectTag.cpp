/*
 * Tests an object's tag by exact text; an object without the component matches no tag, not even an
 * empty one.
 */
#include "platform/engine/scene/ObjectTag.h"

#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {

bool HasTag(const SceneObject& object, std::string_view tag) {
    const auto* found = object.GetComponent<ObjectTag>();
    return found != nullptr && found->tag == tag;
}

}  // namespace platform::engine
