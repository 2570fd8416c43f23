/*
 * Exercises modifiers that hurt, slow or weaken a fighter over time: burns, bleeds, cold burns,
 * poisons, shocks and curses. Parameterised cases carry a factory that builds a modifier once the
 * fixture's target and caster exist; the test attaches it to the fighter, advances time in 20 ms
 * steps and reads hits, effects and stats from the fake target. Damage per tick is settled when
 * the modifier is built, so the caster's attack has to be set before that. Most groups also end
 * the modifier and check that effects and stat changes are fully given back.
 */
#include <functional>

#include "ModifierTest.h"

namespace skills::testing {
namespace GAME_FILE_LOCAL {

using config::DamageType;

class DamageOverTimeTest : public ModifierTest {
protected:
    // Every tick expected below is 100, half of this attack. It is set in the constructor so that
    // it is in place before a test builds a modifier.
    DamageOverTimeTest() { caster.stats.SetBase(FighterStat::Attack, 200.0f); }

    // Runs that many 20 ms steps; answers the step (from 1) at which each hit
    // arrived. Fifty 20 ms steps in single precision sum to just under a
    // second, so what falls due at a whole second lands on the step after.
    std::vector<int> StepsOfHits(int count) {
        std::vector<int> steps;
        for (int step = 1; step <= count; ++step) {
            // Counting before and after the step ties hits to it. Two hits in one step record its
            // number twice, which is how side-by-side modifiers show up as 51, 51.
            const std::size_t before = target.hits.size();
            Step();
            for (std::size_t i = before; i < target.hits.size(); ++i) steps.push_back(step);
        }
        return steps;
    }
};

struct TickCase {
    const char* name;
    // A factory and not a finished modifier, because cases are created before the fixture whose
    // target and caster the modifier needs.
    std::function<std::shared_ptr<Modifier>(FakeModifierEntity& target, FakeModifierEntity& caster)> make;
    std::vector<int> steps;  // of 20 ms at which the ticks arrive, over 4 s
    float damage;            // each
    DamageType type;
};

class TickTest : public DamageOverTimeTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickTest, TicksAtEachIntervalWithTheDamageFixedAtConstruction) {
    const TickCase& c = GetParam();
    fighter.AddModifier(c.make(target, caster));
    // Doubles the attack after the modifier was built. Ticks that read the attack live would deal
    // 200 instead of 100.
    caster.stats.SetBase(FighterStat::Attack, 400.0f);

