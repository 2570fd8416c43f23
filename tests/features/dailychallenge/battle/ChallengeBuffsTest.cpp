/*
 * Checks what the buffs picked during a daily challenge do to the hero's stats, icons and
 * modifiers. A buff row passes through the applier, which changes the fighter in the battle's
 * systems and counts the pick on its icon. Shares are taken from the base stats, so repeated picks
 * add up evenly instead of compounding. The later tests ask the generated modifiers and the icon
 * directly, without the applier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/stats/EntityAbilities.h"
#include "features/dailychallenge/battle/ChallengeBuffApplier.h"
#include "features/dailychallenge/battle/ChallengeModifierVisualInfo.h"
#include "features/dailychallenge/battle/DailyChallengeBuffGenerator.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/Character.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using config::BuffType;
using Buff = config::DailyChallengeConfig::Buff;

// The meaning of each power depends on the type and goes by position: for BERSERK the first is the
// attack share and the second the loss of damage reduction.
Buff BuffRow(int32_t id, const char* type, std::vector<double> power, const char* icon = "buff_icon") {
    Buff buff;
    buff.id = id;
    buff.type = type;
    buff.power = std::move(power);
    buff.icon = icon;
    return buff;
}

// Hero 1_1 in the battle's systems with base attack 100, defence 50,
// 1,000 HP and a damage reduction of 0.2.
class ChallengeBuffTest : public ::testing::Test {
protected:
    // Makes a new object on each call, so a change to the stats in one world can not reach
    // another.
    static std::shared_ptr<const config::EntityAbilities> Stats() {
        auto abilities = std::make_shared<config::EntityAbilities>();
        abilities->HP = 1000;
        abilities->Atk = 100;
        abilities->Def = 50;
        abilities->DamageReduction = 0.2;
        return abilities;
    }

    // Builds a new applier for each pick. Stacks that grow over several calls are therefore kept
    // on the fighter and not in the applier.
    bool Take(const Buff& buff) { return features::ChallengeBuffApplier(battle.world, *battle.fighters).Apply(buff); }
    battle::AttackComponent& attack() { return *hero.GetComponent<battle::AttackComponent>(); }
    battle::HealthComponent& health() { return *hero.GetComponent<battle::HealthComponent>(); }
    battle::ModifierCacheComponent& icons() { return *hero.GetComponent<battle::ModifierCacheComponent>(); }
    // Tells a missing icon, "none", from an icon with a single stack, whose text is empty.
    std::string IconText(battle::ModifierVisualType type) {
        const battle::IModifierVisualInfo* icon = icons().GetSpecialModifier(type);
        return icon == nullptr ? "none" : icon->Text();
    }

    // The world has to be declared before the hero, because members are initialised in this order
    // and the hero is created by the world and belongs to it.
    battle::testing::BattleSystemsWorld battle{3};
    core::Entity& hero = battle.CreateHero(0.0f, Stats());
};

TEST_F(ChallengeBuffTest, AnAttackBuffAddsShareOfTheBaseAttackEveryTimeItIsTaken) {
    const float base = attack().originalAttackDamage;
    // Moves the current attack away from the base, so the two can be told apart: 0.2 of the base
    // adds 20, while 0.2 of the current 130 would add 26.
    attack().SetCurAttackDamage(base * 1.3f);
    const float before = attack().CurAttackDamage();
    const Buff buff = BuffRow(1, "ATTACK", {0.2});

    ASSERT_TRUE(Take(buff));
    EXPECT_FLOAT_EQ(attack().CurAttackDamage(), before + 0.2f * base) << "from 130 to 150 over a base of 100";
    EXPECT_EQ(IconText(battle::ModifierVisualType::ChallengeAttack), "");
    Take(buff);
    EXPECT_FLOAT_EQ(attack().CurAttackDamage(), before + 0.4f * base) << "then 170: nothing is taken back";
    EXPECT_EQ(IconText(battle::ModifierVisualType::ChallengeAttack), "x2");
    for (int i = 0; i < 10; ++i) battle.Step();
    EXPECT_FLOAT_EQ(attack().CurAttackDamage(), before + 0.4f * base) << "the buffs last the run";
}

// Each row taken twice, starting from the hero's base values.
TEST_F(ChallengeBuffTest, EachBuffTypeChangesItsStatsAndStacks) {
    struct Case {
        const char* type;
        std::vector<double> power;
        battle::ModifierVisualType icon;
        float attackShare;      // of the base attack
        float defenceShare;     // of the base defence
        float hpPerHit;         // added
        float damageReduction;  // added
        float maxHealthShare;   // of the base maximum
    };
    // Two picks of each. BERSERK takes 0.5 * (1 - 0.2) = 0.4 from the damage reduction each time,
    // together 0.8; BLOODLUST takes 0.2 * 0.8 = 0.16 each time, together 0.32. SACRIFICE adds
    // twice 0.5 of the base attack and removes twice 0.3 of the base maximum, which leaves 0.4 of
    // it.
    const std::vector<Case> cases{
        {"DEFENSE", {0.2}, battle::ModifierVisualType::ChallengeDef, 0, 0.4f, 0, 0, 1},
        {"BERSERK", {0.3, 0.5}, battle::ModifierVisualType::ChallengeBerserk, 0.6f, 0, 0, -0.8f, 1},
        {"BLOODLUST", {5, 0.2}, battle::ModifierVisualType::ChallengeBloodlust, 0, 0, 10, -0.32f, 1},
        {"SACRIFICE", {0.5, 0.3}, battle::ModifierVisualType::ChallengeSacrifice, 1.0f, 0, 0, 0, 0.4f},
        {"SURVIVAL", {}, battle::ModifierVisualType::ChallengeSurvival, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, since the stats changed by one buff would otherwise
        // be the starting values of the next.
        battle::testing::BattleSystemsWorld world{3};
        core::Entity& fighter = world.CreateHero(0.0f, Stats());
        auto& attack = *fighter.GetComponent<battle::AttackComponent>();
        auto& health = *fighter.GetComponent<battle::HealthComponent>();
        const float attackBefore = attack.CurAttackDamage();
        const float defenceBefore = health.CurDef();
        const float hpPerHitBefore = attack.CurHpPerHit();
        const float reductionBefore = health.CurDamageReduction();
        const Buff buff = BuffRow(7, c.type, c.power);
        features::ChallengeBuffApplier take(world.world, *world.fighters);
        ASSERT_TRUE(take.Apply(buff)) << c.type;
        take.Apply(buff);

        EXPECT_FLOAT_EQ(attack.CurAttackDamage(), attackBefore + c.attackShare * attack.originalAttackDamage) << c.type;
        EXPECT_FLOAT_EQ(health.CurDef(), defenceBefore + c.defenceShare * health.originalDef) << c.type;
        EXPECT_FLOAT_EQ(attack.CurHpPerHit(), hpPerHitBefore + c.hpPerHit) << c.type;
        // The reduction may go below zero: after two BERSERK picks 0.2 has become -0.6, and it is
        // not cut off at 0.
        EXPECT_NEAR(health.CurDamageReduction(), reductionBefore + c.damageReduction * 1.0f, 1e-5) << c.type;
        EXPECT_FLOAT_EQ(health.MaxHealth(), c.maxHealthShare * health.originalMaxHealth) << c.type;
        EXPECT_LE(health.CurHealth(), health.MaxHealth()) << c.type;
        const auto* icon = fighter.GetComponent<battle::ModifierCacheComponent>()->GetSpecialModifier(c.icon);
        ASSERT_NE(icon, nullptr) << c.type << ": even a buff without an effect shows and counts";
        EXPECT_EQ(icon->Text(), "x2") << c.type;
        EXPECT_EQ(icon->Icon(), "buff_icon") << c.type;
        EXPECT_TRUE(icon->IsPassive());
    }
}

// The loss is a share of the part the base reduction lets through, 1 - 0.2 = 0.8, and not of the
// reduction itself. Half of that is 0.4, so 0.2 becomes -0.2.
TEST_F(ChallengeBuffTest, TheDamageReductionFallsByTheShareOfWhatTheBaseLetsThrough) {
    const float before = health().CurDamageReduction();
    Take(BuffRow(3, "BERSERK", {0.3, 0.5}));
    EXPECT_NEAR(health().CurDamageReduction(), before - (1.0f - health().originalDamageReduction) * 0.5f, 1e-5)
        << "a base reduction of 0.2 falls by 0.4";
}

// Each pick takes 300 of the base 1,000. Five picks would come to -500, so the maximum stops at 1
// and the current health follows it down.
TEST_F(ChallengeBuffTest, SacrificeLowersTheMaximumAndTheHealthButNeverBelowOne) {
    Take(BuffRow(6, "SACRIFICE", {0.5, 0.3}));
    EXPECT_FLOAT_EQ(health().MaxHealth(), 0.7f * health().originalMaxHealth) << "1,000 at full health becomes 700";
    EXPECT_FLOAT_EQ(health().CurHealth(), health().MaxHealth());
    for (int i = 0; i < 4; ++i) Take(BuffRow(6, "SACRIFICE", {0.5, 0.3}));
    EXPECT_FLOAT_EQ(health().MaxHealth(), 1.0f);
    EXPECT_FLOAT_EQ(health().CurHealth(), 1.0f) << "the hero lives on with 1";
}

// Powers are counted from 0, so "no power 1" means the second one. The first power still takes
// effect, which makes a short row a partial buff and not a refused one.
TEST_F(ChallengeBuffTest, AMissingPowerReadsZeroAndIsLogged) {
    test_support::LogCapture log;
    const float before = attack().CurAttackDamage();
    Take(BuffRow(8, "BERSERK", {0.3}));
    EXPECT_FLOAT_EQ(attack().CurAttackDamage(), before + 0.3f * attack().originalAttackDamage);
    EXPECT_NEAR(health().CurDamageReduction(), 0.2f, 1e-5) << "the missing share takes nothing";
    EXPECT_TRUE(log.HasError("has no power 1"));
}

TEST_F(ChallengeBuffTest, WithoutAHeroNothingIsApplied) {
    // The hero is looked up by its tag. Clearing the tag makes the lookup fail while the entity
    // and its components stay in place, so the icons can still be read afterwards.
    hero.SetTag("");
    EXPECT_FALSE(Take(BuffRow(1, "ATTACK", {0.2})));
    EXPECT_EQ(IconText(battle::ModifierVisualType::ChallengeAttack), "none");
}

// Builds each modifier straight from the generator. Whether it counts as a buff follows the sign
// of the first power: ATTACK with -0.2 keeps its type and name but is no longer a buff.
TEST(ChallengeModifierTest, TheModifiersAnswerTheEngineAsLongLastingBuffs) {
    struct Case {
        const char* type;
        double p0;
        skills::ModifierType kind;
        const char* name;
        bool isBuff;
    };
    battle::testing::BattleSystemsWorld world{3};
    core::Entity& hero = world.CreateHero(0.0f, std::make_shared<config::EntityAbilities>());
    skills::ModifierEntity& fighter = *world.fighters->GetEntity(hero.Id());
    for (const Case& c : {Case{"ATTACK", 0.2, skills::ModifierType::ChallengeAttack, "ChallengeAttack", true},
                          Case{"ATTACK", -0.2, skills::ModifierType::ChallengeAttack, "ChallengeAttack", false},
                          Case{"DEFENSE", 0.2, skills::ModifierType::ChallengeDefense, "Def", true},
                          Case{"BERSERK", 0.2, skills::ModifierType::ChallengeBerserk, "ChallengeBerserk", true},
                          Case{"BLOODLUST", 0.2, skills::ModifierType::ChallengeBloodlust, "ChallengeBloodlust", true},
                          Case{"SACRIFICE", 0.2, skills::ModifierType::ChallengeSacrifice, "ChallengeSacrifice", true}}) {
        const auto modifier =
            features::DailyChallengeBuffGenerator().Generator(BuffRow(1, c.type, {c.p0, 0.1}), {hero, fighter});
        EXPECT_EQ(modifier->Type(), c.kind) << c.type;
        EXPECT_EQ(modifier->Name(), c.name) << c.type;
        EXPECT_EQ(modifier->IsBuff(), c.isBuff) << c.type << " " << c.p0;
        // This is 2 to the power of 31, which a float holds exactly. An update of 1,000 is tiny
        // beside it, so the modifier must still be running afterwards.
        EXPECT_FLOAT_EQ(modifier->Duration(), 2147483648.0f);
        modifier->Update(1000.0f);
        EXPECT_FALSE(modifier->IsFinish()) << c.type;
        EXPECT_EQ(modifier->Cookies().size(), 1u) << c.type;
    }
    // SURVIVAL has no modifier type of its own here: it answers as a plain Attack modifier and is
    // finished after the first short update, unlike the others.
    const auto survival = features::DailyChallengeBuffGenerator().Generator(BuffRow(5, "SURVIVAL", {}), {hero, fighter});
    EXPECT_EQ(survival->Type(), skills::ModifierType::Attack);
    survival->Update(0.02f);
    EXPECT_TRUE(survival->IsFinish()) << "the survival buff's effect ends at once";
}

// A new icon already stands for one stack and shows no number. Adding two makes three, hence "x3".
TEST(ChallengeModifierVisualInfoTest, TheIconCountsItsStacks) {
    features::ChallengeModifierVisualInfo icon(BuffType::BLOODLUST, "buff_bloodlust");
    EXPECT_EQ(icon.Type(), battle::ModifierVisualType::ChallengeBloodlust);
    EXPECT_EQ(icon.Text(), "");
    icon.AddStack(2);
    EXPECT_EQ(icon.Text(), "x3");
    EXPECT_FLOAT_EQ(icon.TimeRemaining(), 0.0f);
    // The cast makes a value that matches no buff type; the conversion answers Invalid for it
    // instead of failing.
    EXPECT_EQ(features::ChallengeModifierVisualInfo::TransferType(static_cast<BuffType>(9)),
              battle::ModifierVisualType::Invalid);
}

}  // namespace GAME_FILE_LOCAL
