// The reference battle of bench/content (an overlay of the shipped data, see
// bench/make_content.py: six waves of map-1 monsters of several kinds, melee
// and ranged, the map's boss in the last) for hero 1_1 at level 20 on
// auto-play, as the game plays it: exactly 9,000 battle steps (3 minutes)
// after the run has started, frame by frame in the order of the game's main
// loop. Timed three ways in one run: the simulation alone; the whole frame a
// headless game runs per tick (the simulation, then the interface's layout
// pass with the real fonts, as `game --headless --fast` does); and the
// simulation drawing every frame to the recording device. Beside them, the
// loop of a game with an empty battle world. Reported: simulated seconds per
// real second, allocations per step, and the census of the battle taken every
// 15 simulated seconds. The battle fails when the hero dies, the dungeon is
// decided before the end, or a census finds fewer monsters, projectiles or
// projectiles than the battle is planned to keep alive.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/BattleUtils.h"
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
#include "platform/inject/InjectionBinder.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/ui/UiDrawPass.h"
#include "skills/assembly/SkillComponent.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kBenchContent = std::filesystem::path(GAME_SOURCE_DIR) / "bench" / "content";

constexpr int32_t kSeed = 20261228;
constexpr int64_t kBattleSteps = 9000;  // 3 minutes of 20 ms steps
constexpr int kHeroLevel = 20;
constexpr int kFramesToTheStart = 600;
// Slow motions stretch a step over several frames; four frames a step is
// more than any battle spends in them.
constexpr int64_t kMaxFrames = 4 * kBattleSteps;
// The census runs through the second before each of its points, untimed.
constexpr int64_t kCensusSteps = 50;

// What the battle holds at one moment.
struct Census {
    bool heroAlive = false;
    int monstersAlive = 0;
    int projectiles = 0;  // ranged projectiles in flight
    int statuses = 0;     // modifiers running on the fighters alive
    bool undecided = false;
};

// Every 15 simulated seconds, the least the battle is planned to hold, a
// good margin under what it holds (the battle is deterministic): each wave
// comes before the last is beaten, so ten to twenty-five monsters stand from the
// first wave to the boss's, and the slingers, sprites and bombers keep
// projectiles in the air.
struct CensusPoint {
    int64_t step;
    int monsters;
    int projectiles;
};
constexpr std::array<CensusPoint, 12> kCensusPlan{{
    {750, 6, 1},   {1500, 7, 1},   {2250, 6, 1},   {3000, 10, 1}, {3750, 7, 1},   {4500, 11, 1},
    {5250, 16, 1}, {6000, 11, 1},  {6750, 18, 1},  {7500, 13, 1}, {8250, 11, 1},  {9000, 10, 1},
}};

// How each frame is run besides the simulation.
enum class FrameWork {
    Simulation,       // the game's loop without its render step
    HeadlessFrame,    // the render step of a headless game: the interface's layout pass
    DrawnToRecorder,  // the render step of a window: the world and the interface drawn
};

// The game's run of world-map node 1 over the overlaid content, as the tests'
// node-one harness runs it (one 20 ms frame at a time in the order of the
// game's main loop), with auto-play switched on as the battle starts.
// Without a battle, the same loop over an empty world.
class AdventureBattle {
public:
    AdventureBattle(bool loadBattle, FrameWork work, platform::render::FontMetrics& fonts)
        : battle(app_test::NodeOneMode::Game, {}, kBenchContent), work(work), layoutPass(&fonts) {
        // The fonts the interface is laid out with, bound in the application
        // context as the game binds them.
        battle.Application().Bind<platform::render::FontMetrics>().ToValue(
            std::shared_ptr<platform::render::FontMetrics>(std::shared_ptr<void>(), &fonts));
        // A hero's level follows its experience.
        const config::HeroLevelStats* level = battle.Configs().GetConfig<config::HeroConfig>()->FindHeroBasicStats(
            battle.Hero().groupId, battle.Hero().subId, kHeroLevel);
        if (!level) throw std::runtime_error("The hero table has no level 20 for hero 1_1");
        battle.Hero().SetExp(level->expNeededToReachLevel);
        if (loadBattle) battle.StartAutoPlay(kSeed);
    }