    // 200 steps are 4 s, longer than the cases last, so a tick too many would show and the
    // modifier must be gone by the final check.
    EXPECT_EQ(StepsOfHits(200), c.steps);
    for (const DamageInfo& hit : target.hits) {
        EXPECT_FLOAT_EQ(hit.damage, c.damage);
        EXPECT_EQ(hit.damageType, c.type);
        EXPECT_EQ(hit.damageSource, DamageSource::Skill);
        EXPECT_EQ(hit.casterId, 2);
        EXPECT_EQ(hit.targetId, 1);
        EXPECT_FALSE(hit.playBeHitVfx);
        EXPECT_FALSE(hit.isHealer);
    }
    EXPECT_TRUE(fighter.GetListModifiers().empty());
}

// Wraps a record in a factory for the given modifier type. The record is captured by value, so the
// factory outlives the call that made it, and Make runs afresh for each modifier. The factory
// receives the target first, while these constructors take the caster first, so the two are
// swapped in the call.
template <class M, class R>
std::function<std::shared_ptr<Modifier>(FakeModifierEntity&, FakeModifierEntity&)> Dot(R record) {
    return [record](FakeModifierEntity& t, FakeModifierEntity& c) { return std::make_shared<M>(Make(record), c, t); };
}

BurnRecord Burn(float interval, float duration) {
    BurnRecord r;
    r.interval = interval;
    r.duration = duration;
    return r;
}

// The bleed's record names its damage kind showDamageType where the poison's uses damageType,
// hence two separate helpers.
BleedRecord Bleed(DamageType type) {
    BleedRecord r;
    r.showDamageType = type;
    return r;
}

PoisonRecord Poison(DamageType type) {
    PoisonRecord r;
    r.damageType = type;
    return r;
}

// With an interval of 1 s ticks land on steps 51, 101 and 151; the third falls due just as the 3 s
// run out and is still dealt. An interval of 2 s in a burn of 1.5 s never comes due. With interval
// 0 each update ticks: after four steps 0.08 s have passed, still below 0.09, and the fifth step
// crosses the end but ticks too, making five.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TickTest,
    ::testing::Values(
        TickCase{"BurnThreeTicksAtOneTwoThree", Dot<BurnModifier>(Burn(1.0f, 3.0f)), {51, 101, 151}, 100.0f,
                 DamageType::Magical},
        TickCase{"BurnIntervalBeyondDuration", Dot<BurnModifier>(Burn(2.0f, 1.5f)), {}, 100.0f, DamageType::Magical},
        TickCase{"BurnIntervalZeroTicksEveryUpdate", Dot<BurnModifier>(Burn(0.0f, 0.09f)), {1, 2, 3, 4, 5}, 100.0f,
                 DamageType::Magical},
        TickCase{"BleedOfThePhysicalKind", Dot<BleedModifier>(Bleed(DamageType::Physical)), {51, 101, 151}, 100.0f,
                 DamageType::Physical},
        TickCase{"BleedOfThePureKind", Dot<BleedModifier>(Bleed(DamageType::Pure)), {51, 101, 151}, 100.0f,
                 DamageType::Pure},
        TickCase{"ColdBurnAlwaysMagical", Dot<ColdBurnModifier>(ColdBurnRecord{}), {51, 101, 151}, 100.0f,
                 DamageType::Magical},
        TickCase{"PoisonAsItsRecordSays", Dot<PoisonModifier>(Poison(DamageType::Pure)), {51, 101, 151}, 100.0f,
                 DamageType::Pure},
        TickCase{"PoisonPhysical", Dot<PoisonModifier>(Poison(DamageType::Physical)), {51, 101, 151}, 100.0f,
                 DamageType::Physical}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageOverTimeTest, AReplacingBurnStartsItsOwnInterval) {
    fighter.AddModifier(std::make_shared<BurnModifier>(Make(Burn(1.0f, 3.0f)), caster, target));
    // 45 steps are 0.9 s, just short of the first tick.
    EXPECT_TRUE(StepsOfHits(45).empty());
    fighter.AddModifier(std::make_shared<BurnModifier>(Make(Burn(1.0f, 3.0f)), caster, target));
    // Had the old interval carried over, a tick would arrive 6 steps after the replacement, at
    // step 51 overall. The newcomer counts from its own start, so its first tick comes 51 steps
    // later.
    EXPECT_EQ(StepsOfHits(51), std::vector<int>{51});
    EXPECT_EQ(fighter.GetListModifiers().size(), 1u);
}

TEST_F(DamageOverTimeTest, BurnAndBleedRunSideBySide) {
    fighter.AddModifier(std::make_shared<BurnModifier>(Make(Burn(1.0f, 3.0f)), caster, target));
    fighter.AddModifier(std::make_shared<BleedModifier>(Make(BleedRecord{}), caster, target));
    EXPECT_EQ(StepsOfHits(51), (std::vector<int>{51, 51}));
}

struct DotEffectCase {
    const char* name;
    std::function<std::shared_ptr<Modifier>(FakeModifierEntity& target, FakeModifierEntity& caster)> make;
    // Compared as an ordered list, so a case with several effects must name them in the order the
    // target reports them.
    std::vector<std::string> effects;  // while it runs
};

class DotEffectTest : public DamageOverTimeTest, public ::testing::WithParamInterface<DotEffectCase> {};

TEST_P(DotEffectTest, ShowsItsEffectAtTheTorsoAndHandsItBackAtTheEnd) {
    auto modifier = GetParam().make(target, caster);
    fighter.AddModifier(modifier);
    Step();
    EXPECT_EQ(target.LiveEffects(), GetParam().effects);
    for (const auto* effect : target.LiveObjects()) {
        if (effect->Name().starts_with("fx10")) continue;  // the bleed's sequence sits on its own anchor
        EXPECT_EQ(target.PlaceOf(*effect), (Vector3{0.0f, 1.5f, 0.0f}));
    }
    // Ends the modifier by removal instead of waiting, so the effects must be returned by the
    // removal itself, with no further step.
    fighter.RemoveModifier(*modifier);
    EXPECT_TRUE(target.LiveEffects().empty());
}

// The effect is off in a default burn record, as the case without an effect relies on. The bleed
// needs no such switch and shows its three effects with a default record.
BurnRecord BurnWithEffect() {
    BurnRecord r;
    r.playVfx = true;
    return r;
}

ColdBurnRecord ColdBurnWithEffect() {
    ColdBurnRecord r;
    r.playVfx = true;
    return r;
}

// A path named in the record takes the place of the table's poison effect, as the green cloud case
// shows.
PoisonRecord PoisonWithEffect(std::string path) {
    PoisonRecord r;
    r.playVfx = true;
    r.fxPath = std::move(path);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DotEffectTest,
    ::testing::Values(
        DotEffectCase{"Burn", Dot<BurnModifier>(BurnWithEffect()), {FxPath(EffectPathIndex::BurnLoop)}},
        DotEffectCase{"BurnWithoutEffect", Dot<BurnModifier>(BurnRecord{}), {}},
        DotEffectCase{"BleedPlaysItsSequenceNotTheBurnLoop", Dot<BleedModifier>(BleedRecord{}),
                      {FxPath(EffectPathIndex::BleedStartup), FxPath(EffectPathIndex::BleedActive),
                       FxPath(EffectPathIndex::BleedRecovery)}},
        DotEffectCase{"ColdBurn", Dot<ColdBurnModifier>(ColdBurnWithEffect()), {FxPath(EffectPathIndex::ColdBurn)}},
        DotEffectCase{"PoisonOfTheTable", Dot<PoisonModifier>(PoisonWithEffect("")), {FxPath(EffectPathIndex::Poison)}},
        DotEffectCase{"PoisonOfItsRecord", Dot<PoisonModifier>(PoisonWithEffect("green cloud")), {"green cloud"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Slows ------------------------------------------------------------------------------

struct SlowCase {
    const char* name;
    std::function<std::shared_ptr<Modifier>(FakeModifierEntity& target, FakeModifierEntity& caster)> make;
    float runSpeed;        // while it is on; the base is 5
    // The same share that is taken off the run speed, so the animation slows in step with the
    // movement.
    float animationBonus;  // of the run animation while it is on
};

class SlowTest : public DamageOverTimeTest, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowTest, SlowsTheRunAndItsAnimationAndGivesBothBack) {
    auto modifier = GetParam().make(target, caster);
    fighter.AddModifier(modifier);
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), GetParam().runSpeed);
    EXPECT_FLOAT_EQ(fighter.RunAnimationBonus(), GetParam().animationBonus);

    fighter.RemoveModifier(*modifier);
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 5.0f);
    EXPECT_FLOAT_EQ(fighter.RunAnimationBonus(), 0.0f);
    // Checks the list of changes itself and not just the resulting speed, since leftover changes
    // could cancel out and still read 5.
    EXPECT_EQ(target.stats.ChangesInForce(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SlowTest,
    ::testing::Values(SlowCase{"ColdBurn", Dot<ColdBurnModifier>(ColdBurnRecord{}), 3.0f, -0.4f},
                      SlowCase{"Poison", Dot<PoisonModifier>(PoisonRecord{}), 4.0f, -0.2f},
                      SlowCase{"Shock", Dot<ShockModifier>(ShockRecord{}), 4.5f, -0.1f},
                      SlowCase{"Curse",
                               [](FakeModifierEntity& t, FakeModifierEntity&) {
                                   // A curse takes no caster, so it cannot go through Dot. The
                                   // third argument is the share of run speed and the fourth that
                                   // of attack, left at 0 here.
                                   return std::make_shared<CurseModifier>(
                                       std::make_unique<DefaultCursedInfo>(2.0f, 1.0f, -0.3f, 0.0f, false), t);
                               },
                               3.5f, -0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageOverTimeTest, ASlowThatOutgrowsTheBaseIsClampedAndStillGivenBackExactly) {
    ColdBurnRecord deep;
    // A share of -1.5 asks for 7.5 off a base of 5. Even with the other modifier's gain of 1 the
    // sum is 5 - 7.5 + 1 = -1.5, which reads as 0.
    deep.movementSpeedBonus = -1.5f;
    auto slow = std::make_shared<ColdBurnModifier>(Make(deep), caster, target);
    fighter.AddModifier(slow);
    fighter.AddModifier(std::make_shared<MovementSpeedModifier>(Make(MovementSpeedRecord{}), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 0.0f);
    fighter.RemoveModifier(*slow);
    // Giving back 7.5 to the clamped 0 would leave 7.5. The expected 6 is the base plus the
    // remaining gain of 1, so the clamp must affect the reading and not the stored changes.
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 6.0f);
}

// --- Shock --------------------------------------------------------------------------------------

TEST_F(DamageOverTimeTest, AShockAddsAPureHitOfItsShareOfTheDamageTakenWithoutStartingAnother) {
    fighter.AddModifier(std::make_shared<ShockModifier>(Make(ShockRecord{}), caster, target));
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::Shock)});
    // Moves the fighter so that the hit position below can be told from a default one.
    fighter.Place({3.0f, 1.0f, 0.0f});

    fighter.OnTakingDamage(100.0f);

    // Damage of 100 yields one extra hit of 50; a shock that answered its own hit would add more.
    // The check also guards front(), which must not be called on an empty list.
    ASSERT_EQ(target.hits.size(), 1u);
    const DamageInfo& hit = target.hits.front();
    EXPECT_FLOAT_EQ(hit.damage, 50.0f);
    EXPECT_EQ(hit.damageType, DamageType::Pure);
    EXPECT_EQ(hit.casterId, 2);
    EXPECT_TRUE(hit.playBeHitVfx);
    EXPECT_FALSE(hit.isHealer);
    EXPECT_EQ(hit.hitPosition, (Vector3{3.0f, 1.0f, 0.0f}));
}

// --- Curse -----------------------------------------------------------------------------------------

struct CurseCase {
    // A share of the base attack: -0.3 takes 30 off 100.
    float attackBonus;
    bool materials;
    bool playVfx;
    float attack;  // while cursed; the base is 100
};

class CurseTest : public DamageOverTimeTest, public ::testing::WithParamInterface<CurseCase> {};

TEST_P(CurseTest, ChangesAttackByItsShareShowsTheCursedLookAndGivesEverythingBack) {
    const CurseCase& c = GetParam();
    // Materials are optional on the target. Without them the curse must still work and just skip
    // the change of look, so no material entry is logged.
    if (c.materials) target.materials.emplace(world.log, 1);
    auto curse = std::make_shared<CurseModifier>(
        std::make_unique<DefaultCursedInfo>(2.0f, 1.0f, 0.0f, c.attackBonus, c.playVfx), target);
    fighter.AddModifier(curse);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), c.attack);
    // Reports the amount asked for, not the amount felt: a share of -2 gives -200 here while the
    // stat itself stops at 0.
    EXPECT_FLOAT_EQ(curse->AttackBonus(), 100.0f * c.attackBonus);
    EXPECT_EQ(Logged("1 materials cursed"), c.materials);
    EXPECT_EQ(target.LiveEffects().size(), c.playVfx ? 1u : 0u);

