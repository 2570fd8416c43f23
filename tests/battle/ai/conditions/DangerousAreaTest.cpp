/*
 * Checks how monster AI conditions record the dangerous areas that a hero's skill casts leave, and
 * how they answer from them. A condition is woken in a battle world, a cast is announced through
 * the battle's observer, and the test then reads the recorded areas or the condition's verdict.
 * Areas grow older only through the out-of-action update, so tests step time by hand. Position
 * matters at the moment of the cast: fighters are moved before it to place an area and after it to
 * test against that area.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/conditions/DangerousAreaConditions.h"
#include "support/battle/ai/AIConditionTestWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using C = ConditionType;
// The step is 0.02 s, so 74 of them make the 1.48 s used in the ageing test.
constexpr float kStep = test_support::AITriggerTestWorld::kStep;

// Each test gets a fresh battle, but the cases looped over inside one test share it, so every case
// wakes its own condition and reads only that one.
class DangerousAreas : public ::testing::Test {
protected:
    // Wakes a condition built from a record and returns it as its concrete class. Condition must
    // be the class that the given type creates. The cast is made on a pointer so that a mismatch
    // gives null and a clear exception, and reverse has to be set before Awake receives the
    // record.
    template <typename Condition>
    Condition& Make(C type, bool reverse = false) {
        ConditionConfig record(type);
        record.reverse = reverse;
        auto* made = dynamic_cast<Condition*>(&battle.Awake(record));
        if (made == nullptr) throw std::logic_error("the row names another class");
        return *made;
    }
    // Moves and turns the hero first and announces the cast last, because the area is placed from
    // where the caster stands when the cast is notified. The condition under test must already be
    // awake to hear it.
    void HeroCasts(const std::string& skillId, float x, int32_t facing = 1) {
        battle.MoveTo(*battle.hero, {x, 0.0f, 0.0f});
        battle.Face(*battle.hero, facing);
        battle.observer.NotifyCastSkill(battle.hero->Id(), skillId);
    }

    test_support::AIConditionTestWorld battle;
};

// Areas are placed from the caster unmirrored; ids out of the table, hero
// numbers up to 1000 and malformed ids make none.
TEST_F(DangerousAreas, ACastOfATableSkillPlacesItsAreaFromTheCasterWhicheverWayItFaces) {
    // Empty optionals mean that no area is expected; logsError marks the malformed ids, which must
    // also report an error.
    struct Case {
        std::string skillId;
        float casterX;
        int32_t facing;
        std::optional<float> left, right, duration;
        bool logsError;
    };
    // For example, 4_1_1004 cast at x 10 covers 15.75 to 20.25, a width of 4.5 centred 8 to the
    // right. Facing -1 gives the same numbers, where a mirrored area would be centred at x 2.
    const std::vector<Case> cases = {
        {"4_1_1004", 10, 1, 15.75f, 20.25f, 3.0f, false},
        {"4_1_1004", 10, -1, 15.75f, 20.25f, 3.0f, false},
        {"1_1_1005", 0, -1, -3.5f, 3.5f, 1.5f, false},
        {"3_1_1006", 2, 1, 2.0f, 11.0f, 7.5f, false},
        {"1_1_1001", 10, 1, {}, {}, {}, false},
        {"9_1_1005", 10, 1, {}, {}, {}, false},
        {"4_1_1000", 10, 1, {}, {}, {}, false},
        {"4_1", 10, 1, {}, {}, {}, true},
        {"4_1_x", 10, 1, {}, {}, {}, true},
    };
    for (const Case& c : cases) {
        // A new capture per case keeps an error logged by one row from counting against the next.
        test_support::LogCapture log;
        auto& condition = Make<InDangerousAreaCondition>(C::IN_DANGEROUS_AREA);
        HeroCasts(c.skillId, c.casterX, c.facing);
        const auto& areas = condition.Areas().Areas();
        EXPECT_EQ(log.Errors().empty(), !c.logsError) << c.skillId;
        if (!c.left.has_value()) {
            EXPECT_TRUE(areas.empty()) << c.skillId;
            continue;
        }
        // A fatal check, since the lines below index the first area.
        ASSERT_EQ(areas.size(), 1u) << c.skillId;
        EXPECT_FLOAT_EQ(areas[0]->Left(), *c.left) << c.skillId;
        EXPECT_FLOAT_EQ(areas[0]->Right(), *c.right) << c.skillId;
        EXPECT_FLOAT_EQ(areas[0]->duration, *c.duration) << c.skillId;
    }
}

// The hero is the monster's target here, so neither the monster's own cast nor that of a third
// fighter may leave an area, although the skill id is one that does for the hero.
TEST_F(DangerousAreas, OnlyTheActionsTargetRecordsAreas) {
    auto& condition = Make<InDangerousAreaCondition>(C::IN_DANGEROUS_AREA);
    battle.observer.NotifyCastSkill(battle.monster->Id(), "4_1_1004");
    core::Entity& other = battle.AddFighter("a", {3.0f, 0.0f, 0.0f});
    battle.observer.NotifyCastSkill(other.Id(), "4_1_1004");
    EXPECT_TRUE(condition.Areas().Areas().empty());
}

// With one area of 1.5 s the finish-all flag rises on the update at which
// the age reaches 1.5 s, once; a new area lowers it, as the action's wake
// does.
TEST_F(DangerousAreas, TheFinishAllFlagRisesOnceWhenTheLastAreaRunsOut) {
    auto& condition = Make<FinishAllDanagerousAreaCondition>(C::FINISH_ALL_DANGEROUS_AREA);
    EXPECT_FALSE(condition.IsMeetCondition());
    HeroCasts("1_1_1005", 10);
    // Three updates of 0.5 s sum to exactly 1.5 in floating point, so the flag can be expected on
    // the third without a margin.
    condition.OnExcuteOutOfAction(0.5f);
    condition.OnExcuteOutOfAction(0.5f);
    EXPECT_FALSE(condition.IsMeetCondition());
    condition.OnExcuteOutOfAction(0.5f);
    EXPECT_TRUE(condition.IsMeetCondition());
    EXPECT_TRUE(condition.Areas().Areas().empty());
    // Waking lowers the flag. The update that follows finds no area left, and an empty list alone
    // must not raise it again.
    condition.OnChangeToAwake();
    condition.OnExcuteOutOfAction(0.5f);
    EXPECT_FALSE(condition.IsMeetCondition()) << "no area ran out on this update";
    HeroCasts("1_1_1005", 10);
    // The new area starts at age zero: 1.0 s leaves it alive and the further 0.5 s ends it.
    condition.OnExcuteOutOfAction(1.0f);
    EXPECT_FALSE(condition.IsMeetCondition());
    condition.OnExcuteOutOfAction(0.5f);
    EXPECT_TRUE(condition.IsMeetCondition());
    HeroCasts("1_1_1005", 10);
    EXPECT_FALSE(condition.IsMeetCondition()) << "a new area lowers it";
}

// The monster at x 0; the hero casts 4_1_1004 at x 5 (an area from 10.75
// to 15.25) and then stands elsewhere.
TEST_F(DangerousAreas, AnAreaIsBeforeTheMonsterWhenItReachesAsFarAsTheTargetAlongX) {
    struct Case {
        float heroXAfter;
        bool reverse;
        bool holds;
    };
    // The area's far edge is at 15.25, so a target at 15.25 still counts and one at 20 does not.
    // The target at -15 holds as well, because its distance is compared without regard to side.
    // Reverse flips the verdict.
    const std::vector<Case> cases = {
        {15.0f, false, true}, {15.25f, false, true}, {20.0f, false, false}, {-15.0f, false, true},
        {20.0f, true, true},  {15.0f, true, false},
    };
    for (const Case& c : cases) {
        auto& condition = Make<DangerousAreaBeforeCondition>(C::DANGEROUS_AREA_BEFORE, c.reverse);
        // Without an area the plain condition is false and the reversed one true, which is the
        // value of reverse itself.
        EXPECT_EQ(condition.IsMeetCondition(), c.reverse) << "no area yet";
        HeroCasts("4_1_1004", 5.0f);
        // Moving the hero after the cast leaves the area where it was and changes only the
        // target's distance.
        battle.MoveTo(*battle.hero, {c.heroXAfter, 0.0f, 0.0f});
        EXPECT_EQ(condition.IsMeetCondition(), c.holds) << c.heroXAfter << " reverse " << c.reverse;
    }
}

// The hero casts 3_1_1007 at x 10: an area from 5 to 15, any height.
TEST_F(DangerousAreas, TheMonsterIsInAnAreaAlongXEdgesIncluded) {
    struct Case {
        float monsterX, monsterY;
        bool reverse;
        bool holds;
    };
    // Both edges, 5 and 15, count as inside while 4.9 is outside, and a height of 30 makes no
    // difference.
    const std::vector<Case> cases = {
        {5.0f, 0.0f, false, true},  {15.0f, 0.0f, false, true},  {4.9f, 0.0f, false, false},
        {10.0f, 30.0f, false, true}, {4.9f, 0.0f, true, true},    {5.0f, 0.0f, true, false},
    };
    for (const Case& c : cases) {
        auto& condition = Make<InDangerousAreaCondition>(C::IN_DANGEROUS_AREA, c.reverse);
        HeroCasts("3_1_1007", 10.0f);
        battle.MoveTo(*battle.monster, {c.monsterX, c.monsterY, 0.0f});
        EXPECT_EQ(condition.IsMeetCondition(), c.holds) << c.monsterX << " reverse " << c.reverse;
        battle.MoveTo(*battle.monster, {0.0f, 0.0f, 0.0f});
    }
}

TEST_F(DangerousAreas, AreasAgeOnlyWhileTheirConditionIsEvaluatedAndGoAfterTheirTime) {
    auto& condition = Make<InDangerousAreaCondition>(C::IN_DANGEROUS_AREA);
    HeroCasts("1_1_1005", 0.0f);
    // After 74 steps the age is 1.48 s. The two further steps bring it to 1.52 s, past the limit
    // even if the float sum falls slightly short of 1.5 at the first of them.
    for (int i = 0; i < 74; ++i) condition.OnExcuteOutOfAction(kStep);
    EXPECT_TRUE(condition.IsMeetCondition()) << "1.48 s of 1.5 s";
    condition.OnExcuteOutOfAction(kStep);
    condition.OnExcuteOutOfAction(kStep);
    EXPECT_FALSE(condition.IsMeetCondition());
}

TEST_F(DangerousAreas, RemovingTheAIStopsRecording) {
    auto& condition = Make<InDangerousAreaCondition>(C::IN_DANGEROUS_AREA);
    // Proves that a listener was there before the removal; otherwise the zero count afterwards
    // would show nothing.
    ASSERT_GT(battle.observer.onCastSkillEvent.Count(), 0u);
    battle.ai->Remove();
    EXPECT_EQ(battle.observer.onCastSkillEvent.Count(), 0u);
    HeroCasts("4_1_1004", 10.0f);
    EXPECT_TRUE(condition.Areas().Areas().empty());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
