/*
 * Turns buff records into modifiers through the battle's buff factory and checks what they do to a
 * fake fighter. A test builds a record, hands it to Create and adds the returned modifier to the
 * fixture's fighter, then reads the outcome from stats, health, hits, effects or pulls. One table
 * covers kinds the factory can make, a second the kinds it refuses, and the single tests after
 * them trace exact numbers. Create supplies an adjustment that doubles, so an expected value is
 * twice the record's wherever that adjustment applies. The record stays linked to its modifier,
 * which is why some tests change it after Create.
 */
#include <functional>

#include "ModifierTest.h"
#include "core/Errors.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/DefaultBuffFactory.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "support/core/Thrown.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/SkillTestWorld.h"

namespace skills::testing {
namespace GAME_FILE_LOCAL {

// Doubles every value it adjusts; refills the health after a maximum-health
// override when asked.
class DoublingAdjustment : public ModifierStatsAdjustment {
public:
    // The refill is off by default, so a maximum-health override leaves the current health alone
    // unless a test passes true through Create.
    explicit DoublingAdjustment(bool refill = false) : refill(refill) {}
    // A factor of two keeps adjusted and raw values apart in the expectations: a bonus of 0.1
    // arrives as 0.2, so an attack of 100 becomes 120 instead of 110.
    float AdjustAttackBonus(float v) const override { return 2.0f * v; }
    float AdjustAttackOverrideBonus(float v) const override { return 2.0f * v; }
    float AdjustCritDamageOverrideMultiplier(float v) const override { return 2.0f * v; }
    float AdjustCritRateOverride(float v) const override { return 2.0f * v; }
    float AdjustMaxHpOverride(float v) const override { return 2.0f * v; }
    bool AutoRecoveryHpAfterAdjust() const override { return refill; }
    // This covers the defence override and not the plain defence bonus, so a DefBuff of 0.1 keeps
    // its 0.1 in the tests below.
    float AdjustDefOverride(float v) const override { return 2.0f * v; }
    float AdjustMagicResistOverride(float v) const override { return 2.0f * v; }
    float AdjustReduceDamagePercentageReduction(float v) const override { return 2.0f * v; }
    float AdjustSkillCritRate(float v) const override { return 2.0f * v; }
    float AdjustDarkArcaneDurationExtension(float v) const override { return 2.0f * v; }
    float AdjustBurnSuccessRate(float v) const override { return 2.0f * v; }
    float AdjustKnockbackSuccessRate(float v) const override { return 2.0f * v; }
    float AdjustDefSuccessRate(float v) const override { return 2.0f * v; }
    float AdjustAttackBonusSuccessRate(float v) const override { return 2.0f * v; }
    float AdjustIgnoreDefChance(float v) const override { return 2.0f * v; }
    float AdjustMoveSuccessRate(float v) const override { return 2.0f * v; }
    float AdjustCursedSuccessRate(float v) const override { return 2.0f * v; }
    float AdjustColdBurnSuccessRate(float v) const override { return 2.0f * v; }
    float AdjustShockSuccessRate(float v) const override { return 2.0f * v; }

private:
    bool refill;
};

// Must stay above kCommon, which copies this pointer during its own initialisation; objects at
// namespace scope in one source file are initialised in the order they are written.
const BuffTargetModeInfoPtr kSelf = std::make_shared<SelfBuffTargetModeInfo>();
constexpr float kDuration = 2.0f;
const BuffCommon kCommon{kSelf, kDuration, 1.0f};

// The modifier the battle's buff factory makes of a buff frame of the record,
// with every family's makers registered.
class BuffModifiersTest : public ModifierTest {
protected:
    // Runs the whole path from record to modifier: the makers are registered, the record is
    // wrapped in a buff frame and the factory picks the maker. An error thrown by the factory
    // passes through to the caller, which the refusal tests rely on. The modifier is not yet on
    // the fighter; the test has to add it.
    std::shared_ptr<Modifier> Create(const std::shared_ptr<Buff>& buff, float scalePower = 1.0f,
                                     bool refill = false) {
        // A fixed seed keeps any draw the factory makes the same from run to run.
        SeededBattleRandom random(1);
        DefaultBuffFactory factory(random);
        // The frame and the two characters are ignored, because the modifiers must act on the
        // fixture's fake entities, whose hits, pulls and health the tests inspect. Power and
        // adjustment are passed on unchanged from the SkillBuffPower given to Create.
        RegisterBuffModifiers(factory, [&](const EventFrame&, Character&, Character&, const SkillBuffPower& power) {
            return BuffModifierSources{caster, target, power.scalePower, power.adjustment};
        });
        std::shared_ptr<Modifier> modifier;
        // The result comes back through the last argument, so the pointer stays null if the
        // factory neither fills it nor throws.
        factory.Create(*EventFrame::OfBuff(0.0f, buff), caster.Fighter(), target.Fighter(),
                       SkillBuffPower{scalePower, std::make_shared<DoublingAdjustment>(refill)}, modifier);
        return modifier;
    }
};

struct BuffCase {
    const char* name;
    // A maker instead of a finished record gives each run a record of its own, which matters
    // because the test changes the record's duration.
    std::function<std::shared_ptr<Buff>()> make;
    ModifierType type;
    // When false, both duration checks are skipped, so such a row says nothing about what Duration
    // returns.
    bool readsItsDurationLive;
};

class BuffTableTest : public BuffModifiersTest, public ::testing::WithParamInterface<BuffCase> {};

// The modifier is checked in three stages: its type, its link to the record's duration, and its
// admission by a fighter that holds nothing else yet.
TEST_P(BuffTableTest, MakesTheModifierOfItsTypeReadingTheBuff) {
    const std::shared_ptr<Buff> buff = GetParam().make();
    const std::shared_ptr<Modifier> modifier = Create(buff);
    // Has to stop the test on null, since the next lines dereference the modifier.
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->Type(), GetParam().type);
    if (GetParam().readsItsDurationLive) {
        EXPECT_FLOAT_EQ(modifier->Duration(), kDuration);
        // The change is made after the modifier exists. A modifier that had copied the duration at
        // creation would still answer 2 here and not 7.
        buff->SetDuration(7.0f);
        EXPECT_FLOAT_EQ(modifier->Duration(), 7.0f);
    }
    EXPECT_TRUE(fighter.AddModifier(modifier));
}

// Wraps a record type and its values into a maker for the table. Leaving the argument out gives
// the value set its defaults, as the rows for Vanish and DisableJump do.
template <class Record>
std::function<std::shared_ptr<Buff>()> Record_(typename Record::ValueSet values = {}) {
    // The values are captured by copy, because the maker runs long after the table row that
    // supplied them is gone.
    return [=] { return std::make_shared<Record>(kCommon, values); };
}

using MT = ModifierType;
// The name in each row becomes part of the test's name, so it must be unique in the table and hold
// no spaces or punctuation. Two rows may share a modifier type: Warcry and WarcryFx are different
// records that both yield MT::Warcry.
INSTANTIATE_TEST_SUITE_P(
    Types, BuffTableTest,
    ::testing::Values(
        BuffCase{"Immune", Record_<ImmuneBuff>({.playLoopVfx = true, .physical = true}), MT::Immune, true},
        BuffCase{"MovementSpeed", Record_<MovementSpeedBuff>({.bonus = 0.2f, .playVfx = true}), MT::MovementSpeed,
                 true},
        BuffCase{"Attack", Record_<AttackBuff>({.bonus = 0.1f}), MT::Attack, true},
        BuffCase{"Def", Record_<DefBuff>({.bonus = 0.1f}), MT::Def, true},
        BuffCase{"Burn", Record_<BurnBuff>({.interval = 1.0f, .damageScale = 0.5f, .playVfx = true}), MT::Burn, true},
        BuffCase{"Hp", Record_<HpBuff>({.interval = 1.0f, .percent = 0.1f}), MT::Hp, true},
        BuffCase{"ReduceDamageByDistance",
                 Record_<ReduceDamageByDistanceBuff>({.distance = 3.0f, .from = 1.0f, .to = 5.0f}),
                 MT::ReduceDamageByDistance, true},
        BuffCase{"ReduceDamagePercentage", Record_<ReduceDamagePercentageBuff>({.reduction = 0.2f}),
                 MT::ReduceDamagePercentage, true},
        BuffCase{"CritDamageOverride", Record_<CritDamageBuff>({.damageMultiplier = 0.5f}), MT::CritDamageOverride,
                 true},
        BuffCase{"AttackOverride", Record_<AttackOverrideBuff>({.bonus = 0.1f}), MT::AttackOverride, true},
        BuffCase{"CritRateOverride", Record_<CritRateOverrideBuff>({.rate = 0.1f}), MT::CritRateOverride, true},
        BuffCase{"MaxHpOverride", Record_<MaxHpOverrideBuff>({.percentage = 0.25f}), MT::MaxHpOverride, true},
        BuffCase{"DefOverride", Record_<DefOverrideBuff>({.percentage = 0.25f}), MT::DefOverride, true},
        BuffCase{"MagicResistOverride", Record_<MagicResistOverrideBuff>({.percentage = 0.25f}),
                 MT::MagicResistOverride, true},
        BuffCase{"Vanish", Record_<VanishBuff>(), MT::Vanish, true},
        BuffCase{"DamageBlock", Record_<DamageBlockBuff>({.blockCount = 2, .percentage = 0.5f}), MT::DamageBlock, true},
        BuffCase{"KnockbackWeight", Record_<KnockbackWeightBuff>({.weight = 2.0f}), MT::KnockbackWeight, true},
        BuffCase{"KnockdownWeight", Record_<KnockdownWeightBuff>({.weight = 2.0f}), MT::KnockdownWeight, true},
        BuffCase{"SkillCritRate", Record_<SkillCritRateBuff>({.rate = 0.1f}), MT::SkillCritRate, true},
        BuffCase{"Holy", Record_<HolyBuff>({.damageReduction = 0.1f, .attackBonus = 0.1f, .instantHp = 0.1f}),
                 MT::Holy, true},
        BuffCase{"Warcry", Record_<WarcryBuff>({.defBonus = 0.1f, .attackBonus = 0.1f}), MT::Warcry, true},
        BuffCase{"Bless", Record_<BlessBuff>({.defBonus = 0.1f, .attackBonus = 0.1f, .heal = 0.1f}), MT::Bless, true},
        BuffCase{"WildHowl", Record_<WildHowlBuff>({.atkBonus = 0.1f}), MT::WildHowl, true},
        BuffCase{"DisableJump", Record_<DisableJumpBuff>(), MT::DisableJump, false},
        BuffCase{"DarkArcane", Record_<DarkArcaneBuff>({.skillDurationExtensionPerKill = 1.0f}), MT::DarkArcane,
                 false},
        BuffCase{"CcImmune", Record_<CcImmuneBuff>({.isPurification = true, .enableVfx = true}), MT::CcImmune, false},
        BuffCase{"DamageImmune", Record_<DamageImmuneBuff>(), MT::DamageImmune, false},
        BuffCase{"SkillDamage", Record_<SkillDamageBuff>({.bonus = 0.1f}), MT::SkillDamage, true},
        BuffCase{"MagicDamageBlock", Record_<MagicDamageBlockBuff>({.bonus = 5.0f}), MT::MagicDamageBlock, true},
        BuffCase{"InstantHp", Record_<InstantHpBuff>({.point = 10.0f, .isShowDamage = true}), MT::InstantHp, false},
        BuffCase{"Dodge", Record_<DodgeBuff>({.bonus = 0.1f}), MT::Dodge, true},
        BuffCase{"DamageReduction", Record_<DamageReductionBuff>({.bonus = 0.1f}), MT::DamageReduction, true},
        BuffCase{"Cooldown", Record_<CooldownBuff>({.bonus = -0.5f, .mode = CooldownModifierMode::Percentage}),
                 MT::Cooldown, false},
        BuffCase{"HardCcImmune", Record_<HardCcImmuneBuff>(), MT::HardCcImmune, false},
        BuffCase{"Poison",
                 Record_<PoisonBuff>({.movementSpeedBonus = -0.2f,
                                      .damageInterval = 1.0f,
                                      .damageScale = 0.5f,
                                      .damageType = config::DamageType::Pure}),
                 MT::Poison, true},
        BuffCase{"Silent", Record_<SilentBuff>({.playVfx = true}), MT::Silent, true},
        BuffCase{"Devour",
                 Record_<DevourBuff>({.runValue = {1, 0}, .directionMode = DevourDirectionMode::UseCasterDirection}),
                 MT::Devour, true},
        BuffCase{"WarcryFx",
                 Record_<WarcryFxBuff>({.defBonus = 0.1f,
                                        .attackBonus = 0.1f,
                                        .startupFxPath = "a",
                                        .activeFxPath = "b",
                                        .scale = {1, 1, 1}}),
                 MT::Warcry, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A buff record of a kind no buff makes, for the refusal.
class BareBuff : public Buff {
public:
    // The type is free to choose and nothing ties it to the class, so an object can claim
    // BuffType::Attack without being an AttackBuff.
    explicit BareBuff(BuffType type) : Buff(type, kCommon) {}
};

class UnbuildableBuffTest : public BuffModifiersTest, public ::testing::WithParamInterface<BuffType> {};

// Compares both the error's name and its full text, so rewording the message or renaming an enum
// value in the factory's output breaks this test.
TEST_P(UnbuildableBuffTest, FailsNamingTheType) {
    EXPECT_EQ(test_support::ThrownBy([&] { Create(std::make_shared<BareBuff>(GetParam())); }),
              (test_support::Thrown{"ArgumentError", "Cannot create buff of type: " + helpers::EnumToString(GetParam())}));
}

// Modifiers for these kinds do exist and are built directly in the admission tests; what is
// refused is making them from a buff record. A kind that gains a maker has to move from this list
// to the table above.
INSTANTIATE_TEST_SUITE_P(Types, UnbuildableBuffTest,
                         ::testing::Values(BuffType::Cursed, BuffType::Freeze, BuffType::Scream, BuffType::ColdBurn,
                                           BuffType::Shock, BuffType::Bleed, BuffType::BloodBond, BuffType::Frost,
                                           BuffType::Bubble));

// Attack does have a maker, so the refusal here comes from the record's class and not from an
// unknown type. Only the error's class is checked, not its text.
TEST_F(BuffModifiersTest, ARecordOfAnotherClassThanItsTypeIsRefused) {
    EXPECT_THROW(Create(std::make_shared<BareBuff>(BuffType::Attack)), core::ArgumentError);
}

TEST_F(BuffModifiersTest, TheHerosAdjustmentsApplyToTheValuesTheyName) {
    // The bonus of 0.1 is doubled to 0.2, so the attack goes from 100 to 120.
    fighter.AddModifier(Create(std::make_shared<AttackBuff>(kCommon, BonusValue{.bonus = 0.1f})));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 120.0f);
    // Without doubling, 50 rises by a tenth to 55; a doubled bonus would give 60.
    fighter.AddModifier(Create(std::make_shared<DefBuff>(kCommon, BonusValue{.bonus = 0.1f})));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 55.0f) << "the defence bonus is not adjusted";

    // Starting well below the maximum makes the refill visible, as a fighter already at full
    // health could not show it as clearly.
    target.health = 500.0f;
    // The percentage of 0.25 is doubled to 0.5, which lifts the maximum from 1000 to 1500, and the
    // refill then brings the health from 500 to that new maximum.
    fighter.AddModifier(Create(std::make_shared<MaxHpOverrideBuff>(kCommon, PercentageValue{.percentage = 0.25f}), 1.0f, true));
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1500.0f);
    EXPECT_FLOAT_EQ(target.health, 1500.0f) << "the adjustment asked for a refill";
}

TEST_F(BuffModifiersTest, ASetterCalledOnTheBuffLaterIsSeenByItsModifier) {
    auto buff = std::make_shared<AttackBuff>(kCommon, BonusValue{.bonus = 0.1f});
    auto modifier = Create(buff);
    // Falls between creation and admission on purpose. The new 0.25 doubles to 0.5 and gives 150,
    // while a value copied by Create would have given 120.
    buff->Values().bonus = 0.25f;
    fighter.AddModifier(modifier);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 150.0f);
}

