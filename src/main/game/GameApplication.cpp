/*
 * Hooks one run of the game into the engine's loop, then builds the application context when the
 * boot scene asks for it. The constructor registers components and callbacks; the objects some
 * callbacks use are made later by StartContext, so they test for null first. StartContext has to
 * keep its order: the subsystems come out of the context, and the bundles and the battle's
 * bindings need those subsystems. An exception on the way becomes a failure text and a request to
 * quit.
 */
#include "main/game/GameApplication.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "app/BattleApplicationBindings.h"
#include "app/GameComponents.h"
#include "app/LocalCloud.h"
#include "app/assets/AssetBundleSetUp.h"
#include "app/assets/BuildConfigTool.h"
#include "app/boot/BootServices.h"
#include "app/context/EntryContext.h"
#include "app/context/EntryContextView.h"
#include "app/context/EntryInjectionName.h"
#include "app/login/CloudPlatform.h"
#include "config/registry/ConfigSubSystem.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/run/BattleStateHashWriter.h"
#include "main/game/DevStartScene.h"
#include "main/game/GameContent.h"
#include "main/game/GameEngine.h"
#include "main/game/GameHost.h"
#include "main/game/GamePlatform.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/Platform.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/inject/Context.h"
#include "platform/render/FontMetrics.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace app_main {

GameApplication::GameApplication(const GameOptions& options, const std::filesystem::path& contentFolder,
                                 std::ostream& out, GamePlatform& platform, GameEngine& engine, GameHost& host,
                                 GameContent& content)
    : options_(options),
      contentFolder_(contentFolder),
      out_(out),
      platform_(platform),
      engine_(engine),
      host_(host),
      content_(content) {
    // Registered before the bundles exist; it does nothing until StartContext has set them up.
    engine.loop.AddUpdate([this] {
        if (bundles_) bundles_->http->Poll();
    });
    // The callbacks below run after this constructor has returned and refer to the device and the
    // scene manager themselves, so both must outlive the registered components.
    platform::engine::Platform& device = *platform.device;
    platform::engine::SceneManager& scenes = content.scenes;
    app::RegisterGameComponents(
        engine.registry, content.sceneAssets, engine.atlases,
        app::BootServices{&content.sceneAssets,
                          [&device, &scenes](std::string_view name) {
                              // After the frame, as a scene load made from inside another one must be.
                              device.GetQueue().Post([&scenes, sceneName = std::string(name)] {
                                  // sceneName is an owned copy, because the text behind the view
                                  // may be gone by the time the queue runs this. A failed load is
                                  // logged and does not stop the game.
                                  if (const auto loaded = scenes.LoadScene(sceneName); !loaded.Ok())
                                      core::DLog::LogError(loaded.ErrorMessage());
                              });
                          },
                          [&scenes](platform::engine::SceneObject& root) { scenes.DontDestroyOnLoad(root); },
                          [this] { StartContext(); }, &engine.time,
                          StartsInDevScene(platform.settings.Get())});
    // stateHash_ stays null when no hash is asked for, before the context starts and after
    // EndStateHash.
    engine.loop.AddEndOfFrame([this] {
        if (stateHash_) stateHash_->AfterFrame();
    });
}

GameApplication::~GameApplication() = default;

int64_t GameApplication::StepCount() const { return clocks_ ? static_cast<int64_t>(clocks_->StepCount()) : 0; }

// The difference is -1 during the tick that starts the clock, so it is held at 0. Started on tick
// 10, firstClockTick_ is 11: tick 10 answers 0 and tick 14 answers 3.
int64_t GameApplication::ClockTickCount() const {
    return clocks_ ? std::max<int64_t>(0, engine_.loop.TickIndex() - firstClockTick_) : 0;
}

// A later call replaces the reason given by an earlier one.
void GameApplication::FailStart(std::string reason) {
    startFailure_ = std::move(reason);
    engine_.loop.RequestQuit();
}

// The result is taken before the writer is destroyed. No writer counts as success, so a second
// call answers true even when the first answered false.
bool GameApplication::EndStateHash() {
    const bool failed = stateHash_ && !stateHash_->Finish();
    stateHash_.reset();
    return !failed;
}

