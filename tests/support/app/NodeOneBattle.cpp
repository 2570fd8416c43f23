/*
 * Builds an application context over the shipped data, loads node 1's battle in it and steps it
 * frame by frame. The constructor of Parts wires assets, tables, scene, bindings and hero in
 * dependency order, then makes either the game's run or the set-up steps, and which of the two
 * exists decides how starting and finishing work. Start asks for the load; Frame then carries it
 * forward by draining asset answers and advancing routines, scene and run. The battle is found
 * through a root object of the scene, so its accessors answer null while that object is absent.
 * The destructor clears the process-wide preference store and routine host.
 */
#include "support/app/NodeOneBattle.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "app/BattleApplicationBindings.h"
#include "app/GameComponents.h"
#include "app/currency/CurrencyCommands.h"
#include "app/hub/MainSceneCommands.h"
#include "app/levelup/CharacterLevelUpCmd.h"
#include "app/rewards/AddRewardFromItemInfoCmd.h"
#include "app/run/WorldMapEntry.h"
#include "app/run/WorldMapNodeRun.h"
#include "av/localization/LocalizationScope.h"
#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/commands/CheckEnterBloodyTowerFloorCmd.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/LoadDungeonCmd.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/TowerSignals.h"
#include "features/heroroster/LoadCharacterSelectionScreenCmd.h"
#include "features/heroroster/skills/SkillCommands.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "features/worldmap/CheckEnterNodeCmd.h"
#include "features/worldmap/EnterAdventureDungeonCmd.h"
#include "features/worldmap/WorldMapScreenCmds.h"
#include "features/worldmap/WorldMapSignals.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/resources/OverlayAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Command.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/ui/Atlas.h"
#include "services/currency/CurrencySignals.h"
#include "services/levelup/LevelUpSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/scenes/SceneLoader.h"
#include "services/state/GameStaticData.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/app/GameSceneLoader.h"
#include "support/app/NodeOneSetUpSteps.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/rewards/RewardSignals.h"
#include "userdata/MainCharacterData.h"

