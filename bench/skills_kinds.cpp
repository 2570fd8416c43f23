// Whole skills stepping their shots: 100 ranged skills of 5 shots each and
// 100 melee skills of one hitbox each, cast by one hero among 20 enemies on a
// line and updated together in 20 ms steps, 1,000 steps an iteration, as the
// battle's skill system updates them. The shots and hitboxes live for the
// whole run; the ranged shots hang behind the hero, the hitboxes stand among
// the enemies. Reports the time per projectile step and the heap allocations
// per step once every shot is out; the projectile benchmark's bare melee
// hitbox step (BM_ProjectileStep/0) is the one to compare with.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core_AllocationCounter.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills_BareProjectileEntities.h"
#include "skills_CasterAmongEnemies.h"

namespace GAME_FILE_LOCAL {

using namespace skills;

constexpr int kSkillsOfEachKind = 100;
constexpr int kShotsPerRangedSkill = 5;
constexpr int kEnemies = 20;
constexpr int kStepsPerIteration = 1000;
constexpr int kWarmUpSteps = 60;
constexpr float kStep = 0.02f;

// A 2 x 1 hitbox one unit ahead of the hero, over the first enemy, that
// strikes once.
std::unique_ptr<EventFrame> StandingHitbox() {
    MeleeDamageFields melee;
    melee.meleeDimension = {2.0f, 1.0f};
    melee.meleeNumberOfHit = 1;
    return EventFrame::OfDamageWithMeleeProjectile(
        0.0f, bench::EndlessDamage(ProjectileType::Melee, {-1.0f, 0.5f}, false), std::move(melee));
}

class SkillsAmongEnemies {
public:
    SkillsAmongEnemies() {
        services.Config().skillStatsId = "1_1_1001";
        for (int i = 0; i < kSkillsOfEachKind; ++i) {
            Cast(std::make_shared<DefaultRangerSkill>(services.MakeDependencies()), bench::StillShots(kShotsPerRangedSkill, 0.5f));
            Cast(std::make_shared<DefaultMeleeSkill>(services.MakeDependencies()), StandingHitbox());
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
    void Cast(std::shared_ptr<Skill> skill, std::unique_ptr<EventFrame> frame) {
        skill->AddEventFrame(std::move(frame));
        skill->OnCast(services.Caster());
        skills.push_back(std::move(skill));
    }

    bench::CasterAmongEnemies services{"heroes", "monsters", kEnemies};
    std::vector<std::shared_ptr<Skill>> skills;
};

void BM_RangedAndMeleeSkillsStep(benchmark::State& state) {
    SkillsAmongEnemies battle;
    for (int step = 0; step < kWarmUpSteps; ++step) battle.Step();
    const std::size_t projectiles = battle.LiveProjectiles();

    {
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            for (int step = 0; step < kStepsPerIteration; ++step) battle.Step();
        }
    }
    const double steps = static_cast<double>(state.iterations()) * kStepsPerIteration;
    state.counters["projectile-step"] = benchmark::Counter(steps * static_cast<double>(projectiles),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/step"] = benchmark::Counter(state.counters["allocs/iter"].value / kStepsPerIteration,
                                                       benchmark::Counter::kAvgIterations);
    state.counters["projectiles"] = static_cast<double>(projectiles);
}
BENCHMARK(BM_RangedAndMeleeSkillsStep)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
