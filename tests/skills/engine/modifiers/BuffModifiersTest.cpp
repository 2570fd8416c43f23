#include <functional>

#include "ModifierTest.h"
#include "core/Errors.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace skills::testing {
namespace {

// Doubles every value it adjusts; refills the health after a maximum-health
// override when asked.
class DoublingAdjustment : public ModifierStatsAdjustment {
public:
    explicit DoublingAdjustment(bool refill = false) : refill(refill) {}
    float AdjustAttackBonus(float v) const override { return 2.0f * v; }
    float AdjustAttackOverrideBonus(float v) const override { return 2.0f * v; }
    float AdjustCritDamageOverrideMultiplier(float v) const override { return 2.0f * v; }
    float AdjustCritRateOverride(float v) const override { return 2.0f * v; }
    float AdjustMaxHpOverride(float v) const override { return 2.0f * v; }
    bool AutoRecoveryHpAfterAdjust() const override { return refill; }
    float AdjustDefOverride(float v) const override { return 2.0f * v; }
    float AdjustMagicResistOverride(float v) const override { return 2.0f * v; }
    float AdjustReduceDamagePercentageReduction(float v) const override { return 2.0f * v; }
    float AdjustSkillCritRate(float v) const override { return 2.0f * v; }
    float AdjustDarkArcaneDurationExtension(float v) const override { return 2.0f * v; }

private:
    bool refill;
};

const BuffTargetModeInfoPtr kSelf = std::make_shared<SelfBuffTargetModeInfo>();
constexpr float kDuration = 2.0f;

class BuffModifiersTest : public ModifierTest {
protected:
    std::shared_ptr<Modifier> Create(const std::shared_ptr<const Buff>& buff, float scalePower = 1.0f,
                                     bool refill = false) {
        return CreateModifierOfBuff(buff, {caster, target, scalePower, std::make_shared<DoublingAdjustment>(refill)});
    }
};

struct BuffCase {
    const char* name;
    std::function<std::shared_ptr<Buff>()> make;
    ModifierType type;
    bool readsItsDurationLive;
};

class BuffTableTest : public BuffModifiersTest, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(BuffTableTest, MakesTheModifierOfItsTypeReadingTheBuff) {
    const std::shared_ptr<Buff> buff = GetParam().make();
    const std::shared_ptr<Modifier> modifier = Create(buff);
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->Type(), GetParam().type);
    if (GetParam().readsItsDurationLive) {
        EXPECT_FLOAT_EQ(modifier->Duration(), kDuration);
        buff->SetDuration(7.0f);
        EXPECT_FLOAT_EQ(modifier->Duration(), 7.0f);
    }
    EXPECT_TRUE(fighter.AddModifier(modifier));
}

template <class Record, class... Values>
std::function<std::shared_ptr<Buff>()> Record_(Values... values) {
    return [=] { return std::make_shared<Record>(kSelf, kDuration, 1.0f, values...); };
}

