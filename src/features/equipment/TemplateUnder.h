#pragma once

#include <string>

namespace dungeon {
class AwakenLevelView;
}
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

// The awaken badge made inside an item picture at (x, y), hidden; null
// without the binder's templates.
dungeon::AwakenLevelView* MakeAwakenBadgeUnder(const platform::inject::InjectionBinder* binder,
                                               platform::engine::SceneObject& cell, float x, float y);

}  // namespace features
