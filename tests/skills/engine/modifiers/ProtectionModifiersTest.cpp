/*
 * Exercises the modifiers that shield a fighter, shift its mitigation or kill it outright. The
 * tests build a modifier from a record or info, hand it to fighter.AddModifier and read back
 * whether it was admitted, which modifiers remain, how the stats moved and which effects are alive
 * on target. Some consequences are there as soon as AddModifier returns, others need a Step, so
 * where a check stands relative to the steps is part of what is tested. The value-parameterized
 * suites run one body over several kinds of modifier, each described by a case struct that builds
 * it on demand.
 */
#include <functional>

#include "ModifierTest.h"

// The immune-state, mitigation and instant-death modifiers.
namespace skills::testing {
namespace GAME_FILE_LOCAL {

using State = Character::CharacterState;

class ProtectionModifiersTest : public ModifierTest {
protected:
    // Expects the shield to be admitted, so a test that goes on to check refusals cannot pass
    // merely because the shield was never there. The returned pointer lets a caller remove exactly
    // this modifier later.
    std::shared_ptr<ImmuneModifier> Immune(ImmuneRecord record = {}) {
        auto immune = std::make_shared<ImmuneModifier>(Make(std::move(record)), target);
        EXPECT_TRUE(fighter.AddModifier(immune));
        return immune;
    }
    std::shared_ptr<Modifier> Stun() { return std::make_shared<StunModifier>(Make(StunRecord{}), target); }
    std::shared_ptr<Modifier> Freeze() {
        return std::make_shared<FreezeModifier>(std::make_unique<DefaultFreezeInfo>(1.0f, 1.0f, false, false), target);
    }
    // The debuff that tells the shields apart: Immune refuses it, HardCcImmune lets it through. It
    // lowers run speed, which is why an untouched speed of 5 proves a refusal.
    std::shared_ptr<Modifier> Slow() {
        return std::make_shared<CurseModifier>(std::make_unique<DefaultCursedInfo>(1.0f, 1.0f, -0.3f, 0.0f, false),
                                               target);
    }
};

// --- Shields -------------------------------------------------------------------------------

TEST_F(ProtectionModifiersTest, UnderImmuneCrowdControlAndDebuffsAreRefusedAndBuffsAdmitted) {
    Immune();
    EXPECT_FALSE(fighter.AddModifier(Stun()));
    EXPECT_FALSE(fighter.AddModifier(Freeze()));
    EXPECT_FALSE(fighter.AddModifier(Slow()));
    // A jump lock restricts the fighter yet counts as a buff, so it passes the shield that has
    // just refused the three debuffs.
    EXPECT_TRUE(fighter.AddModifier(
        std::make_shared<DisableJumpModifier>(std::make_unique<DisableJumpModifier::Info>(1.0f, false))));
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 5.0f);
}

// The hard shield is narrower than Immune: stun and freeze bounce off, a slow does not. The state
// must stay Default, since an admitted slow changes stats and not the character state.
TEST_F(ProtectionModifiersTest, UnderHardCcImmuneCrowdControlIsRefusedButASlowAdmitted) {
    fighter.AddModifier(std::make_shared<HardCcImmuneModifier>(std::make_unique<HardCcImmuneModifier::Info>(2.0f, false)));
    EXPECT_FALSE(fighter.AddModifier(Stun()));
    EXPECT_FALSE(fighter.AddModifier(Freeze()));
    EXPECT_TRUE(fighter.AddModifier(Slow()));
    EXPECT_EQ(fighter.State(), State::Default);
}

// Adding a second Immune replaces the first instead of merging with it. The first record keeps its
// default damage types, the second turns physical off and magical and pure on, so a merged result
// would still report physical.
TEST_F(ProtectionModifiersTest, TheHitBuilderReadsTheLastImmunesDamageTypesFromItsFirstCookie) {
    ImmuneRecord physical;
    Immune(physical);
    ImmuneRecord magicalAndPure;
    magicalAndPure.physical = false;
    magicalAndPure.magical = true;
    magicalAndPure.pure = true;
    Immune(magicalAndPure);

    // The asserts stop the test before cookies[0] could be read from an empty list.
    ASSERT_EQ(fighter.GetListModifiers().size(), 1u);
    const auto cookies = fighter.FindOngoingModifierOfType(ModifierType::Immune).Cookies();
    ASSERT_EQ(cookies.size(), 1u);
    // any_cast compares the stored type exactly, so the cookie has to hold a pointer to const
    // ImmuneInfo. Storing the same pointer without const, or the record by value, would throw
    // std::bad_any_cast here and in any reader written the same way.
    const auto record = std::any_cast<const ImmuneModifier::ImmuneInfo*>(cookies[0]);
    EXPECT_FALSE(record->Physical());
    EXPECT_TRUE(record->Magical());
    EXPECT_TRUE(record->Pure());
}

TEST_F(ProtectionModifiersTest, TheImmuneLookLoopsAtTheFeetAndItsFlashRepeatsUntilTheEnd) {
    // The flash needs this cache on the view; without it the modifier still runs but shows no
    // flash. It has to be in place before the modifier is added, because the first flash comes at
    // time 0.
    target.objectCaching.emplace(world.log, 1);
    ImmuneRecord record;
    record.loopVfx = true;
    record.flashVfx = true;
    record.duration = 1.9f;
    Immune(record);
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::ImmuneLoop)});

    // The fighter moves after the loop effect has been spawned, so finding the effect at the new
    // place shows that it follows the fighter and was not just placed once.
    fighter.Place({2.0f, 0.0f, 0.0f});
    Step(25, 0.0625f);  // 1.5625 s: flashes at 0, 0.5, 1, 1.5
    EXPECT_EQ(Logs("1 immune flash").size(), 4u);
    EXPECT_EQ(target.PlaceOf(*target.LiveObjects().front()), (Vector3{2.0f, 0.0f, 0.0f}));
    // 31 steps of 0.0625 s make 1.9375 s, past the duration of 1.9 s but short of a fifth flash at
    // 2.0 s, so the count must stay at 4. The step is a power of two, which keeps the summed time
    // free of rounding error.
    Step(6, 0.0625f);
    EXPECT_FALSE(Carries(ModifierType::Immune));
    EXPECT_EQ(Logs("1 immune flash").size(), 4u);
    EXPECT_TRUE(Logged("1 flash finished"));
    EXPECT_TRUE(target.LiveEffects().empty());
}