namespace app_test {

namespace {

// The harness has no player to close the reward popup: it counts as closed
// as soon as it is asked for.
class RewardPopupClosedAtOnceCmd final : public platform::inject::Command<std::vector<ui::RewardItem>, std::function<void()>> {
public:
    explicit RewardPopupClosedAtOnceCmd(const platform::inject::InjectionBinder&) {}
    // Runs onClose inside Execute, so whatever waits for the popup goes on in the same call, with
    // no frame in between. The check is needed because calling an empty std::function throws
    // std::bad_function_call.
    void Execute(std::vector<ui::RewardItem>, std::function<void()> onClose) override {
        if (onClose) onClose();
    }
};

}  // namespace

void BindApplicationBattleCommands(platform::inject::Context& application) {
    application.Commands().Bind<dungeon::LoadDungeonSignal>().To<dungeon::LoadDungeonCmd>();
    application.Commands().Bind<dungeon::CheckEnterBloodyTowerFloorSignal>().To<dungeon::CheckEnterBloodyTowerFloorCmd>();
    application.Commands().Bind<dungeon::EnterBloodyTowerSignal>().To<dungeon::EnterBloodyTowerCmd>();
    application.Commands().Bind<features::CheckEnterNodeSignal>().To<features::CheckEnterNodeCmd>();
    application.Commands().Bind<features::EnterDungeonSignal>().To<features::EnterAdventureDungeonCmd>();
    // The node popup the win and lose popups open, and the world map it
    // goes back to.
    application.Commands().Bind<dungeon::ShowNodeInfoPopupSignal>().To<features::ShowNodeInfoPopupCmd>();
    application.Commands().Bind<dungeon::ShowWorldmapPopupSignal>().To<features::ShowWorldmapPopupCmd>();
    // A hero trial's way back to the hero selection.
    application.Commands().Bind<dungeon::LoadCharacerSelectionScreenSignal>().To<features::LoadCharacterSelectionScreenCmd>();
    // What a win books through: the shell's counter, reward and level-up
    // commands, and the popups a reward may open.
    platform::inject::CommandBinder& commands = application.Commands();
    commands.Bind<dungeon::AddCharacterExpSignal>().To<app::AddCharacterExpCmd>();
    commands.Bind<dungeon::AddCharacterSoulSignal>().To<app::AddCharacterSoulCmd>();
    commands.Bind<app::AddCharacterCrystalSignal>().To<app::AddCharacterCrystalCmd>();
    commands.Bind<app::AddCharacterStaminaSignal>().To<app::AddCharacterStaminaCmd>();
    commands.Bind<app::AddCharacterVideoTicketSignal>().To<app::AddCharacterVideoTicketCmd>();
    commands.Bind<app::AddCharacterArenaKeySignal>().To<app::AddCharacterArenaKeyCmd>();
    commands.Bind<app::AddRewardFromItemInfoSignal>().To<app::AddRewardFromItemInfoCmd>();
    application.Injection().Bind<features::OnAddCharacterSkillPointSuccessSignal>().ToSingleton();
    commands.Bind<features::AddCharacterSkillPointSignal>().To<features::AddCharacterSkillPointCmd>();
    commands.Bind<app::CharacterLevelUpSignal>().To<app::CharacterLevelUpCmd>();
    commands.Bind<ui::ShowMultiRewardReceivePopupSignal>().To<RewardPopupClosedAtOnceCmd>();
    commands.Bind<dungeon::ShowBlackMaskPopupSignal>().To<ui::ShowBlackMaskPopupCmd>();
    commands.Bind<ui::HideBlackMaskPopupSignal>().To<ui::HideBlackMaskPopupCmd>();
    // The way back to the main scene and its hub.
    commands.Bind<dungeon::CheckAndLoadMainSceneSignal>().To<ui::CheckAndLoadMainSceneCmd>();
    commands.Bind<dungeon::ShowMainScenePopupSignal>().To<ui::ShowMainScenePopupCmd>();
    // The skill screen the lose guide and the skill trial go back to.
    commands.Bind<dungeon::ShowSkillTreePopupSignal>().To<features::ShowSkillTreePopupCmd>();
    commands.Bind<dungeon::ShowSkillManagerPopupSignal>().To<features::ShowSkillManagerPopupCmd>();
}

namespace node_one_battle {

// Layers, atlases, audio and texts are read straight from this folder, so an overlay changes what
// the asset store answers but not these.
std::filesystem::path ShippedData() { return std::filesystem::path(GAME_SOURCE_DIR) / "data"; }

constexpr int32_t kNode = 1;
// The seed the game's run is given, as `--seed` would.
constexpr int32_t kSeed = 20261228;

// The shipped data, with some paths failing as if they were not there; the
// templates asked for are noted, each once, in request order.
class StoreWithout final : public platform::engine::AssetStore {
public:
    // The parameter hides the member of the same name; its entries are copied into a set that can
    // be searched by string_view. templatesAsked stays the caller's list and has to outlive this
    // store.
    StoreWithout(std::unique_ptr<platform::engine::AssetStore> store, std::set<std::string> removed,
                 std::vector<std::string>& templatesAsked)
        : store(std::move(store)), removed(removed.begin(), removed.end()), templatesAsked(templatesAsked) {}

    platform::engine::AssetResult LoadAsset(std::string_view path, platform::engine::AssetKind kind) override {
        // Noted before the removal is looked at, so a removed template still counts as asked for.
        Note(path, kind);
        if (removed.contains(path)) return std::shared_ptr<const platform::engine::Asset>();
        return store->LoadAsset(path, kind);
    }
    void LoadAssetAsync(std::string_view path, platform::engine::AssetKind kind,
                        platform::engine::AssetCallback onDone) override {
        Note(path, kind);
        if (removed.contains(path)) {
            // Asks the wrapped store for a path it is taken not to have, so the failure arrives as
            // that store's own asynchronous answer: "a/b" is asked for as "Removed/a/b". onDone
            // has been moved away here, so the return must follow.
            store->LoadAssetAsync("Removed/" + std::string(path), kind, std::move(onDone));
            return;
        }
        store->LoadAssetAsync(path, kind, std::move(onDone));
    }
    void ReleaseUnused() override { store->ReleaseUnused(); }
    std::vector<std::string> TemplatePaths() const override {
        std::vector<std::string> paths = store->TemplatePaths();
        std::erase_if(paths, [this](const std::string& path) { return removed.contains(path); });
        return paths;
    }

private:
    // Searching the list itself keeps the order of first requests: asking for A, B, A leaves A, B.
    // Assets of other kinds are not noted.
    void Note(std::string_view path, platform::engine::AssetKind kind) {
        if (kind != platform::engine::AssetKind::Template) return;
        if (std::find(templatesAsked.begin(), templatesAsked.end(), path) == templatesAsked.end())
            templatesAsked.emplace_back(path);
    }

