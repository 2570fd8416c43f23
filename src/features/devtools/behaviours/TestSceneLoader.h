#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"

namespace app {
class SceneLoader;
}

namespace features {

// A trial of the scene loader: once started its object outlives scene
// changes, and in every later scene the key P loads "TestMovement" through
// a scene loader of its own, behind the model loading screen, preloading
// the movement test's template, then logs in green that it finished. Only
// the first one started stays: a later copy (the scene that holds it loaded
// again) removes its own object.
class TestSceneLoader final : public platform::engine::Component {
public:
    static constexpr const char* kTargetScene = "TestMovement";
    static constexpr const char* kFinished = "Finish load scene and preload assets, do something";

    TestSceneLoader();
    ~TestSceneLoader() override;

    // Null until started, or where the game has no scene loader.
    app::SceneLoader* sceneLoader() const { return sceneLoader_.get(); }

private:
    void Start() override;
    void Update(float deltaTime) override;

    std::unique_ptr<app::SceneLoader> sceneLoader_;
};

}  // namespace features