// A missing view cache only costs the flash: the shield itself is admitted and runs out on time as
// usual.
TEST_F(ProtectionModifiersTest, AFighterWithoutAViewCacheGetsNoFlash) {
    ImmuneRecord record;
    record.flashVfx = true;
    Immune(record);
    Step(101);
    EXPECT_TRUE(Logs("1 immune flash").empty());
    EXPECT_FALSE(Carries(ModifierType::Immune));
}

// The case holds a factory and not a finished modifier, because target exists only once the
// fixture of the running test has been built, long after the case list. The name becomes part of
// the test name, so it must be unique within the suite and consist of letters and digits.
struct TiedShieldCase {
    const char* name;
    std::function<std::shared_ptr<Modifier>(FakeModifierEntity& target)> make;
};

// Mixes in WithParamInterface because the fixture already derives from a test class; TestWithParam
// would bring in a second ::testing::Test base.
class TiedShieldTest : public ProtectionModifiersTest, public ::testing::WithParamInterface<TiedShieldCase> {};

TEST_P(TiedShieldTest, AShieldTiedToItsSkillLastsUntilTheSkillRemovesIt) {
    auto shield = GetParam().make(target);
    EXPECT_TRUE(shield->IsBuff());
    fighter.AddModifier(shield);
    Step(100);
    EXPECT_TRUE(Carries(shield->Type()));
    // The clock keeps running below zero on a tied shield, so a negative remaining time does not
    // mean that the modifier is over. Only RemoveModifier ends it here.
    EXPECT_LT(shield->TimeRemaining(), 0.0f);
    fighter.RemoveModifier(*shield);
    EXPECT_TRUE(fighter.GetListModifiers().empty());
}

