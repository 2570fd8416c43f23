/*
 * Checks how modifiers and fighter stats change the outcome of a hit: knocks and stuns carried by
 * it, blocks and reductions on the target, and the healing that comes back to a caster. A hit or
 * heal is queued on its target and resolved when the world steps, so a case prepares the fighters,
 * queues, steps and then compares health or modifiers. Cases with a table build a fresh
 * DamageTestWorld for each row, so no health, modifier or pending hit carries over. Ranges in the
 * expectations allow for the random factor of about 2 percent on ordinary hits; heals are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/DamageCalculationSystem.h"
#include "skills/engine/Character.h"
#include "skills/engine/modifiers/KnockModifiers.h"
#include "skills/engine/modifiers/MitigationModifiers.h"
#include "skills/kinds/ModifierInfos.h"
#include "support/battle/DamageTestWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::DamageTestWorld;
using testing::FighterSetup;

// Two blocks at half strength: a heal of 100 gives 50, the next hit of 100 takes about 50, and the
// hit after that lands in full.
struct TestBlockInfo final : skills::DamageBlockModifier::Info {
    float SuccessRate() const override { return 1.0f; }
    float Duration() const override { return 10.0f; }
    int32_t BlockCount() const override { return 2; }
    float ReductionByPercentage() const override { return 0.5f; }
};

struct TestPercentageInfo final : skills::ReduceDamagePercentageModifier::Info {
    float Duration() const override { return 10.0f; }
    float Reduction() const override { return 0.25f; }
};

// From and To are equal, so a replaced hit removes exactly 40 and the expectation needs no range.
// The rule applies to hits from farther than 3.
struct TestDistanceInfo final : skills::ReduceDamageByDistanceModifier::ReduceDamageByDistanceInfo {
    float Duration() const override { return 10.0f; }
    float Distance() const override { return 3.0f; }
    float From() const override { return 40.0f; }
    float To() const override { return 40.0f; }
};

// The level is the only thing the cases vary, because it is what gets compared with the target's
// knockback weight.
std::shared_ptr<const skills::KnockbackModifier::KnockbackInfo> Knockback(float level) {
    return std::make_shared<skills::DefaultKnockBackInfo>(1.0f, std::make_unique<skills::DefaultDashInfo>(2.0f, 0.3f),
                                                          level, false, false, false, false);
}

std::shared_ptr<const skills::StunModifier::StunInfo> Stun(float successRate = 1.0f) {
    return std::make_shared<skills::DefaultStunInfo>(successRate, 2.0f, false, 0.0f);
}

class DamageModifiersTest : public ::testing::Test {
protected:
    // The health the monster loses to one hit of the hero of that raw amount.
    float HealthLostTo(float raw) {
        // The difference covers everything resolved on the monster in that one step, so nothing
        // else may be pending on it when this is called.
        const float before = w.Health(monster).CurHealth();
        w.Push(hero, monster, raw);
        w.Step();
        return before - w.Health(monster).CurHealth();
    }

    DamageTestWorld w;
    // Both references are bound while the fixture is built, which needs w to be constructed first.
    // Tests that create their own world leave these two fighters untouched.
    core::Entity& hero = w.Fighter("a", 0.0f);
    core::Entity& monster = w.Fighter("e", 1.0f);
};

TEST_F(DamageModifiersTest, AWindBoxKnocksBackWithoutDamageEventsOrText) {
    int damageEvents = 0;
    int hpChanges = 0;
    w.system->events.On_EntityBeDealDamage.Add([&](int32_t, int32_t, float, skills::DamageSource) { ++damageEvents; });
    w.system->events.onEntityTakeHpChange.Add([&](const DamageInfo&) { ++hpChanges; });
    // The hit carries 500 raw damage and is flagged immune to crowd control, yet the knockback
    // must land and the health must stay at 1000: a windbox skips the damage and is not held back
    // by that flag.
    DamageInfo windbox(skills::DamageSource::Skill, config::DamageType::Physical, hero.Id(), monster.Id(), 500.0f, {},
                       {}, {}, {}, /*isCcImmune=*/true, /*isWindbox=*/true, true, false, false, nullptr);
    windbox.AddKnockbackInfo(Knockback(2.0f));
    DamageTestWorld::Receive(monster, std::move(windbox));
    w.Step();
    EXPECT_EQ(1000.0f, w.Health(monster).CurHealth());
    EXPECT_TRUE(w.CharacterOf(monster).HasOngoingModifierOfType(skills::ModifierType::Knockback));
    EXPECT_EQ(0, damageEvents);
    EXPECT_EQ(0, hpChanges);
    EXPECT_TRUE(w.presentation.Starting("hp").empty());
    EXPECT_TRUE(w.presentation.Starting("text").empty());
    EXPECT_TRUE(w.presentation.Starting("behit").empty());
}

