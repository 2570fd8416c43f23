/*
 * Checks when the battle's buff factory lets a buff take hold and what the resulting modifier
 * carries. A test scripts the random draws, asks the factory through the fixture's Create
 * overloads, then looks at the modifier, its info or the number of draws used. The scale power and
 * the rate adjustment of a skill travel with each call in a SkillBuffPower, which lets one factory
 * serve several skills.
 */
#include <gtest/gtest.h>

#include <any>
#include <deque>
#include <memory>
#include <string>

#include "skills/assembly/ModiferStatsAdjustmentWithOriginValue.h"
#include "skills/assembly/SkillBuffFactory.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/modifiers/CooldownModifiers.h"
#include "skills/engine/modifiers/ShoutModifiers.h"
#include "skills/engine/modifiers/StatModifiers.h"
#include "skills/engine/modifiers/ModifierTestWorld.h"
#include "support/core/Thrown.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FakeModifierEntity;
using testing::ModifierTestWorld;

// Hands out the given draws in [0, 1] in order and counts them; an integer
// draw in [min, max) is the same fraction of the range.
class ScriptedDraws : public BattleRandom {
public:
    float RandomRange(float min, float max) override { return min + Next() * (max - min); }
    // With min 2 and max 6, a draw of 0.5 gives 2 + int(0.5 * 3) = 3 and a draw of 1 gives 5, so
    // max itself is not reached. The draw is taken before the range is checked, so an empty range
    // also uses one up.
    int32_t RandomRangeInteger(int32_t min, int32_t max) override {
        const float draw = Next();
        return max <= min ? min : min + static_cast<int32_t>(draw * static_cast<float>(max - min - 1));
    }
    // Equality counts as a hit: a rate of 0.0005 hits on a draw of 0.0005 and misses on 0.0006.
    bool RandomHit(float rate) override { return rate >= Next(); }

    std::deque<float> draws;
    int count = 0;

private:
    // Once the script is used up every draw is 0.5, and it is still counted. Tests that script
    // nothing therefore rely on a rate of 1 to have their buffs applied.
    float Next() {
        ++count;
        if (draws.empty()) return 0.5f;
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
};

// A hero whose skill makes attack-bonus, defence and burn buffs certain: only
// the first two may change a buff's roll.
class CertainRatesAdjustment : public ModifierStatsAdjustment {
public:
    float AdjustBurnSuccessRate(float) const override { return 1.0f; }
    float AdjustKnockbackSuccessRate(float v) const override { return v; }
    float AdjustDefSuccessRate(float) const override { return 1.0f; }
    float AdjustAttackBonusSuccessRate(float) const override { return 1.0f; }
    float AdjustReduceDamagePercentageReduction(float v) const override { return v; }
    float AdjustAttackBonus(float v) const override { return v; }
    float AdjustCritDamageOverrideMultiplier(float v) const override { return v; }
    float AdjustAttackOverrideBonus(float v) const override { return v; }
    float AdjustCritRateOverride(float v) const override { return v; }
    float AdjustMaxHpOverride(float v) const override { return v; }
    float AdjustDefOverride(float v) const override { return v; }
    float AdjustMagicResistOverride(float v) const override { return v; }
    float AdjustIgnoreDefChance(float v) const override { return v; }
    float AdjustMoveSuccessRate(float v) const override { return v; }
    float AdjustCursedSuccessRate(float v) const override { return v; }
    float AdjustColdBurnSuccessRate(float v) const override { return v; }
    float AdjustShockSuccessRate(float v) const override { return v; }
    float AdjustSkillCritRate(float v) const override { return v; }
    float AdjustDarkArcaneDurationExtension(float v) const override { return v; }
    bool AutoRecoveryHpAfterAdjust() const override { return false; }
};

const BuffTargetModeInfoPtr kSelf = std::make_shared<SelfBuffTargetModeInfo>();

// The record type cannot be deduced and is named by the caller, which lets the values be written
// as designated initialisers. Tests that are about the roll alone leave them out.
template <class Record>
std::shared_ptr<Record> BuffOf(float successRate, typename Record::ValueSet values = {}) {
    return std::make_shared<Record>(BuffCommon{kSelf, 2.0f, successRate}, values);
}

// The first cookie must hold exactly a const Info*, or the cast throws. The returned reference
// keeps nothing alive, so callers hold on to the modifier while they read it.
template <class Info>
const Info& InfoOf(const std::shared_ptr<Modifier>& modifier) {
    return *std::any_cast<const Info*>(modifier->Cookies().at(0));
}

// A caster (id 2) and two targets (ids 1 and 3) of the buffs of a skill
// with the power given, through the battle's one factory.
class SkillBuffFactoryTest : public ::testing::Test {
protected:
    // Returns null when the roll fails. Each call also checks that the factory's result and its
    // out-parameter agree, so a test need only look at the pointer. The frame around the buff
    // lives just for the call.
    std::shared_ptr<Modifier> Create(const std::shared_ptr<Buff>& buff, FakeModifierEntity& on,
                                     const SkillBuffPower& power) {
        std::shared_ptr<Modifier> modifier;
        const bool applied =
            factory->Create(*EventFrame::OfBuff(0.0f, buff), caster.Fighter(), on.Fighter(), power, modifier);
        EXPECT_EQ(applied, modifier != nullptr);
        return modifier;
    }
    // Reads the fixture's power at the time of the call, so a test can swap the adjustment first.
    std::shared_ptr<Modifier> Create(const std::shared_ptr<Buff>& buff, FakeModifierEntity& on) {
        return Create(buff, on, power);
    }
    std::shared_ptr<Modifier> Create(const std::shared_ptr<Buff>& buff) { return Create(buff, target); }

