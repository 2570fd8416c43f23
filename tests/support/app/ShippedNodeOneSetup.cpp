/*
 * Builds a whole battle application in memory over the shipped data folder and drives one load of
 * node 1 through it by hand. The private Parts object owns every piece and wires them in its
 * constructor; the public class forwards to it. Load dispatches the signal that starts the work,
 * and nothing asynchronous moves on until Frame drains the queue and resumes the routines.
 * Completion is read from two flags, one set by the last set-up command and one by the battle's
 * start signal. Some state is process-wide, such as the preference store and the coroutine host,
 * so only one setup should be alive at a time.
 */
#include "support/app/ShippedNodeOneSetup.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/BattleApplicationBindings.h"
#include "app/demo/NodeOneDemonstration.h"
#include "app/standins/StandInGameStaticData.h"
#include "app/standins/StandInSceneLoader.h"
#include "av/localization/LocalizationScope.h"
#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"
#include "battle/BattleComponents.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "helpers/PlayerPrefsX.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/map/MapComponents.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/setup/BattleSceneComponents.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/setup/InitBattleEnvirnomentCmd.h"
#include "dungeon/setup/InitBattleFieldSystemCmd.h"
#include "dungeon/setup/InitBattleGizmoDrawCmd.h"
#include "dungeon/setup/InitEffectPoolCommand.h"
#include "dungeon/setup/InitEntityTemplateCmd.h"
#include "dungeon/setup/InitEntityWorldCmd.h"
#include "dungeon/setup/InitMonsterPoolCommand.h"
#include "dungeon/setup/PreloadSkillPrefabCommand.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "dungeon/ui/hud/InitHUDPoolCmd.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/battle/EveryMoveUnlocked.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/dungeon/ShippedInterfaceKit.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace app_test {

namespace node_one_setup {

// The shipped data, with some paths failing as if they were not there; the
// templates asked for are noted, each once, in request order.
class StoreWithout final : public platform::engine::AssetStore {
public:
    // The vector of asked templates is borrowed, so it must outlive the store; Parts declares it
    // ahead of the resources for that reason.
    StoreWithout(std::unique_ptr<platform::engine::AssetStore> store, std::set<std::string> removed,
                 std::vector<std::string>& templatesAsked)
        : store(std::move(store)), removed(std::move(removed)), templatesAsked(templatesAsked) {}

    platform::engine::AssetResult LoadAsset(std::string_view path, platform::engine::AssetKind kind) override {
        Note(path, kind);
        // A removed path answers with a null asset instead of reaching the real store, so the
        // caller sees an ordinary failed load.
        if (removed.contains(std::string(path))) return std::shared_ptr<const platform::engine::Asset>();
        return store->LoadAsset(path, kind);
    }
    void LoadAssetAsync(std::string path, platform::engine::AssetKind kind,
                        platform::engine::AssetCallback onDone) override {
        // The path is noted before it is changed, so the log holds what the game asked for and not
        // the redirected path.
        Note(path, kind);
        // The request still goes to the real store, only under a path that is not in the data
        // folder: "A/B" is asked for as "Removed/A/B". The failure then comes back through the
        // store's own asynchronous answer, instead of a callback made from inside this call.
        if (removed.contains(path)) path = "Removed/" + path;
        store->LoadAssetAsync(std::move(path), kind, std::move(onDone));
    }
    void ReleaseUnused() override { store->ReleaseUnused(); }

private:
    void Note(std::string_view path, platform::engine::AssetKind kind) {
        if (kind != platform::engine::AssetKind::Template) return;
        // A path is added only when it is not there yet, so asking for A, B, A leaves A, B. Kinds
        // other than templates were turned away above.
        if (std::find(templatesAsked.begin(), templatesAsked.end(), path) == templatesAsked.end())
            templatesAsked.emplace_back(path);
    }

