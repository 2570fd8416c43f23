// A battle's skill load: 200 fighters, each running a skill of 10 event
// frames whose damage frame launches a melee hitbox striking the enemies in
// reach, advanced in steps of 20 ms for as many steps as the benchmark asks.
// Reports the time per fighter per step and the heap allocations per step
// once every frame has fired.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core_AllocationCounter.h"
#include "skills_QuietEnvironment.h"
#include "skills_QuietServices.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/BuffFactory.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Environment.h"
#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/MonsterSpawner.h"
#include "skills/engine/Skill.h"
#include "skills/engine/SkillFactory.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/MeleeProjectile.h"

namespace GAME_FILE_LOCAL {

using namespace skills;

// Sound frames refer to their paths, so the paths outlive the frames.
const std::string kSwingSound = "swing";

// The line's length follows from this, as fighters stand a unit apart. An even count gives equal
// teams.
constexpr int kFighters = 200;
// The skills and their hitboxes outlast any run of the benchmark, so every
// timed step does the same work however many steps it takes.
constexpr float kSkillSeconds = 1.0e5f;
// At one hit per 0.5 s this cap would take 500,000 s to reach, five times the skill's length, so
// the strike does not run out of hits first.
constexpr int32_t kHitsPerTarget = 1'000'000;
// 50 steps of 0.02 s make 1 s. The last sound is due at 0.8 s and the strike at 0.1 s, so the
// event frames are spent before timing starts.
constexpr int kWarmUpSteps = 50;
constexpr float kStep = 0.02f;
// With fighters a unit apart, a bucket holds two of them: x = 0 and 1 fall in bucket 0, x = 2 and
// 3 in bucket 1.
constexpr float kBucketWidth = 2.0f;

// A fighter whose body is a position, a facing and a team.
class BenchFighter : public Character {
public:
    BenchFighter(std::shared_ptr<skills::SkillFactory> factory, int32_t id, std::string group, Vector3 position)
        : Character(std::move(factory)), id(id), group(std::move(group)), position(position) {}

    bool IsCanPlayAnimationRunInTheAir() const override { return false; }
    bool IsOnGround() const override { return true; }
    bool IsInTheAir() const override { return false; }
    void LeaveSkillState() override {}
    CharacterState State() const override { return state; }
    // The state is stored as given. Nothing in the body changes it by itself, so its transitions
    // come from the callers.
    void ChangeToState(CharacterState newState) override { state = newState; }
    Vector3 Position() const override { return position; }
    Vector3 TorsoPosition() const override { return position; }
    // Derived from the team, so the two SetFacingDirection calls below have no effect. Heroes look
    // toward higher x and monsters toward lower x.
    float FacingDirection() const override { return group == "heroes" ? 1.0f : -1.0f; }
    void PlayAnimation(const std::string&) override {}
    void QueueAnimation(const std::string&) override {}
    void FreezeAnimation(int) override {}
    const config::AbsHeroData* HeroData() const override { return nullptr; }
    const std::string& Group() const override { return group; }
    int32_t Id() const override { return id; }
    void Dash(float, float, float, bool, bool, bool, bool, const EasingCurve*, float, bool) override {}
    void StopDash() override {}
    void Jump(float, float, float, float, bool, float, bool) override {}
    void InterruptJump() override {}
    void SetMovingDirectionToLeft() override {}
    void SetMovingDirectionToRight() override {}
    // Ignored, like dashes and jumps, so hits do not push fighters out of the buckets they were
    // filed in.
    void DisplaceBy(Vector3) override {}
    void TurnCollider(bool) override {}
    void AddAnimationSpeed(const std::string&, float) override {}
    void AdjustCurrentAnimationSpeed(float) override {}
    void AdjustAllAnimationSpeed(float) override {}
    float AnimationDuration(const std::string&) const override { return 1.0f; }
    void SetAnimationSpeed(float) override {}
    float GetAnimationSpeed() const override { return 1.0f; }
    void SetFacingDirectionToLeft() override {}
    void SetFacingDirectionToRight() override {}
    void PauseAnimation() override {}
    void UnpauseAnimation() override {}
    // The one call that moves the body. BenchWorld files a fighter by its x once, in Place, so a
    // position has to be set before that for the bucket to match.
    void SetPosition(Vector3 pos) override { position = pos; }
    std::string CurrentAnimationName() const override { return {}; }
    std::vector<std::string> CurrentAnimationNames() const override { return {}; }
    platform::engine::SceneObject* SceneObject() const override { return nullptr; }
    void TurnVisibility(bool) override {}
    void SkipFramesOfCurrentPlayingAnimation(int) override {}
    void JumpToFrame(int) override {}
    void TurnParticles(bool) override {}

private:
    int32_t id;
    std::string group;
    Vector3 position;
    CharacterState state = CharacterState::Default;
};

// Fighters of unit body boxes on a line, found through buckets of x.
class BenchWorld : public bench::QuietEnvironment, public Collision {
public:
    // The name finds this class's own FixedDraws, which is constructed after the base. That works
    // because the base constructor just keeps the reference.
    BenchWorld() : QuietEnvironment(random) {}

