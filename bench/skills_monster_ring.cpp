// 40 orbiting rings of monster 75012 (7 slots each) and 40 curving volleys
// of monster 75009 (7 shots each) beside 40 casts of the standard ranged
// skill throwing 7 shots each, all on one caster among enemies: ns per cast
// per step and allocations per step, once the rings turn and every shot is
// out.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core_AllocationCounter.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/monsters/Monster75009/Monster75009Skill2.h"
#include "skills/monsters/Monster75012/Monster75012Skill2.h"
#include "skills_BareProjectileEntities.h"
#include "skills_CasterAmongEnemies.h"

namespace GAME_FILE_LOCAL {

using namespace skills;

constexpr int kCasts = 40;
constexpr int kShotsPerCast = 7;
constexpr int kEnemies = 20;
constexpr int kStepsPerIteration = 1000;
// The rings' slots are all out and turning after 0.1 + 7 x 0.1 s.
constexpr int kWarmUpSteps = 60;
constexpr float kStep = 0.02f;

// kCasts casts of one kind by a caster at the origin facing right, enemies
// on its right.
template <class Kind>
class CastsAmongEnemies {
public:
    explicit CastsAmongEnemies(const std::string& extras) {
        services.Config().skillStatsId = "75012_1_1";
        services.Config().extras = extras;
        const int32_t shots = std::is_same_v<Kind, DefaultRangerSkill> ? kShotsPerCast : 1;
        for (int i = 0; i < kCasts; ++i) {
            auto skill = std::make_shared<Kind>(services.MakeDependencies());
            skill->AddEventFrame(bench::StillShots(shots, 0.3f));
            skill->OnCast(services.Caster());
            skills.push_back(std::move(skill));
        }
    }

    void Step() {
        for (auto& skill : skills) skill->Update(kStep);
    }
    std::size_t LiveProjectiles() const {
        std::size_t live = 0;
        for (const auto& skill : skills) live += skill->Projectiles().size();
        return live;
    }

private:
    bench::CasterAmongEnemies services{"monsters", "heroes", kEnemies};
    std::vector<std::shared_ptr<Skill>> skills;
};

template <class Kind>
void StepCasts(benchmark::State& state, const std::string& extras) {
    CastsAmongEnemies<Kind> battle(extras);
    for (int step = 0; step < kWarmUpSteps; ++step) battle.Step();
    const std::size_t projectiles = battle.LiveProjectiles();
    {
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            for (int step = 0; step < kStepsPerIteration; ++step) battle.Step();
        }
    }
    const double steps = static_cast<double>(state.iterations()) * kStepsPerIteration;
    state.counters["cast-step"] =
        benchmark::Counter(steps * kCasts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/step"] = benchmark::Counter(state.counters["allocs/iter"].value / kStepsPerIteration,
                                                       benchmark::Counter::kAvgIterations);
    state.counters["projectiles"] = static_cast<double>(projectiles);
}

void BM_MonsterRingsOfSevenStep(benchmark::State& state) {
    StepCasts<Monster75012::Monster75012Skill2>(
        state, R"({"activateTime": 0.1, "projectileCount": 7, "spawnInterval": 0.1, "radius": 2,)"
               R"( "circularSpeed": 120, "refreshTime": 1})");
}
BENCHMARK(BM_MonsterRingsOfSevenStep)->Unit(benchmark::kMillisecond);

// Seven shots fired 0.1 s apart, each curving onto the enemy nearest to it.
void BM_MonsterCurvingVolleysOfSevenStep(benchmark::State& state) {
    std::string shots;
    for (int i = 0; i < kShotsPerCast; ++i) {
        shots += (i == 0 ? "" : ", ") + std::string(R"({"startFrame": )") + std::to_string(0.1 * i) + "}";
    }
    StepCasts<Monster75009::Monster75009Skill2>(
        state, R"({"phase1": {"shots": [)" + shots + R"(], "size": {"x": 2, "y": 1}},)"
               R"( "phase2": {"trajectories": [{"speed": 4}, {"speed": 6, "initAngle": 60}]}})");
}
BENCHMARK(BM_MonsterCurvingVolleysOfSevenStep)->Unit(benchmark::kMillisecond);

void BM_RangedCastsOfSevenStep(benchmark::State& state) { StepCasts<DefaultRangerSkill>(state, ""); }
BENCHMARK(BM_RangedCastsOfSevenStep)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