void GameApplication::StartContext() {
    // A std::exception from any step below ends in StartFailure instead of reaching the boot
    // scene. Members set before it keep their values, so Context() can be non-null although the
    // start failed.
    try {
        auto& contextView = host_.MakeGameInit(content_.scenes).AddComponent<app::EntryContextView>();
        contextView.StartContext(host_.sources);
        app::EntryContext& context = *contextView.GetContext();
        // Tested before context_ is set, so a context that refuses to start is not handed out by
        // Context().
        if (!context.StartFailure().empty())
            throw std::runtime_error(CannotStartMessage(context.StartFailure()));
        context_ = &context;
        const auto system = context.Injection().Get<core::DefaultSystem>(app::EntryInjectionName::ENTRY_DEFAULT_SYSTEM);
        core::RoutineRunner& runner = system->GetSubSystem<core::RoutineRunnerSubSystem>();
        core::ResourcesLoader& resourcesLoader = system->GetSubSystem<core::ResourcesSubSystem>();
        clocks_ = &system->GetSubSystem<core::GameLoopSubSytem>();
        // Started during this tick, the clock steps first on the next one.
        firstClockTick_ = engine_.loop.TickIndex() + 1;
        configs_ = &system->GetSubSystem<config::ConfigSubSystem>();
        // Comes after clocks_ is set, since the writer takes the clock. The hash file is moved out
        // of the platform, so it can be handed over only once.
        if (options_.stateHash)
            stateHash_ = std::make_unique<dungeon::BattleStateHashWriter>(std::move(platform_.stateHashFile),
                                                                          *options_.stateHash, *clocks_, engine_.scene);
        // Until the manager set-up is built, the game registers the bundle
        // store and picks the start-up asset logic of its build here.
        const auto build = app::BuildConfigTool::Load(resourcesLoader.Assets());
        // Without a build configuration the assets load in Resources mode. The bundle set-up reads
        // the config manager, so configs_ must be set by now.
        bundles_ = app::SetUpAssetBundles(platform_.device->GetFolder(), contentFolder_ / "bundles",
                                          *configs_->GetConfigManager(),
                                          build ? build->loadAssetsMode : app::LoadAssetsMode::Resources,
                                          engine_.atlases, content_.scenes);
        // Looks the account up on each call instead of keeping it, because the bindings are made
        // before there need be one. Null means no account or no current character.
        const auto currentHero = []() -> userdata::MainCharacterData* {
            const auto account = core::Service::Get<userdata::UserData>();
            return account ? account->GetCurrentCharacterData() : nullptr;
        };
        // A local copy lets the lambda below capture the pointer itself and not this object.
        config::ConfigSubSystem* const configs = configs_;
        const std::vector<std::string> standIns = app::BindBattleApplication(
            context,
            app::BattleApplicationParts{
                engine_.scene, resourcesLoader, *system, runner,
                app::StandInSources{[configs] { return configs->GetConfigManager(); },
                                    [currentHero]() -> userdata::WorldMapData* {
                                        // Passes a missing hero on as null map data, so the
                                        // bindings can ask before a character is chosen.
                                        auto* hero = currentHero();
                                        return hero ? hero->GetWorldMapData() : nullptr;
                                    },
                                    &content_.sound.Manager(), &engine_.time, currentHero},
                &engine_.interfaceEvents, &platform_.device->GetDevice(),
                app::DefaultDatabaseOf(host_.sources->cloud->service)});
        // The tooltip fits its frame to its text as the game's fonts measure it,
        // and a battle's load measures its labels' texts with them: the
        // battle's context sees the binding across contexts.
        context.Injection()
            .Bind<platform::render::FontMetrics>()
            .ToValue(std::shared_ptr<platform::render::FontMetrics>(std::shared_ptr<void>(), &platform_.device->GetFonts()))
            .CrossContext();
#ifdef GAME_DEVELOPER_TOOLS
        // Developer builds print the list to the run's output as well as to the log.
        out_ << fmt::format("Stand-ins bound: {0}\n", fmt::join(standIns, ", "));
#endif
        core::DLog::Log(fmt::format("Stand-ins bound: {0}", fmt::join(standIns, ", ")));
        // The main scene's hub shows once the player is through the title.
        context.Injection().Get<dungeon::ShowMainScenePopupSignal>()->AddListener([this] { mainShown_ = true; });
    } catch (const std::exception& error) {
        FailStart(error.what());
    }
}

}  // namespace app_main