using MT = ModifierType;
INSTANTIATE_TEST_SUITE_P(
    Types, BuffTableTest,
    ::testing::Values(
        BuffCase{"Immune", Record_<ImmuneBuff>(true, true, false, false, false, false), MT::Immune, true},
        BuffCase{"MovementSpeed", Record_<MovementSpeedBuff>(0.2f, false, true), MT::MovementSpeed, true},
        BuffCase{"Attack", Record_<AttackBuff>(0.1f, false), MT::Attack, true},
        BuffCase{"Def", Record_<DefBuff>(0.1f, false), MT::Def, true},
        BuffCase{"Burn", Record_<BurnBuff>(1.0f, 0.5f, true, false), MT::Burn, true},
        BuffCase{"Hp", Record_<HpBuff>(1.0f, 0.1f, false), MT::Hp, true},
        BuffCase{"ReduceDamageByDistance", Record_<ReduceDamageByDistanceBuff>(3.0f, 1.0f, 5.0f, false),
                 MT::ReduceDamageByDistance, true},
        BuffCase{"ReduceDamagePercentage", Record_<ReduceDamagePercentageBuff>(0.2f, false),
                 MT::ReduceDamagePercentage, true},
        BuffCase{"CritDamageOverride", Record_<CritDamageBuff>(0.5f, false), MT::CritDamageOverride, true},
        BuffCase{"AttackOverride", Record_<AttackOverrideBuff>(0.1f, false), MT::AttackOverride, true},
        BuffCase{"CritRateOverride", Record_<CritRateOverrideBuff>(0.1f, false), MT::CritRateOverride, true},
        BuffCase{"MaxHpOverride", Record_<MaxHpOverrideBuff>(0.25f, false), MT::MaxHpOverride, true},
        BuffCase{"DefOverride", Record_<DefOverrideBuff>(0.25f, false), MT::DefOverride, true},
        BuffCase{"MagicResistOverride", Record_<MagicResistOverrideBuff>(0.25f, false), MT::MagicResistOverride, true},
        BuffCase{"Vanish", Record_<VanishBuff>(false), MT::Vanish, true},
        BuffCase{"DamageBlock", Record_<DamageBlockBuff>(2, 0.5f, false), MT::DamageBlock, true},
        BuffCase{"KnockbackWeight", Record_<KnockbackWeightBuff>(2.0f, false), MT::KnockbackWeight, true},
        BuffCase{"KnockdownWeight", Record_<KnockdownWeightBuff>(2.0f, false), MT::KnockdownWeight, true},
        BuffCase{"SkillCritRate", Record_<SkillCritRateBuff>(0.1f, false), MT::SkillCritRate, true},
        BuffCase{"Holy", Record_<HolyBuff>(0.1f, 0.1f, 0.1f, false), MT::Holy, true},
        BuffCase{"Warcry", Record_<WarcryBuff>(0.1f, 0.1f, false), MT::Warcry, true},
        BuffCase{"Bless", Record_<BlessBuff>(0.1f, 0.1f, 0.1f, false), MT::Bless, true},
        BuffCase{"WildHowl", Record_<WildHowlBuff>(0.1f, false), MT::WildHowl, true},
        BuffCase{"DisableJump", Record_<DisableJumpBuff>(false), MT::DisableJump, false},
        BuffCase{"DarkArcane", Record_<DarkArcaneBuff>(false, 1.0f), MT::DarkArcane, false},
        BuffCase{"CcImmune", Record_<CcImmuneBuff>(false, true, true), MT::CcImmune, false},
        BuffCase{"DamageImmune", Record_<DamageImmuneBuff>(false), MT::DamageImmune, false},
        BuffCase{"SkillDamage", Record_<SkillDamageBuff>(0.1f, false), MT::SkillDamage, true},
        BuffCase{"MagicDamageBlock", Record_<MagicDamageBlockBuff>(5.0f, false), MT::MagicDamageBlock, true},
        BuffCase{"InstantHp", Record_<InstantHpBuff>(10.0f, 0.0f, true, false, false), MT::InstantHp, false},
        BuffCase{"Dodge", Record_<DodgeBuff>(0.1f, 0.0f, false), MT::Dodge, true},
        BuffCase{"DamageReduction", Record_<DamageReductionBuff>(0.1f, 0.0f, false), MT::DamageReduction, true},
        BuffCase{"Cooldown", Record_<CooldownBuff>(-0.5f, 0.0f, false, CooldownModifierMode::Percentage, false),
                 MT::Cooldown, false},
        BuffCase{"HardCcImmune", Record_<HardCcImmuneBuff>(false), MT::HardCcImmune, false},
        BuffCase{"Poison",
                 Record_<PoisonBuff>(false, -0.2f, 1.0f, 0.5f, false, std::string{}, config::DamageType::Pure),
                 MT::Poison, true},
        BuffCase{"Silent", Record_<SilentBuff>(false, true), MT::Silent, true},
        BuffCase{"Devour",
                 Record_<DevourBuff>(Vector2{1, 0}, Vector2{}, Vector2{}, DevourDirectionMode::UseCasterDirection),
                 MT::Devour, true},
        BuffCase{"WarcryFx",
                 Record_<WarcryFxBuff>(0.1f, 0.1f, false, std::string("a"), std::string("b"), Vector3{}, Vector3{1, 1, 1}),
                 MT::Warcry, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A buff record of a kind no buff makes, for the refusal.
class BareBuff : public Buff {
public:
    explicit BareBuff(BuffType type) : Buff(type, kSelf, kDuration, 1.0f, false) {}
};

class UnbuildableBuffTest : public BuffModifiersTest, public ::testing::WithParamInterface<BuffType> {};

TEST_P(UnbuildableBuffTest, FailsNamingTheType) {
    EXPECT_EQ(test_support::ThrownBy([&] { Create(std::make_shared<BareBuff>(GetParam())); }),
              (test_support::Thrown{"ArgumentError", "Cannot create buff of type: " + helpers::EnumToString(GetParam())}));
}

INSTANTIATE_TEST_SUITE_P(Types, UnbuildableBuffTest,
                         ::testing::Values(BuffType::Cursed, BuffType::Freeze, BuffType::Scream, BuffType::ColdBurn,
                                           BuffType::Shock, BuffType::Bleed, BuffType::BloodBond, BuffType::Frost,
                                           BuffType::Bubble));

TEST_F(BuffModifiersTest, ARecordOfAnotherClassThanItsTypeIsRefused) {
    EXPECT_THROW(Create(std::make_shared<BareBuff>(BuffType::Attack)), core::ArgumentError);
}

TEST_F(BuffModifiersTest, TheHerosAdjustmentsApplyToTheValuesTheyName) {
    fighter.AddModifier(Create(std::make_shared<AttackBuff>(kSelf, kDuration, 1.0f, 0.1f, false)));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 120.0f);
    fighter.AddModifier(Create(std::make_shared<DefBuff>(kSelf, kDuration, 1.0f, 0.1f, false)));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 55.0f) << "the defence bonus is not adjusted";

    target.health = 500.0f;
    fighter.AddModifier(Create(std::make_shared<MaxHpOverrideBuff>(kSelf, kDuration, 1.0f, 0.25f, false), 1.0f, true));
    EXPECT_FLOAT_EQ(Stat(FighterStat::MaxHealth), 1500.0f);
    EXPECT_FLOAT_EQ(target.health, 1500.0f) << "the adjustment asked for a refill";
}

TEST_F(BuffModifiersTest, ASetterCalledOnTheBuffLaterIsSeenByItsModifier) {
    auto buff = std::make_shared<AttackBuff>(kSelf, kDuration, 1.0f, 0.1f, false);
    auto modifier = Create(buff);
    buff->SetBonus(0.25f);
    fighter.AddModifier(modifier);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 150.0f);
}