TEST_F(BuffModifiersTest, ShoutsAndBlessingsTakeTheCastingSkillsPower) {
    // The power of 1.5 scales both bonuses and the doubling does not apply: attack gets 0.2 * 1.5
    // = 0.3 and reaches 130, defence gets 0.1 * 1.5 = 0.15 and reaches 57.5.
    fighter.AddModifier(Create(std::make_shared<WarcryBuff>(kCommon, WarcryValues{.defBonus = 0.1f, .attackBonus = 0.2f}), 1.5f));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 130.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 57.5f);
}

TEST_F(BuffModifiersTest, AnInstantHealBuffHealsWithTheTablesEffectAndItsFlags) {
    // One buff with both a percentage and a flat amount heals in two hits, the percentage first:
    // 0.1 of 1000 is 100, then the flat 30. Swapping the two would fail the indexed checks below.
    fighter.AddModifier(Create(std::make_shared<InstantHpBuff>(
        kCommon, InstantHpValues{.point = 30.0f, .percent = 0.1f, .isShowDamage = false, .playVfx = true})));
    ASSERT_EQ(target.hits.size(), 2u);
    EXPECT_FLOAT_EQ(target.hits[0].damage, 100.0f);
    EXPECT_FLOAT_EQ(target.hits[1].damage, 30.0f);
    EXPECT_FALSE(target.hits[0].enableHud);
    // No time has been stepped since the buff was added, so the looping effect asked for by
    // playVfx is still live.
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::HpLoop)});
}

