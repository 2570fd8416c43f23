/*
 * Checks the conditions that decide when an AI action may start or end, by setting up a fight and
 * asking each condition whether it is met. Some conditions look at the fight when asked, such as
 * positions, health or the camera. Others keep state fed by signals (casts, damage, form changes)
 * or by the time passed to their tick hooks, so their tests must make the condition first and send
 * the signals afterwards. Most tests run a table of cases against one shared battle, which means
 * each case has to set or restore whatever an earlier one changed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/conditions/EventConditions.h"
#include "battle/ai/conditions/StateConditions.h"
#include "battle/camera/CameraComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/templates/ArenaTier.h"
#include "core/BlackBoard.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/LayerMask.h"
#include "core/ecs/Entity.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Layers.h"
#include "support/battle/ai/AIConditionTestWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using C = ConditionType;
using platform::engine::Vector2;
using platform::engine::Vector3;
constexpr float kStep = test_support::AITriggerTestWorld::kStep;

// One battle with a hero as the target and a monster as the fighter that owns the conditions; it
// is built anew for each test but not for each case.
class Conditions : public ::testing::Test {
protected:
    // Adds another condition to the same AI on every call. Earlier ones stay alive and go on
    // hearing signals, which some tests rely on and others must undo.
    AbsCondition& Make(ConditionConfig record) { return battle.Awake(std::move(record)); }
    static ConditionConfig Record(C type, bool reverse = false) {
        ConditionConfig record(type);
        record.reverse = reverse;
        return record;
    }
    // A hero that cannot be beaten is not accepted as a target, so the monster is left without one
    // while both fighters stay in the world.
    void NoTarget() { battle.hero->GetComponent<HealthComponent>()->SetBeatable(false); }

    test_support::AIConditionTestWorld battle;
};

// Without a target every test that needs one is false before `reverse`.
TEST_F(Conditions, WithoutATargetTestsNeedingOneAreFalseBeforeReverse) {
    struct Case {
        C type;
        bool reverse;
        bool holds;
    };
    // `reverse` normally turns the missing target's false into true. Two types differ:
    // TARGET_NOT_INRANGE holds without `reverse`, and OPPONENT_IN_THE_BACK stays false both ways
    // because its `reverse` asks for an opponent in front, which also needs a target.
    const std::vector<Case> cases = {
        {C::TARGET_ON_AIR, false, false},
        {C::TARGET_ON_GROUND, false, false},
        {C::HAS_TARGET, false, false},
        {C::TARGET_IN_RANGE, false, false},
        {C::TARGET_NOT_INRANGE, false, true},
        {C::OPPONENT_IN_THE_BACK, false, false},
        {C::OPPONENT_IN_THE_BACK, true, false},
        {C::TARGET_RUNNING, false, false},
        {C::TARGET_RUNNING, true, true},
        {C::TARGET_IS_RANGER, true, true},
        {C::TARGET_BEING_KNOCKDOWN, false, false},
        {C::TARGET_BEING_KNOCKDOWN, true, true},
        {C::TARGET_IS_IMMUNE, true, true},
        {C::TARGET_IS_INPUT_ATTACK, true, true},
        {C::TARGET_RUN_AWAY, false, false},
        {C::TARGET_RUN_AWAY, true, true},
        {C::TARGET_RUN_TOWARD, true, true},
        {C::TARGET_CAN_CAST_SKILL, false, false},
        {C::TARGET_CAN_CAST_SKILL, true, true},
        {C::TARGET_EQUIP_SKILL, true, true},
        {C::HAS_MODIFIER, true, true},
        {C::COOLDOWN_SKILL_IS_SMALLER_THAN, false, false},
    };
    NoTarget();
    for (const Case& c : cases) {
        EXPECT_EQ(Make(Record(c.type, c.reverse)).IsMeetCondition(), c.holds)
            << helpers::EnumToString(c.type) << " reverse " << c.reverse;
    }
}

// The fighter and a skill character-less monster: no cooldown entry means
// neither ready nor equipped, with and without `reverse`.
TEST_F(Conditions, ASkillWithoutACooldownEntryIsNeitherReadyNorEquipped) {
    for (const C type : {C::CAN_CAST_SKILL, C::EQUIP_SKILL, C::TARGET_CAN_CAST_SKILL, C::TARGET_EQUIP_SKILL,
                         C::HAS_SKILL_CAN_EXCUTE}) {
        // The hero is still a valid target here, so the two target types fail for lack of a
        // cooldown entry and not for lack of a target.
        EXPECT_FALSE(Make(Record(type)).IsMeetCondition()) << helpers::EnumToString(type);
        EXPECT_TRUE(Make(Record(type, true)).IsMeetCondition()) << helpers::EnumToString(type);
    }
}

// The monster at the origin facing right, unless the case turns it.
TEST_F(Conditions, PositionTestsOfTheFighterAndItsTarget) {
    struct Case {
        std::string name;
        C type;
        bool reverse;
        Vector3 hero, monster;
        // 1 faces right and -1 left.
        int32_t facing;
        bool holds;
    };
    // The height limit of 2 belongs to the ground: 2.1 is in the air, 2 is not. For
    // OPPONENT_IN_THE_BACK `reverse` is no plain negation but the opposite question, whether the
    // opponent is in front. At the same x the opponent is neither, so both forms are false.
    const std::vector<Case> cases = {
        {"target above 2", C::TARGET_ON_AIR, false, {10, 2.1f, 0}, {0, 0, 0}, 1, true},
        {"target at 2", C::TARGET_ON_AIR, false, {10, 2, 0}, {0, 0, 0}, 1, false},
        {"target on the ground", C::TARGET_ON_GROUND, false, {10, 2, 0}, {0, 0, 0}, 1, true},
        {"own above 2", C::ON_AIR, false, {10, 0, 0}, {0, 3, 0}, 1, true},
        {"own above 2, reversed", C::ON_AIR, true, {10, 0, 0}, {0, 3, 0}, 1, false},
        {"behind, facing right", C::OPPONENT_IN_THE_BACK, false, {-3, 0, 0}, {0, 0, 0}, 1, true},
        {"in front, facing right", C::OPPONENT_IN_THE_BACK, false, {3, 0, 0}, {0, 0, 0}, 1, false},
        {"behind, facing left", C::OPPONENT_IN_THE_BACK, false, {3, 0, 0}, {0, 0, 0}, -1, true},
        {"reverse: in front, facing right", C::OPPONENT_IN_THE_BACK, true, {3, 0, 0}, {0, 0, 0}, 1, true},
        {"reverse: behind, facing right", C::OPPONENT_IN_THE_BACK, true, {-3, 0, 0}, {0, 0, 0}, 1, false},
        {"reverse: in front, facing left", C::OPPONENT_IN_THE_BACK, true, {-3, 0, 0}, {0, 0, 0}, -1, true},
        {"same x", C::OPPONENT_IN_THE_BACK, false, {0, 5, 0}, {0, 0, 0}, 1, false},
        {"same x, reversed", C::OPPONENT_IN_THE_BACK, true, {0, 5, 0}, {0, 0, 0}, 1, false},
        {"has a target", C::HAS_TARGET, false, {10, 0, 0}, {0, 0, 0}, 1, true},
    };
    for (const Case& c : cases) {
        // Both positions and the facing are set for every case, since the fighters keep what the
        // case before gave them.
        battle.MoveTo(*battle.hero, c.hero);
        battle.MoveTo(*battle.monster, c.monster);
        battle.Face(*battle.monster, c.facing);
        EXPECT_EQ(Make(Record(c.type, c.reverse)).IsMeetCondition(), c.holds) << c.name;
    }
}

// The camera's view from -2 to 32; the target cornered within 1 unit of a
// bound and not farther from it than the monster.
TEST_F(Conditions, TargetNearEdgeNeedsTheTargetCorneredAtACameraBound) {
    struct Case {
        float heroX, monsterX;
        bool holds;
    };
    // With the right bound at 32, a hero at 31.5 is 0.5 away and cornered, while at 30.9 it is 1.1
    // away and is not. A monster at 31.8 is only 0.2 away, closer than the hero, so the hero is
    // not the cornered one. At the left bound of -2 both stand 0.5 away, and a tie still counts.
    const std::vector<Case> cases = {
        {31.5f, 20.0f, true}, {30.9f, 20.0f, false}, {31.5f, 31.8f, false},
        {-1.5f, 5.0f, true},  {-1.5f, -1.5f, true},
    };
    core::BlackBoard board;
    core::Entity& camera = battle.world.CreateEntity();
    CameraBoundariesData bounds;
    bounds.SetLeftPoint(true, -2.0f);
    bounds.right = {true, 32.0f};
    camera.AddComponent(CameraComponent(board)).SetBoundaries(bounds, false);
    // The camera entity exists by now but the context does not know it, and the condition then
    // answers false instead of failing.
    EXPECT_FALSE(Make(Record(C::TARGET_NEAR_EDGE)).IsMeetCondition()) << "no camera yet";
    battle.Context().SetCameraEntity(&camera);
    for (const Case& c : cases) {
        battle.MoveTo(*battle.hero, {c.heroX, 0, 0});
        battle.MoveTo(*battle.monster, {c.monsterX, 0, 0});
        EXPECT_EQ(Make(Record(C::TARGET_NEAR_EDGE)).IsMeetCondition(), c.holds) << c.heroX << " " << c.monsterX;
    }
}

// A hard block from x 1.5 to 2.5 right of the monster at the origin; a
// gate would do as well, a soft block does not count.
TEST_F(Conditions, NearEdgeCastsRaysAgainstGatesAndHardBlocks) {
    struct Case {
        std::string name;
        float threshold;
        // `isRightEdge` picks the side to probe when `checkLeftRight` is on.
        bool checkLeftRight, isRightEdge, reverse;
        const char* layer;
        bool holds;
    };
    // The near face of the block is at 1.5, so a reach of 2 hits it and a reach of 1 does not. A
    // threshold of 0 is replaced by 1, still too short, and -2 is used by its size, so it hits
    // like 2.
    const std::vector<Case> cases = {
        {"within reach", 2.0f, false, true, false, "HardBlock", true},
        {"out of reach", 1.0f, false, true, false, "HardBlock", false},
        {"a threshold of 0 probes 1 unit", 0.0f, false, true, false, "HardBlock", false},
        {"a negative threshold reaches as far", -2.0f, false, true, false, "HardBlock", true},
        {"a gate", 2.0f, false, true, false, "Gate", true},
        {"a soft block", 2.0f, false, true, false, "SoftBlock", false},
        {"the right side asked", 2.0f, true, true, false, "HardBlock", true},
        {"the left side asked", 2.0f, true, false, false, "HardBlock", false},
        {"reversed", 2.0f, false, true, true, "HardBlock", false},
    };
    // Layer names are resolved from this file, so it must be loaded before NameToLayer is called
    // in the loop.
    platform::engine::Layers::LoadFile(GAME_SOURCE_DIR "/data/engine/layers.json");
    battle.Context().SetPhysics(&battle.physics);
    for (const Case& c : cases) {
        platform::physics::ColliderShape block;
        block.center = {2.0f, 0.5f, 0.0f};
        const auto id = battle.physics.Add(block, platform::physics::LayerMask::NameToLayer(c.layer), false);
        auto record = Record(C::NEAR_EDGE, c.reverse);
        record.threshold = c.threshold;
        record.checkLeftRight = c.checkLeftRight;
        record.isRightEdge = c.isRightEdge;
        EXPECT_EQ(Make(record).IsMeetCondition(), c.holds) << c.name;
        // Without this the block would stay for the following cases, and those expecting no hit
        // could find the hard block of an earlier one.
        battle.physics.Remove(id);
    }
}

TEST_F(Conditions, AnyTargetInRangeXCountsBothEnds) {
    struct Case {
        float heroX;
        bool holds;
    };
    // Only the horizontal distance counts, whatever the side: -5 is 5 away and inside, as both
    // ends belong to the range. The hero is placed 7 units up to show that height plays no part.
    for (const Case& c : std::vector<Case>{{2, true}, {5, true}, {-5, true}, {1.9f, false}, {5.1f, false}}) {
        battle.MoveTo(*battle.hero, {c.heroX, 7, 0});
        auto record = Record(C::ANY_TARGET_IN_RANGEX);
        record.rangeX = {2, 5};
        EXPECT_EQ(Make(record).IsMeetCondition(), c.holds) << c.heroX;
    }
}

TEST_F(Conditions, HpThresholdHoldsAtTheThresholdItself) {
    struct Case {
        float health;
        bool holds;
    };
    // The threshold is a share of the full health, taken as 100 here: 30 is exactly 0.3 and holds,
    // 31 is 0.31 and does not.
    for (const Case& c : std::vector<Case>{{30, true}, {31, false}, {10, true}}) {
        battle.SetHealth(*battle.monster, c.health);
        auto record = Record(C::HP_THRESHOLD);
        record.threshold = 0.3f;
        EXPECT_EQ(Make(record).IsMeetCondition(), c.holds) << c.health;
    }
}

// The box centred at the offset mirrored by the facing; without the front
// check the mirrored box counts too.
TEST_F(Conditions, TheHitBoxFollowsTheFacingAndTheFrontCheck) {
    struct Case {
        std::string name;
        C type;
        Vector3 hero;
        int32_t facing;
        bool inFront;
        bool holds;
    };
    // With an offset of (3, 1) and a size of (4, 2) the box spans x 1 to 5 and y 0 to 2 when
    // facing right, edges included, so (5, 2) is in and 5.1 is out. Facing left mirrors it to x -5
    // to -1.
    const std::vector<Case> cases = {
        {"in the box ahead", C::TARGET_IN_RANGE, {4, 1, 0}, 1, true, true},
        {"at the box's far edge", C::TARGET_IN_RANGE, {5, 2, 0}, 1, true, true},
        {"past the box", C::TARGET_IN_RANGE, {5.1f, 1, 0}, 1, true, false},
        {"behind, front checked", C::TARGET_IN_RANGE, {-4, 1, 0}, 1, true, false},
        {"behind, mirrored box", C::TARGET_IN_RANGE, {-4, 1, 0}, 1, false, true},
        {"ahead when facing left", C::TARGET_IN_RANGE, {-4, 1, 0}, -1, true, true},
        {"too high", C::TARGET_IN_RANGE, {4, 2.1f, 0}, 1, true, false},
        {"not in range: in the box", C::TARGET_NOT_INRANGE, {4, 1, 0}, 1, true, false},
        {"not in range: past it", C::TARGET_NOT_INRANGE, {6, 1, 0}, 1, true, true},
    };
    for (const Case& c : cases) {
        battle.MoveTo(*battle.hero, c.hero);
        battle.Face(*battle.monster, c.facing);
        auto record = Record(c.type);
        record.posOffset = {3, 1};
        // Equal minimum and maximum sizes take the chance out of the box, which is otherwise drawn
        // anew.
        record.hitBoxSizeMin = {4, 2};
        record.hitBoxSizeMax = {4, 2};
        record.checkTargetInFrontOf = c.inFront;
        EXPECT_EQ(Make(record).IsMeetCondition(), c.holds) << c.name;
    }
}

// Width and height are each drawn between their bounds at construction and
// again at every execute start.
TEST_F(Conditions, TheHitBoxIsDrawnAtConstructionAndAtEachExecuteStart) {
    auto record = Record(C::TARGET_NOT_INRANGE);
    record.hitBoxSizeMin = {1, 2};
    record.hitBoxSizeMax = {3, 4};
    // With no scripted draw left a draw gives its low end.
    auto& condition = dynamic_cast<TargetNotInRangeCondition&>(Make(record));
    EXPECT_EQ(condition.BoxSize(), (Vector2{1, 2}));
    // Read after construction so that its two draws are not counted below.
    const int before = battle.draws.count;
    // Two scripted draws, used in this order: the width first, then the height.
    battle.draws.next = {2.5f, 3.5f};
    condition.OnExcute();
    EXPECT_EQ(battle.draws.count, before + 2);
    EXPECT_EQ(condition.BoxSize(), (Vector2{2.5f, 3.5f}));
}

// (0.2, 0.5): once the points reach 0 the drawn delay runs; points above 0
// again start it over with a new draw. Steps of 1/8 s keep the sums exact.
TEST_F(Conditions, ReactTimeWaitsADrawnDelayOnceThePointsAreUsedUp) {
    // Eighths are exact in binary, so three of them add up to exactly 0.375 and the test can pin
    // the very tick on which the delay ends.
    constexpr float kEighth = 0.125f;
    auto record = Record(C::REACT_TIME);
    record.reactTime = {0.2f, 0.5f};
    AbsCondition& condition = Make(record);
    // The action that carries the condition made just above; its points are what the condition
    // watches.
    test_support::ProbeAction& action = battle.LastAction();
    condition.OnExcuteOutOfAction(kEighth);
    EXPECT_FALSE(condition.IsMeetCondition()) << "points above 0";
    action.point = 0.0f;
    // The tick that first sees the points at 0 both draws the delay and counts its own time:
    // 0.125, 0.25, then 0.375 on the third tick, which meets it.
    battle.draws.next = {0.375f};
    const int before = battle.draws.count;
    condition.OnExcuteOutOfAction(kEighth);
    condition.OnExcuteOutOfAction(kEighth);
    EXPECT_FALSE(condition.IsMeetCondition());
    condition.OnExcuteOutOfAction(kEighth);
    EXPECT_TRUE(condition.IsMeetCondition()) << "the drawn 0.375 s after the points ran out";
    // One draw for three ticks: the delay is kept while the points stay used up, not drawn again
    // on each tick.
    EXPECT_EQ(battle.draws.count, before + 1);
    // A single tick with points above 0 throws away the finished delay, so the condition has to be
    // earned again.
    action.point = 10.0f;
    condition.OnExcuteOutOfAction(kEighth);
    EXPECT_FALSE(condition.IsMeetCondition());
    action.point = 0.0f;
    battle.draws.next = {0.25f};
    // The new delay of 0.25 takes two ticks, so this first one draws it but cannot meet it yet.
    condition.OnExcuteOutOfAction(kEighth);
    EXPECT_EQ(battle.draws.count, before + 2) << "drawn anew";
    EXPECT_FALSE(condition.IsMeetCondition());
    condition.OnExcuteOutOfAction(kEighth);
    EXPECT_TRUE(condition.IsMeetCondition());
}

TEST_F(Conditions, UseSkillInAShortTimeReactsToHeroNumberedSkillsForShortTime) {
    auto record = Record(C::USED_SKILL_IN_A_SHORT_TIME);
    record.shortTime = 0.5f;
    AbsCondition& recent = Make(record);
    record.reverse = true;
    // The record is copied on each call, so changing `reverse` leaves the first condition as it
    // was. Both hear the same casts and must give opposite answers.
    AbsCondition& none = Make(record);
    // The last part of the skill id decides: 1000 is ignored and 1001 counts. The right fighter is
    // used here so that only the number can be the reason.
    battle.observer.NotifyCastSkill(battle.monster->Id(), "1_1_1000");
    EXPECT_FALSE(recent.IsMeetCondition()) << "1000 is no hero skill";
    EXPECT_TRUE(none.IsMeetCondition());
    battle.observer.NotifyCastSkill(battle.hero->Id(), "1_1_1001");
    EXPECT_FALSE(recent.IsMeetCondition()) << "another fighter's cast";
    battle.observer.NotifyCastSkill(battle.monster->Id(), "1_1_1001");
    EXPECT_TRUE(recent.IsMeetCondition());
    EXPECT_FALSE(none.IsMeetCondition());
    recent.OnExcuteOutOfAction(0.25f);
    EXPECT_TRUE(recent.IsMeetCondition());
    // 0.25 + 0.25 reaches the short time of 0.5 exactly, and that is already too late.
    recent.OnExcuteOutOfAction(0.25f);
    EXPECT_FALSE(recent.IsMeetCondition()) << "0.5 s later";
    // Capturing starts just before the malformed id, so an error found below must come from it.
    // Such an id is logged and does not count as a cast.
    test_support::LogCapture log;
    battle.observer.NotifyCastSkill(battle.monster->Id(), "broken");
    EXPECT_FALSE(recent.IsMeetCondition());
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(Conditions, CastSkillSuccessHoldsFromTheOwnCastUntilTheActionExits) {
    auto record = Record(C::CAST_SKILL_SUCCESS);
    record.selfSkillId = "1_1_3";
    AbsCondition& condition = Make(record);
    // Each of these two casts gets one thing wrong: the first has the right skill but another
    // caster, the second the right caster but another skill.
    battle.observer.NotifyCastSkill(battle.hero->Id(), "1_1_3");
    battle.observer.NotifyCastSkill(battle.monster->Id(), "1_1_4");
    EXPECT_FALSE(condition.IsMeetCondition());
    battle.observer.NotifyCastSkill(battle.monster->Id(), "1_1_3");
    EXPECT_TRUE(condition.IsMeetCondition());
    condition.OnExitAction();
    EXPECT_FALSE(condition.IsMeetCondition());
}

// The own skill's hit on the target counts only within its window and
// before any other own cast.
TEST_F(Conditions, TargetHitBySkillNeedsTheConfiguredCastLastAndWithinItsWindow) {
    struct Case {
        std::string name;
        std::vector<std::string> casts;
        // Seconds between the last cast and the hit.
        float waited;
        skills::DamageSource source;
        bool holds;
    };
    // The record leaves the window at its default, which 0.5 s is within and 1.02 s is past. In
    // the second case no time passes, so it fails only because a different skill was cast last.
    const std::vector<Case> cases = {
        {"hit after the cast", {"1_1_5"}, 0.5f, skills::DamageSource::Skill, true},
        {"another cast before the hit", {"1_1_5", "1_1_6"}, 0.0f, skills::DamageSource::Skill, false},
        {"window over", {"1_1_5"}, 1.02f, skills::DamageSource::Skill, false},
        {"a basic attack", {"1_1_5"}, 0.0f, skills::DamageSource::BasicAttack, false},
        {"no cast", {}, 0.0f, skills::DamageSource::Skill, false},
    };
    for (const Case& c : cases) {
        auto record = Record(C::TARGET_HIT_BY_SKILL);
        record.selfSkillId = "1_1_5";
        AbsCondition& condition = Make(record);
        // Sent in the listed order, as the condition judges the hit by the latest cast of its own
        // fighter.
        for (const std::string& cast : c.casts) battle.observer.NotifyCastSkill(battle.monster->Id(), cast);
        condition.OnExcuteOutOfAction(c.waited);
        // The fighter that was hit comes first and the one that dealt the damage second.
        battle.beDealDamage.Raise(battle.hero->Id(), battle.monster->Id(), 5.0f, c.source);
        EXPECT_EQ(condition.IsMeetCondition(), c.holds) << c.name;
        // Waking must clear a hit that was already seen, or the next run of the action would start
        // with the condition met.
        condition.OnChangeToAwake();
        EXPECT_FALSE(condition.IsMeetCondition()) << c.name << ": cleared on waking";
        // Removing the AI takes back the subscriptions of this case's condition, so that it does
        // not go on listening during the next one; restoring puts the AI back in use.
        battle.ai->Remove();
        battle.ai->Restore();
    }
}

TEST_F(Conditions, BeHitByGroupIdLogsACasterWithoutHeroData) {
    auto record = Record(C::BEHIT_BY_GROUP_ID);
    record.groupId = 1;
    AbsCondition& condition = Make(record);
    test_support::LogCapture log;
    // The caster of this hit has no hero data to read a group from, so the condition logs an error
    // and stays unmet.
    battle.Hit(*battle.monster, 5.0f);
    EXPECT_FALSE(condition.IsMeetCondition());
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(Conditions, PointUnChangeHoldsOnceThePointsStopMovingAfterTheDelay) {
    AbsCondition& condition = Make(Record(C::POINT_UNCHANGE));
    test_support::ProbeAction& action = battle.LastAction();
    // The hooks are called in the order of a real run: waking, the start of execution, then one
    // action tick at a time.
    condition.OnChangeToAwake();
    condition.OnExcute();
    condition.OnExcuteAction(kStep);
    EXPECT_FALSE(condition.IsMeetCondition()) << "within the delay";
    // The change is made between two ticks, so the next tick sees points different from those of
    // the tick before and the condition stays unmet. The tick after that finds them equal, which
    // meets it.
    action.point -= 5.0f;
    condition.OnExcuteAction(kStep);
    EXPECT_FALSE(condition.IsMeetCondition()) << "the points moved";
    condition.OnExcuteAction(kStep);
    EXPECT_TRUE(condition.IsMeetCondition());
    condition.OnExitAction();
    EXPECT_FALSE(condition.IsMeetCondition());
}

TEST_F(Conditions, RemovingTheAITakesBackEveryConditionsSubscriptions) {
    Make(Record(C::CAST_SKILL_SUCCESS));
    Make(Record(C::TARGET_HIT_BY_SKILL));
    Make(Record(C::BEHIT_BY_GROUP_ID));
    Make(Record(C::ON_CHANGE_TO_ARCANE_FORM));
    // TARGET_HIT_BY_SKILL listens to both casts and damage, so it is counted in both totals, next
    // to the cast condition here and the group condition below.
    EXPECT_EQ(battle.observer.onCastSkillEvent.Count(), 2u);
    EXPECT_EQ(battle.beDealDamage.Count(), 2u);
    EXPECT_EQ(battle.changeToArcaneForm.Count(), 1u);
    EXPECT_EQ(battle.backToNormalForm.Count(), 1u);
    // One call has to release every subscription; a signal still bound to a condition of a removed
    // AI would keep calling into it.
    battle.ai->Remove();
    EXPECT_EQ(battle.observer.onCastSkillEvent.Count(), 0u);
    EXPECT_EQ(battle.beDealDamage.Count(), 0u);
    EXPECT_EQ(battle.changeToArcaneForm.Count(), 0u);
    EXPECT_EQ(battle.backToNormalForm.Count(), 0u);
}

// The rate as the duel's tier scales it, and the draw (0 to 99) it must
// reach; every ask is a new draw.
TEST_F(Conditions, RateDrawsOnEveryAskAndAnArenaTierScalesItOnce) {
    struct Case {
        std::string name;
        std::optional<ArenaTier> tier;
        float rate;
        float draw;
        bool holds;
    };
    // The condition holds when the draw is not above the scaled rate: silver makes 100 into 40, so
    // 40 passes and 41 fails, and bronze makes it 25, so 26 fails. Outside the arena the rate is
    // used unscaled.
    const std::vector<Case> cases = {
        {"outside the arena, the highest draw", std::nullopt, 100, 99, true},
        {"outside the arena, rate 30 against 30", std::nullopt, 30, 30, true},
        {"outside the arena, rate 30 against 31", std::nullopt, 30, 31, false},
        {"silver: 40 against 40", ArenaTier::SILVER, 100, 40, true},
        {"silver: 40 against 41", ArenaTier::SILVER, 100, 41, false},
        {"bronze: a quarter", ArenaTier::BRONZE, 100, 26, false},
        {"champion: all of it", ArenaTier::CHAMPION, 100, 99, true},
        {"undefined tier: a tenth", ArenaTier::UNDIFINED, 100, 10, true},
        {"undefined tier: a tenth, 11", ArenaTier::UNDIFINED, 100, 11, false},
    };
    for (const Case& c : cases) {
        // Works on a copy of the battle's services, so a tier set for one case does not leak into
        // the next.
        AIBattleServices services = battle.services;
        services.arenaTier = c.tier;
        battle.Context().SetServices(services);
        auto record = Record(C::RATE);
        record.rate = c.rate;
        AbsCondition& rate = Make(record);
        const int drawsBefore = battle.draws.count;
        // The second value serves the repeated ask: a draw of 0 passes at every rate in the table,
        // even where the first draw failed.
        battle.draws.next = {c.draw, 0};
        EXPECT_EQ(rate.IsMeetCondition(), c.holds) << c.name;
        EXPECT_TRUE(rate.IsMeetCondition()) << c.name << ": the next draw is 0";
        // Two asks must use two draws; a condition that remembered its first answer would use one.
        EXPECT_EQ(battle.draws.count - drawsBefore, 2) << c.name;
    }
    const std::vector<std::pair<ArenaTier, float>> factors = {
        {ArenaTier::UNDIFINED, 0.1f}, {ArenaTier::BRONZE, 0.25f}, {ArenaTier::SILVER, 0.4f},
        {ArenaTier::GOLD, 0.55f},     {ArenaTier::PLATINUM, 0.7f}, {ArenaTier::DIAMOND, 0.85f},
        {ArenaTier::CHAMPION, 1.0f}};
    for (const auto& [tier, factor] : factors)
        EXPECT_NEAR(RateCondition::ArenaRateFactor(tier), factor, 1e-6f) << static_cast<int>(tier);
}

// The hero (the target) has no model, so its head is its position.
TEST_F(Conditions, TargetHeadHigherThanComparesTheHeadWithTheFighterFeet) {
    struct Case {
        std::string name;
        float heroY, monsterY, offsetY;
        bool reverse, holds;
    };
    // The head plus the offset must reach the feet, and being level is enough: 0 + 3 against 3
    // holds, 0 + 2.9 does not, and 2 - 2.5 = -0.5 falls below 0.
    const std::vector<Case> cases = {
        {"level", 0, 0, 0, false, true},
        {"head below the feet", 0, 3, 0, false, false},
        {"the offset lifts it to the feet", 0, 3, 3, false, true},
        {"the offset lifts it short of the feet", 0, 3, 2.9f, false, false},
        {"a negative offset", 2, 0, -2.5f, false, false},
        {"reversed", 0, 3, 0, true, true},
    };
    for (const Case& c : cases) {
        battle.MoveTo(*battle.hero, {10, c.heroY, 0});
        battle.MoveTo(*battle.monster, {0, c.monsterY, 0});
        auto record = Record(C::TARGET_HEAD_HIGHER_THAN, c.reverse);
        record.offsetY = c.offsetY;
        EXPECT_EQ(Make(record).IsMeetCondition(), c.holds) << c.name;
    }
    // Without a target both forms are false, so the missing target is settled before `reverse` can
    // turn the answer round.
    NoTarget();
    EXPECT_FALSE(Make(Record(C::TARGET_HEAD_HIGHER_THAN)).IsMeetCondition());
    EXPECT_FALSE(Make(Record(C::TARGET_HEAD_HIGHER_THAN, true)).IsMeetCondition());
}

// The form flags follow the signals that name their fighter; the target's
// flag follows whoever was the target when the signal came.
TEST_F(Conditions, FormConditionsFollowTheSignalsNamingTheirFighter) {
    // All four conditions are made before the first signal, since a flag only follows signals sent
    // while its condition is listening.
    AbsCondition& changed = Make(Record(C::ON_CHANGE_TO_ARCANE_FORM));
    AbsCondition& back = Make(Record(C::ON_BACK_FROM_ARCANE_FORM));
    AbsCondition& target = Make(Record(C::TARGET_IN_ARCANE_FORM));
    AbsCondition& targetReversed = Make(Record(C::TARGET_IN_ARCANE_FORM, true));
    // A third fighter whose signals must be ignored; the steps count on the hero remaining the
    // monster's target while it is present.
    core::Entity& other = battle.AddFighter(std::string(BattleUtils::ENEMY_GROUP), {50, 0, 0});
    struct Step {
        std::string name;
        core::Entity* fighter;
        bool toArcane;
        bool changed, back, target;
    };
    // The steps build on each other and cannot be reordered: each row lists the flags after all
    // signals so far. The monster's return clears `changed` and sets `back`, which then stays set,
    // while `target` remains up from the second step until the hero comes back.
    const std::vector<Step> steps = {
        {"another fighter changes", &other, true, false, false, false},
        {"the hero (the target) changes", battle.hero, true, false, false, true},
        {"the monster changes", battle.monster, true, true, false, true},
        {"the monster comes back", battle.monster, false, false, true, true},
        {"another fighter comes back", &other, false, false, true, true},
        {"the hero comes back", battle.hero, false, false, true, false},
    };
    EXPECT_FALSE(changed.IsMeetCondition());
    EXPECT_FALSE(back.IsMeetCondition());
    // Before any signal the target counts as being in its normal form, so the reversed condition
    // starts out met.
    EXPECT_TRUE(targetReversed.IsMeetCondition());
    for (const Step& s : steps) {
        if (s.toArcane) battle.changeToArcaneForm.Raise(*s.fighter);
        else battle.backToNormalForm.Raise(*s.fighter);
        EXPECT_EQ(changed.IsMeetCondition(), s.changed) << s.name;
        EXPECT_EQ(back.IsMeetCondition(), s.back) << s.name;
        EXPECT_EQ(target.IsMeetCondition(), s.target) << s.name;
        // For this condition `reverse` is a plain negation at every step.
        EXPECT_EQ(targetReversed.IsMeetCondition(), !s.target) << s.name;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