    // Files a fighter under its id and its x. Fighters must be placed in id order from 0, since
    // FindCharacter uses the id as an index, and x must not be negative, since the quotient
    // becomes an unsigned index. The pointers are borrowed, so the fighters must stay alive while
    // the world is queried.
    void Place(Character& fighter) {
        byId.push_back(&fighter);
        const auto bucket = static_cast<std::size_t>(fighter.Position().x / kBucketWidth);
        // Growing to bucket + 1 leaves empty buckets for any gap in the line.
        if (buckets.size() <= bucket) buckets.resize(bucket + 1);
        buckets[bucket].push_back(&fighter);
    }

    // Collects the fighters whose body box overlaps the collider's box, looking just at the
    // buckets the box can reach instead of at all 200 fighters. It does not check team, and the
    // caster itself can be in the result, so choosing targets is left to the projectile's filter.
    // Clearing the caller's vector keeps its capacity for reuse.
    void FindCharactersCollideWith(const Collider& collider, std::vector<Character*>& result) override {
        result.clear();
        const HitShape shape = HitShape::Of(collider);
        // Adds half of the unit body to half of the shape, which turns box against box into a
        // distance between centres. A shape of 2 by 1 gives 1.5 and 1.0.
        const float halfWidth = shape.size.x * 0.5f + 0.5f;
        const float halfHeight = shape.size.y * 0.5f + 0.5f;
        // Rounds down, not toward zero, so a left edge at -0.5 gives bucket -1, which the loop
        // then raises to 0. For a centre at x = 5 and a half width of 1.5 the buckets are 1 to 3,
        // holding x = 2 to 7, of which 4, 5 and 6 pass the test below.
        const auto first = static_cast<std::ptrdiff_t>(std::floor((shape.center.x - halfWidth) / kBucketWidth));
        const auto last = static_cast<std::ptrdiff_t>(std::floor((shape.center.x + halfWidth) / kBucketWidth));
        // Signed indices let a shape wholly left of the line end below zero and skip the loop. The
        // second bound stops a shape that reaches past the last bucket.
        for (std::ptrdiff_t b = std::max<std::ptrdiff_t>(first, 0);
             b <= last && b < static_cast<std::ptrdiff_t>(buckets.size()); ++b) {
            for (Character* fighter : buckets[static_cast<std::size_t>(b)]) {
                const Vector3 at = fighter->Position();
                // A body's centre is half a unit above its position, hence the 0.5 added to y.
                // Boxes that just touch count as overlapping.
                if (std::abs(at.x - shape.center.x) <= halfWidth && std::abs(at.y + 0.5f - shape.center.y) <= halfHeight) {
                    result.push_back(fighter);
                }
            }
        }
    }
    // Clearing matters although there are no obstacles: entries left from an earlier query would
    // otherwise read as hits.
    void FindObstaclesCollideWith(const Collider&, Collision::ObstacleList& result) override { result.clear(); }

