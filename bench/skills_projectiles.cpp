// One projectile step of each kind: 100 projectiles among 20 enemies on a
// line, each stepped through the collision pass, its own filter and the hit
// report the skill runs every 20 ms. Reports the time per projectile step
// and the heap allocations per step once the hit records have grown.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core_AllocationCounter.h"
#include "skills_LineOfFighters.h"
#include "skills_QuietServices.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/engine/Collision.h"
#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/Skill.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/kinds/projectiles/DefaultBoomerangProjectile.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/kinds/projectiles/PenetrateRangerProjectile.h"
#include "support/skills/CallLog.h"
#include "support/skills/RecordingFighter.h"

namespace GAME_FILE_LOCAL {

using namespace skills;

constexpr int kShots = 100;
constexpr int kEnemies = 20;
// Fifty steps of 0.02 s make one second of battle before measuring starts.
constexpr int kWarmUpSteps = 50;
constexpr float kStep = 0.02f;
// Serves as the skill's duration and as the shots' lifetime. Counted in the same seconds as kStep,
// it lasts 50 million steps, so nothing should expire during a run.
constexpr float kForever = 1.0e6f;

class EndlessConfig : public Skill::Config {
public:
    float Duration() const override { return kForever; }
    float ChannelingDuration() const override { return 0.0f; }
    bool IsActiveSkill() const override { return true; }
};

// Counts the hits its projectiles report; launches nothing itself.
class ShotCountingSkill : public Skill {
public:
    ShotCountingSkill(bench::LineOfFighters& world, bench::NoBuffs& buffs, bench::NoSpawns& spawns,
                      const EventFrameHandlers& handlers)
        : Skill(buffs, {}, world, spawns, std::make_shared<EndlessConfig>(), handlers) {}

    void OnFinish(Character&) override {}
    // Adds the number of targets in the report, not one per call, so a report naming three enemies
    // counts as three hits.
    void OnProjectileHitTargets(Projectile&, std::span<Character* const> hitTargets) override {
        hits += static_cast<long long>(hitTargets.size());
    }
    void OnProjectileHitObstacles(Projectile&, std::span<Obstacle* const>) override {}
    void PlayVfx(EventFrame&) override {}
    std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame&) override { return {}; }
    std::array<float, 2> InputIgnoreWindow() const override { return {0.0f, 0.0f}; }

    long long hits = 0;
};

// The numbers are the benchmark's arguments: BM_ProjectileStep casts its range value straight to
// this type. A new kind needs the next number, a case in MakeShot, a wider DenseRange and a longer
// argument name.
enum class ShotKind { Melee = 0, Ranged = 1, Penetrating = 2, Boomerang = 3 };

// Makes one shot of the given kind standing at x along the line of enemies. All kinds share the
// same target filter, so the differences in time come from the projectile and its collider.
std::shared_ptr<Projectile> MakeShot(ShotKind kind, Character& caster, Skill& skill, bench::LineOfFighters& world, float x) {
    const ProjectileTargetFilterParams filter(0, -1, 0, 2, 1'000'000, 0.5f, true, false);
    auto collider = std::make_shared<ProjectileFactory::DefaultCollider>(Vector3{}, 0.5f);
    // Places the collider in world coordinates for the three flying kinds. The melee case doesn't
    // use it and builds its own.
    collider->SetWorldPosition({x, 0.5f, 0.0f});
    using Dvp = DefaultRangerProjectile::DestroyVfxPositioning;
    switch (kind) {
        case ShotKind::Melee:
            return std::make_shared<MeleeProjectile>(
                caster, skill, world,
                std::make_shared<ProjectileFactory::DefaultCollider>(Vector3{-x, 0.5f, 0.0f}, Vector2{1.0f, 1.0f}, 0.0f),
                filter, nullptr, nullptr, kForever, 0.0f, 0.0f, caster.Position(), false, Direction::Right);
        case ShotKind::Ranged:
            return std::make_shared<DefaultRangerProjectile>(caster, nullptr, skill, world, collider, Vector2{},
                                                             kForever, nullptr, nullptr, filter, 0.0f, 0.0f, nullptr,
                                                             false, false, 1.0f, Dvp::AtCollisionPosition);
        case ShotKind::Penetrating:
            return std::make_shared<PenetrateRangerProjectile>(caster, nullptr, skill, world, collider, Vector2{},
                                                               kForever, nullptr, nullptr, filter, 0.0f, 0.0f, nullptr,
                                                               false, false, 0.9f, 1.0f);
        case ShotKind::Boomerang:
            // Thrown without speed, so it stays among the enemies, working out its
            // easing every step, for as long as the benchmark runs.
            return std::make_shared<DefaultBoomerangProjectile>(skill, world, collider, filter, kForever, nullptr,
                                                                nullptr, nullptr, Vector2{}, nullptr, 0.0f);
    }
    // Reached only by a value outside the enum's four, which the registered range 0 to 3 doesn't
    // produce.
    return nullptr;
}

