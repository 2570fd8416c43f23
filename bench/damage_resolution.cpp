// One hero hitting 40 monsters every battle step: each step pushes one hit on
// every monster and runs the damage system's pass, which resolves them with
// the formula, the events and the presentation requests. Reported: the time
// per resolved hit and the heap allocations per step.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/damage/UnshownDamagePresentation.h"
#include "core_AllocationCounter.h"
#include "support/battle/DamageTestWorld.h"

namespace GAME_FILE_LOCAL {

constexpr int kMonsters = 40;

void BM_HeroHitsFortyMonstersEachStep(benchmark::State& state) {
    battle::UnshownDamagePresentation unshown;
    battle::testing::DamageTestWorld w(7, config::BattleMode::Adventure, &unshown);
    core::Entity& hero = w.Fighter("a", 0.0f);
    std::vector<core::Entity*> monsters;
    for (int i = 0; i < kMonsters; ++i) {
        monsters.push_back(&w.Fighter("e", 1.0f + i, battle::testing::FighterSetup().Hp(1.0e9f)));
    }
    float dealt = 0.0f;
    w.system->ListenOnDealDamage([&](int32_t, float damage) { dealt += damage; });
    const auto step = [&] {
        for (core::Entity* monster : monsters) w.Push(hero, *monster, 120.0f);
        w.Step();
    };
    for (int i = 0; i < 10; ++i) step();
    {
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) step();
    }
    benchmark::DoNotOptimize(dealt);
    state.counters["per_hit"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMonsters,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeroHitsFortyMonstersEachStep);

}  // namespace GAME_FILE_LOCAL