    std::unique_ptr<platform::engine::AssetStore> store;
    std::set<std::string, std::less<>> removed;
    std::vector<std::string>& templatesAsked;
};

}  // namespace node_one_battle

using namespace node_one_battle;

struct NodeOneBattle::Parts {
    // The factory keeps its own copies of the removed paths and the overlay path, and reaches
    // queue and templatesAsked through this. Both are declared ahead of resources, so they exist
    // before it and are destroyed after it.
    Parts(NodeOneMode mode, std::set<std::string> removedTemplates, std::filesystem::path overlay)
        : resources([this, removed = std::move(removedTemplates), overlay = std::move(overlay)] {
              // Built from the inside out: shipped data, then the overlay on top when one is
              // given, then StoreWithout around both. Since StoreWithout looks first, a removed
              // path fails even when the overlay holds a file for it.
              std::unique_ptr<platform::engine::AssetStore> shipped =
                  std::make_unique<platform::engine::DirectoryAssetStore>(ShippedData(), queue);
              if (!overlay.empty()) {
                  shipped = std::make_unique<platform::engine::OverlayAssetStore>(
                      std::make_unique<platform::engine::DirectoryAssetStore>(overlay, queue), std::move(shipped));
              }
              return std::make_unique<StoreWithout>(std::move(shipped), removed, templatesAsked);
          }) {
        skills::RegisterSkillRecordTypes();
        // Process-wide, as is the routines' time below: with two harnesses alive at once the later
        // one would take over both, and either destructor would clear the store.
        helpers::PlayerPrefsX::SetStore(&preferences);
        platform::engine::Layers::LoadFile(ShippedData() / "engine" / "layers.json");
        core::KRELCoroutiner::UseTime(runner.time);
        auto loop = std::make_unique<core::GameLoopSubSytem>(runner, runner.time);
        // Kept before the move: the system owns the loop from the next line on, but it is still
        // started, asked for its step count and shut down through this pointer.
        gameLoop = loop.get();
        system.AddSubSystem(std::move(loop));
        // The asset store must be up before resources.Assets() is handed to the tables and the
        // component registry below.
        resources.StartUp();
        gameLoop->StartUp();
        configs = std::make_shared<config::ConfigManager>(config::GameTableTypes(),
                                                          config::BuiltInTextLoader(resources.Assets()), "1.0.0");
        configs->Init();
        atlases.LoadFolder(ShippedData() / "ui" / "atlases");
        app::RegisterGameComponents(registry, resources.Assets(), atlases);

        BindApplicationBattleCommands(application);
        sceneLoaders = BindGameSceneLoader(scene, resources, runner.time, application.Injection());
        // The sounds and the runner's time are passed by address and are declared before
        // application, so they outlive it. The tables and the hero go in as functions that read
        // the member when called.
        app::BindBattleApplication(
            application, app::BattleApplicationParts{scene, resources, system, runner,
                                                     app::StandInSources{[this] { return configs; }, {}, &sounds,
                                                                         &runner.time, [this] { return hero.get(); }},
                                                     nullptr, nullptr});
        // Makes the hero 1_1 before it is prepared, so the preparation works on these ids and not
        // on the defaults.
        hero->groupId = 1;
        hero->subId = 1;
        app::PrepareHeroForTheWorldMap(*hero, *configs);
        platform::inject::InjectionBinder& binder = application.Injection();
        // Casting to a reference throws std::bad_cast if another kind of static data is bound, so
        // a wrong binding shows up here and not later in the battle.
        dynamic_cast<app::GameStaticData&>(*binder.Get<dungeon::GameStaticData>()).SetCurrentAdventureDungeon(kNode);
        // Exactly one of run and setUpSteps is made and the other stays null for good; Start,
        // StartAutoPlay, Frame, Finished and Run tell the modes apart by that.
        if (mode == NodeOneMode::Game) {
            run = MakeRun(app::NodeRunSettings{kNode, kSeed, false, false});
        } else {
            // The steps keep a reference to this row, which must be in the table. configs is
            // declared before setUpSteps and so is released after it.
            const config::Dungeon& node = *configs->GetConfig<config::DungeonConfig>()->GetDungeonInfo(kNode);
            setUpSteps = std::make_unique<NodeOneSetUpSteps>(node, hero);
            setUpSteps->BindIn(binder);
        }
    }

