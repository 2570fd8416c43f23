#include "main/game/GameRun.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

#include "app/BattleApplicationBindings.h"
#include "app/assets/AssetBundleSetUp.h"
#include "app/assets/BuildConfigTool.h"
#include "platform/http/RoutingHttpClient.h"
#include "app/GameComponents.h"
#include "app/context/EntryContext.h"
#include "app/context/EntryContextView.h"
#include "app/context/SceneLoaderSubSystem.h"
#include "app/time/TimeLookupSettings.h"
#include "app/time/WebApiClient.h"
#include "app/daily/PlayTimeManager.h"
#include "app/context/EntryInjectionName.h"
#include "app/standins/StandInServices.h"
#include "app/LocalCloud.h"
#include "app/login/CloudPlatform.h"
#include "app/login/LocalCloudPlatform.h"
#include "app/input/HeroControls.h"
#include "app/input/RunInput.h"
#include "app/run/WorldMapEntry.h"
#include "app/run/WorldMapNodeRun.h"
#include "av/localization/LocalizationScope.h"
#include "av/sound/SoundSystem.h"
#include "config/ConfigTables.h"
#include "config/registry/ConfigSubSystem.h"
#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "dungeon/run/BattleStateHashWriter.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/ScreenUtils.h"
#include "main/game/BattleClockFault.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Platform.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/inject/Context.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/settings/Settings.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/KeyboardPad.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiDrawPass.h"
#include "platform/ui/UiEventSystem.h"
#include "userdata/LocalAccount.h"

namespace app_main {
namespace {

using namespace platform::engine;

// Without a stop the session is the run of the world map, and it ends with
// it: headless that is the demonstration, which never runs forever where
// nobody can close it; in a window the player's way back to the lobby.
bool EndsWithTheRun(const GameOptions& options) { return !options.frames && !options.seconds; }

// The first hero of a new account: the starting hero of the cast. Its
// starting resources and gear come with the hero-creation rules.
std::unique_ptr<userdata::MainCharacterData> StartingHero() {
    auto hero = std::make_unique<userdata::MainCharacterData>();
    hero->groupId = 1;
    hero->subId = 1;
    return hero;
}

// The seed asked for, or one drawn now, before any battle runs.
int32_t BattleSeed(std::optional<int32_t> asked) {
    if (asked) return *asked;
    std::random_device device;
    return static_cast<int32_t>(device() & 0x7FFFFFFFu);
}

// When the screenshot asked for is taken during the run: at its battle
// second, else, in a run that ends with the run of the world map, when the
// result popup opens. A run with a stop shows the frame it stopped on.
bool ScreenshotDue(const GameOptions& options, const app::WorldMapNodeRun& run) {
    if (!options.screenshot) return false;
    if (!options.screenshotAt) return EndsWithTheRun(options) && run.ResultShown();
    const std::optional<float> seconds = run.BattleSeconds();
    return seconds && static_cast<double>(*seconds) >= *options.screenshotAt;
}

// The helpers that read the device (clocks, preferences, screen) read this
// platform's parts while the game runs.
class PlatformHelpers {
public:
    explicit PlatformHelpers(Platform& platform) {
        helpers::TimeUtils::SetClocks(&platform.GetWallClock(), &platform.GetMonotonicClock());
        helpers::PlayerPrefsX::SetStore(&platform.GetPreferences());
        helpers::Utils::SetScreen(&platform.GetWindow());
    }
    ~PlatformHelpers() {
        helpers::Utils::SetScreen(nullptr);
        helpers::PlayerPrefsX::SetStore(nullptr);
        helpers::TimeUtils::SetClocks(nullptr, nullptr);
    }
    PlatformHelpers(const PlatformHelpers&) = delete;
    PlatformHelpers& operator=(const PlatformHelpers&) = delete;
};

// The settings of this run, read from the data folder and the command line,
// reach game code through the service locator while the game runs.
class RegisteredSettings {
public:
    explicit RegisteredSettings(platform::Settings settings) {
        core::Service::Set<platform::Settings>(std::make_shared<platform::Settings>(std::move(settings)));
    }
    ~RegisteredSettings() { core::Service::Unset<platform::Settings>(); }
    RegisteredSettings(const RegisteredSettings&) = delete;
    RegisteredSettings& operator=(const RegisteredSettings&) = delete;
};

// The window's focus and back-key events reach game code as the
// application's pause, resume and back.
void ForwardLifecycleEvents(MainLoop& loop, core::ApplicationHandler& application) {
    loop.AddEventHook([&application](const PlatformEvent& event) {
        switch (event.type) {
            case PlatformEventType::FocusLost: application.OnPause(); break;
            case PlatformEventType::FocusGained: application.OnResume(); break;
            case PlatformEventType::Back: application.OnBackKey(); break;
            case PlatformEventType::Quit: break;  // the loop ends; quit is raised after it
        }
    });
}

// Where a script's tap or drag lands: the middle of the shown interface
// object at the path.
std::optional<platform::engine::Vector2> LocateOnScreen(const Scene& scene, std::string_view path) {
    const SceneObject* object = platform::ui::FindByPath(scene, path);
    if (object == nullptr || !object->ActiveInHierarchy()) return std::nullopt;
    return platform::ui::ScreenPointOf(scene, *object);
}

// Why a screenshot could not be written there, before the game runs for it;
// empty when it can be.
std::string ScreenshotPathProblem(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return fmt::format("the screenshot '{0}' is a folder", file.string());
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, error)) {
        return fmt::format("the screenshot '{0}' cannot be written: there is no folder '{1}'", file.string(),
                           folder.string());
    }
    return {};
}

