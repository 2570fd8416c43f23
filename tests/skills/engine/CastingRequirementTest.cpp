/*
 * Tests the decision whether a skill may be cast. A requirement combines one shared cooldown with
 * a list of conditions it owns, and it is castable only when it is enabled, the cooldown is
 * complete and each condition is met. The tests keep their own pointer to a cooldown, act on it
 * through the requirement and then read either side. The later tests ask the concrete conditions
 * directly, changing the state behind them between questions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "skills/engine/casting/AncientChargeCooldown.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/Character2Skill1Cooldown.h"
#include "skills/engine/casting/Conditions.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;

// A condition whose answer the test sets.
class SwitchCondition : public Condition {
public:
    // The counter is optional and borrowed: it must outlive the condition, which bumps it each
    // time it is asked. This works in a const method because the int lies outside the object.
    SwitchCondition(bool meet, std::string reason, int* asked = nullptr)
        : meet(meet), reason(std::move(reason)), asked(asked) {}
    bool IsMeet() const override {
        if (asked) ++*asked;
        return meet;
    }
    std::string Reason() const override { return reason; }

    bool meet;
    std::string reason;
    int* asked;
};

// Reasons are numbered by position from zero, so {true, false, false} gives "reason 0" to "reason
// 2" and its first failure is "reason 1". The list is filled with push_back because its unique_ptr
// elements cannot be copied out of an initialiser list.
SkillCastingRequirement::Conditions Conditions(const std::vector<bool>& meets) {
    SkillCastingRequirement::Conditions conditions;
    int i = 0;
    for (bool meet : meets) conditions.push_back(std::make_unique<SwitchCondition>(meet, "reason " + std::to_string(i++)));
    return conditions;
}

// The expected reason is set for castable rows too, since Reasons() still answers then, with
// "Unknown".
struct RequirementCase {
    const char* name;
    bool enabled;
    bool cooling;
    std::vector<bool> conditions;
    bool castable;
    const char* reasons;
};

class RequirementStateTest : public ::testing::TestWithParam<RequirementCase> {};

TEST_P(RequirementStateTest, CastableOnlyWhenEnabledMetAndCooledDown) {
    const RequirementCase& c = GetParam();
    // Time never advances in this test, so a started two-second timer stays cooling, while one
    // that was never started counts as complete.
    SkillCastingRequirement requirement(std::make_shared<TimeCooldown>(2.0f), Conditions(c.conditions));
    requirement.SetEnable(c.enabled);
    if (c.cooling) requirement.StartCooldown();
    EXPECT_EQ(requirement.IsCastable(), c.castable);
    EXPECT_EQ(requirement.Reasons(), c.reasons);
}

// The rows fix the precedence of reasons: an unfinished cooldown comes first, then the first
// failing condition, then "Unknown". Being disabled blocks the cast but has no text of its own, so
// DisabledButReady reads "Unknown".
INSTANTIATE_TEST_SUITE_P(
    States, RequirementStateTest,
    ::testing::Values(RequirementCase{"Ready", true, false, {true, true}, true, "Unknown"},
                      RequirementCase{"Cooling", true, true, {true}, false, "Not yet cooled down"},
                      RequirementCase{"CoolingWinsOverAFailingCondition", true, true, {false}, false,
                                      "Not yet cooled down"},
                      RequirementCase{"FirstFailingConditionNamed", true, false, {true, false, false}, false,
                                      "reason 1"},
                      RequirementCase{"DisabledButReady", false, false, {true}, false, "Unknown"},
                      RequirementCase{"DisabledAndCooling", false, true, {}, false, "Not yet cooled down"},
                      RequirementCase{"DisabledWithFailingCondition", false, false, {false}, false, "reason 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Conditions are asked in list order and the first refusal ends the search, so the second one's
// counter stays at zero. The zero-length cooldown keeps the timer from being the cause of the
// refusal.
TEST(SkillCastingRequirementTest, AFailingConditionEndsTheTest) {
    int laterAsked = 0;
    SkillCastingRequirement::Conditions conditions;
    conditions.push_back(std::make_unique<SwitchCondition>(false, "first"));
    conditions.push_back(std::make_unique<SwitchCondition>(true, "second", &laterAsked));
    SkillCastingRequirement requirement(std::make_shared<TimeCooldown>(0.0f), std::move(conditions));
    EXPECT_FALSE(requirement.IsCastable());
    EXPECT_EQ(laterAsked, 0);
}

// No update is needed between start and completion, which lets other tests use a zero timer to
// cast twice in a row.
TEST(SkillCastingRequirementTest, AZeroLengthTimerIsCastableRightAfterItsStart) {
    SkillCastingRequirement requirement(std::make_shared<TimeCooldown>(0.0f), {});
    requirement.StartCooldown();
    EXPECT_TRUE(requirement.IsCastable());
}

// Both faults are caught in the constructor, so a requirement that exists has a cooldown and no
// null entry among its conditions.
TEST(SkillCastingRequirementTest, ConstructionNeedsACooldownAndRealConditions) {
    EXPECT_EQ(ThrownBy([] { SkillCastingRequirement(nullptr, {}); }),
              (Thrown{"NullReferenceError", "Cooldown param is null"}));
    SkillCastingRequirement::Conditions withHole;
    withHole.push_back(nullptr);
    EXPECT_EQ(ThrownBy([&] { SkillCastingRequirement(std::make_shared<TimeCooldown>(1.0f), std::move(withHole)); }),
              (Thrown{"NullReferenceError", "Conditions param is null"}));
}

// What each adjustment does to each cooldown kind through the requirement.
TEST(SkillCastingRequirementTest, AdjustmentsReachTheTimedKindsOnly) {
    auto time = std::make_shared<TimeCooldown>(4.0f);
    auto ancient = std::make_shared<AncientChargeCooldown>("a", nullptr, 4.0f);
    auto hero2 = std::make_shared<Character2Skill1Cooldown>(nullptr, 1001, 4.0f);
    SkillCastingRequirement timeRequirement(time, {});
    SkillCastingRequirement ancientRequirement(ancient, {});
    SkillCastingRequirement hero2Requirement(hero2, {});
    // The timers have to run first, since a cooldown that was never started has no remaining time
    // to adjust.
    for (auto* requirement : {&timeRequirement, &ancientRequirement, &hero2Requirement}) requirement->StartCooldown();

    // The order matters for the remaining time: 4 s halved is 2, less 1 is 1, whereas subtracting
    // first would leave 1.5. Doubling the duration to 8 does not stretch what remains.
    for (auto* requirement : {&timeRequirement, &ancientRequirement, &hero2Requirement}) {
        requirement->AdjustRemainingOfTimeCooldownByRatio(0.5f);
        requirement->AdjustRemainingOfTimeCooldownByRawValue(-1.0f);
        requirement->AdjustDurationOfTimeCooldownByRatio(2.0f);
    }

    EXPECT_EQ(timeRequirement.GetRemaining(), 1.0f);
    EXPECT_EQ(timeRequirement.GetDuration(), 8.0f);
    EXPECT_EQ(ancientRequirement.GetRemaining(), 1.0f);
    EXPECT_EQ(ancientRequirement.GetDuration(), 8.0f);
    // The hero-2 kind is left alone and reads as nothing.
    EXPECT_EQ(hero2Requirement.GetRemaining(), 0.0f);
    EXPECT_EQ(hero2Requirement.GetDuration(), 0.0f);
    // Asked directly, the cooldown still has its 4 s, so the zero above comes from how the
    // requirement reads this kind and not from a change to the cooldown.
    EXPECT_EQ(hero2->Duration(), 4.0f);
}

TEST(SkillCastingRequirementTest, ConsumingChargesEmptiesTheChargeKinds) {
    auto charges = std::make_shared<ChargeCooldown>(5.0f, 2);
    auto hero2 = std::make_shared<Character2Skill1Cooldown>(nullptr, 1001, 4.0f);
    // The requirement is a temporary, but it shares the cooldown with the test's pointer, so the
    // effect can be read after it is gone.
    SkillCastingRequirement(charges, {}).ConsumeAllCharges();
    SkillCastingRequirement(hero2, {}).ConsumeAllCharges();
    EXPECT_EQ(charges->CurrentCharge(), 0);
    EXPECT_EQ(hero2->CurrentCharge(), 0);
    EXPECT_FALSE(charges->IsComplete());
}

TEST(ConditionsTest, EachConditionAnswersItsQueryAndNamesItsReason) {
    testing::SkillTestWorld world;
    // The conditions take a raw pointer, so this shared pointer has to keep the fighter alive
    // while they are in use.
    auto fighter = world.AddFighter(1, "heroes", {0, 0, 0});
    fighter->SetOnGround(false);
    fighter->SetInTheAir(true);

    CharacterOnGround onGround(fighter.get());
    CharacterInTheAir inTheAir(fighter.get());
    EXPECT_FALSE(onGround.IsMeet());
    EXPECT_TRUE(inTheAir.IsMeet());
    EXPECT_EQ(onGround.Reason(), "Char is not on ground");
    EXPECT_EQ(inTheAir.Reason(), "Char is not in the air");
    EXPECT_EQ(ThrownBy([] { CharacterOnGround(nullptr); }), (Thrown{"NullReferenceError", "Character is null"}));
    EXPECT_EQ(ThrownBy([] { CharacterInTheAir(nullptr); }), (Thrown{"NullReferenceError", "Character is null"}));

    class Hero : public JumpChargeHolder {
    public:
        bool HasEnoughJumpCharge() const override { return charges > 0; }
        int charges = 1;
    } hero;
    // The condition refers to the holder instead of copying its answer, so setting the charges to
    // zero below changes the next reply.
    HeroHasEnoughJumpChargeCondition jump(hero);
    EXPECT_TRUE(jump.IsMeet());
    hero.charges = 0;
    EXPECT_FALSE(jump.IsMeet());
    EXPECT_EQ(jump.Reason(), "Hero does not have enough jump charge");

    bool alive = true;
    MainCharacterIsAliveCondition mainAlive([&] { return alive; });
    // With no query to ask, the condition answers "not met" rather than failing.
    MainCharacterIsAliveCondition noMainCharacter(nullptr);
    EXPECT_TRUE(mainAlive.IsMeet());
    alive = false;
    EXPECT_FALSE(mainAlive.IsMeet());
    EXPECT_FALSE(noMainCharacter.IsMeet());
    EXPECT_EQ(mainAlive.Reason(), "Main char is not alive");
}

// Separates the ways a charge can be lacking: no container at all, a container with no record for
// the skill, or a record whose charges are used up.
struct AncientConditionCase {
    const char* name;
    bool store;
    bool record;
    int32_t used;
    bool meets;
};

class AncientConditionTest : public ::testing::TestWithParam<AncientConditionCase> {};

TEST_P(AncientConditionTest, MeetsWhileTheSkillsRecordHasAChargeLeft) {
    const auto& c = GetParam();
    AncientChargeContainer charges;
    // The first number counts charges used, the second is the limit, so {1, 2} leaves one charge
    // and {2, 2} leaves none.
    if (c.record) charges.SetCharge("anc_1", {c.used, 2});
    AncientHasEnoughChargeCondition condition("anc_1", [&]() -> AncientChargeContainer* {
        return c.store ? &charges : nullptr;
    });
    EXPECT_EQ(condition.IsMeet(), c.meets);
    EXPECT_EQ(condition.Reason(), "Ancient item does not have enough jump charge");
}

// A missing record or container counts as no charge, not as an error, so both rows expect a plain
// refusal.
INSTANTIATE_TEST_SUITE_P(Charges, AncientConditionTest,
                         ::testing::Values(AncientConditionCase{"Unused", true, true, 0, true},
                                           AncientConditionCase{"OneLeft", true, true, 1, true},
                                           AncientConditionCase{"AllUsed", true, true, 2, false},
                                           AncientConditionCase{"NoRecord", true, false, 0, false},
                                           AncientConditionCase{"NoStore", false, false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skills