TEST_F(DamageModifiersTest, KnocksNeedALevelAboveTheTargetsWeight) {
    struct Case {
        float level;
        float weight;
        bool knocked;
    };
    // The comparison is strict. Level 2 against weight 1 knocks, while an equal level of 1 does
    // not.
    for (const Case& c : {Case{2.0f, 1.0f, true}, Case{1.0f, 1.0f, false}, Case{0.5f, 1.0f, false}}) {
        SCOPED_TRACE(c.level);
        DamageTestWorld world;
        core::Entity& caster = world.Fighter("a", 0.0f);
        core::Entity& target = world.Fighter("e", 1.0f);
        world.BattleEntityOf(target).stats.knockbackWeight = c.weight;
        DamageInfo hit = DamageTestWorld::Hit(caster, target, 10.0f);
        hit.AddKnockbackInfo(Knockback(c.level));
        DamageTestWorld::Receive(target, std::move(hit));
        world.Step();
        EXPECT_EQ(c.knocked, world.CharacterOf(target).HasOngoingModifierOfType(skills::ModifierType::Knockback));
    }
}

TEST_F(DamageModifiersTest, OnHitModifiersNeedALandedHurtingHitOnALivingTarget) {
    struct Case {
        const char* name;
        bool ccImmune;
        float missChance;
        float successRate;
        bool stunned;
    };
    // The first row meets all the conditions; each later row breaks just one of them, so a stun in
    // that row points to the condition that was ignored.
    for (const Case& c :
         {Case{"landed", false, 0.0f, 1.0f, true}, Case{"crowd-control immune", true, 0.0f, 1.0f, false},
          Case{"missed", false, 1.0f, 1.0f, false}, Case{"failed roll", false, 0.0f, 0.0f, false}}) {
        SCOPED_TRACE(c.name);
        DamageTestWorld world;
        // The miss chance is a stat of the caster, not of the target, so it has to be set on this
        // fighter.
        core::Entity& caster = world.Fighter("a", 0.0f, FighterSetup().MissChance(c.missChance));
        core::Entity& target = world.Fighter("e", 1.0f);
        DamageInfo hit(skills::DamageSource::Skill, config::DamageType::Pure, caster.Id(), target.Id(), 50.0f, {}, {},
                       {}, {}, c.ccImmune, false, true, false, false, nullptr);
        hit.AddStunInfo(Stun(c.successRate));
        DamageTestWorld::Receive(target, std::move(hit));
        world.Step();
        EXPECT_EQ(c.stunned, world.CharacterOf(target).HasOngoingModifierOfType(skills::ModifierType::Stun));
    }
}

TEST_F(DamageModifiersTest, EachKindRollsOnceForItsFirstRecordOnly) {
    // Two stun records and one knockback record: two rolls (stun, knockback).
    DamageInfo hit = DamageTestWorld::Hit(hero, monster, 10.0f);
    hit.AddStunInfo(Stun());
    hit.AddStunInfo(Stun());
    // A knockback of level 0 still costs its roll, which the count below includes.
    hit.AddKnockbackInfo(Knockback(0.0f));
    DamageTestWorld::Receive(monster, std::move(hit));
    // Read right before the step, so draws made while the fighters were set up are not counted.
    const int32_t before = w.random.Count();
    w.Step();
    // Crit, miss, random factor, two rolls, the be-hit sound's draw.
    EXPECT_EQ(6, w.random.Count() - before);
}

