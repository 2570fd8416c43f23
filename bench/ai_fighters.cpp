// 40 AI fighters around one hero for 1,000 battle steps: each walks to the
// hero, casts, attacks and backs off as its points and conditions allow.
// Reported: nanoseconds per fighter per step and heap allocations per step,
// beside the same run with every switch of the AI trace on (its lines go to
// a sink that drops them), and beside fighters that also dodge: an evade
// action following 50 of the hero's projectiles with its projectile-range
// trigger, woken by danger areas from the hero's casts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/triggers/SkillRangeTriggers.h"
#include "battle/ai/log/GameAILog.h"
#include "core_AllocationCounter.h"
#include "platform/LogSink.h"
#include "platform/engine/WallClock.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace GAME_FILE_LOCAL {

using battle::testing::AIFighterWorld;

// Times AI fighters by building a fresh world in each benchmark iteration, warming it up and then
// running a fixed number of steps. One runner serves the three benchmarks, which differ only in
// two flags, tracing and dodging. Set-up, warm-up and teardown run while the benchmark's timer is
// paused; a steady clock and the allocation counter bracket the measured steps. The log sink is
// replaced for the whole run and put back at its end.
constexpr int kFighters = 40;
constexpr int kSteps = 1000;

class DroppingSink final : public platform::LogSink {
public:
    // The text arrives as a finished view, so a traced run pays for making its lines but not for
    // output.
    void Write(Level, std::string_view) override {}
};

constexpr int kHeroProjectiles = 50;

// The hero's projectiles: they fall across the battlefield and start again
// from the top once they reach the ground.
struct FallingShots {
    // Spreads the shots over x from -20 to 19.2 and y from 2 to 7.88 (shot 49: 2 + 0.12 * 49). The
    // vector must not grow after this, because RunFighters hands out the addresses of its
    // elements.
    FallingShots() {
        for (int i = 0; i < kHeroProjectiles; ++i) {
            at.push_back({-20.0f + 0.8f * static_cast<float>(i), 2.0f + 0.12f * static_cast<float>(i), 0.0f});
        }
    }
    void Step() {
        for (platform::engine::Vector3& shot : at) {
            shot.x += 0.02f;
            shot.y -= 0.06f;
            // Adding the height instead of setting it keeps the shots' spacing: 0.03 falls to
            // -0.03 and becomes 7.97. Only y wraps; x drifts 26 units over the 1,300 steps of an
            // iteration.
            if (shot.y < 0.0f) shot.y += 8.0f;
        }
    }
    std::vector<platform::engine::Vector3> at;
};

// The trigger added here holds settings only; RunFighters attaches the projectiles once the mob
// exists. push_back copies the record, so its trigger and conditions have to be complete before it
// joins the list.
std::vector<battle::ActionConfig> DodgingMobRecords() {
    std::vector<battle::ActionConfig> records = AIFighterWorld::MixedMobRecords();
    battle::ActionConfig evade = AIFighterWorld::Record(battle::ActionName::EVADE_SKILL, 10);
    evade.basicPoint = {100.0f, 100.0f};
    evade.originalDuration = {0.3f, 0.5f};
    evade.originalLocalCooldown = 1.0f;
    battle::ActionTriggerConfig follow("bench", battle::ActionTriggerType::IN_TARGET_SKILL_PROJECTILE_RANGE);
    follow.skillId = "3_1_1003";
    follow.hitBoxSize = {1.0f, 1.0f};
    follow.pointDeduct = 10.0f;
    evade.trigger.push_back(follow);
    battle::ConditionConfig inArea(battle::ConditionType::IN_DANGEROUS_AREA);
    inArea.require = false;
    battle::ConditionConfig areaBefore(battle::ConditionType::DANGEROUS_AREA_BEFORE);
    areaBefore.require = false;
    evade.awakeConditions = {inArea, areaBefore};
    records.push_back(evade);
    return records;
}

