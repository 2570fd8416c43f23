// The adventure battle of bench/content (an overlay of the shipped data: one
// dungeon of four waves of ten map-1 monsters over the first two minutes)
// for hero 1_1 at level 10 on auto-play, as the game plays it: exactly 9,000
// battle steps (3 minutes) after the run has started, frame by frame in the
// order of the game's main loop. Reported: simulated seconds per real second
// and allocations per step, beside the same run drawing every frame to the
// recording device, and the loop of a game with an empty battle world.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/BattleApplicationBindings.h"
#include "app/GameComponents.h"
#include "app/run/WorldMapEntry.h"
#include "app/run/WorldMapNodeRun.h"
#include "app/state/GameStaticData.h"
#include "app/scenes/SceneLoader.h"
#include "av/localization/LocalizationScope.h"
#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/HealthComponent.h"
#include "config/ConfigTables.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "core_AllocationCounter.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/SceneSignals.h"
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
#include "platform/inject/Context.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/UiDrawPass.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/app/GameSceneLoader.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kData = std::filesystem::path(GAME_SOURCE_DIR) / "data";
const std::filesystem::path kBenchContent = std::filesystem::path(GAME_SOURCE_DIR) / "bench" / "content";

constexpr int32_t kNode = 1;
constexpr int32_t kSeed = 20261228;
constexpr int64_t kBattleSteps = 9000;  // 3 minutes of 20 ms steps
constexpr int kHeroLevel = 10;
constexpr int kFramesToTheStart = 600;
// Slow motions stretch a step over several frames; four frames a step is
// more than any battle spends in them.
constexpr int64_t kMaxFrames = 4 * kBattleSteps;

// The game's parts for one battle over the overlaid content, run one 20 ms
// frame at a time in the order of the game's main loop: asset answers,
// routines and simulation steps, the scene, the end of the frame, and the
// frame drawn when asked. World-map node 1 of the overlay is entered, when
// asked, through the game's run of the world map, which turns auto-play on
// as the battle starts.
class AdventureBattle {
public:
    explicit AdventureBattle(bool loadBattle) {
        skills::RegisterSkillRecordTypes();
        helpers::PlayerPrefsX::SetStore(&preferences);
        platform::engine::Layers::LoadFile(kData / "engine" / "layers.json");
        core::KRELCoroutiner::UseTime(runner.time);
        auto loop = std::make_unique<core::GameLoopSubSytem>(runner, runner.time);
        gameLoop = loop.get();
        system.AddSubSystem(std::move(loop));
        resources.StartUp();
        gameLoop->StartUp();
        configs = std::make_shared<config::ConfigManager>(config::GameTableTypes(),
                                                          config::BuiltInTextLoader(resources.Assets()), "1.0.0");
        configs->Init();
        atlases.LoadFolder(kData / "ui" / "atlases");
        app::RegisterGameComponents(registry, resources.Assets(), atlases);
        app_test::BindApplicationBattleCommands(application);
        sceneLoaders = app_test::BindGameSceneLoader(scene, resources, runner.time, application.Injection());
        // A node's popup only logs that it would enter the node: the
        // benchmark plays one battle.
        app::BindBattleApplication(
            application, app::BattleApplicationParts{scene, resources, system, runner,
                                                     app::StandInSources{[this] { return configs; }, {}, &sounds,
                                                                         &runner.time, [this] { return hero.get(); }},
                                                     nullptr, nullptr, {}});
        hero->groupId = 1;
        hero->subId = 1;
        app::PrepareHeroForTheWorldMap(*hero, *configs);
        // A hero's level follows its experience.
        const config::HeroLevelStats* level =
            configs->GetConfig<config::HeroConfig>()->FindHeroBasicStats(hero->groupId, hero->subId, kHeroLevel);
        if (!level) throw std::runtime_error("The hero table has no level 10 for hero 1_1");
        hero->SetExp(level->expNeededToReachLevel);
        dynamic_cast<app::GameStaticData&>(*application.Injection().Get<dungeon::GameStaticData>())
            .SetCurrentAdventureDungeon(kNode);
        if (!loadBattle) return;
        run = std::make_unique<app::WorldMapNodeRun>(application, scene, configs, *hero, nullptr,
                                                     app::NodeRunSettings{kNode, kSeed, true, false});
        if (const std::string refusal = run->Start(); !refusal.empty()) throw std::runtime_error(refusal);
    }

    ~AdventureBattle() {
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
        run.reset();
        gameLoop->ShutDown();
        core::KRELCoroutiner::DestroyHost();
        helpers::PlayerPrefsX::SetStore(nullptr);
    }

    AdventureBattle(const AdventureBattle&) = delete;
    AdventureBattle& operator=(const AdventureBattle&) = delete;

    void Frame(bool draw) {
        if (!listening && Context()) {
            listening = true;
            dungeon::DungeonContext& context = *Context();
            context.Injection().Get<dungeon::OnDungeonStartSignal>()->AddOnce(
                [started = runStarted] { *started = true; });
        }
        queue.Drain();
        runner.Tick();
        auto& host = core::KRELCoroutiner::Host();
        host.ResumeFixedUpdate();
        scene.Update(test_support::SteppedRoutineRunner::kStep);
        host.ResumeFrame();
        sceneLoaders->SceneManager()->Update();
        scene.LateUpdate(test_support::SteppedRoutineRunner::kStep);
        host.ResumeEndOfFrame();
        if (run) run->AfterFrame();
        scene.FlushDestroyed();
        if (draw) platform::ui::DrawFrame(worldPass, interfacePass, scene, device);
    }

