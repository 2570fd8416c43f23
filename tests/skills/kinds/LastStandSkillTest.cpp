/*
 * Drives a last stand through health changes and checks the caster's attack after each of them.
 * The bonus goes on when a step finds health below the rule's threshold and comes off when health
 * is back or the skill ends. The tests cover the threshold itself, changes made by others, the
 * ways of ending, casting again, the choice among several rules, and the engine trigger that would
 * apply the same rule twice. Health is set on the caster's component, and it takes an update for
 * the skill to respond.
 */
#include "skills/kinds/LastStandSkill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/TriggerConfigOfModifier.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/buffs/HpDropAttackBuffConfig.h"
#include "skills/engine/EventTrigger.h"
#include "skills/engine/triggers/HpDropTriggers.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "support/skills/FakeTriggerWorld.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// scalePower is a share of the attack and hpThreshold a share of full health: 0.3 and 0.5 turn an
// attack of 100 into 130 below 50 health. The trigger can be changed to build a rule the skill
// must ignore.
ModifierConfig HpDropRule(float scalePower, float hpThreshold, TriggerType trigger = TriggerType::OnHpDrop) {
    ModifierConfig rule;
    rule.triggerType = static_cast<int32_t>(trigger);
    rule.modifierType = static_cast<int32_t>(records::ModifierType::HpDropAttackBuff);
    rule.hpDropAttackBuffConfig = std::make_unique<records::HpDropAttackBuffConfig>(scalePower, hpThreshold, "", "", "");
    return rule;
}

// A caster of base attack 100 and health 100, with a last-stand rule of
// +30 % below half health unless told.
class LastStandSkillTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    // The rule is in the config before a test body runs, so tests that need other rules clear the
    // list first.
    LastStandSkillTest() { config->modifierConfigs.push_back(HpDropRule(0.3f, 0.5f)); }

    battle::HealthComponent& Health() { return *CasterEntity().GetComponent<battle::HealthComponent>(); }
    battle::AttackComponent& Attack() { return *CasterEntity().GetComponent<battle::AttackComponent>(); }
    // Sets health and runs one step, so the attack can be read right afterwards. Tests that need
    // low or full health before a cast call SetCurHealth alone.
    void HealthTo(float value) {
        Health().SetCurHealth(value);
        Step();
    }
};

TEST_F(LastStandSkillTest, TheBonusIsOnStrictlyBelowTheThresholdAndComesOffExactly) {
    auto& lastStand = Cast<LastStandSkill>();
    struct Case {
        float health;
        float attack;
    };
    // 50 % is not below half; each crossing toggles the bonus once.
    const std::vector<Case> walk = {{100.0f, 100.0f}, {50.0f, 100.0f}, {49.0f, 130.0f}, {10.0f, 130.0f},
                                    {50.0f, 100.0f},  {20.0f, 130.0f}, {80.0f, 100.0f}};
    // The walk goes from 49 to 10 without leaving the low range, where a bonus added again would
    // show 160 instead of 130.
    for (const Case c : walk) {
        SCOPED_TRACE(c.health);
        HealthTo(c.health);
        EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), c.attack);
        EXPECT_EQ(lastStand.IsBonusActive(), c.attack > 100.0f);
    }
    EXPECT_FALSE(lastStand.IsFinish()) << "it never ends by itself";
}

TEST_F(LastStandSkillTest, TakingTheBonusOffLeavesWhatElseChangedTheAttack) {
    Cast<LastStandSkill>();
    HealthTo(40.0f);
    // A second change on top of the active bonus: 100 + 30 + 7.5 = 137.5. Recovery must take off
    // just the 30 and leave 107.5, which restoring a remembered attack of 100 would get wrong.
    const battle::StatChangeHandle other = Attack().AddChange(battle::AttackComponent::Stat::AttackDamage, 7.5f);
    EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), 137.5f);
    HealthTo(60.0f);
    EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), 107.5f);
    Attack().RemoveChange(other);
    EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), 100.0f);
}

TEST_F(LastStandSkillTest, TheBonusEndsForGoodWithTheSkill) {
    struct Case {
        const char* name;
        // The held pointer is passed by reference so that the last row can end the skill by
        // releasing it.
        void (*end)(LastStandSkill& skill, Character& caster, std::shared_ptr<Skill>& held);
    };
    const std::vector<Case> cases = {
        {"interrupted", [](LastStandSkill& s, Character&, std::shared_ptr<Skill>&) { s.Interrupt(); }},
        {"the caster died", [](LastStandSkill& s, Character&, std::shared_ptr<Skill>&) { s.OnDeath(nullptr); }},
        {"finished", [](LastStandSkill& s, Character& c, std::shared_ptr<Skill>&) {
             s.OnPreFinish(c);
             s.OnFinish(c);
         }},
        {"gone with its battle", [](LastStandSkill&, Character&, std::shared_ptr<Skill>& held) { held.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row left health at 10, so it is filled up before the new cast.
        Health().SetCurHealth(100.0f);
        auto& lastStand = Cast<LastStandSkill>();
        HealthTo(30.0f);
        ASSERT_FLOAT_EQ(Attack().CurAttackDamage(), 130.0f);
        // After the last row the lastStand reference may no longer be used, so the checks that
        // follow read only the caster's attack.
        c.end(lastStand, Caster(), skill);
        EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), 100.0f);
        // Health drops further and several steps run, which would bring the bonus back if the
        // ended skill still listened.
        Health().SetCurHealth(10.0f);
        Step(3);
        EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), 100.0f) << "the bonus does not come back";
    }
}