    void Frame() {
        battle.Frame();
        switch (work) {
            case FrameWork::Simulation: break;
            case FrameWork::HeadlessFrame: layoutPass.LayOut(battle.Scene()); break;
            case FrameWork::DrawnToRecorder:
                platform::ui::DrawFrame(worldPass, drawPass, battle.Scene(), device);
                break;
        }
    }

    // Frames until the run has started; false when it did not within the
    // limit or the battle was left.
    bool RunToTheStart() {
        for (int frame = 0; frame < kFramesToTheStart && !battle.Finished(); ++frame) {
            if (!battle.Errors().empty()) return false;
            Frame();
        }
        return battle.Finished();
    }

    uint64_t Steps() const { return battle.Steps(); }

    Census Count() const {
        Census census;
        const dungeon::BattleField* field = battle.Field();
        if (!field || !field->entityWorld) return census;
        for (const core::Entity* entity : field->entityWorld->EntityManager().ActiveEntities()) {
            if (entity->Group() == battle::BattleUtils::PROJECTILE) {
                ++census.projectiles;
                continue;
            }
            const auto* health = entity->GetComponent<battle::HealthComponent>();
            if (!health || !health->IsAlive()) continue;
            if (entity->Tag() == battle::DungeonBlackBoardName::MAIN_CHARACTER) {
                census.heroAlive = true;
            } else {
                ++census.monstersAlive;
            }
            if (const auto* skills = entity->GetComponent<skills::SkillComponent>()) {
                census.statuses += static_cast<int>(skills->Character().GetListModifiers().size());
            }
        }
        const dungeon::DungeonService* board = battle.Board();
        const auto* model = board ? board->GetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR)
                                  : nullptr;
        census.undecided = model && model->Result() == dungeon::DungeonResult::Undefined;
        return census;
    }

private:
    app_test::NodeOneBattle battle;
    FrameWork work;
    platform::ui::UiDrawPass layoutPass;
    platform::render::WorldDrawPass worldPass;
    platform::ui::UiDrawPass drawPass;
    platform::render::RecordingRenderDevice device{1280, 720};
};

platform::render::FontMetrics& Fonts() {
    static const std::unique_ptr<platform::render::FontMetrics> fonts = [] {
        auto opened = platform::render::FontMetrics::Open();
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        return std::move(opened.Value());
    }();
    return *fonts;
}

const char* WorkName(FrameWork work) {
    switch (work) {
        case FrameWork::Simulation: return "simulation";
        case FrameWork::HeadlessFrame: return "headless frames";
        case FrameWork::DrawnToRecorder: return "drawn frames";
    }
    return "";
}

// What the census found short of its plan, or empty.
std::string ShortOfThePlan(const CensusPoint& planned, const Census& census) {
    char line[200];
    if (!census.heroAlive) {
        std::snprintf(line, sizeof line, "the hero was dead at step %lld", static_cast<long long>(planned.step));
    } else if (!census.undecided) {
        std::snprintf(line, sizeof line, "the battle was decided by step %lld", static_cast<long long>(planned.step));
    } else if (census.monstersAlive < planned.monsters || census.projectiles < planned.projectiles) {
        std::snprintf(line, sizeof line, "at step %lld: %d monsters and %d projectiles alive, planned at least %d, %d",
                      static_cast<long long>(planned.step), census.monstersAlive, census.projectiles,
                      planned.monsters, planned.projectiles);
    } else {
        return {};
    }
    return line;
}

// Runs frames until the battle reaches the step or the frame limit; returns
// the frame count. Kept out of line so that profiles of the benchmark can
// tell the timed frames from the set-up and the census.
[[gnu::noinline]] int64_t RunTimedFrames(AdventureBattle& battle, uint64_t untilStep, int64_t frame) {
    for (; battle.Steps() < untilStep && frame < kMaxFrames; ++frame) battle.Frame();
    return frame;
}