TEST_F(BuffModifiersTest, ShoutsAndBlessingsTakeTheCastingSkillsPower) {
    fighter.AddModifier(Create(std::make_shared<WarcryBuff>(kSelf, kDuration, 1.0f, 0.1f, 0.2f, false), 1.5f));
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 130.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Def), 57.5f);
}

TEST_F(BuffModifiersTest, AnInstantHealBuffHealsWithTheTablesEffectAndItsFlags) {
    fighter.AddModifier(Create(std::make_shared<InstantHpBuff>(kSelf, kDuration, 1.0f, 30.0f, 0.1f, false, true, false)));
    ASSERT_EQ(target.hits.size(), 2u);
    EXPECT_FLOAT_EQ(target.hits[0].damage, 100.0f);
    EXPECT_FLOAT_EQ(target.hits[1].damage, 30.0f);
    EXPECT_FALSE(target.hits[0].enableHud);
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::HpLoop)});
}

TEST_F(BuffModifiersTest, ADevourPullsFromTheCastersSide) {
    caster.Fighter().Face(Direction::Left);
    fighter.AddModifier(Create(std::make_shared<DevourBuff>(kSelf, kDuration, 1.0f, Vector2{2, -1}, Vector2{}, Vector2{},
                                                            DevourDirectionMode::UseCasterDirection)));
    ASSERT_EQ(target.motion.pulls.size(), 1u);
    EXPECT_EQ(target.motion.pulls[0].valueRight, (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(target.motion.pulls[0].valueLeft, (Vector2{-2.0f, 0.0f}));
}

TEST_F(BuffModifiersTest, ACooldownBuffSparesTheSkillItNamesAsSource) {
    world.tables.active = {"1_1_1", "1_1_2"};
    auto own = Requirement("1_1_1", 10.0f, true);
    auto other = Requirement("1_1_2", 10.0f, true);
    auto buff = std::make_shared<CooldownBuff>(kSelf, kDuration, 1.0f, 0.0f, -4.0f, false, CooldownModifierMode::RawValue,
                                               false);
    buff->SetSource("1_1_1");
    fighter.AddModifier(Create(buff));
    EXPECT_FLOAT_EQ(own->GetRemaining(), 10.0f);
    EXPECT_FLOAT_EQ(other->GetRemaining(), 6.0f);
}

TEST_F(BuffModifiersTest, ADarkArcaneTakesItsAdjustedExtension) {
    SkillTestWorld skills;
    auto owner = skills.AddFighter(5, "monsters", {});
    skills.factory->Define("curse", [&] { return skills.MakeSkill(10.0f); });
    SkillTestWorld::AllowCasting(*owner, "curse");
    auto skill = owner->CastSkill("curse");
    auto arcane = Create(std::make_shared<DarkArcaneBuff>(kSelf, kDuration, 1.0f, true, 1.5f));
    fighter.AddModifier(arcane);
    arcane->OnCreateAsBuffFromSkill(*skill);
    fighter.OnCharacterDeath(caster.Fighter());
    EXPECT_FLOAT_EQ(skill->Duration(), 13.0f);
}

}  // namespace
}  // namespace skills::testing
