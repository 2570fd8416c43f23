#pragma once

#include <memory>

#include "services/scenes/SceneLoaderSubSystem.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
class TimeSource;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace app_test {

// The game's scene loader over the scene and resources, started and bound
// (cross-context) in the application's binder as the start command binds it;
// the scene manager's Update must run once a frame. Everything given must
// outlive the result.
std::unique_ptr<app::SceneLoaderSubSystem> BindGameSceneLoader(platform::engine::Scene& scene,
                                                               core::ResourcesLoader& resources,
                                                               const platform::engine::TimeSource& time,
                                                               platform::inject::InjectionBinder& application);

}  // namespace app_test