    // Ids are the places on the line.
    Character* FindCharacter(int32_t id) override {
        // The sign is tested before the cast, as a negative id would turn into a huge index. An id
        // outside the line gives null.
        return id >= 0 && static_cast<std::size_t>(id) < byId.size() ? byId[static_cast<std::size_t>(id)] : nullptr;
    }
    // 200, one unit past the last fighter at x = 199.
    float MostRightOfMap() const override { return kFighters * 1.0f; }
    void PlaySfx(const EventFrame&) override { ++sounds; }

    // Nine per fighter once the sound frames have fired, so 1,800 for the whole line.
    long long sounds = 0;

private:
    bench::FixedDraws random;
    std::vector<std::vector<Character*>> buckets;
    std::vector<Character*> byId;
};

// Holds no state, so BenchFactory can share one instance among all the skills.
class BenchConfig : public Skill::Config {
public:
    float Duration() const override { return kSkillSeconds; }
    float ChannelingDuration() const override { return 0.5f; }
    bool IsActiveSkill() const override { return true; }
};

// Fixed in shape but holding its own position and rotation, so each projectile needs a separate
// one.
class BenchCollider : public Collider {
public:
    // The height of 0.5 is the same as the body centre that BenchWorld's query uses.
    Vector3 RelativePositionToCharacter() const override { return {-1.0f, 0.5f, 0.0f}; }
    void SetWorldPosition(Vector3 worldPos) override { world = worldPos; }
    Vector3 WorldPosition() const override { return world; }
    Vector2 Dimension() const override { return {2.0f, 1.0f}; }
    float Radius() const override { return 0.0f; }
    float RelativeEulerAngle() const override { return 0.0f; }
    float WorldRotation() const override { return rotation; }
    void SetWorldRotation(float angle) override { rotation = angle; }
    ColliderShape Shape() const override { return ColliderShape::Rect; }

private:
    Vector3 world;
    float rotation = 0.0f;
};

// Nine sounds spread over the first second and one strike at 0.1 s: a melee
// box in front of the caster, hitting up to two enemies every 0.5 s.
class BenchSkill : public Skill {
public:
    // Queues ten frames at construction: sounds at 0, 0.1 and so on to 0.8 s, and the strike at
    // 0.1 s alongside the second sound.
    BenchSkill(BenchWorld& world, bench::NoBuffs& buffs, bench::NoSpawns& spawns, const EventFrameHandlers& handlers,
               std::shared_ptr<const Config> config)
        : Skill(buffs, {}, world, spawns, std::move(config), handlers), world(world) {
        for (int i = 0; i < 9; ++i) AddEventFrame(EventFrame::OfSfx(0.1f * i, kSwingSound, 1.0f));
        DamageFields fields;
        fields.projectileType = ProjectileType::Melee;
        fields.timeToLive = kSkillSeconds;
        fields.hitboxParams = HitboxParams(0, -1, 0, 2, true, false);
        MeleeDamageFields shape;
        shape.meleeDimension = {2.0f, 1.0f};
        shape.meleeNumberOfHit = kHitsPerTarget;
        shape.meleeIntervalBetweenHit = 0.5f;
        AddEventFrame(EventFrame::OfDamageWithMeleeProjectile(0.1f, fields, shape));
    }

    void OnFinish(Character&) override {}
    void OnProjectileHitTargets(Projectile&, std::span<Character* const> hitTargets) override {
        // Counts targets, not calls: a strike that lands on two enemies adds 2.
        hits += static_cast<long long>(hitTargets.size());
    }
    void OnProjectileHitObstacles(Projectile&, std::span<Obstacle* const>) override {}
    void PlayVfx(EventFrame&) override {}
    // Expects a frame that carries damage, which holds here because the strike is the one damage
    // frame queued. It also needs a caster, so it must run after the cast.
    std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame& ef) override {
        const Damage& damage = *ef.Damage();
        // The hit count and the 0.5 s interval repeat those given to the damage frame in the
        // constructor, so a change has to be made in both places.
        const ProjectileTargetFilterParams filter(0, -1, 0, damage.MaxEnemyHitCount(), kHitsPerTarget, 0.5f, true, false);
        return {std::make_shared<MeleeProjectile>(*Caster(), *this, world, std::make_shared<BenchCollider>(), filter,
                                                  nullptr, nullptr, damage.TimeToLive(), 0.0f, 0.0f,
                                                  Caster()->Position(), false, Direction::Right)};
    }
    std::array<float, 2> InputIgnoreWindow() const override { return {0.0f, 0.0f}; }