    Step(101);
    EXPECT_FALSE(Carries(ModifierType::Cursed));
    // Holds for the clamped case as well: from a reading of 0 the attack returns to exactly 100,
    // not to 200.
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 100.0f);
    EXPECT_EQ(Logged("1 materials original"), c.materials);
    EXPECT_TRUE(target.LiveEffects().empty());
}

// From a base of 100, -0.3 gives 70, 0.25 gives 125, and -2 would give -100 but is held at 0.
INSTANTIATE_TEST_SUITE_P(Bonuses, CurseTest,
                         ::testing::Values(CurseCase{-0.3f, true, true, 70.0f}, CurseCase{-0.3f, false, false, 70.0f},
                                           CurseCase{0.25f, true, false, 125.0f},
                                           CurseCase{-2.0f, false, true, 0.0f}));

TEST_F(DamageOverTimeTest, DebuffsAreRefusedUnderImmune) {
    fighter.AddModifier(std::make_shared<ImmuneModifier>(Make(ImmuneRecord{}), target));
    EXPECT_FALSE(fighter.AddModifier(std::make_shared<BurnModifier>(Make(BurnRecord{}), caster, target)));
    EXPECT_FALSE(fighter.AddModifier(std::make_shared<PoisonModifier>(Make(PoisonRecord{}), caster, target)));
    EXPECT_FALSE(fighter.AddModifier(std::make_shared<ShockModifier>(Make(ShockRecord{}), caster, target)));
    // Poison and shock both slow the fighter when accepted, so an untouched speed of 5 shows that
    // the refused ones applied nothing.
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 5.0f);
}

}  // namespace
}  // namespace skills::testing