TEST_F(DamageModifiersTest, AHitCountBlockHalvesTheNextTwoCalculatedHitsHealsIncluded) {
    w.CharacterOf(monster).AddModifier(
        std::make_shared<skills::DamageBlockModifier>(std::make_unique<TestBlockInfo>(), w.BattleEntityOf(monster)));
    // Lowered from 1000 to leave room for the heal to show. The heal uses up the first of the two
    // blocks.
    w.Health(monster).SetCurHealth(500.0f);
    DamageTestWorld::PushHeal(monster, 100.0f);
    w.Step();
    EXPECT_EQ(550.0f, w.Health(monster).CurHealth()) << "a blocked heal restores half";
    const float second = HealthLostTo(100.0f);
    // A raw 100 becomes 98 to 102 through the random factor, and half of that is 49 to 51; the
    // lower bound gives away one more for truncation.
    EXPECT_GE(second, 48.0f);
    EXPECT_LE(second, 51.0f);
    EXPECT_GE(HealthLostTo(100.0f), 98.0f) << "the third hit is not blocked";
}

TEST_F(DamageModifiersTest, APercentageReductionCutsHitsButNotHeals) {
    w.CharacterOf(monster).AddModifier(std::make_shared<skills::ReduceDamagePercentageModifier>(
        std::make_unique<TestPercentageInfo>(), w.modifierWorld));
    w.Health(monster).SetCurHealth(500.0f);
    const float removed = HealthLostTo(100.0f);
    // A quarter is taken off, so 98 to 102 becomes 73.5 to 76.5.
    EXPECT_GE(removed, 73.5f);
    EXPECT_LE(removed, 76.5f);
    const float before = w.Health(monster).CurHealth();
    DamageTestWorld::PushHeal(monster, 100.0f);
    w.Step();
    // The heal arrives whole while the reduction is still running, and without any random spread,
    // hence the exact comparison.
    EXPECT_EQ(before + 100.0f, w.Health(monster).CurHealth());
}

TEST_F(DamageModifiersTest, ADistanceReductionReplacesTheDamageOfFarHits) {
    struct Case {
        float colliderX;
        bool replaced;
        float offset;
    };
    // The monster stands at x 1; the caster faces right; the collider is 2
    // wide, so its front is 1 to the right of its centre: 4 away for a
    // collider at -4, 1 away for one at -1.
    for (const Case& c : {Case{-4.0f, true, -2.0f}, Case{-1.0f, false, 0.0f}}) {
        SCOPED_TRACE(c.colliderX);
        DamageTestWorld world;
        core::Entity& caster = world.Fighter("a", 0.0f);
        core::Entity& target = world.Fighter("e", 1.0f);
        world.CharacterOf(target).AddModifier(
            std::make_shared<skills::ReduceDamageByDistanceModifier>(std::make_unique<TestDistanceInfo>()));
        // Neither row expects 99, so the check also fails if the event is never raised.
        float offset = 99.0f;
        world.system->events.onEntityTakeHpChange.Add(
            [&](const DamageInfo& hit) { offset = hit.beHitVfxOffsetOnXAxis; });
        // The hit's position and collider size decide the distance, not where the caster stands.
        // At x -4 the front is at -3, which is 4 from the target and beyond the limit of 3; at x
        // -1 the front is at 0, only 1 away.
        DamageInfo hit(skills::DamageSource::Skill, config::DamageType::Pure, caster.Id(), target.Id(), 100.0f,
                       {c.colliderX, 0.0f, 0.0f}, {}, {2.0f, 1.0f}, {}, false, false, true, false, false, nullptr);
        DamageTestWorld::Receive(target, std::move(hit));
        world.Step();
        const float removed = 1000.0f - world.Health(target).CurHealth();
        if (c.replaced) {
            // Exactly 40 shows that the random factor does not touch a replaced amount.
            EXPECT_EQ(40.0f, removed);
        } else {
            EXPECT_GE(removed, 98.0f);
        }
        EXPECT_EQ(c.offset, offset);
    }
}

