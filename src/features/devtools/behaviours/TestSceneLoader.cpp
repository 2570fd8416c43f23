/*
 * Start decides whether this copy stays, keeps its object through scene changes and builds a
 * SceneLoader from the loader subsystem's services. Update then turns a press of P into one load
 * request on that loader. A filled sceneLoader_ marks a started trial, and both the check for
 * copies and Update depend on it.
 */
#include "features/devtools/behaviours/TestSceneLoader.h"

#include <memory>
#include <vector>

#include "core/DLog.h"
#include "core/Service.h"
#include "core/subsystems/DefaultSystem.h"
#include "platform/engine/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "services/scenes/AbsPreloadSceneAssetsRequest.h"
#include "services/scenes/AbsSceneLogic.h"
#include "services/scenes/LoadSceneRequest.h"
#include "services/scenes/SceneLoader.h"
#include "services/scenes/SceneLoaderSubSystem.h"

namespace features {
namespace {

// Climbs the parent links to the top; an object without a parent is its own root.
platform::engine::SceneObject& RootObjectOf(platform::engine::SceneObject& object) {
    platform::engine::SceneObject* root = &object;
    while (root->Parent() != nullptr) root = root->Parent();
    return *root;
}

// Whether another loader trial had started before this one.
bool AnotherLoaderTrialStarted(const TestSceneLoader& self) {
    std::vector<TestSceneLoader*> loaders;
    self.Owner().OwnerScene().AppendComponentsOfType(loaders);
    for (const TestSceneLoader* other : loaders) {
        // Only a trial that holds a loader counts, so two copies that have not started do not
        // remove each other.
        if (other != &self && other->sceneLoader() != nullptr) return true;
    }
    return false;
}

}  // namespace

// Defined here because the header only declares SceneLoader, and unique_ptr needs the whole type
// to delete it.
TestSceneLoader::TestSceneLoader() = default;
TestSceneLoader::~TestSceneLoader() = default;

void TestSceneLoader::Start() {
    if (AnotherLoaderTrialStarted(*this)) {
        // Returning before a loader is made keeps this copy out of the other trials' check and
        // makes its Update ignore P.
        platform::engine::SceneObject::Destroy(Owner());
        return;
    }
    app::SceneLoader::Services services;
    if (const auto system = core::Service::Get<core::DefaultSystem>())
        services = system->GetSubSystem<app::SceneLoaderSubSystem>().LoaderServices();
    // Without the default system the services keep their initial values, so this one test covers
    // that case too.
    if (services.scenes == nullptr) {
        core::DLog::LogWarning("The scene loader trial needs the game's scene loader");
        return;
    }
    services.scenes->DontDestroyOnLoad(RootObjectOf(Owner()));
    sceneLoader_ = std::make_unique<app::SceneLoader>(services);
}

void TestSceneLoader::Update(float) {
    const auto keyboard = core::Service::Get<platform::engine::Input>();
    if (sceneLoader_ == nullptr || !keyboard || !keyboard->GetKeyDown(platform::engine::KeyCode::P)) return;
    // The finishing callback captures nothing, so it does not depend on this component when it
    // runs.
    sceneLoader_->LoadScene(app::LoadSceneRequest(std::make_shared<app::NormalScene>(kTargetScene),
                                                  std::make_shared<app::TestPreloadSceneAssetsRequest>(),
                                                  [] { core::DLog::Log(kFinished, "green"); }, false,
                                                  app::LoadingSceneType::Model, true, 0.0f, false));
}

}  // namespace features