    // Frames until the run has started; false when it did not within the
    // limit or the battle was left.
    bool RunToTheStart() {
        for (int frame = 0; frame < kFramesToTheStart && !*runStarted; ++frame) {
            if (!Loader().Errors().empty()) return false;
            Frame(false);
        }
        return *runStarted;
    }

    uint64_t Steps() const { return gameLoop->StepCount(); }

    // What shows that the battle lasted: the hero's health, the monsters
    // alive and the dungeon still undecided.
    struct Standing {
        bool heroAlive = false;
        int monstersAlive = 0;
        bool undecided = false;
    };
    Standing Stand() const {
        Standing standing;
        dungeon::DungeonContext* context = Context();
        const auto field = context ? context->Injection().TryGet<dungeon::BattleField>() : nullptr;
        if (!field || !field->entityWorld) return standing;
        for (const core::Entity* entity : field->entityWorld->EntityManager().ActiveEntities()) {
            const auto* health = entity->GetComponent<battle::HealthComponent>();
            if (!health || !health->IsAlive()) continue;
            if (entity->Tag() == battle::DungeonBlackBoardName::MAIN_CHARACTER) {
                standing.heroAlive = true;
            } else {
                ++standing.monstersAlive;
            }
        }
        const auto board = context->Injection().TryGet<dungeon::DungeonService>();
        const auto* model = board ? board->GetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR)
                                  : nullptr;
        standing.undecided = model && model->Result() == dungeon::DungeonResult::Undefined;
        return standing;
    }

private:
    dungeon::DungeonContext* Context() const {
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        return view ? view->GetContext() : nullptr;
    }
    app::SceneLoader& Loader() const { return *sceneLoaders->SceneLoader(); }

    test_support::MemoryPreferenceStore preferences;
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources{[this] {
        return std::make_unique<platform::engine::OverlayAssetStore>(
            std::make_unique<platform::engine::DirectoryAssetStore>(kBenchContent, queue),
            std::make_unique<platform::engine::DirectoryAssetStore>(kData, queue));
    }};
    std::shared_ptr<config::ConfigManager> configs;
    platform::ui::AtlasLibrary atlases;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    // Made once the resources are started.
    std::unique_ptr<app::SceneLoaderSubSystem> sceneLoaders;
    test_support::SteppedRoutineRunner runner;
    core::DefaultSystem system;
    core::GameLoopSubSytem* gameLoop = nullptr;
    platform::audio::RecordingAudioDevice audio;
    av::SoundClips clips{audio, kData / "audio"};
    av::SoundManager sounds{clips, av::SoundConfig::Parse(R"({"volumes": {}, "uiSfx": {}, "music": {}, "ambience": {}})",
                                                          "battle benchmark")};
    platform::inject::Context application{&core::DLog::LogException};
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    av::LocalizationScope texts{kData};
    std::unique_ptr<app::WorldMapNodeRun> run;
    std::shared_ptr<bool> runStarted = std::make_shared<bool>(false);
    bool listening = false;
    platform::render::WorldDrawPass worldPass;
    platform::ui::UiDrawPass interfacePass;
    platform::render::RecordingRenderDevice device{1280, 720};
};

// Runs the 9,000 steps after the start once per iteration, timing them
// alone; the set-up is made and dropped outside the timing.
void RunBattleSteps(benchmark::State& state, bool loadBattle, bool draw) {
    test_support::LogCapture quiet;
    double realSeconds = 0.0;
    std::uint64_t allocations = 0;
    std::uint64_t steps = 0;
    AdventureBattle::Standing standing;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<AdventureBattle>(loadBattle);
        if (loadBattle && !battle->RunToTheStart()) {
            state.SkipWithError("the battle did not start");
            break;
        }
        const uint64_t firstStep = battle->Steps();
        state.ResumeTiming();
        const std::uint64_t allocationsBefore = bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        // A frame steps the battle once, but for slow motion; a battle that
        // stops stepping (a pause nobody answers) ends the run.
        for (int64_t frame = 0; battle->Steps() - firstStep < kBattleSteps && frame < kMaxFrames; ++frame) {
            battle->Frame(draw);
        }
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += bench::AllocationCount() - allocationsBefore;
        steps += battle->Steps() - firstStep;
        state.PauseTiming();
        standing = battle->Stand();
        battle.reset();
        state.ResumeTiming();
    }
    if (steps == 0) return;
    const double simulated = static_cast<double>(steps) * 0.02;
    state.counters["sim_s_per_real_s"] = simulated / realSeconds;
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    if (!loadBattle) return;
    // Whether the battle lasted: a battle decided early steps an idle world
    // for the rest of the run.
    state.counters["hero_alive"] = standing.heroAlive ? 1 : 0;
    state.counters["monsters_alive"] = standing.monstersAlive;
    state.counters["undecided"] = standing.undecided ? 1 : 0;
    if (steps < static_cast<uint64_t>(kBattleSteps) * static_cast<uint64_t>(state.iterations())) {
        state.SkipWithError("the battle stopped stepping before its 9,000 steps");
    }
}

void BM_BattleAdventureSteps(benchmark::State& state) { RunBattleSteps(state, true, false); }
BENCHMARK(BM_BattleAdventureSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BattleAdventureStepsDrawnToTheRecordingDevice(benchmark::State& state) { RunBattleSteps(state, true, true); }
BENCHMARK(BM_BattleAdventureStepsDrawnToTheRecordingDevice)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EmptyBattleWorldSteps(benchmark::State& state) { RunBattleSteps(state, false, false); }
BENCHMARK(BM_EmptyBattleWorldSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace GAME_FILE_LOCAL