    std::unique_ptr<platform::engine::AssetStore> store;
    std::set<std::string> removed;
    std::vector<std::string>& templatesAsked;
};

// Where the sequence's last step leaves its mark.
struct SetupProgress {
    bool finished = false;
};

// Puts the test's hero run data on the battle's blackboard. It heads the set-up sequence, so the
// entry is there before any other step runs. The entry is a raw pointer to a member of Parts,
// which keeps the ownership.
class StoreHeroRunDataCmd final : public platform::inject::Command<> {
public:
    explicit StoreHeroRunDataCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override {
        binder.Get<dungeon::DungeonService>()->SetEntry<battle::HeroRunData*>(
            battle::HeroRunData::BLACKBOARD_NAME, binder.Get<dungeon_test::SetupHeroRunData>().get());
    }

private:
    const platform::inject::InjectionBinder& binder;
};

// Closes the set-up sequence. The flag it sets lives in Parts and is reached through the binder,
// so it can still be read once the battle scene has gone.
class MarkSetupFinishedCmd final : public platform::inject::Command<> {
public:
    explicit MarkSetupFinishedCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override { binder.Get<SetupProgress>()->finished = true; }

private:
    const platform::inject::InjectionBinder& binder;
};

// Wraps a part in a shared pointer that never deletes it. The aliasing constructor is given an
// empty owner, so there is an address but no control block, and use_count() is 0. This lets the
// binder hold members of Parts, which must therefore outlive every use made through the binding.
template <class T>
std::shared_ptr<T> Unowned(T& part) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &part);
}

}  // namespace node_one_setup

using namespace node_one_setup;

// Everything the setup owns. Members are built from top to bottom and destroyed in reverse, and
// several hold references to earlier ones: the scene to the registry, the sounds to the clips, the
// clips to the audio device. Moving a declaration can therefore leave a part using another that is
// not built yet or is already gone.
struct ShippedNodeOneSetup::Parts {
    Parts(std::set<std::string> removedTemplates, NodeOneMode modeKind)
        : resources([this, removed = std::move(removedTemplates)] {
              // The factory reads queue and templatesAsked through this, and both are declared
              // before resources. It hands the store a copy of the removed paths, so it can be
              // called more than once.
              return std::make_unique<StoreWithout>(
                  std::make_unique<platform::engine::DirectoryAssetStore>(
                      std::filesystem::path(GAME_SOURCE_DIR) / "data", queue),
                  removed, templatesAsked);
          }) {
        skills::RegisterSkillRecordTypes();
        // This is a process-wide pointer to a member, which the destructor sets back to null
        // before the member goes.
        helpers::PlayerPrefsX::SetStore(&preferences);
        platform::engine::Layers::LoadFile(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "engine" / "layers.json");
        system.AddSubSystem(std::make_unique<core::GameLoopSubSytem>(runner, runner.time));
        core::KRELCoroutiner::UseTime(runner.time);
        // Start-up comes ahead of the first use of resources.Assets(), which the configuration
        // loader and the fighter components below are built with.
        resources.StartUp();
        configs = std::make_shared<config::ConfigManager>(config::GameTableTypes(),
                                                          config::BuiltInTextLoader(resources.Assets()), "1.0.0");
        configs->Init();
        // All component types are registered before any template is instantiated into the scene,
        // which looks them up in this same registry.
        battle::RegisterFighterModelComponents(registry, resources.Assets());
        config::RegisterLevelTemplateComponents(registry);
        dungeon::RegisterMapComponents(registry);
        dungeon::RegisterBattleSceneComponents(registry);

        hero->groupId = 1;
        hero->subId = 1;
        mode->hero = hero;
        const config::Dungeon& node = *configs->GetConfig<config::DungeonConfig>()->GetDungeonInfo(1);
        // The record is captured by reference, so it must still stand whenever the mode asks for
        // its paths, which is well after this constructor has returned.
        mode->paths = [&node] { return std::make_unique<dungeon::AdventureBattleEnvironmentAssetsPath>(node); };
        mode->bindings = [](platform::inject::InjectionBinder&, platform::inject::CommandBinder& commands) {
            commands.Bind<dungeon::InitDungeonInterfaceSignal>().To<dungeon::InitDungeonInterfaceCmd>();
            // The order of this chain is part of the set-up. The run data is stored before any
            // step can read it, the entity world and templates come ahead of the hero's spawn, and
            // the finish mark is last, so the flag means that the whole chain was gone through.
            commands.Bind<dungeon::FinishLoadDungeonSignal>()
                .To<StoreHeroRunDataCmd>()
                .To<dungeon::InitBattleEnvirnomentCmd>()
                .To<dungeon::InitEntityWorldCmd>()
                .To<dungeon::InitEntityTemplateCmd>()
                .To<dungeon::InitBattleFieldSystemCmd>()
                .To<dungeon::InitBattleGizmoDrawCmd>()
                .To<dungeon::PreloadSkillPrefabCommand>()
                .To<dungeon::InitMonsterPoolCommand>()
                .To<dungeon::InitEffectPoolCommand>()
                .To<dungeon::InitHUDPrefabConfigCmd>()
                .To<dungeon::InitBattleInterfaceCmd>()
                .To<dungeon::InitHUDPoolCmd>()
                .To<dungeon::InitBoostItemCmd>()
                .To<dungeon::InitBattleCameraCmd>()
                .To<dungeon::SpawnMainCharacterCmd>()
                .To<dungeon::InitPetButtonSkillCmd>()
                .To<MarkSetupFinishedCmd>()
                .InSequence();
        };
        mode->interfaceLogic.onInstantiate = [this](dungeon_test::ScriptedInterfaceLogic& logic) {
            // The scene's binder is looked up at the time of the call, because no battle context
            // exists while this constructor runs. SceneBinder() does not check for null, so the
            // interface may only be instantiated while the context stands.
            SceneBinder().Get<dungeon::InitDungeonInterfaceSignal>()->Dispatch(&logic);
        };

        // The configuration manager is handed over through a function that reads the member on
        // each call.
        app::BindBattleApplication(application,
                                   app::BattleApplicationParts{scene, resources, system, runner,
                                                               app::StandInSources{[this] { return configs; }, {},
                                                                                   &sounds, &runner.time, {}}});
        platform::inject::InjectionBinder& binder = application.Injection();
        dynamic_cast<app::StandInGameStaticData&>(*binder.Get<dungeon::GameStaticData>())
            .SetCurrentAdventureDungeonEnter(1);
        binder.Bind<dungeon_test::SetupHeroRunData>().ToValue(Unowned(runData));
        binder.Bind<SetupProgress>().ToValue(Unowned(progress));
        // The hero's controls by level come with the hero's control set-up.
        binder.Bind<battle::BasicMoveUnlocks>().ToValue(Unowned<battle::BasicMoveUnlocks>(moves));
        // The scripted mode is the only one that carries the finish mark. The world map's mode
        // brings its own sequence, so there the end is known from the start signal that Frame
        // listens for. Its texts are set up before the mode is made.
        if (modeKind == NodeOneMode::SetUpSteps) {
            battleMode = mode;
        } else {
            texts = std::make_unique<av::LocalizationScope>(std::filesystem::path(GAME_SOURCE_DIR) / "data");
            battleMode = app::MakeWorldMapAdventureMode(binder, node, hero);
        }
    }

