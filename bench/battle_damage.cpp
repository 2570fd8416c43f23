// The damage pipeline's hot spots: 100,000 hits through the final damage
// formula drawing from the battle's seeded draws (a reseed per draw) beside
// the same hits on one plain generator, with the ratio of the two; and the
// heap allocations of building a hit record with empty lists and with one
// on-hit modifier record.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/damage/DamageInfo.h"
#include "battle/damage/DamageUtils.h"
#include "core_AllocationCounter.h"
#include "platform/engine/Random.h"
#include "skills/engine/BattleRandom.h"

namespace GAME_FILE_LOCAL {

using battle::DamageData;
using battle::DamageInfo;
using battle::DamageUtils;
using config::DamageType;
using skills::DamageSource;

constexpr int kHits = 100000;

// Draws straight from one generator, never reseeded.
class PlainDraws final : public skills::BattleRandom {
public:
    explicit PlainDraws(int32_t seed) : generator_(seed) {}
    float RandomRange(float min, float max) override { return generator_.Range(min, max); }
    int32_t RandomRangeInteger(int32_t min, int32_t max) override { return generator_.Range(min, max); }
    bool RandomHit(float rate) override { return rate >= generator_.Range(0.0f, 1.0f); }

private:
    platform::engine::Random generator_;
};

// A fight's mix of hits: both sources, the three types, heals, blocks,
// crits, misses and dodges in fixed proportions.
std::vector<DamageData> Hits() {
    // The seed is fixed and one generator feeds all the fields, so each run gets the same list.
    // Adding, removing or reordering a draw shifts the values that come after it.
    platform::engine::Random random(20240);
    std::vector<DamageData> hits(kHits);
    for (DamageData& d : hits) {
        d.DamageSource = random.Range(0, 2) == 0 ? DamageSource::BasicAttack : DamageSource::Skill;
        d.DamageType = static_cast<DamageType>(random.Range(0, 3));
        d.rawDamage = random.Range(1.0f, 900.0f);
        // One draw fills both fields, so a hit's plain and skill crit rates are equal; the
        // multipliers below are paired in the same way.
        d.critRate = d.skillCritRate = random.Range(0.0f, 0.5f);
        d.critDamageMul = d.skillCritDamageMul = random.Range(1.5f, 2.5f);
        d.targetDef = random.Range(0.0f, 600.0f);
        d.targetMagicResist = random.Range(0.0f, 300.0f);
        d.targetDamageBlock = random.Range(0.0f, 50.0f);
        d.targetMagicDamageBarrier = random.Range(0.0f, 20.0f);
        d.targetBaseDamageReduction = random.Range(0.0f, 0.3f);
        d.targetBlockChance = random.Range(0.0f, 0.2f);
        d.targetMissChance = random.Range(0.0f, 0.05f);
        d.targetDodgeChance = random.Range(0.0f, 0.1f);
        d.isHealer = random.Range(0, 20) == 0;
    }
    return hits;
}

// Runs every hit once, restoring the raw amounts the formula overwrites.
double ResolveAll(std::vector<DamageData>& hits, const std::vector<float>& raw, skills::BattleRandom& draws) {
    // The sum gives the caller one value that depends on the whole list, which keeps the compiler
    // from dropping the work.
    float total = 0.0f;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // The same list serves both passes and all iterations. Without this reset a pass would
        // start from the amounts the previous one left behind, and the two would not resolve the
        // same hits.
        hits[i].rawDamage = raw[i];
        total += DamageUtils::GetFinalDamage(hits[i], draws).damage;
    }
    return total;
}

// Each iteration resolves the list twice, first with the seeded draws and then with the plain
// ones, through the same formula and interface, so the gap between the two times comes from the
// draws and the rolls they give.
void BM_FinalDamageSeededAgainstPlainDraws(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<DamageData> hits = Hits();
    std::vector<float> raw;
    raw.reserve(hits.size());
    for (const DamageData& d : hits) raw.push_back(d.rawDamage);
    battle::SeededDraws seeded(777);
    // Lives outside the loop, so the generator runs on from one iteration to the next instead of
    // repeating its rolls.
    PlainDraws plain(777);
    double seededSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ResolveAll(hits, raw, seeded));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(ResolveAll(hits, raw, plain));
        const auto end = Clock::now();
        seededSeconds += std::chrono::duration<double>(middle - start).count();
        plainSeconds += std::chrono::duration<double>(end - middle).count();
        // The reported time covers both passes and the counters split it. With 12 ms seeded and 4
        // ms plain, the iteration counts as 16 ms and the ratio is 3.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["seeded_ms"] = seededSeconds / iterations * 1000.0;
    state.counters["plain_ms"] = plainSeconds / iterations * 1000.0;
    state.counters["seeded_to_plain_ratio"] = plainSeconds > 0 ? seededSeconds / plainSeconds : 0.0;
    // Both passes count, 2 * 100,000 hits per iteration, so the items rate is a blend of the two
    // sources.
    state.SetItemsProcessed(static_cast<int64_t>(2 * kHits) * state.iterations());
}
BENCHMARK(BM_FinalDamageSeededAgainstPlainDraws)->UseManualTime()->Unit(benchmark::kMillisecond);

struct BenchStun final : skills::StunModifier::StunInfo {
    float SuccessRate() const override { return 1.0f; }
    float Duration() const override { return 1.0f; }
    bool PlayVfx() const override { return false; }
    float AnimTransitionTime() const override { return 0.0f; }
};

void BM_DamageInfoWithEmptyLists(benchmark::State& state) {
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        DamageInfo hit(DamageSource::Skill, DamageType::Physical, 1, 2, 120.0f, true, false);
        // Passing the address makes the object observable, so the compiler has to build it. It is
        // destroyed at the end of each pass of the loop, so that cost is included too.
        benchmark::DoNotOptimize(&hit);
    }
}
BENCHMARK(BM_DamageInfoWithEmptyLists);

void BM_DamageInfoWithOneInfo(benchmark::State& state) {
    // Made once before the loop, so its own allocation is not repeated there. What this benchmark
    // shows beyond BM_DamageInfoWithEmptyLists is the price of adding the record.
    const auto stun = std::make_shared<const BenchStun>();
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        DamageInfo hit(DamageSource::Skill, DamageType::Physical, 1, 2, 120.0f, true, false);
        hit.AddStunInfo(stun);
        benchmark::DoNotOptimize(&hit);
    }
}
BENCHMARK(BM_DamageInfoWithOneInfo);

}  // namespace
