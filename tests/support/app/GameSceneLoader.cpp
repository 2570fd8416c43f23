/*
 * Starts the scene loader's sub-system and binds its loader under two types, so that asking for
 * app::SceneLoader or dungeon::SceneLoader reaches the same object.
 */
#include "support/app/GameSceneLoader.h"

#include "dungeon/ports/SceneLoader.h"
#include "platform/inject/InjectionBinder.h"
#include "services/scenes/SceneLoader.h"

namespace app_test {

std::unique_ptr<app::SceneLoaderSubSystem> BindGameSceneLoader(platform::engine::Scene& scene,
                                                               core::ResourcesLoader& resources,
                                                               const platform::engine::TimeSource& time,
                                                               platform::inject::InjectionBinder& application) {
    auto loaders = std::make_unique<app::SceneLoaderSubSystem>(
        app::SceneLoaderSubSystem::Sources{&scene, app::SceneLoader::Services{nullptr, &resources, &time, &application, nullptr}});
    loaders->StartUp();
    // Built on an empty owner, this pointer counts no references and deletes nothing. The bindings
    // therefore do not keep the loader alive; the caller must hold on to the returned sub-system.
    const std::shared_ptr<app::SceneLoader> loader(std::shared_ptr<void>(), loaders->SceneLoader());
    application.Bind<app::SceneLoader>().ToValue(loader).CrossContext();
    application.Bind<dungeon::SceneLoader>().ToValue(std::static_pointer_cast<dungeon::SceneLoader>(loader)).CrossContext();
    return loaders;
}

}  // namespace app_test
