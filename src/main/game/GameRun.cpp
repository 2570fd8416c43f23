#include "main/game/GameRun.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "app/BattleApplicationBindings.h"
#include "app/assets/AssetBundleSetUp.h"
#include "app/assets/BuildConfigTool.h"
#include "app/assets/ToolAssetData.h"
#include "platform/http/RoutingHttpClient.h"
#include "app/GameComponents.h"
#include "app/boot/StartUpWatchdog.h"
#include "av/localization/LocalizationText.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/ui/Label.h"
#include "app/boot/TitleSceneView.h"
#include "app/startup/CheckInitOrLoadUserDataCmd.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/BaseKeyData.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "app/context/EntryContext.h"
#include "app/context/EntryContextView.h"
#include "app/context/SceneLoaderSubSystem.h"
#include "app/time/TimeLookupSettings.h"
#include "app/time/WebApiClient.h"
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
#include "main/game/ClockSetting.h"
#include "main/game/ScreenDrawFault.h"
#include "main/game/ScreenTrail.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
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
#include "platform/ui/SceneScriptScreen.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiDrawPass.h"
#include "platform/ui/UiEventSystem.h"

namespace app_main {
namespace {

using namespace platform::engine;

// Without a stop the session ends with its play: the direct entry of a node
// or floor once the hub is reached after it; the road a script walks (the
// demonstration's, headless) once the script is played and no battle is on.
// In a window without a script, the player quits.
bool EndsWithTheRun(const GameOptions& options) { return !options.frames && !options.seconds; }

// The road the demonstration walks, headless without a stop, a script or a
// node: from the title through the hub and the world map into node 1's
// battle and back to the hub.
std::filesystem::path DemonstrationRoad(const std::filesystem::path& contentFolder) {
    return contentFolder / "scripts" / "road.jsonl";
}

// The scene the game opens with, and the title's tap area in the scene it
// loads next.
constexpr const char* kBootScene = "Boot";
constexpr const char* kTitleTapArea = "UI_Camera/TitleSceneView/ClickArea";

// The title is ready and waits for its first tap.
bool TitleInvitesTap(const Scene& scene) {
    const SceneObject* object = platform::ui::FindByPath(scene, "UI_Camera/TitleSceneView");
    const auto* title = object ? object->GetComponent<app::TitleSceneView>() : nullptr;
    const SceneObject* area = platform::ui::FindByPath(scene, kTitleTapArea);
    return title && title->finishInit && !title->hasStartTapToplay && area && area->ActiveInHierarchy();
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
bool ScreenshotDue(const GameOptions& options, const app::WorldMapNodeRun* run) {
    if (!options.screenshot || run == nullptr) return false;
    if (!options.screenshotAt) return EndsWithTheRun(options) && run->ResultShown();
    const std::optional<float> seconds = run->BattleSeconds();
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
// frames and written as a PNG; answers why that failed, empty when written.
std::string SaveScreenshot(const Scene& scene, const platform::render::RenderDevice& frames,
                           platform::render::WorldDrawPass& drawPass, platform::ui::UiDrawPass& interfacePass,
                           const std::filesystem::path& file) {
    auto device = platform::render::CreateOffscreenRenderDevice(frames.Width(), frames.Height());
    if (!device.Ok()) return fmt::format("The screenshot could not be drawn: {0}", device.ErrorMessage());
    platform::ui::DrawFrame(drawPass, interfacePass, scene, *device.Value());
    if (const auto saved = device.Value()->SavePng(file); !saved.Ok())
        return fmt::format("The screenshot could not be written: {0}", saved.ErrorMessage());
    core::DLog::Log(fmt::format("Screenshot written to '{0}'", file.string()));
    return {};
}

// The screenshot the options ask for; false, logged, when it failed.
bool SaveAskedScreenshot(const Scene& scene, const platform::render::RenderDevice& frames,
                         platform::render::WorldDrawPass& drawPass, platform::ui::UiDrawPass& interfacePass,
                         const std::filesystem::path& file) {
    const std::string problem = SaveScreenshot(scene, frames, drawPass, interfacePass, file);
    if (!problem.empty()) core::DLog::LogError(problem);
    return problem.empty();
}

// The text of a dialog on screen that waits for the player's tap; empty
// when none shows.
std::string WaitingDialogText(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return {};
    if (object.HasComponent<dungeon::BasePopup>()) {
        const SceneObject* content = dungeon::FindControlBelow(object, "Panel/Content");
        const auto* label = content ? content->GetComponent<platform::ui::Label>() : nullptr;
        if (label && !label->text.empty()) return label->text;
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        if (std::string text = WaitingDialogText(*object.GetChild(i)); !text.empty()) return text;
    return {};
}

std::string WaitingDialogText(const Scene& scene) {
    for (int i = 0; i < scene.RootCount(); ++i)
        if (std::string text = WaitingDialogText(*scene.GetRoot(i)); !text.empty()) return text;
    return {};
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
    // Headless with nothing asked, the game walks its demonstration's road.
    const bool directEntry = options.node || options.floor;
    std::optional<std::string> script = options.script;
    if (!script && !directEntry && options.headless && EndsWithTheRun(options))
        script = DemonstrationRoad(contentFolder).string();
    auto created =
        Platform::Create(PlatformOptions{options.headless, options.fast, options.dataDir, script, runInput.ScriptLines()});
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
    if (const std::string problem = StartClocksAsSet(*platform, *core::Service::Get<platform::Settings>());
        !problem.empty()) {
        core::DLog::LogError(fmt::format("The game cannot start: {0}", problem));
        core::DLog::CloseLogFile();
        return 1;
    }

    PlatformHelpers platformHelpers(*platform);
    const BattleClockFault clockFault;
    ScreenDrawFault screenFault;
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
    // A record names its node: it enters it directly too. Else the player
    // (or the script) walks from the hub.
    const bool entersDirectly = directEntry || asked.Value().node.has_value();
    core::KRELCoroutiner::AttachTo(loop, time);
    platform::render::WorldDrawPass drawPass;
    platform::ui::UiDrawPass interfacePass(&platform->GetFonts());
    loop.AddRender([&drawPass, &interfacePass, &scene, &frames = platform->GetRenderer()] {
        platform::ui::DrawFrame(drawPass, interfacePass, scene, frames);
    });
    platform::ui::UiEventSystem interfaceEvents(scene);
    // What the script reads of the screen; its screenshots are drawn as the
    // option's are.
    platform::ui::SceneScriptScreen scriptScreen(
        scene, [&scene, &drawPass, &interfacePass, &frames = platform->GetRenderer()](const std::filesystem::path& file) {
            return SaveScreenshot(scene, frames, drawPass, interfacePass, file);
        });
    if (platform::engine::ScriptedInput* scripted = platform->GetScript()) scripted->SetScreen(&scriptScreen);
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
    subSystemSources->folder = &platform->GetFolder();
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
    // composition root every battle's context is a child of. The boot scene
    // makes it; it survives every scene load, and destroying it at quit
    // removes the root, which shuts the sub-systems down.
    SceneObject* gameInit = nullptr;
    const auto endApplication = [&scene, &gameInit] {
        if (gameInit != nullptr) SceneObject::Destroy(*gameInit);
        scene.FlushDestroyed();
    };

    int64_t steps = 0;
    bool screenshotFailed = false;
    bool runFailed = false;
    bool recordFailed = false;
    bool stateHashFailed = false;
    bool scriptFailed = false;
    try {
        av::LocalizationScope texts(contentFolder);
        DirectoryAssetStore sceneAssets(contentFolder, platform->GetQueue());
        // The tool assets load first: the sound plays by their settings.
        app::ToolAssetData::Init(sceneAssets);
        if (!app::ToolAssetData::SoundConfig) core::DLog::LogError("The sound settings are missing: every sound plays at full volume");
        av::SoundSystem sound(platform->GetAudio(), contentFolder,
                              app::ToolAssetData::SoundConfig ? *app::ToolAssetData::SoundConfig : av::SoundConfig());
        loop.AddUpdate([&sound] { sound.Update(static_cast<float>(MainLoop::kTickSeconds)); });
        // The menu music, until the title screen plays its own.
        sound.Manager().playMusic(av::MusicScene::WORLDMAP);
        // Every scene loads through this manager, the boot and title scenes
        // directly, the later ones through the scene loader that shares it.
        SceneManager scenes(scene, sceneAssets);
        subSystemSources->sceneManager = &scenes;
        loop.AddUpdate([&scenes] { scenes.Update(); });
        atlases.LoadFolder(contentFolder / "ui" / "atlases");

        // What the start of the application context sets up, once the boot
        // scene asks for it.
        app::EntryContext* applicationContext = nullptr;
        config::ConfigSubSystem* configs = nullptr;
        core::GameLoopSubSytem* clocks = nullptr;
        std::unique_ptr<dungeon::BattleStateHashWriter> stateHash;
        std::unique_ptr<app::AssetBundleSetUp> bundles;
        loop.AddUpdate([&bundles] {
            if (bundles) bundles->http->Poll();
        });
        std::string startFailure;
        // The main scene shows after the tap: the world map's run starts there.
        bool mainShown = false;
        // The world map's run, made once the player has tapped through the
        // title into the main scene.
        std::optional<app::WorldMapNodeRun> run;
        const auto startApplication = [&] {
            try {
                gameInit = &scene.CreateObject("GameInit");
                scenes.DontDestroyOnLoad(*gameInit);
                auto& contextView = gameInit->AddComponent<app::EntryContextView>();
                contextView.StartContext(subSystemSources, std::make_shared<app::StandInMetric>());
                app::EntryContext& context = *contextView.GetContext();
                if (!context.StartFailure().empty())
                    throw std::runtime_error(fmt::format("The game cannot start: {0}", context.StartFailure()));
                applicationContext = &context;
                const auto system = context.Injection().Get<core::DefaultSystem>(app::EntryInjectionName::ENTRY_DEFAULT_SYSTEM);
                core::RoutineRunner& runner = system->GetSubSystem<core::RoutineRunnerSubSystem>();
                core::ResourcesLoader& resourcesLoader = system->GetSubSystem<core::ResourcesSubSystem>();
                clocks = &system->GetSubSystem<core::GameLoopSubSytem>();
                configs = &system->GetSubSystem<config::ConfigSubSystem>();
                if (options.stateHash)
                    stateHash = std::make_unique<dungeon::BattleStateHashWriter>(std::move(stateHashFile), *options.stateHash,
                                                                                 *clocks, scene);
                // Until the manager set-up is built, the game registers the bundle
                // store and picks the start-up asset logic of its build here.
                const auto build = app::BuildConfigTool::Load(resourcesLoader.Assets());
                bundles = app::SetUpAssetBundles(platform->GetFolder(), contentFolder / "bundles", *configs->GetConfigManager(),
                                                 build ? build->loadAssetsMode : app::LoadAssetsMode::Resources, atlases, scenes);
                const auto currentHero = []() -> userdata::MainCharacterData* {
                    const auto account = core::Service::Get<userdata::UserData>();
                    return account ? account->GetCurrentCharacterData() : nullptr;
                };
                const std::vector<std::string> standIns = app::BindBattleApplication(
                    context,
                    app::BattleApplicationParts{
                        scene, resourcesLoader, *system, runner,
                        app::StandInSources{[configs] { return configs->GetConfigManager(); },
                                            [currentHero]() -> userdata::WorldMapData* {
                                                auto* hero = currentHero();
                                                return hero ? hero->GetWorldMapData() : nullptr;
                                            },
                                            &sound.Manager(), &time, currentHero},
                        &interfaceEvents, &platform->GetDevice(),
                        app::DefaultDatabaseOf(subSystemSources->cloud->service)});
                // The tooltip fits its frame to its text as the game's fonts measure it.
                context.Injection().Bind<platform::render::FontMetrics>().ToValue(
                    std::shared_ptr<platform::render::FontMetrics>(std::shared_ptr<void>(), &platform->GetFonts()));
#ifdef GAME_DEVELOPER_TOOLS
                out << fmt::format("Stand-ins bound: {0}\n", fmt::join(standIns, ", "));
#endif
                core::DLog::Log(fmt::format("Stand-ins bound: {0}", fmt::join(standIns, ", ")));
                // The main scene's hub shows once the player is through the title.
                context.Injection().Get<dungeon::ShowMainScenePopupSignal>()->AddListener([&mainShown] { mainShown = true; });
            } catch (const std::exception& error) {
                startFailure = error.what();
                loop.RequestQuit();
            }
        };
        app::RegisterGameComponents(
            registry, sceneAssets, atlases,
            app::BootServices{&sceneAssets,
                                        [&platform, &scenes](std::string_view name) {
                                            // After the frame, as a scene load made from inside another one must be.
                                            platform->GetQueue().Post([&scenes, sceneName = std::string(name)] {
                                                if (const auto loaded = scenes.LoadScene(sceneName); !loaded.Ok())
                                                    core::DLog::LogError(loaded.ErrorMessage());
                                            });
                                        },
                                        [&scenes](SceneObject& root) { scenes.DontDestroyOnLoad(root); },
                                        startApplication, &time});

        const bool headless = platform->IsHeadless();
        const bool untilSettled = EndsWithTheRun(options);
        platform::engine::ScriptedInput* const road = entersDirectly ? nullptr : platform->GetScript();
        ScreenTrail screens(out, [&applicationContext] {
            const auto user = core::Service::Get<userdata::UserData>();
            userdata::MainCharacterData* hero = user ? user->GetCurrentCharacterData() : nullptr;
            if (hero == nullptr) return std::string("no hero");
            const auto progress =
                applicationContext ? applicationContext->Injection().TryGet<dungeon::HeroProgress>() : nullptr;
            return fmt::format("level {0}, experience {1}, souls {2}, crystals {3}, stamina {4}",
                               progress ? progress->Level(*hero) : 0, hero->GetExp(), hero->GetSoul(),
                               hero->GetCrystal(), static_cast<int>(hero->GetStaminaData().CurrentKeyNow()));
        });
        // Headless, nobody else taps the title unless a script walks the
        // road: the game does, once the title invites it.
        platform::ui::TestDriver titleTap(scene, interfaceEvents);
        bool tapped = false;
        std::string refusal;
        loop.AddEndOfFrame([&stateHash] {
            if (stateHash) stateHash->AfterFrame();
        });
        const auto startRun = [&] {
            const auto user = core::Service::Get<userdata::UserData>();
            userdata::MainCharacterData* hero = user ? user->GetCurrentCharacterData() : nullptr;
            if (!hero) throw std::runtime_error("The account has no hero to enter the battle with");
            const auto justInited = applicationContext->Injection().TryGet<bool>(app::CheckInitOrLoadUserDataCmd::kUserDataJustInited);
            out << app::CheckInitOrLoadUserDataCmd::Describe(*user, justInited && *justInited) << "\n";
            app::PrepareHeroForTheWorldMap(*hero, *configs->GetConfigManager());
            // Headless without a stop nobody else plays: a declining player
            // answers the popups once the script, if any, has ended. With a
            // stop, a script or a test plays.
            run.emplace(*applicationContext, scene, configs->GetConfigManager(), *hero, &interfaceEvents,
                        app::NodeRunSettings{*played.node, *played.seed, options.autoPlay.value_or(headless),
                                             headless && untilSettled, options.floor,
                                             [road] { return road != nullptr && !road->Finished(); }});
            if (!entersDirectly) {
                // The player enters what the screens offer; the run watches it.
                run->WatchEntries();
                return;
            }
            refusal = run->Start();
            // A refused entry plays nothing.
            if (!refusal.empty()) loop.RequestQuit();
        };
        // Until the title is ready, no start-up step holds the game for long.
        std::optional<app::StartUpWatchdog> watchdog(std::in_place, time);
        // Nobody answers a dialog: no player, no script of theirs (the
        // demonstration's road answers none).
        const bool nobodyAnswers = headless && !options.script;
        const bool tapsTitle = headless && road == nullptr;
        bool screenshotTaken = false;
        bool firstFrameTold = false;
        loop.AddEndOfFrame([&] {
            // What the cold-start benchmark times.
            if (!std::exchange(firstFrameTold, true)) core::DLog::Log("The first frame is drawn");
            if (watchdog) {
                if (TitleInvitesTap(scene)) {
                    watchdog.reset();
                } else if (const std::string stuck = watchdog->Overdue(); !stuck.empty()) {
                    core::DLog::LogError(fmt::format("The start-up step {0} held the game for more than {1} s", stuck,
                                                     app::StartUpWatchdog::kLimitSeconds));
                    startFailure = av::LocalizationText::GetString(app::StartUpWatchdog::kErrorKey, true);
                    watchdog.reset();
                    loop.RequestQuit();
                }
            }
            if (applicationContext != nullptr && !run) {
                // Nobody could close a dialog that waits for a tap here.
                if (nobodyAnswers && startFailure.empty()) {
                    if (std::string text = WaitingDialogText(scene); !text.empty()) {
                        startFailure = std::move(text);
                        loop.RequestQuit();
                    }
                }
                if (tapsTitle && !tapped && TitleInvitesTap(scene)) tapped = titleTap.Tap(kTitleTapArea);
                if (mainShown) startRun();
            }
            if (run) run->AfterFrame();
            screens.AfterFrame(scene);
            screenFault.AfterFrame(scene);
            runInput.AfterFrame(scene, platform->GetInput());
            if (afterFrame) afterFrame(scene);
            if (!screenshotTaken && ScreenshotDue(options, run ? &*run : nullptr)) {
                screenshotTaken = true;
                screenshotFailed = !SaveAskedScreenshot(scene, platform->GetRenderer(), drawPass, interfacePass, *options.screenshot);
            }
            if (untilSettled) {
                const bool over = entersDirectly ? run && run->Settled()
                                                   : road != nullptr && road->Finished() && (!run || run->Settled());
                if (over) loop.RequestQuit();
            }
        });
        bool savedAtQuit = false;
        // Quit is raised once, below, while the account still exists.
        application.ListenOnQuit([&savedAtQuit] {
            const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>();
            savedAtQuit = saves && saves->Target() && saves->ForceSave();
        });
        if (const auto loaded = scenes.LoadScene(kBootScene); !loaded.Ok())
            throw std::runtime_error(fmt::format("The game cannot start: {0}", loaded.ErrorMessage()));
        // Real time unless asked to run flat out.
        // The machine's own clock: the game's may follow the ticks.
        const SystemMonotonicClock realTime;
        std::unique_ptr<TickPacer> pacer;
        if (!options.fast) pacer = std::make_unique<TickPacer>(realTime);
        loop.Run(StopConditions{options.frames, options.seconds}, pacer.get());
        if (!startFailure.empty()) throw std::runtime_error(startFailure);
        if (const platform::engine::ScriptedInput* scripted = platform->GetScript(); scripted && !scripted->StopReason().empty()) {
            out << scripted->StopReason() << "\n";
            scriptFailed = true;
        }
        if (run) {
            runFailed = !run->Error().empty();
            out << run->Summary();
        } else {
            out << "The game stopped before the world map\n";
        }
        // The sound switches as the run left them applied.
        out << fmt::format("Sound: music {0}, sound effects {1}\n", sound.Manager().IsMusicMuted() ? "off" : "on",
                           sound.Manager().IsSoundMuted() ? "off" : "on");
        if (const auto recorded = runInput.Finish(played); !recorded.Ok()) {
            core::DLog::LogError(fmt::format("The run's input was not recorded: {0}", recorded.ErrorMessage()));
            recordFailed = true;
        }
        steps = clocks ? static_cast<int64_t>(clocks->StepCount()) : 0;
        if (options.screenshot && !screenshotTaken && refusal.empty()) {
            if (options.screenshotAt)
                core::DLog::Log(fmt::format("The battle did not reach second {0}; the screenshot shows the last frame",
                                            *options.screenshotAt));
            screenshotFailed = !SaveAskedScreenshot(scene, platform->GetRenderer(), drawPass, interfacePass, *options.screenshot);
        }
        // The scenes' objects go before the application context they were
        // bound through.
        for (int i = 0; i < scene.RootCount(); ++i)
            if (SceneObject* root = scene.GetRoot(i); root != gameInit) SceneObject::Destroy(*root);
        scene.FlushDestroyed();
        run.reset();
        application.OnQuit();
        out << (savedAtQuit ? "Account saved\n" : "The account could not be saved (see the log)\n");
        stateHashFailed = stateHash && !stateHash->Finish();
        stateHash.reset();
        endApplication();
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
    app::ReleaseCloudServices();
    out << fmt::format("Simulation steps: {0}\n", steps);
    core::DLog::Log(fmt::format("Game stopped cleanly after {0} simulation steps", steps));
    core::DLog::CloseLogFile();
    return screenshotFailed || runFailed || recordFailed || stateHashFailed || scriptFailed ? 1 : 0;
}

}  // namespace app_main