// Runs the 9,000 steps after the start once per iteration, timing them
// alone (manual time): the set-up, and the census every 15 simulated
// seconds, are made outside the timing and the allocation count.
void RunBattleSteps(benchmark::State& state, bool loadBattle, FrameWork work) {
    test_support::LogCapture quiet;
    platform::render::FontMetrics& fonts = Fonts();
    double realSeconds = 0.0;
    std::uint64_t allocations = 0;
    std::uint64_t steps = 0;
    std::array<Census, kCensusPlan.size()> censuses{};
    std::string shortfall;
    bool stopped = false;
    for (auto _ : state) {
        auto battle = std::make_unique<AdventureBattle>(loadBattle, work, fonts);
        if (loadBattle && !battle->RunToTheStart()) {
            state.SkipWithError("the battle did not start");
            break;
        }
        const uint64_t firstStep = battle->Steps();
        double iterationSeconds = 0.0;
        int64_t frame = 0;
        // A frame steps the battle once, but for slow motion; a battle that
        // stops stepping (a pause nobody answers) ends the run.
        for (std::size_t point = 0; point < kCensusPlan.size(); ++point) {
            const auto censusFrom = static_cast<uint64_t>(kCensusPlan[point].step - kCensusSteps);
            const std::uint64_t stepsBefore = battle->Steps();
            const std::uint64_t allocationsBefore = bench::AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            frame = RunTimedFrames(*battle, firstStep + censusFrom, frame);
            iterationSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            allocations += bench::AllocationCount() - allocationsBefore;
            steps += battle->Steps() - stepsBefore;
            // The census's second, untimed: projectiles and statuses come and
            // go within it, the most seen at once counts.
            Census& census = censuses[point];
            census = Census{};
            const auto until = static_cast<uint64_t>(kCensusPlan[point].step);
            for (; battle->Steps() - firstStep < until && frame < kMaxFrames; ++frame) {
                battle->Frame();
                const Census now = battle->Count();
                census.projectiles = std::max(census.projectiles, now.projectiles);
                census.statuses = std::max(census.statuses, now.statuses);
            }
            const Census atTheEnd = battle->Count();
            census.heroAlive = atTheEnd.heroAlive;
            census.monstersAlive = atTheEnd.monstersAlive;
            census.undecided = atTheEnd.undecided;
            if (loadBattle && shortfall.empty()) shortfall = ShortOfThePlan(kCensusPlan[point], census);
        }
        if (battle->Steps() - firstStep < static_cast<uint64_t>(kBattleSteps)) stopped = true;
        realSeconds += iterationSeconds;
        state.SetIterationTime(iterationSeconds);
    }
    if (steps == 0) return;
    const double simulated = static_cast<double>(steps) * 0.02;
    state.counters["sim_s_per_real_s"] = simulated / realSeconds;
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    if (!loadBattle) return;
    // Printed as well, since a failed run reports no counters.
    std::printf("%s: %.0f simulated s per real s, %.2f allocations per step over %llu steps\n", WorkName(work),
                simulated / realSeconds, static_cast<double>(allocations) / static_cast<double>(steps),
                static_cast<unsigned long long>(steps));
    std::printf("%s: census (step: hero, monsters, projectiles, statuses, undecided)\n", WorkName(work));
    for (std::size_t point = 0; point < kCensusPlan.size(); ++point) {
        const Census& census = censuses[point];
        std::printf("  %5lld: %s, %3d, %3d, %3d, %s\n", static_cast<long long>(kCensusPlan[point].step),
                    census.heroAlive ? "alive" : "dead ", census.monstersAlive, census.projectiles, census.statuses,
                    census.undecided ? "yes" : "no");
    }
    if (stopped) {
        state.SkipWithError("the battle stopped stepping before its 9,000 steps");
    } else if (!shortfall.empty()) {
        state.SkipWithError(("the reference battle is not the fight it is planned to be: " + shortfall).c_str());
    }
}

void BM_ReferenceBattleSimulation(benchmark::State& state) { RunBattleSteps(state, true, FrameWork::Simulation); }
BENCHMARK(BM_ReferenceBattleSimulation)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ReferenceBattleHeadlessFrames(benchmark::State& state) {
    RunBattleSteps(state, true, FrameWork::HeadlessFrame);
}
BENCHMARK(BM_ReferenceBattleHeadlessFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ReferenceBattleDrawnToTheRecordingDevice(benchmark::State& state) {
    RunBattleSteps(state, true, FrameWork::DrawnToRecorder);
}
BENCHMARK(BM_ReferenceBattleDrawnToTheRecordingDevice)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_EmptyBattleWorldSteps(benchmark::State& state) { RunBattleSteps(state, false, FrameWork::Simulation); }
BENCHMARK(BM_EmptyBattleWorldSteps)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace GAME_FILE_LOCAL
