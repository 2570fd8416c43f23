/*
 * Checks that modifiers which change a fighter's numbers apply the right amount and take exactly
 * that amount off again, whether they run out, are removed by hand or are replaced. The tests
 * build a record, wrap it in a modifier aimed at the fixture's target and attach it to the
 * fighter. They then read the stat while the modifier is on and again after it has gone. Tables of
 * cases drive the checks shared by many kinds, while single tests cover how kinds interact, such
 * as shares taken on top of each other, clamping and maximum health. Expected numbers rest on the
 * fixture's base stats, for example 100 attack, 50 defence, 1000 maximum health and a run speed of
 * 5.
 */
#include <functional>

#include "ModifierTest.h"

namespace skills::testing {
namespace GAME_FILE_LOCAL {

class StatModifiersTest : public ModifierTest {
protected:
    // Fields not set here keep the record's defaults. Effects are off unless asked for, so tests
    // about numbers alone start none.
    static AttackRecord Attack(float bonus, bool playVfx = false) {
        AttackRecord record;
        record.bonus = bonus;
        record.playVfx = playVfx;
        return record;
    }
    static PercentageRecord Share(float percentage) {
        PercentageRecord record;
        record.percentage = percentage;
        return record;
    }
};

// One row of the table: how to make a modifier and what it must report and do. The type also
// settles the expected name, which the test looks up from it.
struct StatCase {
    const char* name;
    // Takes the target as an argument because rows are built before the fixture that owns the
    // target exists.
    std::function<std::shared_ptr<Modifier>(FakeModifierEntity& target)> make;
    ModifierType type;
    FighterStat stat;
    float during;  // the stat while it is on
    // This is what the modifier reports, not whether the stat rises: a defence override of 0.5
    // lifts defence from 50 to 75 and still counts as no buff.
    bool isBuff;
    std::vector<std::string> effects;  // shown while it is on
};

// Every row runs on a newly built fixture, so no change left by one kind can reach the next.
class StatChangeTest : public StatModifiersTest, public ::testing::WithParamInterface<StatCase> {};

// Attaches the modifier, looks once while it is on, then lets it run out by time. The same body
// serves raises, cuts and clamped values, because the row alone holds the expected numbers.
TEST_P(StatChangeTest, ChangesItsStatWhileOnAndGivesExactlyTheChangeBack) {
    const StatCase& c = GetParam();
    // Read from the stat instead of written down, so the check at the end holds for any stat,
    // whatever its base.
    const float before = Stat(c.stat);
    auto modifier = c.make(target);
    EXPECT_EQ(modifier->Type(), c.type);
    EXPECT_EQ(modifier->Name(), ModifierTypeMethods::Name(c.type));
    EXPECT_EQ(modifier->IsBuff(), c.isBuff);
    // Stops here if the modifier is refused, since every later reading would then describe an
    // unmodified fighter.
    ASSERT_TRUE(fighter.AddModifier(modifier));
    Step();
    EXPECT_FLOAT_EQ(Stat(c.stat), c.during);
    EXPECT_EQ(target.LiveEffects(), c.effects);

    Step(100);
    EXPECT_TRUE(fighter.GetListModifiers().empty());
    EXPECT_FLOAT_EQ(Stat(c.stat), before);
    // The value alone could look right while two leftover changes cancel out or one of zero
    // remains, so the number of changes is checked as well.
    EXPECT_EQ(target.stats.ChangesInForce(), 0u);
    EXPECT_TRUE(target.LiveEffects().empty());
}

// Turns a record into the factory a StatCase needs. The modifier class has to be named, as nothing
// in the arguments gives it away, while the record type is deduced. The closure holds its own copy
// of the record, which therefore outlives the expression that built the row.
template <class M, class R>
std::function<std::shared_ptr<Modifier>(FakeModifierEntity&)> Of(R record) {
    return [record](FakeModifierEntity& t) { return std::make_shared<M>(Make(record), t); };
}

// The parameter lists are built at namespace scope, where the fixture's protected helpers are out
// of reach, so these free functions build the records for them.
AttackRecord AttackOf(float bonus, bool vfx) {
    AttackRecord r;
    r.bonus = bonus;
    r.playVfx = vfx;
    return r;
}

DefRecord DefOf(float bonus) {
    DefRecord r;
    r.bonus = bonus;
    return r;
}

PercentageRecord ShareOf(float percentage) {
    PercentageRecord r;
    r.percentage = percentage;
    return r;
}

RateRecord RateOf(float rate) {
    RateRecord r;
    r.rate = rate;
    return r;
}

SkillDamageRecord SkillDamageOf(float bonus, bool vfx) {
    SkillDamageRecord r;
    r.bonus = bonus;
    r.playVfx = vfx;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StatChangeTest,
    ::testing::Values(
        StatCase{"AttackUp", Of<AttackModifier>(AttackOf(0.2f, true)), ModifierType::Attack, FighterStat::Attack, 120.0f,
                 true, {FxPath(EffectPathIndex::AttackUpLoop)}},
        StatCase{"AttackDown", Of<AttackModifier>(AttackOf(-0.5f, true)), ModifierType::Attack, FighterStat::Attack,
                 50.0f, false, {FxPath(EffectPathIndex::AttackDownLoop)}},
        StatCase{"AttackOfZeroIsABuffShowingTheUpLoop", Of<AttackModifier>(AttackOf(0.0f, true)), ModifierType::Attack,
                 FighterStat::Attack, 100.0f, true, {FxPath(EffectPathIndex::AttackUpLoop)}},
        StatCase{"ArenaRuneAttack", Of<ArenaRuneAttackModifier>(AttackOf(0.3f, true)), ModifierType::ArenaRuneAttack,
                 FighterStat::Attack, 130.0f, true, {FxPath(EffectPathIndex::AttackUpLoop)}},
        StatCase{"AttackOverrideShowsNothing", Of<AttackOverrideModifier>(AttackOf(0.3f, true)),
                 ModifierType::AttackOverride, FighterStat::Attack, 130.0f, true, {}},
        StatCase{"DefUp", Of<DefModifier>(DefOf(0.2f)), ModifierType::Def, FighterStat::Def, 60.0f, true,
                 {FxPath(EffectPathIndex::DefUpLoop)}},
        StatCase{"DefDown", Of<DefModifier>(DefOf(-0.2f)), ModifierType::Def, FighterStat::Def, 40.0f, false,
                 {FxPath(EffectPathIndex::DefDownLoop)}},
        StatCase{"DefOverrideBelowOneIsNoBuff", Of<DefOverrideModifier>(ShareOf(0.5f)), ModifierType::DefOverride,
                 FighterStat::Def, 75.0f, false, {}},
        StatCase{"DefOverrideFromOneIsABuff", Of<DefOverrideModifier>(ShareOf(1.0f)), ModifierType::DefOverride,
                 FighterStat::Def, 100.0f, true, {}},
        StatCase{"MagicResistOverrideClampedAtTheCap", Of<MagicResistOverrideModifier>(ShareOf(4.0f)),
                 ModifierType::MagicResistOverride, FighterStat::MagicResist, 75.0f, true, {}},
        StatCase{"CritDamage", Of<CritDamageModifier>(CritDamageRecord{}), ModifierType::CritDamageOverride,
                 FighterStat::CritDamageMultiplier, 2.0f, true, {}},
        StatCase{"CritRate", Of<CritRateOverrideModifier>(RateOf(0.25f)), ModifierType::CritRateOverride,
                 FighterStat::CritChance, 0.3f, true, {}},
        StatCase{"CritRateCapped", Of<CritRateOverrideModifier>(RateOf(2.0f)), ModifierType::CritRateOverride,
                 FighterStat::CritChance, 1.0f, true, {}},
        StatCase{"SkillCritRateDown", Of<SkillCritRateModifier>(RateOf(-0.05f)), ModifierType::SkillCritRate,
                 FighterStat::SkillCritChance, 0.0f, false, {}},
        StatCase{"SkillDamageOfTheBaseAttack", Of<SkillDamageModifier>(SkillDamageOf(0.3f, true)),
                 ModifierType::SkillDamage, FighterStat::SkillDamage, 30.0f, true,
                 {FxPath(EffectPathIndex::SkillDamageUp)}},
        StatCase{"SkillDamageDown", Of<SkillDamageModifier>(SkillDamageOf(-0.1f, true)), ModifierType::SkillDamage,
                 FighterStat::SkillDamage, -10.0f, false, {FxPath(EffectPathIndex::SkillDamageDown)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order shows in the number. With the 20 given back first, -0.5 is taken from 100 and leaves
// 50; taken from 120 it would cut 60, and giving back the 20 afterwards would leave 40.
TEST_F(StatModifiersTest, ANewAttackModifierReplacesTheOldOneWhoseBonusGoesBackFirst) {
    fighter.AddModifier(std::make_shared<AttackModifier>(Make(Attack(0.2f)), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 120.0f);
    fighter.AddModifier(std::make_shared<AttackModifier>(Make(Attack(-0.5f)), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 50.0f);
    Step(101);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 100.0f);
}

// The first share lifts attack from 100 to 150, and the curse then takes its 0.2 from 150 and not
// from the base: 30, for a total of 180. From the base it would be 20 and 170.
TEST_F(StatModifiersTest, AShareAppliesToTheStatWithTheOtherChangesInForce) {
    fighter.AddModifier(std::make_shared<AttackModifier>(Make(Attack(0.5f)), target));
    auto curse = std::make_shared<CurseModifier>(std::make_unique<DefaultCursedInfo>(5.0f, 1.0f, 0.0f, 0.2f, false),
                                                 target);
    fighter.AddModifier(curse);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 180.0f);
    EXPECT_FLOAT_EQ(curse->AttackBonus(), 30.0f);
}

struct OrderCase {
    const char* name;
    // The third number is an absolute amount, not a share: 40 adds 40 points of defence.
    std::vector<float> bonuses;  // defence shares, one modifier kind each, attached in order
    // Each index must appear once, or a modifier stays on and the final check against the base
    // fails.
    std::vector<int> removal;    // indices, the order they leave in
};

class ClampedGiveBackTest : public StatModifiersTest, public ::testing::WithParamInterface<OrderCase> {};

// Three kinds touch defence: a change by a share, an override by a share and
// a prayer's absolute amount. Whatever the clamps cut, each gives back only
// its own change, so defence returns to its base in any order.
TEST_P(ClampedGiveBackTest, DefenceReturnsToItsBaseWhateverTheOrderAndTheClamps) {
    const OrderCase& c = GetParam();
    std::vector<std::shared_ptr<Modifier>> attached;
    for (std::size_t i = 0; i < c.bonuses.size(); ++i) {
        // The position picks the kind, so that no modifier replaces another of its own kind. There
        // are three kinds, and a fourth number would leave this pointer null.
        std::shared_ptr<Modifier> modifier;
        if (i == 0) modifier = std::make_shared<DefModifier>(Make(DefOf(c.bonuses[i])), target);
        if (i == 1) modifier = std::make_shared<DefOverrideModifier>(Make(ShareOf(c.bonuses[i])), target);
        if (i == 2) {
            PrayRecord pray;
            // Cleared so that the prayer touches defence alone.
            pray.attackBonus = 0.0f;
            pray.defenseBonus = c.bonuses[i];
            modifier = std::make_shared<PrayModifier>(Make(pray), target);
        }
        fighter.AddModifier(modifier);
        // Keeps every modifier alive and at its index after it has left the fighter, so the
        // removal order can refer to it.
        attached.push_back(modifier);
    }
    EXPECT_GE(Stat(FighterStat::Def), 0.0f);
    for (int index : c.removal) fighter.RemoveModifier(*attached[static_cast<std::size_t>(index)]);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 50.0f);
}

// In the first rows -1.5 of 50 asks for a cut of 75, more than there is, so defence stops at zero.
// Adding the full 75 back onto that zero would end at 75 instead of 50, which is the mistake these
// rows would catch. The two longer rows add the prayer and mix the order of leaving, so a clamped
// change is also given back while others are still on.
INSTANTIATE_TEST_SUITE_P(Orders, ClampedGiveBackTest,
                         ::testing::Values(OrderCase{"BelowZeroThenUp", {-1.5f, 0.5f}, {0, 1}},
                                           OrderCase{"BelowZeroThenUpReversed", {-1.5f, 0.5f}, {1, 0}},
                                           OrderCase{"UpThenFarBelowZero", {0.6f, -3.0f, 40.0f}, {0, 2, 1}},
                                           OrderCase{"ThreeMixed", {-0.2f, 2.0f, -500.0f}, {2, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The default record lifts the multiplier from 1.5 to 2.0, which adds 0.5. Removal must take off
// that remembered 0.5; working it out again from the record, which now says 3.0, would take off
// too much.
TEST_F(StatModifiersTest, AnAbsoluteChangeGivesBackWhatItAddedEvenIfItsRecordChangedSince) {
    auto owned = Make(CritDamageRecord{});
    // Stays valid after the move below, because moving the owner does not move the record itself.
    CritDamageRecord& record = *owned;
    auto crit = std::make_shared<CritDamageModifier>(std::move(owned), target);
    fighter.AddModifier(crit);
    record.damageMultiplier = 3.0f;
    fighter.RemoveModifier(*crit);
    EXPECT_FLOAT_EQ(Stat(FighterStat::CritDamageMultiplier), 1.5f);
}

// Half of zero is zero, so the modifier attaches with nothing to give back.
TEST_F(StatModifiersTest, AnAttackOfZeroStaysZeroAndRemembersNothing) {
    target.stats.SetBase(FighterStat::Attack, 0.0f);
    auto attack = std::make_shared<AttackModifier>(Make(Attack(0.5f)), target);
    fighter.AddModifier(attack);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 0.0f);
    EXPECT_FLOAT_EQ(attack->Amount(), 0.0f);
}

// An override below one is treated as a debuff although it raises defence from 50 to 75. Immunity
// therefore refuses it, and interrupting debuffs ends it, which takes the 25 off again.
TEST_F(StatModifiersTest, ADefenceOverrideIsRefusedUnderImmuneAndCleansedAsADebuff) {
    auto immune = std::make_shared<ImmuneModifier>(Make(ImmuneRecord{}), target);
    fighter.AddModifier(immune);
    EXPECT_FALSE(fighter.AddModifier(std::make_shared<DefOverrideModifier>(Make(Share(0.5f)), target)));
    fighter.RemoveModifier(*immune);
    fighter.AddModifier(std::make_shared<DefOverrideModifier>(Make(Share(0.5f)), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 75.0f);
    fighter.InterruptOngoingDebuffModifiers();
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 50.0f);
}

// The default prayer adds 25 attack and 10 defence. The debuff then has to find attack back at 100
// to reach 50; a prayer still in force would show in attack, in defence and in its effect.
TEST_F(StatModifiersTest, APrayerAddsAbsoluteAmountsAndGivesBothBackWhenAnAttackDebuffReplacesIt) {
    fighter.AddModifier(std::make_shared<PrayModifier>(Make(PrayRecord{}), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 125.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 60.0f);
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::PrayModifier)});

    fighter.AddModifier(std::make_shared<AttackModifier>(Make(Attack(-0.5f)), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 50.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 50.0f);
    EXPECT_TRUE(target.LiveEffects().empty());
}

// --- Maximum health ------------------------------------------------------------------------------

struct MaxHpCase {
    const char* name;
    bool autoRecovery;
    bool mainHero;
    float healthDuring;
    float healthAfter;
    // Each new maximum in order, first the raised one and then the restored one; empty when the
    // target is not the main hero.
    std::vector<float> recorded;  // by the run record
};

class MaxHpOverrideTest : public StatModifiersTest, public ::testing::WithParamInterface<MaxHpCase> {};

TEST_P(MaxHpOverrideTest, RaisesTheMaximumByItsShareAndTheRunRecordFollows) {
    const MaxHpCase& c = GetParam();
    target.mainCharacter = c.mainHero;
    // Below the old maximum of 1000, so a refill to 1500 can be told from health that was left
    // alone.
    target.health = 400.0f;
    fighter.AddModifier(std::make_shared<MaxHpOverrideModifier>(Make(Share(0.5f)), target, c.autoRecovery));
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1500.0f);
    EXPECT_FLOAT_EQ(target.health, c.healthDuring);
    Step(101);
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1000.0f);
    EXPECT_FLOAT_EQ(target.health, c.healthAfter);
    EXPECT_EQ(world.runRecord.maxHps, c.recorded);
}

// Refilled health of 1500 is cut to 1000 when the maximum falls back, while 400 fits under both
// maxima and never moves.
INSTANTIATE_TEST_SUITE_P(Heroes, MaxHpOverrideTest,
                         ::testing::Values(MaxHpCase{"Refilled", true, true, 1500.0f, 1000.0f, {1500.0f, 1000.0f}},
                                           MaxHpCase{"NotRefilled", false, true, 400.0f, 400.0f, {1500.0f, 1000.0f}},
                                           MaxHpCase{"NotTheMainHero", true, false, 1500.0f, 1000.0f, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The odd base makes the rounding visible: 0.33 of 1001 is 330.33, of which only 330 is added,
// giving 1331.
TEST_F(StatModifiersTest, AHealthRuneAddsAWholeShareHealsInFullAndRestoresTheMaximum) {
    target.stats.SetBase(FighterStat::MaxHealth, 1001.0f);
    target.health = 500.0f;
    auto rune = std::make_shared<ArenaRuneHealthModifier>(std::make_unique<DefaultRuneHealthInfo>(2.0f, 0.33f), target);
    fighter.AddModifier(rune);
    EXPECT_FLOAT_EQ(rune->HealthBonus(), 330.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1331.0f);
    EXPECT_FLOAT_EQ(target.health, 1331.0f);
    EXPECT_TRUE(Logged("1 play particles " + FxPath(EffectPathIndex::HpLoop)));
    Step(101);
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1001.0f);
    EXPECT_FLOAT_EQ(target.health, 1001.0f);
    EXPECT_TRUE(target.LiveEffects().empty());
}

// Each rune replaces the one before, so the maximum is 1500 after the third. Were they stacked,
// three shares of the base would give 2500. The single live effect shows that the replaced runes
// also stopped theirs.
TEST_F(StatModifiersTest, HealthRunesInARowNeverPileUp) {
    for (int i = 0; i < 3; ++i) {
        fighter.AddModifier(std::make_shared<ArenaRuneHealthModifier>(std::make_unique<DefaultRuneHealthInfo>(2.0f, 0.5f),
                                                                      target));
    }
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1500.0f);
    EXPECT_EQ(target.LiveEffects().size(), 1u);
    Step(101);
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1000.0f);
}

// The rune adds 500 and the override then takes 0.1 of 1500, which is 150. Removing the rune takes
// off its 500 only, leaving 1150: the override's 150 is neither lost nor worked out again from
// 1000.
TEST_F(StatModifiersTest, AMaximumRaisedByAnotherKindMeanwhileIsKeptWhenTheRuneEnds) {
    auto rune = std::make_shared<ArenaRuneHealthModifier>(std::make_unique<DefaultRuneHealthInfo>(1.0f, 0.5f), target);
    fighter.AddModifier(rune);
    fighter.AddModifier(std::make_shared<MaxHpOverrideModifier>(Make(Share(0.1f)), target, false));
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1650.0f);
    fighter.RemoveModifier(*rune);
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1150.0f);
}

// --- Run speed ------------------------------------------------------------------------------------------

TEST_F(StatModifiersTest, SpeedChangesOfDifferentKindsAddUpWithinTheMaximum) {
    MovementSpeedRecord slow;
    slow.bonus = -0.3f;
    fighter.AddModifier(std::make_shared<MovementSpeedModifier>(Make(slow), target));
    MovementSpeedRecord haste;
    haste.bonus = 0.2f;
    haste.playVfx = true;
    fighter.AddModifier(std::make_shared<ArenaRuneHasteModifier>(Make(haste), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 4.5f);
    EXPECT_FLOAT_EQ(fighter.RunAnimationBonus(), -0.1f);
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::MovementSpeedUpLoop)});

    MovementSpeedRecord rush;
    // Alone this would ask for a speed of 20, far over the limit of 10.
    rush.bonus = 3.0f;
    fighter.AddModifier(std::make_shared<MovementSpeedModifier>(Make(rush), target));
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 10.0f) << "clamped to the maximum run speed";
    Step(101);
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 5.0f);
    // Adding and subtracting the shares may leave a tiny rounding remainder, which a comparison by
    // relative precision would reject this close to zero.
    EXPECT_NEAR(fighter.RunAnimationBonus(), 0.0f, 1e-6f);
}

// With lifeCycle set, the short duration must not count. Other tests here see timed modifiers gone
// after 101 steps, so 500 leave no doubt.
TEST_F(StatModifiersTest, AMovementBuffTiedToItsSkillNeverEndsByTime) {
    MovementSpeedRecord tied;
    tied.lifeCycle = true;
    tied.duration = 0.1f;
    auto buff = std::make_shared<MovementSpeedModifier>(Make(tied), target);
    fighter.AddModifier(buff);
    Step(500);
    EXPECT_TRUE(Carries(ModifierType::MovementSpeed));
    EXPECT_FLOAT_EQ(buff->BonusInLength(), 1.0f);
}

}  // namespace
}  // namespace skills::testing