    // The battle scene's context goes before the application's.
    ~Parts() {
        // Walking upwards by index relies on Destroy leaving the list of roots as it is. If roots
        // left the list at once, every second one would be skipped; FlushDestroyed completes the
        // removal afterwards.
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
        core::KRELCoroutiner::DestroyHost();
        helpers::PlayerPrefsX::SetStore(nullptr);
    }

    // The cast is to a reference, so any other bound loader ends in std::bad_cast and not in a
    // null to check for.
    app::StandInSceneLoader& Loader() {
        return dynamic_cast<app::StandInSceneLoader&>(*application.Injection().Get<dungeon::SceneLoader>());
    }

    // Finds the battle's context through the scene each time instead of keeping a pointer, so a
    // destroyed battle cannot leave a stale one behind. A root not found, a root without the view,
    // and a view without a context all give null.
    dungeon::DungeonContext* Context() const {
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        return view ? view->GetContext() : nullptr;
    }

    platform::inject::InjectionBinder& SceneBinder() { return Context()->Injection(); }

    // Runs one frame in a fixed order: finished loads are delivered first, so the routines resumed
    // next can already see them, then the routines, then the scene's update and late update by one
    // step. Destroyed objects are flushed last, so nothing disappears from the scene in the middle
    // of the frame.
    void Frame() {
        // The start signal lives in the battle's own binder, which appears some frames after the
        // load. The first frame that finds a context subscribes to it, and the flag keeps later
        // frames from subscribing again.
        if (!listening && Context()) {
            listening = true;
            Context()->Injection().Get<dungeon::OnDungeonStartSignal>()->AddOnce(
                [started = runStarted] { *started = true; });
        }
        queue.Drain();
        runner.Tick();
        auto& host = core::KRELCoroutiner::Host();
        host.ResumeFixedUpdate();
        host.ResumeFrame();
        host.ResumeEndOfFrame();
        scene.Update(test_support::SteppedRoutineRunner::kStep);
        scene.LateUpdate(test_support::SteppedRoutineRunner::kStep);
        scene.FlushDestroyed();
    }