// Each kind gets a duration of 1 s together with its tie to the skill. The 100 steps of the test
// outlast that second, so a kind that ignored the tie would be gone before the check.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TiedShieldTest,
    ::testing::Values(
        TiedShieldCase{"Immune",
                       [](auto& t) {
                           ImmuneRecord r;
                           r.lifeCycle = true;
                           r.duration = 1.0f;
                           return std::make_shared<ImmuneModifier>(Make(r), t);
                       }},
        TiedShieldCase{"HardCcImmune",
                       [](auto&) {
                           return std::make_shared<HardCcImmuneModifier>(
                               std::make_unique<HardCcImmuneModifier::Info>(1.0f, true));
                       }},
        TiedShieldCase{"CcImmune",
                       [](auto& t) {
                           return std::make_shared<CcImmuneModifier>(
                               std::make_unique<CcImmuneModifier::Info>(1.0f, true, false, true), t);
                       }},
        TiedShieldCase{"DamageImmune",
                       [](auto&) {
                           return std::make_shared<DamageImmuneModifier>(
                               std::make_unique<DamageImmuneModifier::Info>(1.0f, true));
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// Three debuffs and two buffs are put on before the purifying shield, so that it has both sorts to
// tell apart. The purge happens while the shield is being added: the list and the stats are
// checked before any Step.
TEST_F(ProtectionModifiersTest, PurificationEndsEveryDebuffAtOnceAndSparesTheBuffs) {
    caster.stats.SetBase(FighterStat::Attack, 100.0f);
    fighter.AddModifier(Stun());
    fighter.AddModifier(Slow());
    fighter.AddModifier(std::make_shared<BurnModifier>(Make(BurnRecord{}), caster, target));
    fighter.AddModifier(std::make_shared<AttackModifier>(Make(AttackRecord{}), target));
    fighter.AddModifier(std::make_shared<DefModifier>(Make(DefRecord{}), target));

    fighter.AddModifier(std::make_shared<CcImmuneModifier>(
        std::make_unique<CcImmuneModifier::Info>(2.0f, false, true, true), target));

    std::vector<ModifierType> left;
    // The comparison includes the order, which is the order of adding: the survivors keep their
    // places and the shield comes last.
    for (const auto& m : fighter.GetListModifiers()) left.push_back(m->Type());
    EXPECT_EQ(left, (std::vector<ModifierType>{ModifierType::Attack, ModifierType::Def, ModifierType::CcImmune}));
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 5.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 120.0f);
    // The character state is checked one update later than the list and the stats. A removed stun
    // has to be gone from the state by then.
    Step();
    EXPECT_EQ(fighter.State(), State::Default);
    Step(15);
    EXPECT_EQ(target.LiveEffects(),
              (std::vector<std::string>{FxPath(EffectPathIndex::DefUpLoop), FxPath(EffectPathIndex::CcImmuneStartup),
                                        FxPath(EffectPathIndex::CcImmune)}));
}

// Both trailing flags are off here, unlike in the purification test, so the slow stays on and no
// effect of the shield appears even after 15 steps.
TEST_F(ProtectionModifiersTest, ACcImmuneWithoutPurificationLeavesTheDebuffs) {
    fighter.AddModifier(Slow());
    fighter.AddModifier(std::make_shared<CcImmuneModifier>(
        std::make_unique<CcImmuneModifier::Info>(2.0f, false, false, false), target));
    EXPECT_TRUE(Carries(ModifierType::Cursed));
    Step(15);
    EXPECT_TRUE(target.LiveEffects().empty());
}

// --- Shifting mitigation --------------------------------------------------------------------------

struct ShiftCase {
    const char* name;
    // Takes both bonuses as arguments, so that the test body can build two equal modifiers from
    // one case. A kind without a raw bonus ignores the last one.
    std::function<std::shared_ptr<Modifier>(FakeModifierEntity& target, float bonus, float rawBonus)> make;
    FighterStat stat;
    float bonus;
    float rawBonus;
    float shift;  // added while it is on
    bool isBuff;
    std::vector<std::string> effects;  // shown once its sequence starts
};

class ShiftTest : public ProtectionModifiersTest, public ::testing::WithParamInterface<ShiftCase> {};

// The value is read before anything is added and every later check is relative to it, so the cases
// depend on the fixture's base stats only through their expected shift.
TEST_P(ShiftTest, ShiftsItsValueAndGivesExactlyItBack) {
    const ShiftCase& c = GetParam();
    const float before = Stat(c.stat);
    auto modifier = c.make(target, c.bonus, c.rawBonus);
    EXPECT_EQ(modifier->IsBuff(), c.isBuff);
    fighter.AddModifier(modifier);
    EXPECT_FLOAT_EQ(Stat(c.stat), before + c.shift);
    Step();
    EXPECT_EQ(target.LiveEffects(), c.effects);

    // Dodge shows why the order matters. With a chance of 0.1, a bonus of 0.5 and a raw bonus of
    // 0.1 the first modifier adds 0.15 and gives 0.25. A second one computed on top of 0.25 would
    // reach 0.475; taking the old shift back first gives 0.25 again.
    fighter.AddModifier(c.make(target, c.bonus, c.rawBonus));
    EXPECT_FLOAT_EQ(Stat(c.stat), before + c.shift) << "a newcomer gives the old shift back before its own";
    Step(101);
    EXPECT_TRUE(fighter.GetListModifiers().empty());
    // Back at the starting value after a replacement and an expiry: a shift returned twice, or not
    // at all, would show here as a lasting error.
    EXPECT_FLOAT_EQ(Stat(c.stat), before);
    EXPECT_TRUE(target.LiveEffects().empty());
}

std::shared_ptr<Modifier> Reduction(FakeModifierEntity& t, float bonus, float rawBonus, bool vfx) {
    DamageReductionRecord r;
    r.bonus = bonus;
    r.rawBonus = rawBonus;
    r.playVfx = vfx;
    return std::make_shared<DamageReductionModifier>(Make(r), t);
}

std::shared_ptr<Modifier> Dodge(FakeModifierEntity& t, float bonus, float rawBonus) {
    DodgeRecord r;
    r.bonus = bonus;
    r.rawBonus = rawBonus;
    return std::make_shared<DodgeModifier>(Make(r), t);
}

// The last parameter is unnamed and unused, since this record takes only a flat bonus. It stays in
// the signature so that the function fits ShiftCase::make directly.
std::shared_ptr<Modifier> MagicBlock(FakeModifierEntity& t, float bonus, float) {
    MagicBlockRecord r;
    r.bonus = bonus;
    return std::make_shared<MagicDamageBlockModifier>(Make(r), t);
}

// The expected shift is the stat times the bonus plus the raw bonus for reduction and dodge. A
// reduction of 0.2 gives 0.2 * 0.5 + 0.1 = 0.2 upwards and 0.2 * -0.5 = -0.1 downwards; a dodge
// chance of 0.1 gives 0.15. The magic barrier takes its bonus as a plain amount, 30 or -10.
// Reduction needs lambdas because its fourth argument, the effect switch, has to be bound.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShiftTest,
    ::testing::Values(
        ShiftCase{"DamageReductionOfTheBase",
                  [](auto& t, float b, float r) { return Reduction(t, b, r, true); }, FighterStat::DamageReduction,
                  0.5f, 0.1f, 0.2f, true, {FxPath(EffectPathIndex::DamageReductionUp)}},
        ShiftCase{"DamageReductionDown", [](auto& t, float b, float r) { return Reduction(t, b, r, true); },
                  FighterStat::DamageReduction, -0.5f, 0.0f, -0.1f, false,
                  {FxPath(EffectPathIndex::DamageReductionDown)}},
        ShiftCase{"DamageReductionWithoutEffect", [](auto& t, float b, float r) { return Reduction(t, b, r, false); },
                  FighterStat::DamageReduction, 0.0f, 0.3f, 0.3f, true, {}},
        ShiftCase{"DodgeOfTheCurrentChance", Dodge, FighterStat::DodgeChance, 0.5f, 0.1f, 0.15f, true, {}},
        ShiftCase{"DodgeDown", Dodge, FighterStat::DodgeChance, 0.0f, -0.05f, -0.05f, false, {}},
        ShiftCase{"MagicBarrierUp", MagicBlock, FighterStat::MagicDamageBarrier, 30.0f, 0.0f, 30.0f, true,
                  {FxPath(EffectPathIndex::MagicDamageBlockUp)}},
        ShiftCase{"MagicBarrierDown", MagicBlock, FighterStat::MagicDamageBarrier, -10.0f, 0.0f, -10.0f, false,
                  {FxPath(EffectPathIndex::MagicDamageBlockDown)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether these count as debuffs depends on the sign of their values and not on their type: the
// same MagicBlock is refused with -1 and admitted with 1.
TEST_F(ProtectionModifiersTest, ADebuffingShiftIsRefusedUnderImmune) {
    Immune();
    EXPECT_FALSE(fighter.AddModifier(Reduction(target, -0.5f, 0.0f, false)));
    EXPECT_FALSE(fighter.AddModifier(Dodge(target, 0.0f, -0.1f)));
    EXPECT_FALSE(fighter.AddModifier(MagicBlock(target, -1.0f, 0.0f)));
    EXPECT_TRUE(fighter.AddModifier(MagicBlock(target, 1.0f, 0.0f)));
}

TEST_F(ProtectionModifiersTest, ADodgeWithEffectsLeavesAfterimagesWhileItIsOn) {
    target.hasLegacyAnimation = true;
    DodgeRecord record;
    record.playVfx = true;
    auto dodge = std::make_shared<DodgeModifier>(Make(record), target);
    // The afterimages are prepared when the modifier is constructed, before it is added. Adding
    // and removing only switch them on and off.
    EXPECT_TRUE(Logged("1 afterimages prepared from " + FxPath(EffectPathIndex::DodgeShadowFx)));
    fighter.AddModifier(dodge);
    EXPECT_TRUE(Logged("1 afterimages on"));
    fighter.RemoveModifier(*dodge);
    EXPECT_TRUE(Logged("1 afterimages off"));

    fighter.AddModifier(std::make_shared<DodgeModifier>(Make(record), target));
    EXPECT_EQ(Logs("1 afterimages prepared").size(), 1u) << "the view keeps the afterimages it made";
    EXPECT_EQ(Logs("1 afterimages on").size(), 2u);

    // A separate world gives this fighter its own log, so the lines of fighter 1 cannot mix with
    // the search for those of fighter 3.
    ModifierTestWorld other;
    auto& stiff = other.AddFighter(3);
    stiff.Fighter().AddModifier(std::make_shared<DodgeModifier>(Make(record), stiff));
    EXPECT_TRUE(other.log->Starting("3 afterimages").empty()) << "a view without animation gets none";
}

// --- Passive mitigation ------------------------------------------------------------------------------

TEST_F(ProtectionModifiersTest, ADamageBlockCountsItsHitsAndEndsAtTheUpdateAfterTheLast) {
    auto block = std::make_shared<DamageBlockModifier>(Make(DamageBlockRecord{}), target);
    fighter.AddModifier(block);
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::DamageBlock)});
    const auto record = std::any_cast<const DamageBlockModifier::Info*>(block->Cookies()[0]);
    EXPECT_FLOAT_EQ(record->ReductionByPercentage(), 0.5f);

    block->OnBeHit();
    Step();
    EXPECT_TRUE(Carries(ModifierType::DamageBlock));
    // The second hit uses up the block, yet it stays in the list until the next Step. Removing it
    // inside OnBeHit would take its reduction away from the very hit that used it up.
    block->OnBeHit();
    EXPECT_EQ(block->HitCount(), 2);
    EXPECT_TRUE(Carries(ModifierType::DamageBlock)) << "the damage step of this tick still reads it";
    Step();
    EXPECT_FALSE(Carries(ModifierType::DamageBlock));
    EXPECT_TRUE(target.LiveEffects().empty());
}

TEST_F(ProtectionModifiersTest, APercentageReductionEndsAfterTheNextDashOrItsTime) {
    auto byDash = std::make_shared<ReduceDamagePercentageModifier>(Make(ReducePercentageRecord{}), world);
    fighter.AddModifier(byDash);
    Step(10);
    // The end of the dash only marks the reduction as finished; the following Step takes it off.
    target.EndDash();
    EXPECT_TRUE(Carries(ModifierType::ReduceDamagePercentage));
    Step();
    EXPECT_FALSE(Carries(ModifierType::ReduceDamagePercentage));
    target.EndDash();  // the subscription is gone

    ReducePercentageRecord shortOne;
    shortOne.duration = 0.5f;
    fighter.AddModifier(std::make_shared<ReduceDamagePercentageModifier>(Make(shortOne), world));
    Step(26);
    EXPECT_FALSE(Carries(ModifierType::ReduceDamagePercentage));
}

// This kind is built from its record alone, without target or world. Its distance is handed out
// through the first cookie, and only time ends it here.
TEST_F(ProtectionModifiersTest, AReductionByDistanceSharesItsRecordAndEndsByTime) {
    auto reduction = std::make_shared<ReduceDamageByDistanceModifier>(Make(ReduceByDistanceRecord{}));
    EXPECT_TRUE(reduction->IsBuff());
    fighter.AddModifier(reduction);
    const auto record =
        std::any_cast<const ReduceDamageByDistanceModifier::ReduceDamageByDistanceInfo*>(
            reduction->Cookies()[0]);
    EXPECT_FLOAT_EQ(record->Distance(), 3.0f);
    Step(101);
    EXPECT_FALSE(Carries(ModifierType::ReduceDamageByDistance));
}

// --- Instant death -------------------------------------------------------------------------------------

struct DeathCase {
    float health;  // of 1000
    bool dies;
    StatusEffectLayer layer;
    // Where the effect must stand with the fighter at the origin. It is read only when the case
    // dies, so surviving cases leave it empty.
    Vector3 effectAt;
};

class InstantDeathTest : public ProtectionModifiersTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(InstantDeathTest, KillsBelowTheThresholdAndShowsItsEffectWhereTheTableSays) {
    EffectEditorInfo entry;
    entry.path = "skull";
    entry.effectPos = GetParam().layer;
    // The table entry has to be set before the modifier is added, since the kill and its effect
    // both happen inside AddModifier.
    world.SetEntry(EffectPathIndex::InstantDeathFx, entry);
    target.health = GetParam().health;
    fighter.AddModifier(std::make_shared<InstantDeathModifier>(
        std::make_unique<InstantDeathModifier::InstantDeathModifierInfo>(1.0f, 0.3f), target));
    EXPECT_EQ(target.health, GetParam().dies ? 0.0f : GetParam().health);
    if (GetParam().dies) {
        ASSERT_EQ(target.LiveEffects(), std::vector<std::string>{"skull"});
        EXPECT_EQ(target.PlaceOf(*target.LiveObjects().front()), GetParam().effectAt);
    } else {
        EXPECT_TRUE(target.LiveEffects().empty());
    }
    // One update clears the modifier whether it killed or not, so a survivor is not tested against
    // the threshold again later.
    Step();
    EXPECT_TRUE(fighter.GetListModifiers().empty());
}

// The threshold is 0.3 of 1000, that is 300, and the comparison is strict: 290 dies, exactly 300
// survives. The three dying cases also cover the layers, with the effect at height 0 for Ground, 1
// for Body and 2 for Joints.
INSTANTIATE_TEST_SUITE_P(Thresholds, InstantDeathTest,
                         ::testing::Values(DeathCase{290.0f, true, StatusEffectLayer::Ground, {0, 0, 0}},
                                           DeathCase{290.0f, true, StatusEffectLayer::Body, {0, 1, 0}},
                                           DeathCase{1.0f, true, StatusEffectLayer::Joints, {0, 2, 0}},
                                           DeathCase{300.0f, false, StatusEffectLayer::Head, {}},
                                           DeathCase{1000.0f, false, StatusEffectLayer::Head, {}}));

// Health of 10 is far below the threshold of 300, so only the refusal keeps the fighter alive. A
// refused modifier must not have touched its target.
TEST_F(ProtectionModifiersTest, AnInstantDeathIsADebuffRefusedUnderImmune) {
    Immune();
    target.health = 10.0f;
    EXPECT_FALSE(fighter.AddModifier(std::make_shared<InstantDeathModifier>(
        std::make_unique<InstantDeathModifier::InstantDeathModifierInfo>(1.0f, 0.3f), target)));
    EXPECT_EQ(target.health, 10.0f);
}

}  // namespace
}  // namespace skills::testing
