#pragma once

#include <string>

namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The template at that path made under the parent, on the parent's layer,
// from the binder's resources; null (logged when the template fails)
// without them.
platform::engine::SceneObject* MakeTemplateUnder(const platform::inject::InjectionBinder* binder,
                                                 const std::string& path, platform::engine::SceneObject& parent);

}  // namespace features