void RunFighters(benchmark::State& state, bool traceOn, bool dodging) {
    const platform::engine::ManualWallClock clock(1798502400000);
    battle::GameAILogTools switches;
    if (traceOn) {
        switches.enable = switches.AI_enableLog = switches.AI_logChangeState = switches.AI_logCooldown = true;
        switches.AI_logRecoveryTime = switches.AI_logTrigger = switches.AI_logPrepare = true;
        switches.AI_logDamgeTaken = switches.AI_logCurrentState = switches.AI_logBuffDuration = true;
    }
    // Each world gets a pointer to this log, so it lives outside the loop and outlasts them all.
    const battle::GameAILog log(switches, clock);
    DroppingSink sink;
    platform::LogSink* previous = platform::SetLogOverride(&sink);
    int64_t allocations = 0;
    std::chrono::nanoseconds elapsed{0};
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<AIFighterWorld>(5);
        world->input.keep = false;
        world->context.SetServices(battle::AIBattleServices{.observer = &world->observer, .log = &log});
        world->context.SetPhysics(&world->map.physics);
        core::Entity& hero = world->AddHero({0.0f, 0.0f, 0.0f});
        std::vector<core::Entity*> mobs;
        for (int i = 0; i < kFighters; ++i) {
            // Even mobs stand right of the hero, odd ones left: mob 0 at 3, mob 1 at -3.5, mob 39
            // at -22.5.
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            mobs.push_back(&world->AddMob({side * (3.0f + static_cast<float>(i) * 0.5f), 0.0f, 0.0f},
                                          dodging ? DodgingMobRecords() : AIFighterWorld::MixedMobRecords()));
        }
        FallingShots shots;
        if (dodging) {
            for (core::Entity* mob : mobs) {
                for (const auto& action : world->AI(*mob).Actions()) {
                    for (const auto& trigger : action->GetListTriggers()) {
                        auto* follower = dynamic_cast<battle::InTargetSkillProjectileRangeTrigger*>(trigger.get());
                        if (follower == nullptr) continue;
                        for (platform::engine::Vector3& shot : shots.at) {
                            // Pointer and lambda both refer to the vector's own element, so a
                            // position read through them is the one Step last wrote. The shots
                            // have to outlive the triggers; world.reset() below runs while they
                            // still exist.
                            follower->Follow(&shot, [&shot] { return std::optional<platform::engine::Vector3>(shot); });
                        }
                    }
                }
            }
        }
        // i restarts at 0 with each call: the warm-up casts at steps 0, 100 and 200, and the timed
        // 1,000 steps hold ten casts, five of each skill.
        const auto step = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                if (dodging) {
                    shots.Step();
                    if (i % 100 == 0) world->observer.NotifyCastSkill(hero.Id(), i % 200 == 0 ? "3_1_1002" : "2_1_1005");
                }
                world->Step();
            }
        };
        step(300);  // every list has grown to its size
        const std::uint64_t allocationsBefore = bench::AllocationCount();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        step(kSteps);
        elapsed += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        allocations += static_cast<int64_t>(bench::AllocationCount() - allocationsBefore);
        benchmark::DoNotOptimize(world->input.count);
        world.reset();
        // The timer has to be running again when the loop tests for its next iteration.
        state.ResumeTiming();
    }
    platform::SetLogOverride(previous);
    const double runs = static_cast<double>(state.iterations());
    // One run is 40 * 1,000 = 40,000 fighter steps, so 4 ms elapsed reads as 100 ns.
    state.counters["ns_per_fighter_step"] =
        static_cast<double>(elapsed.count()) / (runs * kFighters * kSteps);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / (runs * kSteps);
}

void BM_AIFighters(benchmark::State& state) { RunFighters(state, false, false); }
void BM_AIFightersTraceOn(benchmark::State& state) { RunFighters(state, true, false); }
void BM_AIFightersDodging(benchmark::State& state) { RunFighters(state, false, true); }

BENCHMARK(BM_AIFighters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AIFightersTraceOn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AIFightersDodging)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