    test_support::MemoryPreferenceStore preferences;
    std::vector<std::string> templatesAsked;
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources;
    std::shared_ptr<config::ConfigManager> configs;
    // The interface templates' sprites read them; before the registry.
    platform::engine::ComponentRegistry registry;
    dungeon_test::ShippedInterfaceKit kit{registry};
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    test_support::SteppedRoutineRunner runner;
    core::DefaultSystem system;
    platform::audio::RecordingAudioDevice audio;
    av::SoundClips clips{audio, std::filesystem::path(GAME_SOURCE_DIR) / "data" / "audio"};
    av::SoundManager sounds{clips, av::SoundConfig::Parse(R"({"volumes": {}, "uiSfx": {}, "music": {}, "ambience": {}})",
                                                          "node one")};
    platform::inject::Context application{&core::DLog::LogException};
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    std::shared_ptr<dungeon_test::ScriptedBattleMode> mode = std::make_shared<dungeon_test::ScriptedBattleMode>();
    std::unique_ptr<av::LocalizationScope> texts;
    std::shared_ptr<dungeon::IBattleModeLogic> battleMode;
    // Set by the battle scene's start signal, which may outlive the parts.
    std::shared_ptr<bool> runStarted = std::make_shared<bool>(false);
    bool listening = false;
    // Shares the hero made above with the scripted mode, so both see the same character data.
    dungeon_test::SetupHeroRunData runData{hero};
    SetupProgress progress;
    battle::testing::EveryMoveUnlocked moves;
};

ShippedNodeOneSetup::ShippedNodeOneSetup(std::set<std::string> removedTemplates, NodeOneMode mode)
    : parts(std::make_unique<Parts>(std::move(removedTemplates), mode)) {}

ShippedNodeOneSetup::~ShippedNodeOneSetup() = default;

// The return value alone does not tell success from failure. With a limit of 300, a set-up ending
// in its 40th frame answers 40, and so does one that was left with an error in that frame; 300
// usually means time ran out. Check Finished() and Errors() as well. Every call dispatches a new
// load, so do not call Load() first.
int ShippedNodeOneSetup::Run(int maxFrames) {
    Load();
    int frames = 0;
    while (frames < maxFrames && !Finished() && Errors().empty()) {
        Frame();
        ++frames;
    }
    return frames;
}

void ShippedNodeOneSetup::Load() {
    // The number is the battle's seed, fixed so that every load starts from the same one.
    parts->application.Injection().Get<dungeon::LoadDungeonSignal>()->Dispatch(parts->battleMode, 20261228);
}

void ShippedNodeOneSetup::Frame() { parts->Frame(); }

bool ShippedNodeOneSetup::Finished() const { return parts->progress.finished || *parts->runStarted; }
const std::vector<std::string>& ShippedNodeOneSetup::Errors() const { return parts->Loader().Errors(); }
const std::string& ShippedNodeOneSetup::CurrentSceneName() const { return parts->Loader().CurrentSceneName(); }
bool ShippedNodeOneSetup::IsLoadingScreenShown() const { return parts->Loader().IsLoadingScreenShown(); }

// The shared pointer from the binder is dropped at once and only the raw address is returned, so
// the result is good only while the battle stands. Ask again after a frame that may have ended it.
dungeon::DungeonService* ShippedNodeOneSetup::Board() const {
    dungeon::DungeonContext* context = parts->Context();
    return context ? context->Injection().Get<dungeon::DungeonService>().get() : nullptr;
}

dungeon::BattleField* ShippedNodeOneSetup::Field() const {
    dungeon::DungeonContext* context = parts->Context();
    return context ? context->Injection().Get<dungeon::BattleField>().get() : nullptr;
}

platform::engine::Scene& ShippedNodeOneSetup::Scene() { return parts->scene; }

dungeon::DungeonContext* ShippedNodeOneSetup::Context() const { return parts->Context(); }

dungeon::IBattleModeLogic& ShippedNodeOneSetup::Mode() const { return *parts->battleMode; }

const std::vector<std::string>& ShippedNodeOneSetup::TemplatesAsked() const { return parts->templatesAsked; }

}  // namespace app_test
