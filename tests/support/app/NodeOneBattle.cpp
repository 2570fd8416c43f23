#include "support/app/NodeOneBattle.h"

#include <filesystem>
#include <memory>

#include "app/BattleApplicationBindings.h"
#include "app/demo/NodeOneDemonstration.h"
#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"
#include "battle/BattleComponents.h"
#include "config/ConfigTables.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "av/localization/LocalizationScope.h"
#include "config/registry/BuiltInTexts.h"
#include "support/dungeon/ShippedInterfaceKit.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/map/MapComponents.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneComponents.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "userdata/MainCharacterData.h"

namespace app_test {

namespace {

std::filesystem::path ShippedData() { return std::filesystem::path(GAME_SOURCE_DIR) / "data"; }

}  // namespace

struct NodeOneBattle::Parts {
    Parts()
        : resources([this] { return std::make_unique<platform::engine::DirectoryAssetStore>(ShippedData(), queue); }) {
        skills::RegisterSkillRecordTypes();
        helpers::PlayerPrefsX::SetStore(&preferences);
        platform::engine::Layers::LoadFile(ShippedData() / "engine" / "layers.json");
        core::KRELCoroutiner::UseTime(runner.time);
        auto loop = std::make_unique<core::GameLoopSubSytem>(runner, runner.time);
        gameLoop = loop.get();
        system.AddSubSystem(std::move(loop));
        resources.StartUp();
        gameLoop->StartUp();
        configs = std::make_shared<config::ConfigManager>(config::GameTableTypes(),
                                                          config::BuiltInTextLoader(resources.Assets()), "1.0.0");
        configs->Init();
        // The battle screens read their texts from the game's localisation.
        texts = std::make_unique<av::LocalizationScope>(ShippedData());
        // The components the game registers once its resources are up.
        battle::RegisterFighterModelComponents(registry, resources.Assets());
        config::RegisterLevelTemplateComponents(registry);
        dungeon::RegisterMapComponents(registry);
        dungeon::RegisterBattleSceneComponents(registry);

        app::BindBattleApplication(application,
                                   app::BattleApplicationParts{scene, resources, system, runner,
                                                               app::StandInSources{[this] { return configs; }, {},
                                                                                   &sounds, &runner.time,
                                                                                   [this] { return &hero; }}});
        hero.groupId = 1;
        hero.subId = 1;
        demonstration = std::make_unique<app::NodeOneDemonstration>(application, scene, configs, hero);
    }

    // The battle's objects go before the application context they were bound
    // through.
    ~Parts() {
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
        demonstration.reset();
        gameLoop->ShutDown();
        core::KRELCoroutiner::DestroyHost();
        helpers::PlayerPrefsX::SetStore(nullptr);
    }

    dungeon::DungeonContext* Context() const {
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        return view ? view->GetContext() : nullptr;
    }

    // In the order of the game's loop: answers of the asset loads, the
    // routines and simulation steps, the scene, then the end of the frame.
    void Frame() {
        queue.Drain();
        runner.Tick();
        auto& host = core::KRELCoroutiner::Host();
        host.ResumeFixedUpdate();
        scene.Update(test_support::SteppedRoutineRunner::kStep);
        host.ResumeFrame();
        scene.LateUpdate(test_support::SteppedRoutineRunner::kStep);
        host.ResumeEndOfFrame();
        demonstration->AfterFrame();
        scene.FlushDestroyed();
        ++frames;
    }

    test_support::MemoryPreferenceStore preferences;
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources;
    std::shared_ptr<config::ConfigManager> configs;
    platform::engine::ComponentRegistry registry;
    dungeon_test::ShippedInterfaceKit kit{registry};
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    test_support::SteppedRoutineRunner runner;
    core::DefaultSystem system;
    core::GameLoopSubSytem* gameLoop = nullptr;
    platform::audio::RecordingAudioDevice audio;
    av::SoundClips clips{audio, ShippedData() / "audio"};
    av::SoundManager sounds{clips, av::SoundConfig::Parse(R"({"volumes": {}, "uiSfx": {}, "music": {}, "ambience": {}})",
                                                          "node one")};
    platform::inject::Context application{&core::DLog::LogException};
    userdata::MainCharacterData hero;
    std::unique_ptr<av::LocalizationScope> texts;
    std::unique_ptr<app::NodeOneDemonstration> demonstration;
    int frames = 0;
};

NodeOneBattle::NodeOneBattle() : parts(std::make_unique<Parts>()) {}

NodeOneBattle::~NodeOneBattle() = default;

void NodeOneBattle::Start() { parts->demonstration->Start(); }

void NodeOneBattle::Frame() { parts->Frame(); }

int NodeOneBattle::Frames() const { return parts->frames; }

app::NodeOneDemonstration& NodeOneBattle::Demonstration() { return *parts->demonstration; }

dungeon::DungeonContext* NodeOneBattle::Context() const { return parts->Context(); }

dungeon::DungeonService* NodeOneBattle::Board() const {
    dungeon::DungeonContext* context = parts->Context();
    return context ? context->Injection().Get<dungeon::DungeonService>().get() : nullptr;
}

dungeon::BattleField* NodeOneBattle::Field() const {
    dungeon::DungeonContext* context = parts->Context();
    return context ? context->Injection().Get<dungeon::BattleField>().get() : nullptr;
}

}  // namespace app_test
