#pragma once

#include <memory>

#include "core/subsystems/SubSystem.h"
#include "services/scenes/SceneLoader.h"

namespace platform::engine {
class Scene;
class SceneManager;
}  // namespace platform::engine

namespace app {

// The sub-system that holds the scene loader and the scene manager it loads
// through; it makes both at start-up over the game's scene (none without a
// scene). A start-up asked to fail (a test's switch) throws
// "SceneLoaderSubSystem failed to start: asked to fail".
class SceneLoaderSubSystem final : public core::SubSystem {
public:
    // What the loader is made from; the scene and the resources must outlive
    // the sub-system.
    struct Sources {
        platform::engine::Scene* scene = nullptr;
        SceneLoader::Services loader;
        // The game's scene manager, when the game made one before the
        // start-up (the boot and title scenes load through it); none: the
        // sub-system makes its own.
        platform::engine::SceneManager* sceneManager = nullptr;
    };

    explicit SceneLoaderSubSystem(Sources sources, bool failAtStartUp = false);
    ~SceneLoaderSubSystem() override;

    void StartUp() override;
    void ShutDown() override {}

    // Null before start-up, or without a scene.
    app::SceneLoader* SceneLoader() const { return sceneLoader.get(); }
    platform::engine::SceneManager* SceneManager() const { return scenes; }
    // What the scene loader was made from, for a further loader of its own
    // (a developer behaviour's); empty before start-up.
    SceneLoader::Services LoaderServices() const;

private:
    Sources sources;
    bool failAtStartUp_;
    std::unique_ptr<platform::engine::SceneManager> ownSceneManager;
    platform::engine::SceneManager* scenes = nullptr;
    std::unique_ptr<app::SceneLoader> sceneLoader;
};

// The game's scene manager, held by the scene sub-system of the registered
// default system; null before the start-up or without a scene.
platform::engine::SceneManager* GameSceneManager();

}  // namespace app
