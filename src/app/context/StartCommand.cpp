/*
 * Assembles and starts the sub-system container, then makes its parts available to the rest of the
 * application. Execute first adds the sub-systems so that each finds the parts it is built from,
 * starts them and registers the container in the service locator; then it binds the running parts
 * in the context's binder and dispatches the signal that lets the start-up go on. The outside
 * parts come from the shared SubSystemSources, and a failure on the way is written back there. The
 * container owns the sub-systems, and what BindPart binds only points at them.
 */
#include "app/context/StartCommand.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "app/context/EntryInjectionName.h"
#include "app/login/CloudPlatform.h"
#include "app/time/ServerTimeSource.h"
#include "app/time/TimeLookupSettings.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigManager.h"
#include "config/registry/ConfigSubSystem.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "features/online/InterstitialAdsInstance.h"
#include "platform/cloud/CloudService.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/http/HttpClient.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/settings/Settings.h"
#include "services/scenes/SceneLoaderSubSystem.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"

namespace app {

namespace {

// Binds T, cross-context, to the container's part as its one instance; the
// binder shares the part without owning it: the container does.
template <class T>
void BindPart(platform::inject::InjectionBinder& binder, T& part) {
    // An aliasing pointer over an empty owner: it points at the part but has a use count of 0, so
    // releasing it destroys nothing. The part must outlive its users, and a weak_ptr made from it
    // counts as expired at once.
    const std::shared_ptr<T> unowned(std::shared_ptr<void>(), &part);
    binder.Bind<T>().ToSingleton([unowned](const platform::inject::InjectionBinder&) { return unowned; }).CrossContext();
}

}  // namespace

StartCommand::StartCommand(const platform::inject::InjectionBinder& injector)
    : finishSetupSubSystemsSignal_(injector.Get<FinishSetupSubSystemsSignal>()),
      initDataManagerSignal_(injector.Get<InitDataManagerSignal>()),
      system_(injector.Get<core::DefaultSystem>(EntryInjectionName::ENTRY_DEFAULT_SYSTEM)),
      sources_(injector.Get<SubSystemSources>()) {}

void StartCommand::Execute() {
    core::DLog::Log("StartCommand::Execute");
    try {
        SetupDefaultSystem();
        BindSubSystems();
    } catch (const std::exception& error) {
        // Kept so that EntryContext::StartFailure can tell the reason; the rethrow also skips the
        // dispatch below, so the start-up does not go on with half the parts.
        sources_->failure = error.what();
        throw;
    }
    finishSetupSubSystemsSignal_->Dispatch();
}

void StartCommand::SetupDefaultSystem() {
    // Checked before anything is added, since the clock and the table types are dereferenced
    // below.
    if (!sources_->time || !sources_->tables || !sources_->makeAssets)
        throw std::invalid_argument("StartCommand needs the asset store, the clock and the table types");
    auto routines = std::make_unique<core::RoutineRunnerSubSystem>();
    // Taken before the move: the move hands over ownership but the object keeps its address, so
    // the reference stays good while the container holds the sub-system.
    core::RoutineRunner& runner = *routines;
    system_->AddSubSystem(std::move(routines));
    auto resources = std::make_unique<core::ResourcesSubSystem>(sources_->makeAssets, sources_->makeLoader);
    core::ResourcesLoader& loader = *resources;
    system_->AddSubSystem(std::move(resources));
    system_->AddSubSystem(std::make_unique<core::GameLoopSubSytem>(runner, *sources_->time));
    system_->AddSubSystem(std::make_unique<config::ConfigSubSystem>(runner, loader, *sources_->tables,
                                                                    sources_->applicationVersion));
    SceneLoaderSubSystem::Sources scenes;
    scenes.scene = sources_->scene;
    scenes.sceneManager = sources_->sceneManager;
    scenes.loader.resources = &loader;
    scenes.loader.time = sources_->time;
    scenes.loader.application = sources_->binder;
    // A gate supplied from outside is kept. A new one asks the play state for the manager through
    // a callback, because BindSubSystems connects the play state to the configuration sub-system
    // only later.
    if (!sources_->interstitials)
        sources_->interstitials = std::make_shared<features::InterstitialAdsInstance>(
            [] { return PlayState()->GetConfigManager(); },
            [time = sources_->time] { return time->RealtimeSinceStartup(); });
    // A bare pointer; the sources keep the gate alive.
    scenes.loader.interstitialGate = sources_->interstitials.get();
    system_->AddSubSystem(std::make_unique<SceneLoaderSubSystem>(scenes, sources_->failSceneLoaderStartUp));
    system_->StartUp();
    for (const char* name : {"RoutineRunnerSubSystem", "ResourcesSubSystem", "GameLoopSubSytem", "ConfigSubSystem",
                             "SceneLoaderSubSystem"})
        core::DLog::Log(fmt::format("{0} started", name));
    // Registered only after StartUp has returned, so a container whose start threw is not put in
    // the locator.
    core::Service::Set<core::DefaultSystem>(system_);
}

void StartCommand::BindSubSystems() {
    platform::inject::InjectionBinder& binder = *sources_->binder;
    BindPart<core::RoutineRunner>(binder, system_->GetSubSystem<core::RoutineRunnerSubSystem>());
    BindPart<core::ResourcesLoader>(binder, system_->GetSubSystem<core::ResourcesSubSystem>());
    BindPart<core::GameLoop>(binder, system_->GetSubSystem<core::GameLoopSubSytem>());
    if (sources_->webClient) {
        BindPart<platform::http::HttpClient>(binder, *sources_->webClient);
        const platform::Settings* settings = core::Service::Get<platform::Settings>().get();
        // Online, the server time is the cloud's; offline the web API's.
        ServerTimeSource::Constants cloudConstants;
        // Online unless the setting is stored as false: missing settings and an unset switch both
        // count as true, and only a stored false leaves the callback empty.
        if (!settings || settings->Switch(kOnlineSetting).value_or(true)) {
            // The weak pointer keeps the time source from holding the container alive; once the
            // container is gone, or while there is no manager, the answer is null.
            cloudConstants = [weakSystem = std::weak_ptr<core::DefaultSystem>(system_)]() -> std::shared_ptr<const config::GameConfigConstant> {
                const auto system = weakSystem.lock();
                if (!system) return nullptr;
                const auto configs = system->GetSubSystem<config::ConfigSubSystem>().GetConfigManager();
                return configs ? configs->GetConfig<config::GameConfigConstant>() : nullptr;
            };
        }
        binder.Bind<ServerTimeSource>().ToValue(
            std::make_shared<ServerTimeSource>(*sources_->webClient, TimeLookupSettings::From(settings), std::move(cloudConstants)));
    }
    if (sources_->folder) BindPart<platform::engine::PersistentFolder>(binder, *sources_->folder);
    // The gate is bound under two types, so the application and the battle's port reach the same
    // object.
    binder.Bind<features::InterstitialAdsInstance>().ToValue(sources_->interstitials).CrossContext();
    binder.Bind<dungeon::InterstitialAfterWin>().ToValue(sources_->interstitials).CrossContext();
    if (sources_->cloud && sources_->cloud->service)
        binder.Bind<platform::cloud::CloudService>().ToValue(sources_->cloud->service).CrossContext();
    // Without a scene loader both types stay unbound; otherwise they point at one object.
    if (SceneLoader* scenes = system_->GetSubSystem<SceneLoaderSubSystem>().SceneLoader()) {
        BindPart<SceneLoader>(binder, *scenes);
        BindPart<dungeon::SceneLoader>(binder, *scenes);
    }
    // The configuration manager of this moment; a newer one is bound anew.
    config::ConfigSubSystem& configs = system_->GetSubSystem<config::ConfigSubSystem>();
    binder.Bind<config::ConfigManager>().ToValue(configs.GetConfigManager()).CrossContext();
    // The play state reads whichever manager the sub-system holds, and the
    // battle reads the play state through its port.
    const std::shared_ptr<GameStaticData> playState = PlayState();
    // Asks the sub-system at each call, so a replaced manager is picked up. It holds the
    // sub-system by reference and must be dropped before the container is destroyed;
    // EntryContext::RemoveContext does so by setting an empty callback.
    playState->UseConfigManager([&configs] { return configs.GetConfigManager(); });
    binder.Bind<dungeon::GameStaticData>().ToValue(playState).CrossContext();
}

}  // namespace app
