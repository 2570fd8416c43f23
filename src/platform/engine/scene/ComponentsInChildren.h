#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {

// The components of kind T on the object and on every object below it,
// active or not, depth first in sibling order (one an object, its first);
// shared, so a holder can tell when one has gone with its object.
template <class T, class Allocator>
void CollectComponentsInChildren(const SceneObject& object, std::vector<std::shared_ptr<T>, Allocator>& found) {
    if (auto own = object.GetSharedComponent<T>()) found.push_back(std::move(own));
    for (int i = 0; i < object.ChildCount(); ++i) CollectComponentsInChildren(*object.GetChild(i), found);
}

// The first of those, found without listing the others.
template <class T>
T* FirstComponentInChildren(const SceneObject& object) {
    if (T* own = object.GetComponent<T>()) return own;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (T* found = FirstComponentInChildren<T>(*object.GetChild(i))) return found;
    }
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> ComponentsInChildren(const SceneObject& object) {
    std::vector<std::shared_ptr<T>> found;
    CollectComponentsInChildren(object, found);
    return found;
}

}  // namespace platform::engine
