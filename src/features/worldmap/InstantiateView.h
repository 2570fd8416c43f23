#pragma once

#include <fmt/format.h>

#include <string_view>

#include "platform/Error.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/TypeName.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Makes the template (always from the built-in resources) under the parent,
// on the parent's layer. Throws platform::Error when it cannot be made.
platform::engine::SceneObject& InstantiateUnder(const platform::inject::InjectionBinder& binder, std::string_view path,
                                                platform::engine::SceneObject& parent);

// As InstantiateUnder, answering the made object's T; throws
// platform::Error when it has none.
template <class T>
T& InstantiateViewUnder(const platform::inject::InjectionBinder& binder, std::string_view path,
                        platform::engine::SceneObject& parent) {
    platform::engine::SceneObject& object = InstantiateUnder(binder, path, parent);
    T* view = object.GetComponent<T>();
    if (view == nullptr) throw platform::Error(fmt::format("'{0}' has no {1}", path, platform::inject::TypeName<T>()));
    return *view;
}

}  // namespace features
