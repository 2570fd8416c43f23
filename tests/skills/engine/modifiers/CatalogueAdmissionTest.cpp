/*
 * Runs one parameterised test over a table of modifier kinds, comparing whether the fighter
 * accepts each with a four-character string in its row. The test first adds the kind to a fresh
 * fighter and checks the resulting state, then adds a second one and counts how many of that type
 * remain. After that it goes through three ongoing modifiers, clearing the fighter before each,
 * and tries the kind again. The small templates above the table build the makers, so most rows
 * need just a modifier class, a record and the expected outcome.
 */
#include <functional>

#include "ModifierTest.h"

// Every modifier of the catalogue against the fighter's rank table: on a
// fresh fighter, under a full shield, under the lesser shield, while a stun
// holds; and the replacement of an ongoing modifier of its own kind.
namespace skills::testing {
namespace GAME_FILE_LOCAL {

using State = Character::CharacterState;
using Maker = std::function<std::shared_ptr<Modifier>(FakeModifierEntity& target, FakeModifierEntity& caster)>;

// One row of the table. The test reads admitted by position, so "+-++" means accepted on a fresh
// fighter, refused under Immune, and accepted both under HardCcImmune and during a stun.
struct KindCase {
    const char* name;
    // Called several times per test, so it has to build a new modifier on each call; handing out
    // the same object twice would defeat the replacement check.
    Maker make;
    // The type the modifier reports, which can differ from the row's name: Pray reports Attack,
    // and WarcryFx reports Warcry. The replacement count and the skip in the loop both depend on
    // it.
    ModifierType type;
    // Admitted: on a fresh fighter, under Immune, under HardCcImmune, while
    // a stun holds ('+' admitted, '-' refused).
    const char* admitted;
    // The state a fresh fighter is in once it is admitted (0: Default).
    int32_t state;
};

class CatalogueAdmissionTest : public ModifierTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Adds the ongoing modifier, if there is one, and then a new instance of the row's kind, and
    // returns whether that second one was accepted. Null means no ongoing modifier is set up. The
    // fighter is not cleared here; that is up to the caller.
    bool AdmittedAfter(const std::shared_ptr<Modifier>& ongoing) {
        if (ongoing) {
            // If the ongoing modifier itself is refused, the failure is recorded and the method
            // goes on, because a fatal assertion cannot be used in a function that returns a
            // value.
            EXPECT_TRUE(fighter.AddModifier(ongoing));
        }
        return fighter.AddModifier(GetParam().make(target, caster));
    }
};

TEST_P(CatalogueAdmissionTest, IsAdmittedByRankAndReplacesItsOwnKind) {
    const KindCase& c = GetParam();
    const std::string admitted(c.admitted);
    // Guards the indexing below, which reads positions 0 to 3.
    ASSERT_EQ(admitted.size(), 4u);

    EXPECT_EQ(AdmittedAfter(nullptr), admitted[0] == '+') << "on a fresh fighter";
    // Compared right after the first admission, before the second instance or any ongoing modifier
    // can affect the state.
    EXPECT_EQ(static_cast<int32_t>(fighter.State()), c.state);
    if (admitted[0] == '+') {
        // The first instance is still on the fighter, so this one meets its own kind.
        ASSERT_TRUE(fighter.AddModifier(c.make(target, caster)));
        std::size_t ofItsKind = 0;
        // Counts by reported type and not by object. The count would be 2 if both instances
        // stayed, and 0 if the row named the wrong type.
        for (const auto& m : fighter.GetListModifiers()) ofItsKind += m->Type() == c.type ? 1 : 0;
        EXPECT_EQ(ofItsKind, 1u) << "a newcomer replaces the ongoing one of its kind";
    }

    struct Ongoing {
        const char* name;
        ModifierType type;
        std::function<std::shared_ptr<Modifier>()> make;
    };
    // The order is tied to the string in each row: entry i is checked against character i + 1, so
    // adding or moving an entry means changing every row. The lambdas capture by reference and are
    // used within this test body, while the fixture is alive.
    const std::array<Ongoing, 3> ongoing{{
        {"under Immune", ModifierType::Immune,
         [&] { return std::make_shared<ImmuneModifier>(Make(ImmuneRecord{}), target); }},
        {"under HardCcImmune", ModifierType::HardCcImmune,
         [&] {
             return std::make_shared<HardCcImmuneModifier>(std::make_unique<HardCcImmuneModifier::Info>(5.0f, false));
         }},
        {"while a stun holds", ModifierType::Stun,
         [&] { return std::make_shared<StunModifier>(Make(StunRecord{}), target); }},
    }};
    for (std::size_t i = 0; i < ongoing.size(); ++i) {
        // Clears what earlier rounds left behind, so that the one ongoing modifier of this round
        // decides the outcome. It also runs before the first round, because the checks above leave
        // an instance of the row's kind on the fighter.
        fighter.InterruptOngoingModifiers();
        Step();
        // A kind meeting an ongoing one of its own kind replaces it: covered above.
        if (c.type == ongoing[i].type) continue;
        EXPECT_EQ(AdmittedAfter(ongoing[i].make()), admitted[i + 1] == '+') << ongoing[i].name;
    }
}

// Makes a maker for modifiers built from their info and the target. The record is copied into the
// maker and Make runs on each call, so instances do not share an info. With no argument the record
// type has to be spelled out, as in Of<StunModifier, StunRecord>(), since a default argument
// cannot supply it; when a record is passed it is deduced.
template <class M, class R>
Maker Of(R record = {}) {
    return [record](FakeModifierEntity& t, FakeModifierEntity&) { return std::make_shared<M>(Make(record), t); };
}

// The counterpart for modifiers that also need the caster, which goes before the target in the
// constructor call. Both have the same type here, so swapping them would still compile.
template <class M, class R>
Maker FromCaster(R record = {}) {
    return [record](FakeModifierEntity& t, FakeModifierEntity& c) { return std::make_shared<M>(Make(record), c, t); };
}

// Returns a copy of the record with one float field changed, which lets a row turn a bonus into a
// penalty in place. With(DodgeRecord{}, &DodgeRecord::rawBonus, -0.1f) keeps the other fields at
// their defaults.
template <class R>
R With(R record, float R::*field, float value) {
    record.*field = value;
    return record;
}

// The expected state of kinds whose admission leaves a fresh fighter's state unchanged.
constexpr int32_t kDefault = 0;
using MT = ModifierType;

// Pairs of rows such as DodgeUp and DodgeDown use the same class and type and differ in the sign
// of one value. That sign decides the second character: the bonus passes under Immune, and the
// penalty of -0.1 is refused. Row names become test names and must therefore be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CatalogueAdmissionTest,
    ::testing::Values(
        // Displacement.
        KindCase{"Bubble",
                 [](auto& t, auto& c) {
                     // Bubble, Knockback and Knockdown are the rows refused in all three later
                     // rounds, and so the ones that a stun keeps out.
                     return std::make_shared<BubbleModifier>(Make(BubbleRecord{}), c, t, Vector3{}, Vector3{});
                 },
                 MT::Bubble, "+---", 9},
        KindCase{"Knockback",
                 [](auto& t, auto& c) {
                     // The constructors in this group order their arguments differently: here the
                     // vector precedes caster and target, while Bubble and Devour take the
                     // characters first.
                     return std::make_shared<KnockbackModifier>(Make(KnockbackRecord{}), Vector3{}, c, t);
                 },
                 MT::Knockback, "+---", 10},
        KindCase{"Knockdown",
                 [](auto& t, auto& c) {
                     return std::make_shared<KnockdownModifier>(
                         std::make_unique<DefaultKnockdownInfo>(1, 1, 1, 1, 1, 1, 1, false, false, false, 0, false),
                         Vector3{}, Vector3{}, c, t);
                 },
                 MT::Knockdown, "+---", 11},
        KindCase{"Devour",
                 [](auto& t, auto& c) {
                     // Although grouped with the displacements, this kind is refused under Immune
                     // alone and leaves the state at default.
                     return std::make_shared<DevourModifier>(Make(DevourRecord{}), c, t, Vector3{}, Vector3{});
                 },
                 MT::Devour, "+-++", kDefault},
        KindCase{"KnockbackWeightUp", Of<KnockbackWeightModifier, WeightRecord>(), MT::KnockbackWeight, "++++", kDefault},
        KindCase{"KnockbackWeightDown", Of<KnockbackWeightModifier>(With(WeightRecord{}, &WeightRecord::weight, -1.0f)),
                 MT::KnockbackWeight, "+-++", kDefault},
        KindCase{"KnockdownWeightDown", Of<KnockdownWeightModifier>(With(WeightRecord{}, &WeightRecord::weight, -1.0f)),
                 MT::KnockdownWeight, "+-++", kDefault},
        // Holding.
        KindCase{"Stun", Of<StunModifier, StunRecord>(), MT::Stun, "+--+", 30},
        KindCase{"Shackle", Of<ShackleModifier, ShackleRecord>(), MT::Shackle, "+--+", 40},
        KindCase{"BloodBond",
                 [](auto& t, auto& c) { return std::make_shared<BloodBondModifier>(Make(BloodBondRecord{}), c, t); },
                 MT::BloodBond, "+--+", 45},
        KindCase{"Freeze",
                 [](auto& t, auto&) {
                     // Stun, Shackle, BloodBond and Freeze share the pattern "+--+": both shields
                     // refuse them. An ongoing stun does not keep Shackle, BloodBond or Freeze
                     // out, and each of the four puts a fresh fighter into a state of its own.
                     return std::make_shared<FreezeModifier>(std::make_unique<DefaultFreezeInfo>(1, 1, false, false), t);
                 },
                 MT::Freeze, "+--+", 60},
        KindCase{"Vanish",
                 [](auto&, auto&) { return std::make_shared<VanishModifier>(Make(VanishRecord{})); }, MT::Vanish,
                 "+-++", kDefault},
        // Stacking and action locks.
        KindCase{"Frost", Of<FrostModifier, FrostRecord>(), MT::Frost, "+-++", kDefault},
        KindCase{"Scream",
                 [](auto& t, auto& c) { return std::make_shared<ScreamModifier>(Make(ScreamRecord{}), t, c); },
                 MT::Scream, "+-++", kDefault},
        KindCase{"Silent", Of<SilentModifier, SilentRecord>(), MT::Silent, "+-++", kDefault},
        KindCase{"DisableJump",
                 [](auto&, auto&) {
                     // Unlike Silent just above, this lock is accepted even under Immune.
                     return std::make_shared<DisableJumpModifier>(std::make_unique<DisableJumpModifier::Info>(1, false));
                 },
                 MT::DisableJump, "++++", kDefault},
        // Shields.
        KindCase{"Immune", Of<ImmuneModifier, ImmuneRecord>(), MT::Immune, "++++", kDefault},
        KindCase{"HardCcImmune",
                 [](auto&, auto&) {
                     // Under its own kind this row is skipped, so its third character documents
                     // the expectation without being tested.
                     return std::make_shared<HardCcImmuneModifier>(std::make_unique<HardCcImmuneModifier::Info>(1, false));
                 },
                 MT::HardCcImmune, "++++", kDefault},
        KindCase{"CcImmune",
                 [](auto& t, auto&) {
                     return std::make_shared<CcImmuneModifier>(
                         std::make_unique<CcImmuneModifier::Info>(1, false, false, false), t);
                 },
                 MT::CcImmune, "++++", kDefault},
        KindCase{"DamageImmune",
                 [](auto&, auto&) {
                     return std::make_shared<DamageImmuneModifier>(std::make_unique<DamageImmuneModifier::Info>(1, false));
                 },
                 MT::DamageImmune, "++++", kDefault},
        // Mitigation and instant death.
        KindCase{"DamageBlock", Of<DamageBlockModifier, DamageBlockRecord>(), MT::DamageBlock, "++++", kDefault},
        KindCase{"MagicDamageBlockUp", Of<MagicDamageBlockModifier, MagicBlockRecord>(), MT::MagicDamageBlock, "++++",
                 kDefault},
        KindCase{"MagicDamageBlockDown",
                 Of<MagicDamageBlockModifier>(With(MagicBlockRecord{}, &MagicBlockRecord::bonus, -1.0f)),
                 MT::MagicDamageBlock, "+-++", kDefault},
        KindCase{"DodgeUp", Of<DodgeModifier, DodgeRecord>(), MT::Dodge, "++++", kDefault},
        KindCase{"DodgeDown", Of<DodgeModifier>(With(DodgeRecord{}, &DodgeRecord::rawBonus, -0.1f)), MT::Dodge, "+-++",
                 kDefault},
        KindCase{"DamageReductionUp", Of<DamageReductionModifier, DamageReductionRecord>(), MT::DamageReduction,
                 "++++", kDefault},
        KindCase{"DamageReductionDown",
                 Of<DamageReductionModifier>(With(DamageReductionRecord{}, &DamageReductionRecord::bonus, -0.5f)),
                 MT::DamageReduction, "+-++", kDefault},
        KindCase{"ReduceDamageByDistance",
                 [](auto&, auto&) {
                     return std::make_shared<ReduceDamageByDistanceModifier>(Make(ReduceByDistanceRecord{}));
                 },
                 MT::ReduceDamageByDistance, "++++", kDefault},
        KindCase{"ReduceDamagePercentage",
                 [](auto& t, auto&) {
                     // Takes the target's world where its neighbours take the target itself or no
                     // entity at all.
                     return std::make_shared<ReduceDamagePercentageModifier>(Make(ReducePercentageRecord{}), t.World());
                 },
                 MT::ReduceDamagePercentage, "++++", kDefault},
        KindCase{"InstantDeath",
                 [](auto& t, auto&) {
                     // Refused under Immune but accepted under HardCcImmune. The first round also
                     // expects the state to be default straight after admission and a second
                     // instance to replace the first.
                     return std::make_shared<InstantDeathModifier>(
                         std::make_unique<InstantDeathModifier::InstantDeathModifierInfo>(1.0f, 0.0f), t);
                 },
                 MT::InstantDeath, "+-++", kDefault},
        // Stats.
        KindCase{"AttackUp", Of<AttackModifier, AttackRecord>(), MT::Attack, "++++", kDefault},
        KindCase{"AttackDown", Of<AttackModifier>(With(AttackRecord{}, &AttackRecord::bonus, -0.2f)), MT::Attack,
                 "+-++", kDefault},
        KindCase{"ArenaRuneAttack", Of<ArenaRuneAttackModifier, AttackRecord>(), MT::ArenaRuneAttack, "++++", kDefault},
        KindCase{"AttackOverrideDown", Of<AttackOverrideModifier>(With(AttackRecord{}, &AttackRecord::bonus, -0.2f)),
                 MT::AttackOverride, "+-++", kDefault},
        KindCase{"Pray", Of<PrayModifier, PrayRecord>(), MT::Attack, "++++", kDefault},
        KindCase{"DefUp", Of<DefModifier, DefRecord>(), MT::Def, "++++", kDefault},
        KindCase{"DefOverrideOfAHalfIsNoBuff", Of<DefOverrideModifier, PercentageRecord>(), MT::DefOverride, "+-++",
                 kDefault},
        KindCase{"DefOverrideDoubling",
                 Of<DefOverrideModifier>(With(PercentageRecord{}, &PercentageRecord::percentage, 1.0f)),
                 MT::DefOverride, "++++", kDefault},
        KindCase{"MagicResistOverride", Of<MagicResistOverrideModifier, PercentageRecord>(), MT::MagicResistOverride,
                 "+-++", kDefault},
        KindCase{"MaxHpOverride",
                 [](auto& t, auto&) {
                     // Uses the record's default percentage and is refused under Immune, as are
                     // the other override rows with that default. DefOverrideDoubling sets the
                     // percentage to 1.0 and is accepted, so for these kinds the size of the value
                     // matters and not just its sign.
                     return std::make_shared<MaxHpOverrideModifier>(Make(PercentageRecord{}), t, false);
                 },
                 MT::MaxHpOverride, "+-++", kDefault},
        KindCase{"ArenaRuneHealth",
                 [](auto& t, auto&) {
                     return std::make_shared<ArenaRuneHealthModifier>(std::make_unique<DefaultRuneHealthInfo>(1, 0.1f),
                                                                      t);
                 },
                 MT::ArenaRuneHealth, "++++", kDefault},
        KindCase{"CritDamageDown",
                 Of<CritDamageModifier>(With(CritDamageRecord{}, &CritDamageRecord::damageMultiplier, -0.5f)),
                 MT::CritDamageOverride, "+-++", kDefault},
        KindCase{"CritRateOverride", Of<CritRateOverrideModifier, RateRecord>(), MT::CritRateOverride, "++++", kDefault},
        KindCase{"SkillCritRateDown", Of<SkillCritRateModifier>(With(RateRecord{}, &RateRecord::rate, -0.1f)),
                 MT::SkillCritRate, "+-++", kDefault},
        KindCase{"SkillDamage", Of<SkillDamageModifier, SkillDamageRecord>(), MT::SkillDamage, "++++", kDefault},
        KindCase{"MovementSpeedDown",
                 Of<MovementSpeedModifier>(With(MovementSpeedRecord{}, &MovementSpeedRecord::bonus, -0.2f)),
                 MT::MovementSpeed, "+-++", kDefault},
        KindCase{"ArenaRuneHaste", Of<ArenaRuneHasteModifier, MovementSpeedRecord>(), MT::ArenaRuneHaste, "++++",
                 kDefault},
        // Damage over time and hindering.
        KindCase{"Burn", FromCaster<BurnModifier, BurnRecord>(), MT::Burn, "+-++", kDefault},
        KindCase{"Bleed", FromCaster<BleedModifier, BleedRecord>(), MT::Bleed, "+-++", kDefault},
        KindCase{"ColdBurn", FromCaster<ColdBurnModifier, ColdBurnRecord>(), MT::ColdBurn, "+-++", kDefault},
        KindCase{"Poison", FromCaster<PoisonModifier, PoisonRecord>(), MT::Poison, "+-++", kDefault},
        KindCase{"Shock", FromCaster<ShockModifier, ShockRecord>(), MT::Shock, "+-++", kDefault},
        KindCase{"Curse",
                 [](auto& t, auto&) {
                     // A penalty like the others in this group, each of which is refused under
                     // Immune and accepted in the other two rounds.
                     return std::make_shared<CurseModifier>(std::make_unique<DefaultCursedInfo>(1, 1, -0.1f, 0, false), t);
                 },
                 MT::Cursed, "+-++", kDefault},
        // Healing.
        KindCase{"InstantHp", Of<InstantHpModifier, InstantHpRecord>(), MT::InstantHp, "++++", kDefault},
        KindCase{"InstantHpWithText",
                 [](auto& t, auto&) {
                     // Reports the same type as the plain InstantHp row, so on a fighter the two
                     // count as one kind.
                     return std::make_shared<InstantHpModifierWithText>(
                         std::make_unique<InstantHpModifierWithText::HpModiferInfo>(), t, false, true);
                 },
                 MT::InstantHp, "++++", kDefault},
        KindCase{"Hp", Of<HpModifier, HpRecord>(), MT::Hp, "++++", kDefault},
        // Shouts and blessings.
        KindCase{"Warcry", Of<WarcryModifier, WarcryRecord>(), MT::Warcry, "++++", kDefault},
        KindCase{"WarcryFx", Of<WarcryFxModifier, WarcryFxRecord>(), MT::Warcry, "++++", kDefault},
        KindCase{"WildHowl", Of<WildHowlModifier, WildHowlRecord>(), MT::WildHowl, "++++", kDefault},
        KindCase{"Bless", Of<BlessModifier, BlessRecord>(), MT::Bless, "++++", kDefault},
        KindCase{"Holy", Of<HolyModifier, HolyRecord>(), MT::Holy, "++++", kDefault},
        // Cooldowns.
        KindCase{"CooldownShortening", Of<CooldownModifier, CooldownRecord>(), MT::Cooldown, "++++", kDefault},
        KindCase{"CooldownLengthening", Of<CooldownModifier>(With(CooldownRecord{}, &CooldownRecord::rawValue, 2.0f)),
                 MT::Cooldown, "+-++", kDefault},
        KindCase{"ActiveSkillCooldown",
                 [](auto&, auto&) {
                     // Shares its record type with ArenaRuneArcane below, yet each reports its own
                     // type, so neither counts as the other's kind in the replacement check.
                     return std::make_shared<ActiveSkillCooldownModifier>(Make(CooldownLengthRecord{}));
                 },
                 MT::ActiveSkillCooldown, "++++", kDefault},
        KindCase{"ArenaRuneArcane",
                 [](auto&, auto&) { return std::make_shared<ArenaRuneArcaneModifier>(Make(CooldownLengthRecord{})); },
                 MT::ArenaRuneArcane, "++++", kDefault},
        KindCase{"DarkArcane",
                 [](auto&, auto&) {
                     // Built from its info alone, so the maker ignores both entities. No skill is
                     // attached to it here, as admission is all that is tested.
                     return std::make_shared<DarkArcaneModifier>(std::make_unique<DarkArcaneModifier::Info>(1, false, 1));
                 },
                 MT::DarkArcane, "++++", kDefault}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skills::testing
