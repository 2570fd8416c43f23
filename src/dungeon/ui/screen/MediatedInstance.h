#pragma once

#include <string_view>

namespace platform::engine {
class AssetStore;
class Scene;
class SceneObject;
}  // namespace platform::engine
namespace platform::inject {
class Context;
class InjectionBinder;
}  // namespace platform::inject

namespace dungeon {

// The context whose binder is `binder`, found on the scene's root objects;
// null when none of them is its home.
platform::inject::Context* ContextOfBinder(const platform::engine::Scene& scene,
                                           const platform::inject::InjectionBinder& binder);

// The template made under the parent with the context as its home (when
// given), so its views are mediated by that context even under objects the
// context does not own, such as the interface cameras. Throws
// platform::Error naming the path when the template cannot be made.
platform::engine::SceneObject& InstantiateInContext(platform::engine::AssetStore& assets, platform::engine::Scene& scene,
                                                    std::string_view path, platform::engine::SceneObject& parent,
                                                    platform::inject::Context* context);

}  // namespace dungeon
