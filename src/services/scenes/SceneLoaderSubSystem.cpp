/*
 * Builds the scene loader and the scene manager behind it at start-up and hands both out to the
 * rest of the game. A manager already made by the game is preferred over a new one, and whichever
 * is chosen is written into the loader's services. The free function reaches that manager through
 * the default system.
 */
#include "services/scenes/SceneLoaderSubSystem.h"

#include <stdexcept>
#include <utility>

#include "core/Service.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/SceneManager.h"

namespace app {

SceneLoaderSubSystem::SceneLoaderSubSystem(Sources sources, bool failAtStartUp)
    : sources(std::move(sources)), failAtStartUp_(failAtStartUp) {}

// Members are destroyed in reverse order of declaration, so the loader goes before the manager it
// uses.
SceneLoaderSubSystem::~SceneLoaderSubSystem() = default;

void SceneLoaderSubSystem::StartUp() {
    if (failAtStartUp_) throw std::runtime_error("SceneLoaderSubSystem failed to start: asked to fail");
    // Leaving here without an error keeps both accessors null, so callers must check them.
    if (sources.scene == nullptr || sources.loader.resources == nullptr) return;
    scenes = sources.sceneManager;
    if (scenes == nullptr) {
        ownSceneManager = std::make_unique<platform::engine::SceneManager>(*sources.scene, sources.loader.resources->Assets());
        scenes = ownSceneManager.get();
    }
    SceneLoader::Services services = sources.loader;
    services.scenes = scenes;
    sceneLoader = std::make_unique<app::SceneLoader>(services);
}

// The stored sources may name no manager, so the copy gets the one in use.
SceneLoader::Services SceneLoaderSubSystem::LoaderServices() const {
    if (sceneLoader == nullptr) return {};
    SceneLoader::Services services = sources.loader;
    services.scenes = scenes;
    return services;
}

platform::engine::SceneManager* GameSceneManager() {
    const auto system = core::Service::Get<core::DefaultSystem>();
    return system ? system->GetSubSystem<SceneLoaderSubSystem>().SceneManager() : nullptr;
}

}  // namespace app