TEST_F(LastStandSkillTest, CastingItAgainTakesThePlaceOfTheCastRunningSoBonusesNeverPileUp) {
    // This id uses the fixture's config with its 30 % rule, while the second id gets a config of
    // its own with 20 %, so the two bonuses can be told apart in the sum.
    world.factory->Define("4_1_1006", [this] { return std::make_shared<LastStandSkill>(MakeDependencies()); });
    world.factory->Define("4_1_1007", [this] {
        auto other = std::make_shared<SkillConfig>();
        other->skillStatsId = "4_1_1007";
        other->modifierConfigs.push_back(HpDropRule(0.2f, 0.5f));
        return std::make_shared<LastStandSkill>(MakeDependencies(other));
    });
    for (const char* id : {"4_1_1006", "4_1_1007"}) testing::SkillTestWorld::AllowCasting(Caster(), id);
    // Health is low before the first cast, so a single update is enough to switch the bonus on.
    Health().SetCurHealth(20.0f);
    const std::shared_ptr<Skill> first = Caster().CastSkill("4_1_1006");
    Caster().Update(testing::kKindStep);
    EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), 130.0f);

    // The attack is read before the next update: interrupting the first cast takes its bonus off
    // at once, and the second adds its own only when updated.
    const std::shared_ptr<Skill> second = Caster().CastSkill("4_1_1006");
    EXPECT_TRUE(first->IsInterrupted());
    EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), 100.0f) << "the earlier cast gave its bonus back";
    Caster().Update(testing::kKindStep);
    EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), 130.0f);
    EXPECT_THAT(Caster().GetOngoingSkills(), ::testing::ElementsAre(second)) << "the interrupted cast is let go";

    // Another last stand of its own runs beside it.
    Caster().CastSkill("4_1_1007");
    // Both bonuses are taken from the base attack and added up: 100 + 30 + 20 = 150, not 130
    // raised by 20 % to 156.
    Caster().Update(testing::kKindStep);
    EXPECT_FALSE(second->IsInterrupted());
    EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), 150.0f);
}

// With rules of 0.3 and 0.8 the attack becomes 180: the later rule replaces the earlier one, where
// adding both would give 210.
TEST_F(LastStandSkillTest, OnlyTheLastHpDropAttackRuleOfTriggerOnHpDropCounts) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, TriggerType>> rules;  // scalePower and trigger, threshold 0.5
        float attackAtTenPercent;
    };
    const std::vector<Case> cases = {
        {"no rule", {}, 100.0f},
        {"a rule of another trigger", {{0.3f, TriggerType::OnHitTarget}}, 100.0f},
        {"two rules", {{0.3f, TriggerType::OnHpDrop}, {0.8f, TriggerType::OnHpDrop}}, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the rule the fixture's constructor put in, without which the first row
        // would not be free of rules.
        config->modifierConfigs.clear();
        for (const auto& [power, trigger] : c.rules) config->modifierConfigs.push_back(HpDropRule(power, 0.5f, trigger));
        Health().SetCurHealth(100.0f);
        Cast<LastStandSkill>();
        HealthTo(10.0f);
        EXPECT_FLOAT_EQ(Attack().CurAttackDamage(), c.attackAtTenPercent);
        skill.reset();
    }
}

// Counts the updates its hosting skill hands on.
class CountingTrigger final : public EventTrigger {
public:
    // Keeps a reference to the caller's counter, so the counter must outlive the trigger.
    explicit CountingTrigger(int& updates) : updates(updates) {}
    void OnCreated(Skill&) override {}
    void OnUpdate(float) override { ++updates; }
    void OnBeHit(Character*) override {}
    void OnHitTarget(Character&, DamageSource) override {}
    void OnProjectileLaunch(Skill&) override {}
    void OnEventFrameAdd(EventFrame&) override {}
    void OnSkillCasted(Skill&) override {}
    void OnInterrupt() override {}

private:
    int& updates;
};

// The engine's trigger of the same rule would raise the attack a second
// time: a last stand leaves it out, while a plain skill keeps it; every
// other trigger stays with both.
TEST_F(LastStandSkillTest, TheEnginesTriggerOfItsOwnRuleIsLeftOutAndOtherTriggersStay) {
    struct Case {
        const char* name;
        // Both rows return the cast as a plain Skill, so the same steps and checks serve either
        // kind.
        Skill& (*cast)(LastStandSkillTest& test);
        std::size_t engineBonuses;
    };
    const Case cases[] = {
        {"a last stand", [](LastStandSkillTest& t) -> Skill& { return t.Cast<LastStandSkill>(); }, 0},
        {"a plain skill", [](LastStandSkillTest& t) -> Skill& { return t.Cast<DefaultMeleeSkill>(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeTriggerWorld triggers(world.log);
        testing::TestStats& stats = triggers.GiveStats(Caster().Id(), 100.0f, 0.0f, 100.0f);
        // The fake world holds health apart from the caster's component. Here it is low, to set
        // off the engine's trigger, while the component stays at 100.
        stats.health = 10.0f;
        Health().SetCurHealth(100.0f);
        Skill& cast = c.cast(*this);
        int updates = 0;
        cast.AddEventTrigger(std::make_unique<HpDropAttackBuffEventTrigger>(
            cast, TriggerDependencies{triggers, TriggerConfigsOfModifiers(config->modifierConfigs)}));
        cast.AddEventTrigger(std::make_unique<CountingTrigger>(updates));
        Step(2);
        // Two steps at low health add one change and not two for the plain skill, and none for the
        // last stand.
        EXPECT_EQ(stats.ChangeCount(), c.engineBonuses);
        // Shows that the last stand still hands updates on to triggers other than the one it
        // leaves out.
        EXPECT_EQ(updates, 2);
        // The fixture's skill would outlive this pass of the loop, but its triggers refer to the
        // local trigger world and counter, so it is released while those still exist.
        skill.reset();
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