    // The battle's objects go before the application context they were bound
    // through.
    ~Parts() {
        // Counts upward over the live root list, so it relies on Destroy leaving that list as it
        // is until FlushDestroyed takes the objects out.
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
        run.reset();
        gameLoop->ShutDown();
        // The host and the store pointer are statics that would otherwise carry over into the next
        // harness, the pointer then leading to a destroyed member.
        core::KRELCoroutiner::DestroyHost();
        helpers::PlayerPrefsX::SetStore(nullptr);
    }

    platform::inject::InjectionBinder& Application() { return application.Injection(); }

    app::SceneLoader& Loader() const { return *sceneLoaders->SceneLoader(); }

    // Looks the context up anew on each call, as the battle scene comes and goes. A missing root,
    // or a root without the view, gives null.
    dungeon::DungeonContext* Context() const {
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        return view ? view->GetContext() : nullptr;
    }

    std::unique_ptr<app::WorldMapNodeRun> MakeRun(app::NodeRunSettings settings) {
        return std::make_unique<app::WorldMapNodeRun>(application, scene, configs, [this] { return hero.get(); }, nullptr,
                                                      settings);
    }

    // Replaces the run the constructor made with one that has this seed instead of kSeed. The new
    // run is built before the old one is dropped, so both exist for a moment. It starts the run
    // itself, so call it in place of Start.
    void StartAutoPlay(int32_t seed) {
        if (!run) throw std::logic_error("Node 1 is auto-played by the game's run, not its set-up steps");
        run = MakeRun(app::NodeRunSettings{kNode, seed, true, false});
        Start();
    }

    void Start() {
        if (run) {
            // An empty text means the run has started. A refusal becomes an exception, so a test
            // stops here instead of running frames for nothing.
            if (const std::string refusal = run->Start(); !refusal.empty()) throw std::logic_error(refusal);
        } else {
            application.Injection().Get<dungeon::LoadDungeonSignal>()->Dispatch(setUpSteps->Mode(), kSeed);
        }
    }

    // In the order of the game's loop: answers of the asset loads, the
    // routines and simulation steps, the scene, then the end of the frame.
    // As in the game's loop, the routines' host is resumed once something
    // has made it (a frame makes none).
    void Frame() {
        // When the context appears during a frame, the listener is added at the top of the next
        // one, before that frame's routines are resumed: a scene that comes up in frame 10 is
        // listened to from frame 11. The flag is not reset, so a later battle in the same harness
        // gets no listener.
        if (!listening && Context()) {
            listening = true;
            Context()->Injection().Get<dungeon::OnDungeonStartSignal>()->AddOnce(
                [started = runStarted] { *started = true; });
        }
        queue.Drain();
        runner.Tick();
        using core::KRELCoroutiner;
        // Asked again before each of the three resumes, because the steps in between, such as the
        // scene's update, may be what makes the host.
        if (KRELCoroutiner::HostExists()) KRELCoroutiner::Host().ResumeFixedUpdate();
        scene.Update(test_support::SteppedRoutineRunner::kStep);
        if (KRELCoroutiner::HostExists()) KRELCoroutiner::Host().ResumeFrame();
        sceneLoaders->SceneManager()->Update();
        scene.LateUpdate(test_support::SteppedRoutineRunner::kStep);
        if (KRELCoroutiner::HostExists()) KRELCoroutiner::Host().ResumeEndOfFrame();
        // Comes before the flush, so objects marked destroyed during this frame are taken out of
        // the scene after the run has had its turn.
        if (run) run->AfterFrame();
        scene.FlushDestroyed();
        ++frames;
    }

