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
#include <stdexcept>

#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/HealthComponent.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core_AllocationCounter.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/ui/UiDrawPass.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kBenchContent = std::filesystem::path(GAME_SOURCE_DIR) / "bench" / "content";

constexpr int32_t kSeed = 20261228;
constexpr int64_t kBattleSteps = 9000;  // 3 minutes of 20 ms steps
constexpr int kHeroLevel = 10;
constexpr int kFramesToTheStart = 600;
// Slow motions stretch a step over several frames; four frames a step is
// more than any battle spends in them.
constexpr int64_t kMaxFrames = 4 * kBattleSteps;

// The game's run of world-map node 1 over the overlaid content, as the tests'
// node-one harness runs it (one 20 ms frame at a time in the order of the
// game's main loop), with auto-play switched on as the battle starts and the
// frame drawn when asked. Without a battle, the same loop over an empty world.
class AdventureBattle {
public:
    explicit AdventureBattle(bool loadBattle) : battle(app_test::NodeOneMode::Game, {}, kBenchContent) {
        // A hero's level follows its experience.
        const config::HeroLevelStats* level = battle.Configs().GetConfig<config::HeroConfig>()->FindHeroBasicStats(
            battle.Hero().groupId, battle.Hero().subId, kHeroLevel);
        if (!level) throw std::runtime_error("The hero table has no level 10 for hero 1_1");
        battle.Hero().SetExp(level->expNeededToReachLevel);
        if (loadBattle) battle.StartAutoPlay(kSeed);
    }

    void Frame(bool draw) {
        battle.Frame();
        if (draw) platform::ui::DrawFrame(worldPass, interfacePass, battle.Scene(), device);
    }

    // Frames until the run has started; false when it did not within the
    // limit or the battle was left.
    bool RunToTheStart() {
        for (int frame = 0; frame < kFramesToTheStart && !battle.Finished(); ++frame) {
            if (!battle.Errors().empty()) return false;
            Frame(false);
        }
        return battle.Finished();
    }

    uint64_t Steps() const { return battle.Steps(); }

    // What shows that the battle lasted: the hero's health, the monsters
    // alive and the dungeon still undecided.
    struct Standing {
        bool heroAlive = false;
        int monstersAlive = 0;
        bool undecided = false;
    };
    Standing Stand() const {
        Standing standing;
        const dungeon::BattleField* field = battle.Field();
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
        const dungeon::DungeonService* board = battle.Board();
        const auto* model = board ? board->GetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR)
                                  : nullptr;
        standing.undecided = model && model->Result() == dungeon::DungeonResult::Undefined;
        return standing;
    }

private:
    app_test::NodeOneBattle battle;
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
