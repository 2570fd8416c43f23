#pragma once

#include <memory>
#include <string>

#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/inject/Command.h"

namespace config {
class TableTypes;
}
namespace core {
class DefaultSystem;
}
namespace features {
class InterstitialAdsInstance;
}
namespace platform::ads {
class AdsMediation;
}
namespace platform::engine {
class PersistentFolder;
class Scene;
class SceneManager;
class TimeSource;
}  // namespace platform::engine
namespace platform::http {
class HttpClient;
}
namespace platform::inject {
class InjectionBinder;
}
namespace platform::store {
struct StoreConnection;
}

namespace platform::cloud {
class AnalyticsSink;
}
namespace app {

struct CloudPlatform;
struct FinishSetupSubSystemsSignal;
struct InitDataManagerSignal;

// What the sub-systems are made from, given to the application context;
// everything must outlive the context.
struct SubSystemSources {
    // The binder the sub-systems are bound in: the application context's.
    platform::inject::InjectionBinder* binder = nullptr;
    core::ResourcesSubSystem::AssetStoreFactory makeAssets;
    // The loader every load goes through; none: loads go to the store.
    core::ResourcesSubSystem::LoaderFactory makeLoader;
    const platform::engine::TimeSource* time = nullptr;
    // The game's scene, which the scene loader loads scenes into; none: no
    // scene loader.
    platform::engine::Scene* scene = nullptr;
    // The game's scene manager, shared with the scene loader; none: the
    // loader makes its own.
    platform::engine::SceneManager* sceneManager = nullptr;
    // The client of the public web APIs (the time look-ups); none: they ask
    // nothing.
    platform::http::HttpClient* webClient = nullptr;
    const config::TableTypes* tables = nullptr;
    // The data folder the account and the preferences live in; none: the
    // start-up cannot make the account's managers.
    platform::engine::PersistentFolder* folder = nullptr;
    std::string applicationVersion;
    // The cloud the start-up sets the game up on; none plays offline.
    std::shared_ptr<CloudPlatform> cloud;
    // The store the game buys through; none sells nothing.
    std::shared_ptr<platform::store::StoreConnection> store;
    // The advertising network; none: the application's own local one.
    std::shared_ptr<platform::ads::AdsMediation> ads;
    // The interstitial gate the scene loader asks; made at the start when none.
    std::shared_ptr<features::InterstitialAdsInstance> interstitials;
    // Where the analytics events are written; none keeps none.
    std::shared_ptr<platform::cloud::AnalyticsSink> analytics;
    // The "analytics.enabled" switch: off, no event goes anywhere.
    bool analyticsEnabled = true;
    // A test's switch: the scene-loader sub-system throws at start-up.
    bool failSceneLoaderStartUp = false;
    // Set by StartCommand: the message of a start-up that threw, else empty.
    std::string failure;
};

// The application's first command: it fills and starts the sub-system
// container, registers it, binds the sub-systems cross-context (and the
// process's play state, which reads the configuration sub-system) and opens
// the start-up chain. A sub-system that throws ends it with that exception
// (noted in the sources' failure): the chain does not begin.
class StartCommand final : public platform::inject::Command<> {
public:
    explicit StartCommand(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    void SetupDefaultSystem();
    void BindSubSystems();

    std::shared_ptr<FinishSetupSubSystemsSignal> finishSetupSubSystemsSignal_;
    std::shared_ptr<InitDataManagerSignal> initDataManagerSignal_;
    std::shared_ptr<core::DefaultSystem> system_;
    std::shared_ptr<SubSystemSources> sources_;
};

}  // namespace app