TEST_F(BuffModifiersTest, ADevourPullsFromTheCastersSide) {
    // The facing must be set before the modifier is made and added, because the pull's values
    // depend on it.
    caster.Fighter().Face(Direction::Left);
    fighter.AddModifier(Create(std::make_shared<DevourBuff>(
        kCommon, DevourValues{.runValue = {2, -1}, .directionMode = DevourDirectionMode::UseCasterDirection})));
    ASSERT_EQ(target.motion.pulls.size(), 1u);
    // With the caster facing left, both numbers of the run value change sign: the second, -1,
    // becomes a pull of 1 in valueRight, and the first, 2, becomes -2 in valueLeft.
    EXPECT_EQ(target.motion.pulls[0].valueRight, (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(target.motion.pulls[0].valueLeft, (Vector2{-2.0f, 0.0f}));
}

TEST_F(BuffModifiersTest, ACooldownBuffSparesTheSkillItNamesAsSource) {
    world.tables.active = {"1_1_1", "1_1_2"};
    auto own = Requirement("1_1_1", 10.0f, true);
    auto other = Requirement("1_1_2", 10.0f, true);
    // In RawValue mode the change comes from rawBonus, so the percentage bonus is left at zero.
    auto buff = std::make_shared<CooldownBuff>(
        kCommon, CooldownValues{.bonus = 0.0f, .rawBonus = -4.0f, .mode = CooldownModifierMode::RawValue});
    // Names the skill to be spared. Its remaining time stays at 10, while the other one drops by 4
    // to 6.
    buff->Values().source = "1_1_1";
    fighter.AddModifier(Create(buff));
    EXPECT_FLOAT_EQ(own->GetRemaining(), 10.0f);
    EXPECT_FLOAT_EQ(other->GetRemaining(), 6.0f);
}

TEST_F(BuffModifiersTest, ADarkArcaneTakesItsAdjustedExtension) {
    // The skill being extended belongs to a fighter in a separate world, whereas the modifier sits
    // on the fixture's fighter. What connects them is the call to OnCreateAsBuffFromSkill.
    SkillTestWorld skills;
    auto owner = skills.AddFighter(5, "monsters", {});
    skills.factory->Define("curse", [&] { return skills.MakeSkill(10.0f); });
    SkillTestWorld::AllowCasting(*owner, "curse");
    auto skill = owner->CastSkill("curse");
    auto arcane = Create(std::make_shared<DarkArcaneBuff>(BuffCommon{kSelf, kDuration, 1.0f, true},
                                                        DarkArcaneValues{.skillDurationExtensionPerKill = 1.5f}));
    fighter.AddModifier(arcane);
    // Must come before the death is reported, since this is how the modifier learns which skill to
    // extend.
    arcane->OnCreateAsBuffFromSkill(*skill);
    fighter.OnCharacterDeath(caster.Fighter());
    // One death adds the doubled extension, 2 * 1.5 = 3, to the skill's 10.
    EXPECT_FLOAT_EQ(skill->Duration(), 13.0f);
}

}  // namespace
}  // namespace skills::testing
