#pragma once

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

// The component C of a linked part; null when the part is missing, gone or
// lacks it.
template <class C>
C* LinkedPart(const platform::engine::ObjectHandle& part) {
    platform::engine::SceneObject* object = part.Get();
    return object ? object->GetComponent<C>() : nullptr;
}

}  // namespace dungeon
