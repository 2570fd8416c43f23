// FindNearbyCharacters over the 40 fighters of a crowded battle: the query
// skills make on most damage and buff frames.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/BlackBoard.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core_AllocationCounter.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "skills/assembly/EntityEnvironment.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/EnvironmentServiceDoubles.h"
#include "support/skills/FighterEntityWorld.h"

namespace GAME_FILE_LOCAL {

void BM_FindNearbyCharactersAmongFortyFighters(benchmark::State& state) {
    skills::testing::FighterEntityWorld world;
    core::Entity* hero = nullptr;
    // Two rows of 20 at y = 0 and 1, with x from 0 to 28.5 in steps of 1.5. An index divisible by
    // four goes to group "a", giving 10 fighters with the hero among them, and the other 30 go to
    // "e".
    for (int i = 0; i < 40; ++i) {
        core::Entity& fighter = world.Fighter(i == 0 ? "a" : i % 4 == 0 ? "a" : "e",
                                              {static_cast<float>(i % 20) * 1.5f, static_cast<float>(i / 20), 0.0f});
        if (i == 0) hero = &fighter;
    }
    test_support::SteppedRoutineRunner routines;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    skills::testing::LowestDraws draws;
    core::BlackBoard board;
    core::ScaleGameTimeSignal scaleGameTime;
    // Built after the objects it is handed, so they are destroyed after it.
    skills::EntityEnvironment environment(skills::EntityEnvironmentServices{
        world.entities, routines, nullptr, nullptr, board, world.lookup, draws, scaleGameTime, routines.time,
        nullptr, scene});
    const skills::Character& subject = world.CharacterOf(*hero);
    // Made once outside the timed loop, so its own allocation is not counted.
    const std::vector<skills::FindingFilter> filter = {skills::FindingFilter::ExcludeMe,
                                                       skills::FindingFilter::ExcludeAllies,
                                                       skills::FindingFilter::ExcludeDead};
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        // With 12 as a radius around x = 2, fighters up to x = 13.5 are in reach: ten from each
        // row, 14 of them in "e". The result is also freed within the iteration.
        auto found = environment.FindNearbyCharacters(subject, {2.0f, 0.0f, 0.0f}, 12.0f, filter);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_FindNearbyCharactersAmongFortyFighters);

}  // namespace