// Runs the three stages in the order they depend on each other: find what the collider touches,
// narrow that down to valid enemies, then report the hits to the skill. Reporting before filtering
// would work on the targets of the step before.
void StepAll(std::vector<std::shared_ptr<Projectile>>& shots) {
    for (auto& shot : shots) {
        shot->UpdateCollidedTargets(kStep);
        shot->FilterEnemies();
        shot->UpdateHit();
    }
}

void BM_ProjectileStep(benchmark::State& state) {
    const auto kind = static_cast<ShotKind>(state.range(0));
    bench::FixedDraws draws;
    bench::LineOfFighters world(draws);
    bench::NoBuffs buffs;
    bench::NoSpawns spawns;
    EventFrameHandlers handlers;
    auto log = std::make_shared<skills::testing::CallLog>();
    auto caster = std::make_shared<skills::testing::RecordingFighter>(nullptr, 0, "heroes", log);
    std::vector<std::shared_ptr<skills::testing::RecordingFighter>> enemies;
    // Ids start at 1 because the caster has 0, and each enemy stands at the x equal to its id. The
    // world gets raw pointers only, so the enemies vector must keep its owners for as long as
    // shots are stepped.
    for (int i = 1; i <= kEnemies; ++i) {
        auto enemy = std::make_shared<skills::testing::RecordingFighter>(nullptr, i, "monsters", log);
        enemy->Place({static_cast<float>(i), 0.0f, 0.0f});
        world.fighters.push_back(enemy.get());
        enemies.push_back(std::move(enemy));
    }
    ShotCountingSkill skill(world, buffs, spawns, handlers);
    skill.OnCast(*caster);
    // Declared after the skill and the world, which the shots refer to, so the shots are destroyed
    // before them.
    std::vector<std::shared_ptr<Projectile>> shots;
    for (int i = 0; i < kShots; ++i) {
        // Spreads the shots over x = 1 to 20, five to each enemy: shots 0, 20, 40, 60 and 80 all
        // stand at x = 1.
        shots.push_back(MakeShot(kind, *caster, skill, world, 1.0f + static_cast<float>(i % kEnemies)));
    }
    for (int step = 0; step < kWarmUpSteps; ++step) StepAll(shots);

    {
        // Lives in its own block so that the allocation count closes before the counters below are
        // set.
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) StepAll(shots);
    }
    // Each iteration steps all 100 shots, so an iteration of 20 microseconds shows as 200 ns per
    // projectile step.
    state.counters["projectile-step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kShots,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // A running total that includes the warm-up and grows with the number of iterations. It shows
    // that the shots do hit, and isn't a figure to compare between runs of different length.
    state.counters["hits"] = static_cast<double>(skill.hits);
}
BENCHMARK(BM_ProjectileStep)->ArgName("melee/ranged/penetrating/boomerang")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace GAME_FILE_LOCAL