    test_support::MemoryPreferenceStore preferences;
    std::vector<std::string> templatesAsked;
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources;
    std::shared_ptr<config::ConfigManager> configs;
    // The interface's sprites read them; before the registry.
    platform::ui::AtlasLibrary atlases;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    // Made once the resources are started.
    std::unique_ptr<app::SceneLoaderSubSystem> sceneLoaders;
    test_support::SteppedRoutineRunner runner;
    // Owns the game loop, which uses runner, so it is declared after runner to be destroyed before
    // it.
    core::DefaultSystem system;
    core::GameLoopSubSytem* gameLoop = nullptr;
    platform::audio::RecordingAudioDevice audio;
    av::SoundClips clips{audio, ShippedData() / "audio"};
    av::SoundManager sounds{clips, av::SoundConfig::Parse(R"({"volumes": {}, "uiSfx": {}, "music": {}, "ambience": {}})",
                                                          "node one")};
    platform::inject::Context application{&core::DLog::LogException};
    // The set-up steps share this object, while the run and the bindings read the member through
    // functions. Change the hero in place: with a new object here the steps would keep the old
    // one.
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    // The battle screens read their texts from the game's localisation.
    av::LocalizationScope texts{ShippedData()};
    std::unique_ptr<app::WorldMapNodeRun> run;
    std::unique_ptr<NodeOneSetUpSteps> setUpSteps;
    // Set by the battle scene's start signal, which may outlive the parts.
    std::shared_ptr<bool> runStarted = std::make_shared<bool>(false);
    bool listening = false;
    int frames = 0;
};

NodeOneBattle::NodeOneBattle(NodeOneMode mode, std::set<std::string> removedTemplates, std::filesystem::path overlay)
    : parts(std::make_unique<Parts>(mode, std::move(removedTemplates), std::move(overlay))) {}

NodeOneBattle::~NodeOneBattle() = default;

void NodeOneBattle::Start() { parts->Start(); }

// Goes past the run and dispatches the load itself. A run made by the constructor stays in place,
// and Frame goes on calling its AfterFrame.
void NodeOneBattle::Start(std::shared_ptr<dungeon::IBattleModeLogic> mode) {
    parts->Application().Get<dungeon::LoadDungeonSignal>()->Dispatch(std::move(mode), kSeed);
}

platform::inject::InjectionBinder& NodeOneBattle::Application() { return parts->Application(); }

void NodeOneBattle::StartAutoPlay(int32_t seed) { parts->StartAutoPlay(seed); }

void NodeOneBattle::Frame() { parts->Frame(); }

int NodeOneBattle::Frames() const { return parts->frames; }

uint64_t NodeOneBattle::Steps() const { return parts->gameLoop->StepCount(); }

// Stops at the end of the set-up, at a message in Errors() or after maxFrames frames, whichever
// comes first. A set-up that ends in the 42nd frame answers 42; one that never ends and gives no
// message answers 300 by default, so ask Finished() to tell success from giving up.
int NodeOneBattle::RunToTheStart(int maxFrames) {
    Start();
    int run = 0;
    while (run < maxFrames && !Finished() && Errors().empty()) {
        Frame();
        ++run;
    }
    return run;
}

bool NodeOneBattle::Finished() const {
    // The steps have their own mark. The game's mode uses the flag set by the listener that Frame
    // adds, so Start without any frames cannot make this true, and once true it stays so.
    return parts->setUpSteps ? parts->setUpSteps->Finished() : *parts->runStarted;
}

const std::vector<std::string>& NodeOneBattle::Errors() const { return parts->Loader().Errors(); }

const std::string& NodeOneBattle::CurrentSceneName() const { return parts->Loader().CurrentSceneName(); }

bool NodeOneBattle::IsLoadingScreenShown() const { return parts->Loader().IsLoadingScreenShown(); }

const std::vector<std::string>& NodeOneBattle::TemplatesAsked() const { return parts->templatesAsked; }

const platform::audio::RecordingAudioDevice& NodeOneBattle::Audio() const { return parts->audio; }

userdata::MainCharacterData& NodeOneBattle::Hero() { return *parts->hero; }

config::ConfigManager& NodeOneBattle::Configs() const { return *parts->configs; }

app::WorldMapNodeRun& NodeOneBattle::Run() {
    if (!parts->run) throw std::logic_error("Node 1 was loaded by its set-up steps, not the game's run");
    return *parts->run;
}

platform::engine::Scene& NodeOneBattle::Scene() { return parts->scene; }

dungeon::DungeonContext* NodeOneBattle::Context() const { return parts->Context(); }

dungeon::DungeonService* NodeOneBattle::Board() const {
    dungeon::DungeonContext* context = parts->Context();
    // The shared ownership Get returns ends with this statement, so the caller holds a plain
    // pointer that does not keep the board alive. Ask again after the battle scene has changed.
    return context ? context->Injection().Get<dungeon::DungeonService>().get() : nullptr;
}

dungeon::BattleField* NodeOneBattle::Field() const {
    dungeon::DungeonContext* context = parts->Context();
    return context ? context->Injection().Get<dungeon::BattleField>().get() : nullptr;
}

}  // namespace app_test
