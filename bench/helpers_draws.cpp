// Rolls made inside battle steps, which allocate nothing once a battle runs,
// and the weighted card draw, which stays logarithmic per card.
#include <benchmark/benchmark.h>

#include <vector>

#include "core_AllocationCounter.h"
#include "helpers/BoolRandom.h"
#include "helpers/CardAttributor.h"
#include "helpers/ValueBasedRandom.h"
#include "platform/engine/Random.h"

namespace GAME_FILE_LOCAL {

// Each iteration builds a new BoolRandom at a chance of 0.3 and asks it once, so the figures cover
// construction and the roll together. The generator lives outside the loop and its sequence runs
// on from one iteration to the next.
void BM_BoolRandomRoll(benchmark::State& state) {
    platform::engine::Random battle(42);
    auto draw = [&battle](int32_t min, int32_t max) { return battle.Range(min, max); };
    int hits = 0;
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        const helpers::BoolRandom roll(0.3f, draw);
        hits += roll.IsHit() ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_BoolRandomRoll);

void BM_ValueBasedRandomDraw(benchmark::State& state) {
    platform::engine::Random battle(42);
    // Equal weights of 5 for every index, so the three arguments 2, 16 and 128 differ only in how
    // many entries a draw has to choose among.
    std::vector<int32_t> weights(static_cast<size_t>(state.range(0)), 5);
    const helpers::ValueBasedRandom random(weights, [&battle](int32_t min, int32_t max) { return battle.Range(min, max); });
    int sum = 0;
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) sum += random.ObtainIndexValue();
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ValueBasedRandomDraw)->Arg(2)->Arg(16)->Arg(128);

void BM_PickMultipleCards(benchmark::State& state) {
    const auto count = static_cast<int32_t>(state.range(0));
    std::vector<helpers::Card> cards;
    // The second value cycles through 1 to 50: card 0 gets 1, card 49 gets 50 and card 50 gets 1
    // again.
    for (int32_t i = 0; i < count; ++i) cards.push_back({i, 1 + i % 50});
    platform::engine::Random generator(7);
    for (auto _ : state) {
        // A tenth of the cards is picked, 10 out of 100 up to 10,000 out of 100,000, so the number
        // of picks grows with the list.
        auto picked = helpers::CardAttributor::PickMultipleCards(cards, count / 10, generator);
        benchmark::DoNotOptimize(picked.data());
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_PickMultipleCards)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

}  // namespace
