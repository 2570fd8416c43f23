#pragma once

#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace equipment_test {

// The path FindByPath (and so the test driver) reads for the object.
inline std::string PathOf(const platform::engine::SceneObject& object) {
    std::string path = object.Name();
    for (const platform::engine::SceneObject* up = object.Parent(); up != nullptr; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

}  // namespace equipment_test