    long long hits = 0;

private:
    BenchWorld& world;
};

// Keeps references to the benchmark's locals, which therefore have to outlive the factory and the
// skills it makes.
class BenchFactory : public SkillFactory {
public:
    BenchFactory(BenchWorld& world, bench::NoBuffs& buffs, bench::NoSpawns& spawns, const EventFrameHandlers& handlers)
        : world(world), buffs(buffs), spawns(spawns), handlers(handlers) {}
    // Ignores the id and returns a new skill with its own frames and hit count on each call.
    std::shared_ptr<Skill> Create(const std::string&) override {
        return std::make_shared<BenchSkill>(world, buffs, spawns, handlers, config);
    }

private:
    BenchWorld& world;
    bench::NoBuffs& buffs;
    bench::NoSpawns& spawns;
    const EventFrameHandlers& handlers;
    std::shared_ptr<const Skill::Config> config = std::make_shared<BenchConfig>();
};

void BM_FightersRunningSkills(benchmark::State& state) {
    // The world, the services and the handlers are declared before the factory and the fighters,
    // so they are destroyed after the skills that refer to them.
    BenchWorld world;
    bench::NoBuffs buffs;
    bench::NoSpawns spawns;
    EventFrameHandlers handlers;
    auto factory = std::make_shared<BenchFactory>(world, buffs, spawns, handlers);

    // Heroes and monsters alternate along the line, a unit apart.
    std::vector<std::shared_ptr<BenchFighter>> fighters;
    for (int i = 0; i < kFighters; ++i) {
        auto fighter = std::make_shared<BenchFighter>(factory, i, i % 2 == 0 ? "heroes" : "monsters",
                                                      Vector3{static_cast<float>(i), 0.0f, 0.0f});
        // Registered under the same id that CastSkill uses below. The cooldown is a separate
        // object per fighter, so one cast does not block another's.
        fighter->AddSkillCastingRequirement("1_1_1001", std::make_shared<SkillCastingRequirement>(
                                                            std::make_shared<TimeCooldown>(30.0f),
                                                            SkillCastingRequirement::Conditions{}));
        // Has to precede the push_back, which moves the pointer out and leaves it null.
        world.Place(*fighter);
        fighters.push_back(std::move(fighter));
    }
    // Casting waits until the whole line is placed, so the first strikes find all of their
    // neighbours.
    for (auto& fighter : fighters) fighter->CastSkill("1_1_1001");
    for (int step = 0; step < kWarmUpSteps; ++step) {
        for (auto& fighter : fighters) fighter->Update(kStep);
    }

    {
        bench::AllocationsPerIteration allocations(state);
        // One iteration is a single step of all 200 fighters.
        for (auto _ : state) {
            for (auto& fighter : fighters) fighter->Update(kStep);
        }
    }
    // Inverting the rate gives time per fighter per step: 1,000 iterations in 0.2 s are 200,000
    // fighter steps, so 1 us each.
    state.counters["fighter-step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFighters,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(world.sounds);
    long long hits = 0;
    // Relies on the skill still running, since front() of an empty list is undefined; the long
    // duration provides for that. The cast to BenchSkill holds because BenchFactory makes nothing
    // else. The sum includes hits landed during the warm-up.
    for (auto& fighter : fighters) hits += static_cast<BenchSkill&>(*fighter->GetOngoingSkills().front()).hits;
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_FightersRunningSkills)->Unit(benchmark::kMicrosecond);

}  // namespace