// The scene as it stands, drawn by the software renderer at the size of the
// frames and written as a PNG; false, logged, when that fails.
bool SaveScreenshot(const Scene& scene, const platform::render::RenderDevice& frames,
                    platform::render::WorldDrawPass& drawPass, platform::ui::UiDrawPass& interfacePass,
                    const std::filesystem::path& file) {
    auto device = platform::render::CreateOffscreenRenderDevice(frames.Width(), frames.Height());
    if (!device.Ok()) {
        core::DLog::LogError(fmt::format("The screenshot could not be drawn: {0}", device.ErrorMessage()));
        return false;
    }
    platform::ui::DrawFrame(drawPass, interfacePass, scene, *device.Value());
    if (const auto saved = device.Value()->SavePng(file); !saved.Ok()) {
        core::DLog::LogError(fmt::format("The screenshot could not be written: {0}", saved.ErrorMessage()));
        return false;
    }
    core::DLog::Log(fmt::format("Screenshot written to '{0}'", file.string()));
    return true;
}

}  // namespace

int RunGame(const GameOptions& options, const std::filesystem::path& contentFolder, std::ostream& out,
            const FrameWatch& afterFrame) {
    if (options.screenshot) {
        if (const std::string problem = ScreenshotPathProblem(*options.screenshot); !problem.empty()) {
            core::DLog::LogError(fmt::format("The game cannot start: {0}", problem));
            return 1;
        }
    }
    std::ofstream stateHashFile;
    if (options.stateHash) {
        try {
            stateHashFile = dungeon::BattleStateHashWriter::OpenFile(*options.stateHash);
        } catch (const std::exception& error) {
            core::DLog::LogError(fmt::format("The game cannot start: {0}", error.what()));
            return 1;
        }
    }
    if (options.headless) core::DLog::Log("Running headless");
    app::RunInput runInput(options.record);
    auto created = Platform::Create(
        PlatformOptions{options.headless, options.fast, options.dataDir, options.script, runInput.ScriptLines()});
    if (!created.Ok()) {
        core::DLog::LogError(fmt::format("The game cannot start: {0}", created.ErrorMessage()));
        return 1;
    }
    std::unique_ptr<Platform> platform = std::move(created).Value();
    core::DLog::OpenLogFile(platform->GetFolder().Root() / "game.log");
    core::DLog::Log(fmt::format("Game {0} started", kGameVersion));

    std::optional<RegisteredSettings> settings;
    try {
        settings.emplace(platform::Settings::Load(platform->GetFolder().Root(), options.settings));
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The game cannot start: {0}", error.what()));
        core::DLog::CloseLogFile();
        return 1;
    }
    // The keys only: the values may be secret.
    if (const auto given = core::Service::Get<platform::Settings>()->Keys(); !given.empty())
        core::DLog::Log(fmt::format("Settings given: {0}", fmt::join(given, ", ")));

    PlatformHelpers platformHelpers(*platform);
    const BattleClockFault clockFault;
    ManualTimeSource time(platform->GetMonotonicClock());
    platform::ui::AtlasLibrary atlases;  // the registry's sprites read them
    ComponentRegistry registry;
    platform::ui::KeyBindings keyBindings;
    try {
        platform::engine::Layers::LoadFile(contentFolder / "engine" / "layers.json");
        keyBindings = platform::ui::KeyBindings::Load(contentFolder / "ui" / "keybindings.json");
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The game cannot start: {0}", error.what()));
        return 1;
    }
    Scene scene(registry);
    platform::physics::PhysicsWorld2D physics(scene);
    MainLoop loop(platform->GetEvents(), platform->GetQueue(), time, scene, platform->GetWindow(), platform->GetFastClock());
    // The seed and node of the options, else of the script (a record).
    auto asked = runInput.Start({options.seed, options.node}, [&loop] { return loop.TickIndex(); }, platform->GetScript(),
                                scene, app::HeroControls(keyBindings));
    if (!asked.Ok()) {
        core::DLog::LogError(fmt::format("The game cannot start: {0}", asked.ErrorMessage()));
        return 1;
    }
    const app::RunIdentity played{BattleSeed(asked.Value().seed), asked.Value().node.value_or(1)};
    core::KRELCoroutiner::AttachTo(loop, time);
    platform::render::WorldDrawPass drawPass;
    platform::ui::UiDrawPass interfacePass(&platform->GetFonts());
    loop.AddRender([&drawPass, &interfacePass, &scene, &frames = platform->GetRenderer()] {
        platform::ui::DrawFrame(drawPass, interfacePass, scene, frames);
    });
    platform::ui::UiEventSystem interfaceEvents(scene);
    if (platform::engine::ScriptedInput* script = platform->GetScript()) {
        script->SetLocator([&scene](std::string_view path) { return LocateOnScreen(scene, path); });
    }
    platform::ui::KeyboardPad keyboardPad(scene, interfaceEvents, std::move(keyBindings));
    // The tick's touches and bound keys reach the interface after the simulation's step.
    loop.AddFixedUpdate([&interfaceEvents, &keyboardPad, &input = platform->GetInput()] {
        interfaceEvents.Process(input);
        keyboardPad.Process(input);
    });
    core::ApplicationHandler application;
    ForwardLifecycleEvents(loop, application);
    // Nothing is lost when the game goes to the background or quits.
    Platform& device = *platform;
    application.ListenOnPause([&device] { device.GetPreferences().Flush(); });
    application.ListenOnQuit([&device] { device.GetPreferences().Flush(); });

    // The application context's start makes the sub-systems from these.
    auto subSystemSources = std::make_shared<app::SubSystemSources>();
    subSystemSources->makeAssets = [&] { return std::make_unique<DirectoryAssetStore>(contentFolder, platform->GetQueue()); };
    subSystemSources->makeLoader = app::MakeBuildAssetsLoader;
    subSystemSources->time = &time;
    subSystemSources->scene = &scene;
    // The public web APIs the start-up's time look-up asks.
    const std::unique_ptr<platform::http::RoutingHttpClient> webClient = app::MakeWebApiClient(
        app::TimeLookupSettings::From(core::Service::Get<platform::Settings>().get()), platform->GetWallClock());
    loop.AddUpdate([&webClient] { webClient->Poll(); });
    subSystemSources->webClient = webClient.get();
    subSystemSources->tables = &config::GameTableTypes();
    subSystemSources->applicationVersion = kGameVersion;
    subSystemSources->failSceneLoaderStartUp = options.failStartUp;
    // The cloud the start-up signs in to and the probe its logins ask.
    subSystemSources->cloud = app::OpenLocalCloudPlatform(*platform, *core::Service::Get<platform::Settings>());
    const auto probe = app::StartConnectivityProbe(*core::Service::Get<platform::Settings>());
    loop.AddUpdate([&probe] { probe->Poll(); });

    // The game-init object: its view holds the application context, the
    // composition root every battle's context is a child of. No scene load
    // takes it (each scene unloads only the objects it made); destroying it
    // at quit removes the root, which shuts the sub-systems down.
    SceneObject& gameInit = scene.CreateObject("GameInit");
    auto& contextView = gameInit.AddComponent<app::EntryContextView>();
    const auto endApplication = [&scene, &gameInit] {
        SceneObject::Destroy(gameInit);
        scene.FlushDestroyed();
    };

    int64_t steps = 0;
    bool screenshotFailed = false;
    bool runFailed = false;
    bool recordFailed = false;
    bool stateHashFailed = false;
    try {
        contextView.StartContext(subSystemSources, std::make_shared<app::StandInMetric>());
        app::EntryContext& applicationContext = *contextView.GetContext();
        if (!applicationContext.StartFailure().empty())
            throw std::runtime_error(fmt::format("The game cannot start: {0}", applicationContext.StartFailure()));
        const auto system = applicationContext.Injection().Get<core::DefaultSystem>(
            app::EntryInjectionName::ENTRY_DEFAULT_SYSTEM);
        core::RoutineRunner& runner = system->GetSubSystem<core::RoutineRunnerSubSystem>();
        core::ResourcesLoader& resourcesLoader = system->GetSubSystem<core::ResourcesSubSystem>();
        core::GameLoopSubSytem& clocks = system->GetSubSystem<core::GameLoopSubSytem>();
        // Background scene loads advance once a tick.
        if (platform::engine::SceneManager* scenes = system->GetSubSystem<app::SceneLoaderSubSystem>().SceneManager())
            loop.AddUpdate([scenes] { scenes->Update(); });
        // Written after every step; it goes before the clocks it follows.
        std::unique_ptr<dungeon::BattleStateHashWriter> stateHash;
        if (options.stateHash) {
            stateHash = std::make_unique<dungeon::BattleStateHashWriter>(std::move(stateHashFile), *options.stateHash,
                                                                         clocks, scene);
            loop.AddEndOfFrame([&stateHash] { stateHash->AfterFrame(); });
        }
        atlases.LoadFolder(contentFolder / "ui" / "atlases");
        app::RegisterGameComponents(registry, resourcesLoader.Assets(), atlases);
        // The saved account: loaded (or created) now, written at quit.
        userdata::LocalAccount account(platform->GetFolder(), clocks, {});
        out << account.Start(StartingHero) << "\n";
        // The hero's play time, from the real time spent in the game.
        app::PlayTimeManager playTime(time);
        playTime.UpdateUserdata(account.Account());
        clocks.RegisterSimTimeObserver(playTime);
        bool savedAtQuit = false;
        const core::ListenerHandle saveAtPause = application.ListenOnPause([&account] { account.ForceSave(); });
        // Quit is raised once, below, while the account still exists.
        application.ListenOnQuit([&account, &savedAtQuit] { savedAtQuit = account.ForceSave(); });
        av::LocalizationScope texts(contentFolder);
        av::SoundSystem sound(platform->GetAudio(), contentFolder);
        loop.AddUpdate([&sound] { sound.Update(static_cast<float>(MainLoop::kTickSeconds)); });
        // The menu music, until the title screen plays its own.
        sound.Manager().playMusic(av::MusicScene::WORLDMAP);
        auto& configs = system->GetSubSystem<config::ConfigSubSystem>();
        // Until the manager set-up is built, the game registers the bundle
        // store and picks the start-up asset logic of its build here.
        const auto build = app::BuildConfigTool::Load(resourcesLoader.Assets());
        const auto bundles = app::SetUpAssetBundles(platform->GetFolder(), contentFolder / "bundles", *configs.GetConfigManager(),
                                                    build ? build->loadAssetsMode : app::LoadAssetsMode::Resources);
        loop.AddUpdate([&bundles] { bundles->http->Poll(); });
        userdata::MainCharacterData* hero = account.Account() ? account.Account()->GetCurrentCharacterData() : nullptr;
        if (!hero) throw std::runtime_error("The account has no hero to enter the battle with");
        app::PrepareHeroForTheWorldMap(*hero, *configs.GetConfigManager());
        const std::vector<std::string> standIns = app::BindBattleApplication(
            applicationContext,
            app::BattleApplicationParts{
                scene, resourcesLoader, *system, runner,
                app::StandInSources{[&configs] { return configs.GetConfigManager(); },
                                    [&account]() -> userdata::WorldMapData* {
                                        const auto& user = account.Account();
                                        auto* current = user ? user->GetCurrentCharacterData() : nullptr;
                                        return current ? current->GetWorldMapData() : nullptr;
                                    },
                                    &sound.Manager(), &time,
                                    [&account]() -> userdata::MainCharacterData* {
                                        const auto& user = account.Account();
                                        return user ? user->GetCurrentCharacterData() : nullptr;
                                    }},
                &interfaceEvents, &platform->GetDevice(),
                app::DefaultDatabaseOf(subSystemSources->cloud->service)});
        // The tooltip fits its frame to its text as the game's fonts measure it.
        applicationContext.Injection().Bind<platform::render::FontMetrics>().ToValue(
            std::shared_ptr<platform::render::FontMetrics>(std::shared_ptr<void>(), &platform->GetFonts()));
#ifdef GAME_DEVELOPER_TOOLS
        out << fmt::format("Stand-ins bound: {0}\n", fmt::join(standIns, ", "));
#endif
        core::DLog::Log(fmt::format("Stand-ins bound: {0}", fmt::join(standIns, ", ")));
        const bool headless = platform->IsHeadless();
        const bool untilSettled = EndsWithTheRun(options);
        // Headless without a stop nobody else plays: a declining player
        // answers the popups. With a stop, a script or a test plays.
        app::WorldMapNodeRun run(applicationContext, scene, configs.GetConfigManager(), *hero, &interfaceEvents,
                                 app::NodeRunSettings{*played.node, *played.seed,
                                                      options.autoPlay.value_or(headless), headless && untilSettled,
                                                      options.floor});
        bool screenshotTaken = false;
        loop.AddEndOfFrame([&] {
            run.AfterFrame();
            runInput.AfterFrame(scene, platform->GetInput());
            if (afterFrame) afterFrame(scene);
            if (!screenshotTaken && ScreenshotDue(options, run)) {
                screenshotTaken = true;
                screenshotFailed = !SaveScreenshot(scene, platform->GetRenderer(), drawPass, interfacePass, *options.screenshot);
            }
            if (untilSettled && run.Settled()) loop.RequestQuit();
        });
        const std::string refusal = run.Start();
        // Real time unless asked to run flat out.
        std::unique_ptr<TickPacer> pacer;
        if (!options.fast) pacer = std::make_unique<TickPacer>(platform->GetMonotonicClock());
        // A refused entry plays nothing.
        if (refusal.empty()) loop.Run(StopConditions{options.frames, options.seconds}, pacer.get());
        runFailed = !run.Error().empty();
        out << run.Summary();
        if (const auto recorded = runInput.Finish(played); !recorded.Ok()) {
            core::DLog::LogError(fmt::format("The run's input was not recorded: {0}", recorded.ErrorMessage()));
            recordFailed = true;
        }
        steps = static_cast<int64_t>(clocks.StepCount());
        if (options.screenshot && !screenshotTaken && refusal.empty()) {
            if (options.screenshotAt)
                core::DLog::Log(fmt::format("The battle did not reach second {0}; the screenshot shows the last frame",
                                            *options.screenshotAt));
            screenshotFailed = !SaveScreenshot(scene, platform->GetRenderer(), drawPass, interfacePass, *options.screenshot);
        }
        // The battle's objects go before the application context they were
        // bound through.
        for (int i = 0; i < scene.RootCount(); ++i)
            if (SceneObject* root = scene.GetRoot(i); root != &gameInit) SceneObject::Destroy(*root);
        scene.FlushDestroyed();
        application.OnQuit();
        application.UnListenOnPause(saveAtPause);
        out << (savedAtQuit ? "Account saved\n" : "The account could not be saved (see the log)\n");
        stateHashFailed = stateHash && !stateHash->Finish();
        stateHash.reset();
        clocks.UnregisterSimTimeObserver(playTime);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        out << error.what() << "\n";
        endApplication();
        core::KRELCoroutiner::DestroyHost();
        app::ReleaseCloudServices();
        core::DLog::LogError("The game stopped on an error");
        core::DLog::CloseLogFile();
        return 1;
    }
    endApplication();
    app::ReleaseCloudServices();
    out << fmt::format("Simulation steps: {0}\n", steps);
    core::DLog::Log(fmt::format("Game stopped cleanly after {0} simulation steps", steps));
    core::DLog::CloseLogFile();
    return screenshotFailed || runFailed || recordFailed || stateHashFailed ? 1 : 0;
}

}  // namespace app_main