TEST_F(DamageModifiersTest, RegenerationHealsOnceASecondWhileHurt) {
    core::Entity& healer = w.Fighter("a", 2.0f, FighterSetup().HpRecoveryPerSecond(5.0f));
    w.Step(100);
    EXPECT_EQ(1000.0f, w.Health(healer).CurHealth());
    EXPECT_EQ(0.0f, w.Health(healer).autoRecoveryHp.time) << "the clock stands still at full health";

    w.Health(healer).SetCurHealth(900.0f);
    int steps = 0;
    // The cap of 200 steps ends the loop when no healing comes, so a failure shows up as a wrong
    // health value instead of a hang.
    while (w.Health(healer).CurHealth() == 900.0f && steps < 200) {
        w.Step();
        ++steps;
    }
    EXPECT_EQ(905.0f, w.Health(healer).CurHealth());
    // One second takes about fifty steps, so a step is about 0.02 seconds; the range leaves room
    // for accumulated rounding.
    EXPECT_GE(steps, 50);
    EXPECT_LE(steps, 52);
    EXPECT_EQ(0.0f, w.Health(healer).autoRecoveryHp.time) << "the healing step adds no time";
    EXPECT_TRUE(w.presentation.Starting("hp").empty()) << "regeneration shows no number";
    EXPECT_EQ(std::vector<std::string>{"sfx HP_RECOVERY"}, w.presentation.Starting("sfx"));
}

TEST_F(DamageModifiersTest, TheCasterIsHealedPerHitAndByLifeSteal) {
    struct Case {
        const char* name;
        float hpPerHit;
        float lifeSteal;
        bool selfHit;
    };
    for (const Case& c : {Case{"per hit", 7.0f, 0.0f, false}, Case{"life steal", 0.0f, 0.5f, false},
                          Case{"own hit", 7.0f, 0.5f, true}}) {
        SCOPED_TRACE(c.name);
        DamageTestWorld world;
        core::Entity& caster = world.Fighter("e", 0.0f, FighterSetup().HpPerHit(c.hpPerHit).LifeSteal(c.lifeSteal));
        core::Entity& target = world.Fighter("a", 1.0f);
        world.Health(caster).SetCurHealth(500.0f);
        float dealt = 0.0f;
        world.system->events.On_EntityBeDealDamage.Add([&](int32_t id, int32_t, float damage, skills::DamageSource) {
            // Keeps only damage done to the other fighter. This is the amount after the random
            // factor, which is what life steal is a share of: a hit of 100 gives back about 50 at
            // 0.5.
            if (id != caster.Id()) dealt = damage;
        });
        world.Push(caster, c.selfHit ? caster : target, 100.0f);
        // The caster was created first and is processed before the target, so the heal queued by
        // its hit waits for the second step.
        world.Step(2);
        if (c.selfHit) {
            EXPECT_LT(world.Health(caster).CurHealth(), 500.0f);
        } else {
            EXPECT_EQ(500.0f + c.hpPerHit + c.lifeSteal * dealt, world.Health(caster).CurHealth());
        }
    }
}

TEST_F(DamageModifiersTest, AKillHealsTheCasterByItsShareOfMaximumHealth) {
    core::Entity& killer = w.Fighter("e", 0.0f, FighterSetup().HpPercentPerKill(0.1f));
    core::Entity& victim = w.Fighter("a", 1.0f, FighterSetup().Hp(50.0f));
    w.Health(killer).SetCurHealth(500.0f);
    w.Push(killer, victim, 100.0f);
    w.Step(2);
    // The share is of the killer's maximum, not the victim's: 0.1 of 1000 is 100, added to 500. As
    // with the heal per hit, it takes the second step to arrive.
    EXPECT_EQ(600.0f, w.Health(killer).CurHealth());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
