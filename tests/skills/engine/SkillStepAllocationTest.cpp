/*
 * Steps skills through a warm-up, then reads testsupport::AllocationCount() before and after a
 * longer run and expects no difference. The first test drives twelve fighters that each cast a
 * long-running skill, so buffs, modifiers and hitboxes are stepped through Update of the fighters.
 * The second drives one skill directly and feeds it short-lived hitboxes, so that creation and
 * removal are measured too. Both also compare hit totals, since a run in which nothing was struck
 * would pass the allocation check without proving anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/DefaultBuffFactory.h"
#include "skills/engine/frames/FrameHandlers.h"
#include "skills/engine/modifiers/ActionLockModifiers.h"
#include "skills/engine/modifiers/ImmunityModifiers.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "support/core/AllocationCounter.h"
#include "support/skills/SkillTestWorld.h"
#include "support/skills/TestCollider.h"

namespace skills::testing {
namespace GAME_FILE_LOCAL {

constexpr int kFighters = 12;
// Fifty steps of 0.02 s make one second, past the last event frame at 0.1 s and the 0.5 s
// channeling time, so launches and buff creation fall outside the measured steps.
constexpr int kWarmUpSteps = 50;
// At 0.02 s a step this is 20 s, or 21 s with the warm-up, well within the 100 s given to the
// skill and its hitbox.
constexpr int kSteps = 1000;
constexpr float kStep = 0.02f;

// A skill that, in its first tenth of a second, shields its caster, keeps
// the nearest enemy from jumping and launches a melee hitbox striking up to
// two enemies in reach every half second, all lasting the whole battle.
class BrawlSkill : public Skill {
public:
    BrawlSkill(SkillTestWorld& world, BuffFactory& buffs, std::shared_ptr<const Config> config)
        : Skill(buffs, {}, world.environment, world.monsterSpawner, std::move(config), world.handlers), world(world) {
        const BuffCommon self{std::make_shared<SelfBuffTargetModeInfo>(), 100.0f, 1.0f};
        const BuffCommon enemy{std::make_shared<EnemyBuffTargetModeInfo>(Vector2{}, 1.5f), 100.0f, 1.0f};
        AddEventFrame(EventFrame::OfBuff(0.0f, std::make_shared<DamageImmuneBuff>(self)));
        AddEventFrame(EventFrame::OfBuff(0.05f, std::make_shared<DisableJumpBuff>(enemy)));
        DamageFields fields;
        fields.projectileType = ProjectileType::Melee;
        fields.timeToLive = 100.0f;
        fields.hitboxParams = HitboxParams(0, -1, 0, 2, true, false);
        MeleeDamageFields shape;
        shape.meleeDimension = {2.0f, 1.0f};
        // LaunchProjectiles below doesn't read these two values: its filter spells out the same
        // 1000 and 0.5f. Change both places together.
        shape.meleeNumberOfHit = 1000;
        shape.meleeIntervalBetweenHit = 0.5f;
        AddEventFrame(EventFrame::OfDamageWithMeleeProjectile(0.1f, fields, shape));
    }

    void OnFinish(Character&) override {}
    // Counts targets, not strikes: one strike that hits two enemies adds two.
    void OnProjectileHitTargets(Projectile&, std::span<Character* const> hitTargets) override {
        hits += static_cast<int>(hitTargets.size());
    }
    void OnProjectileHitObstacles(Projectile&, std::span<Obstacle* const>) override {}
    void PlayVfx(EventFrame&) override {}
    std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame& ef) override {
        const Damage& damage = *ef.Damage();
        // The enemy limit and, further down, the lifetime come from the frame's damage. The strike
        // count and interval are fixed here.
        const ProjectileTargetFilterParams filter(0, -1, 0, damage.MaxEnemyHitCount(), 1000, 0.5f, true, false);
        auto collider = std::make_shared<TestCollider>(TestCollider::Rect({1.0f, 0.5f, 0.0f}, {2.0f, 1.0f}, 0.0f));
        Character& caster = *Caster();
        return {std::make_shared<MeleeProjectile>(caster, *this, world.environment, std::move(collider), filter,
                                                  nullptr, nullptr, damage.TimeToLive(), 0.0f, 0.0f,
                                                  caster.Position(), false, Direction::Right)};
    }
    std::array<float, 2> InputIgnoreWindow() const override { return {0.0f, 0.0f}; }

    // Grows from the cast on and is never reset, so the test compares two readings.
    int hits = 0;

private:
    // A reference, so the world must outlive every skill made with it.
    SkillTestWorld& world;
};

// Shared by both tests. The duration must exceed the longest run, or skills would end while hits
// are still being counted.
class BrawlConfig : public Skill::Config {
public:
    float Duration() const override { return 100.0f; }
    float ChannelingDuration() const override { return 0.5f; }
    bool IsActiveSkill() const override { return true; }
};

TEST(SkillStepAllocationTest, FightersStepTheirSkillsProjectilesAndModifiersWithoutAllocating) {
    SkillTestWorld world;
    // Filled before the first cast, because each BrawlSkill hands world.handlers to its base class
    // when it is constructed.
    RegisterFrameHandlers(world.handlers);
    DefaultBuffFactory buffs(world.environment.BattleRandom());
    buffs.Register(BuffType::DamageImmune, [](const EventFrame& ef, Character&, Character&, const SkillBuffPower&) {
        const Buff& buff = *ef.Buff();
        return std::make_shared<DamageImmuneModifier>(std::make_unique<DamageImmuneModifier::Info>(
            buff.Duration(), buff.IsLifeCycleDependOnParentSkill()));
    });
    buffs.Register(BuffType::DisableJump, [](const EventFrame& ef, Character&, Character&, const SkillBuffPower&) {
        const Buff& buff = *ef.Buff();
        return std::make_shared<DisableJumpModifier>(std::make_unique<DisableJumpModifier::Info>(
            buff.Duration(), buff.IsLifeCycleDependOnParentSkill()));
    });
    const auto config = std::make_shared<BrawlConfig>();
    // The lambda captures this test's locals by reference, so casts of this skill must happen
    // while they are alive.
    world.factory->Define("brawl", [&] { return std::make_shared<BrawlSkill>(world, buffs, config); });

    // Heroes and monsters alternate along a line, a unit apart.
    std::vector<std::shared_ptr<RecordingFighter>> fighters;
    // Fighter i stands at x = i and even indices are heroes, so direct neighbours are always on
    // opposite sides.
    for (int i = 0; i < kFighters; ++i) {
        fighters.push_back(world.AddFighter(i + 1, i % 2 == 0 ? "heroes" : "monsters",
                                            {static_cast<float>(i), 0.0f, 0.0f}));
        SkillTestWorld::AllowCasting(*fighters.back(), "brawl");
    }
    // A refused cast must stop the test here: hits() below takes the front of each fighter's
    // ongoing skills, which must not be empty.
    for (auto& fighter : fighters) ASSERT_TRUE(fighter->CastSkill("brawl"));
    for (int step = 0; step < kWarmUpSteps; ++step) {
        for (auto& fighter : fighters) fighter->Update(kStep);
    }
    // Twelve shields alone give 12, so reaching 13 takes at least one modifier from the jump lock
    // as well.
    int modifiers = 0;
    for (auto& fighter : fighters) modifiers += static_cast<int>(fighter->GetListModifiers().size());
    ASSERT_GE(modifiers, kFighters + 1) << "every caster shielded, some enemy kept on the ground";

    // The cast to BrawlSkill holds because "brawl" is the only skill these fighters cast.
    const auto hits = [&] {
        int total = 0;
        for (auto& fighter : fighters) total += static_cast<BrawlSkill&>(*fighter->GetOngoingSkills().front()).hits;
        return total;
    };
    const int hitsBefore = hits();

    // Read after hitsBefore is taken, and read again before the expectations, so that only the
    // steps lie between the two counts.
    const std::size_t before = testsupport::AllocationCount();
    for (int step = 0; step < kSteps; ++step) {
        for (auto& fighter : fighters) fighter->Update(kStep);
    }
    const std::size_t allocations = testsupport::AllocationCount() - before;

    EXPECT_EQ(allocations, 0u);
    // Every fighter but the last on the line has an enemy in reach, struck
    // every half second.
    EXPECT_EQ(hits() - hitsBefore, (kFighters - 1) * static_cast<int>(kSteps * kStep / 0.5f))
        << "the hitboxes kept striking while measured";
}

// A skill that only counts what its projectiles hit.
class TallySkill : public Skill {
public:
    // Adds no event frames, so the only projectiles it steps are those the test passes to
    // AddProjectile.
    TallySkill(SkillTestWorld& world, BuffFactory& buffs, std::shared_ptr<const Config> config)
        : Skill(buffs, {}, world.environment, world.monsterSpawner, std::move(config), world.handlers) {}

    void OnFinish(Character&) override {}
    void OnProjectileHitTargets(Projectile&, std::span<Character* const> hitTargets) override {
        hits += static_cast<int>(hitTargets.size());
    }
    void OnProjectileHitObstacles(Projectile&, std::span<Obstacle* const>) override {}
    void PlayVfx(EventFrame&) override {}
    std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame&) override { return {}; }
    std::array<float, 2> InputIgnoreWindow() const override { return {0.0f, 0.0f}; }

    int hits = 0;
};

// Hitboxes made and ended one after another, as a battle makes them by the
// hundred: once a few have ended, making one, striking allies' and enemies'
// crowd with it and ending it allocates nothing (its lists, its filter's
// records and its extras take the memory the ended ones left).
TEST(SkillStepAllocationTest, HitboxesMadeAndEndedOneAfterAnotherAllocateNothingOnceWarm) {
    SkillTestWorld world;
    DefaultBuffFactory buffs(world.environment.BattleRandom());
    auto caster = world.AddFighter(1, "heroes", {0.0f, 0.0f, 0.0f});
    // Indices 0, 3 and 6 become heroes, which leaves six monsters, fewer than the filter's limit
    // of eight, so the limit never cuts a strike short.
    for (int i = 0; i < 9; ++i) {
        world.AddFighter(2 + i, i % 3 == 0 ? "heroes" : "monsters", {0.25f * static_cast<float>(i), 0.0f, 0.0f});
    }
    TallySkill skill(world, buffs, std::make_shared<BrawlConfig>());
    // Called directly instead of through CastSkill: the test owns this skill and steps it itself,
    // and no fighter is updated.
    skill.OnCast(*caster);
    // Up to eight enemies per strike, three strikes a tenth of a second apart.
    const ProjectileTargetFilterParams filter(0, -1, 0, 8, 3, 0.1f, true, false);
    const auto round = [&] {
        auto collider = platform::memory::MakeRecycled<TestCollider>(
            TestCollider::Rect({-1.5f, 0.5f, 0.0f}, {3.0f, 1.0f}, 0.0f));
        // Hitbox and collider both come from MakeRecycled, as they are created inside the measured
        // rounds. BrawlSkill can use make_shared because it launches during the warm-up.
        auto hitbox = platform::memory::MakeRecycled<MeleeProjectile>(
            *caster, skill, world.environment, std::move(collider), filter, nullptr, nullptr, 0.3f, 0.0f, 0.0f,
            caster->Position(), false, Direction::Right);
        hitbox->PutExtras("EventFrame", 1);
        // Moved, so the round keeps no pointer that would hold the hitbox's memory after the skill
        // drops it.
        skill.AddProjectile(std::move(hitbox));
        // Twenty steps are 0.4 s, longer than the hitbox's 0.3 s life, while its three strikes
        // span only 0.2 s.
        for (int step = 0; step < 20; ++step) skill.Update(kStep);
        // A failed ASSERT inside a lambda returns from the lambda only. The test is marked as
        // failed, yet the remaining rounds still run.
        ASSERT_TRUE(skill.Projectiles().empty()) << "the hitbox ended within the round";
    };
    for (int i = 0; i < 3; ++i) round();
    const int hitsBefore = skill.hits;

    const std::size_t before = testsupport::AllocationCount();
    for (int i = 0; i < 10; ++i) round();
    const std::size_t allocations = testsupport::AllocationCount() - before;

    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(skill.hits - hitsBefore, 10 * 3 * 6) << "every round struck the six enemies three times";
}

}  // namespace
}  // namespace skills::testing