    // The fighters are references into the world, and the factory is built from the draws and the
    // world, so these have to be declared before it.
    ModifierTestWorld world;
    FakeModifierEntity& target = world.AddFighter(1, {0.0f, 0.0f, 0.0f});
    FakeModifierEntity& caster = world.AddFighter(2, {-2.0f, 0.0f, 0.0f});
    FakeModifierEntity& second = world.AddFighter(3, {2.0f, 0.0f, 0.0f});
    ScriptedDraws draws;
    std::unique_ptr<DefaultBuffFactory> factory = CreateBattleBuffFactory(draws, world);
    SkillBuffPower power{1.5f, std::make_shared<ModiferStatsAdjustmentWithOriginValue>()};
};

TEST_F(SkillBuffFactoryTest, HitRollAppliesUpToItsRateWhileWeightedRollDropsRatesBelowOneInAThousand) {
    draws.draws = {0.0005f, 0.0006f};
    EXPECT_NE(Create(BuffOf<ImmuneBuff>(0.0005f)), nullptr);
    EXPECT_EQ(Create(BuffOf<ImmuneBuff>(0.0005f)), nullptr);

    draws.draws = {0.0f, 0.0f, 0.0f};
    // Even a draw of 0 does not help here, as the rate is below 0.001. Each refusal still takes
    // its draw, which makes 2 + 3 = 5 in all.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Create(BuffOf<DodgeBuff>(0.0005f)), nullptr);
    EXPECT_EQ(draws.count, 5);
}

TEST_F(SkillBuffFactoryTest, DevourIsAlwaysAppliedWithoutADraw) {
    EXPECT_NE(Create(BuffOf<DevourBuff>(0.0f)), nullptr);
    // A rate of 0 with no draw shows that the roll is skipped, not won by luck.
    EXPECT_EQ(draws.count, 0);
}

TEST_F(SkillBuffFactoryTest, OnlyAttackAndDefenceRollTheAdjustedRate) {
    power.adjustment = std::make_shared<CertainRatesAdjustment>();
    // 0.9 misses the configured rate of 0 and hits an adjusted rate of 1, so the outcome tells
    // which of the two was rolled.
    draws.draws = {0.9f, 0.9f, 0.9f, 0.9f};

    const auto attack = Create(BuffOf<AttackBuff>(0.0f, {.bonus = 0.1f}));
    const auto def = Create(BuffOf<DefBuff>(0.0f, {.bonus = 0.1f}));
    const auto burn = Create(BuffOf<BurnBuff>(0.0f, {.interval = 1.0f, .damageScale = 0.5f}));
    const auto attackOverride = Create(BuffOf<AttackOverrideBuff>(0.0f, {.bonus = 0.1f}));

    ASSERT_NE(attack, nullptr);
    ASSERT_NE(def, nullptr);
    // The adjustment would make burn certain, yet burn is refused: its roll uses the configured
    // rate of 0.
    EXPECT_EQ(burn, nullptr);
    EXPECT_EQ(attackOverride, nullptr);
    // The attack buff's info reports the rate it rolled; the defence buff's
    // keeps its configured one.
    EXPECT_FLOAT_EQ(InfoOf<AttackModifier::AttackInfo>(attack).SuccessRate(), 1.0f);
    EXPECT_FLOAT_EQ(InfoOf<DefModifier::DefInfo>(def).SuccessRate(), 0.0f);
    EXPECT_EQ(draws.count, 4);
}

TEST_F(SkillBuffFactoryTest, EachTargetDrawsItsOwnRollInTheOrderAsked) {
    // Against a rate of 0.5, the draw of 0.3 applies the buff and 0.9 does not. Asking for the
    // targets in reverse order moves the success to the other one, so it follows the order of the
    // calls and not the fighter.
    draws.draws = {0.3f, 0.9f};
    const auto buff = BuffOf<MovementSpeedBuff>(0.5f, {.bonus = 0.2f});

    EXPECT_NE(Create(buff, target), nullptr);
    EXPECT_EQ(Create(buff, second), nullptr);

    draws.draws = {0.3f, 0.9f};
    EXPECT_NE(Create(buff, second), nullptr);
    EXPECT_EQ(Create(buff, target), nullptr);
}

TEST_F(SkillBuffFactoryTest, KindsWithoutAModifierAreRefusedByName) {
    // The last value has no name, so its message falls back to the number.
    const struct {
        BuffType type;
        std::string message;
    } cases[] = {
        {BuffType::Cursed, "Cannot create buff of type: Cursed"},
        {BuffType::Bubble, "Cannot create buff of type: Bubble"},
        {static_cast<BuffType>(47), "Cannot create buff of type: 47"},
    };
    for (const auto& c : cases) {
        const auto buff = std::make_shared<Buff>(c.type, BuffCommon{kSelf, 1.0f, 1.0f});
        EXPECT_EQ(test_support::ThrownBy([&] { Create(buff); }),
                  (test_support::Thrown{"ArgumentError", c.message}));
    }
    // The refusal comes before any roll.
    EXPECT_EQ(draws.count, 0);
}

// The skills of one battle share the factory; each buff rolls and builds
// with its own skill's adjustment and power, whatever was cast before.
TEST_F(SkillBuffFactoryTest, EachSkillsBuffsTakeThatSkillsAdjustmentAndPower) {
    const SkillBuffPower certain{2.5f, std::make_shared<CertainRatesAdjustment>()};
    const SkillBuffPower plain{1.0f, std::make_shared<ModiferStatsAdjustmentWithOriginValue>()};
    draws.draws = {0.9f, 0.9f, 0.9f};

    EXPECT_NE(Create(BuffOf<AttackBuff>(0.0f, {.bonus = 0.1f}), target, certain), nullptr);
    // The same buff values and the same draw of 0.9 as the line before, now refused: the
    // adjustment of the previous call has not stuck to the factory.
    EXPECT_EQ(Create(BuffOf<AttackBuff>(0.0f, {.bonus = 0.1f}), target, plain), nullptr);
    const auto holy = Create(BuffOf<HolyBuff>(1.0f, {.damageReduction = 0.1f, .attackBonus = 0.1f}), target, certain);
    ASSERT_NE(holy, nullptr);
    // 2.5 is the power passed with this call; the plain skill has 1.0 and the fixture's own has
    // 1.5.
    EXPECT_FLOAT_EQ(InfoOf<HolyModifier::Info>(holy).ScalePower(), 2.5f);
}

TEST_F(SkillBuffFactoryTest, ShoutsGetTheSkillScalePowerAndCooldownsSeeTheirLateSource) {
    const auto holy = Create(BuffOf<HolyBuff>(1.0f, {.damageReduction = 0.1f, .attackBonus = 0.1f}));
    ASSERT_NE(holy, nullptr);
    EXPECT_FLOAT_EQ(InfoOf<HolyModifier::Info>(holy).ScalePower(), 1.5f);

    const auto cooldownBuff = BuffOf<CooldownBuff>(1.0f, {.bonus = -0.5f});
    const auto cooldown = Create(cooldownBuff);
    ASSERT_NE(cooldown, nullptr);
    // Set after the modifier was built and still seen through its info, so the info has to read
    // the buff's current values and not a copy taken at creation.
    cooldownBuff->Values().source = "1_1_1003";
    EXPECT_EQ(InfoOf<CooldownModifier::Info>(cooldown).Source(), "1_1_1003");
}

TEST_F(SkillBuffFactoryTest, BurnJoinsTheCasterEntityAndAFighterWithoutEntityIsNamed) {
    const auto burn = Create(BuffOf<BurnBuff>(1.0f, {.interval = 1.0f, .damageScale = 0.5f}));
    ASSERT_NE(burn, nullptr);

    // Built directly instead of through the world's AddFighter, so no battle entity carries the id
    // 9.
    auto stranger = std::make_shared<testing::ModifierFighter>(world.factory, 9, "e", world.log);
    std::shared_ptr<Modifier> modifier;
    EXPECT_EQ(test_support::ThrownBy([&] {
                  // Calls the factory itself, because the fixture's Create takes an entity and
                  // this fighter has none.
                  factory->Create(*EventFrame::OfBuff(0.0f, BuffOf<BurnBuff>(1.0f)), caster.Fighter(), *stranger,
                                  power, modifier);
              }),
              (test_support::Thrown{"ArgumentError", "No battle entity has the fighter id '9'"}));
}

}  // namespace
}  // namespace skills
