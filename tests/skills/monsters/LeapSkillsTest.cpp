/*
 * Checks a leap whose length is worked out in flight from the nearest enemy, and what the same
 * skill does to a shackled target and to the caster's clip speeds. The jump frame handed to the
 * cast serves as a template: the skill holds it back, and once jumpTime is reached it queues a
 * jump with the computed distance, which fires one update later. Tests therefore look at the
 * pending frames between those two updates. Tests with several cases build a new battle for each,
 * so nothing carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/MovementPayloads.h"
#include "skills/monsters/Monster4100/Monster4100Skill3.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/TestDoubles.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using Leap = Monster4100::Monster4100Skill3;

// The time of 0 is replaced when the skill queues the jump: the test below finds 0.1, its
// jumpTime.
std::unique_ptr<EventFrame> JumpFrame() {
    return EventFrame::OfJump(0.0f, 1, 2.0f, 0.3f, 3.0f, 0.3f, false, false, 0.0f, false);
}

class Monster4100Skill3Test : public ::testing::Test, public testing::KindTestBattle {};

// The signed distance along the facing plus the offset is kept within 2 to 4: 6 - 1 = 5 becomes 4,
// and 3 - 0.5 = 2.5 stays. An enemy behind counts as -3 and nobody as 0 + 1 = 1, and both are
// raised to 2.
TEST_F(Monster4100Skill3Test, TheLeapDistanceIsTheEnemysDistanceAlongTheFacingKeptInRange) {
    struct Case {
        const char* name;
        std::vector<Vector3> enemies;
        Direction facing;
        float offset;
        float distance;
    };
    // Range [2, 4].
    const std::vector<Case> cases = {
        {"6 in front, offset -1: 5 kept to 4", {{-6.0f, 0.0f, 0.0f}}, Direction::Left, -1.0f, 4.0f},
        {"3 in front, offset -0.5", {{3.0f, 0.0f, 0.0f}}, Direction::Right, -0.5f, 2.5f},
        {"behind: kept up to 2", {{3.0f, 0.0f, 0.0f}}, Direction::Left, 0.0f, 2.0f},
        {"nobody: the caster's own place, kept up to 2", {}, Direction::Left, 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindTestBattle fight;
        for (const Vector3& at : c.enemies) fight.Monster(at);
        fight.Caster().Face(c.facing);
        fight.config->extras = R"({"minRange": 2, "maxRange": 4, "jumpTime": 0.1, "jumpDistanceOffset": )" +
                               std::to_string(c.offset) + "}";
        auto& leap = fight.Cast<Leap>(FramesOf(JumpFrame()));
        EXPECT_TRUE(leap.PendingEventFrames().empty()) << "the jump waits for its time";
        const int drawsBefore = fight.world.environment.Draws().Draws();
        // Five steps of 0.02 s reach the jumpTime of 0.1 s.
        fight.Step(5);
        ASSERT_EQ(leap.PendingEventFrames().size(), 1u) << "added once the wait is over";
        // Borrowed from the pending list, so it is read before the next step fires the frame and
        // removes it.
        const EventFrame& jump = *leap.PendingEventFrames().front();
        EXPECT_FLOAT_EQ(jump.Frame(), 0.1f);
        EXPECT_FLOAT_EQ(jump.Jump()->Distance(), c.distance);
        // The range draw, whether it serves or not, then the enemy pick.
        EXPECT_GE(fight.world.environment.Draws().Draws() - drawsBefore, 1);
        fight.Step();
        EXPECT_TRUE(leap.PendingEventFrames().empty()) << "it fires on the next update";
    }
}

// The extras leave jumpTime out, so it is zero, which switches the leap off and does not mean at
// once. One second passes without a jump being queued or a number drawn.
TEST_F(Monster4100Skill3Test, AJumpTimeOfZeroNeverLeaps) {
    config->extras = R"({"minRange": 2, "maxRange": 4})";
    auto& leap = Cast<Leap>(FramesOf(JumpFrame()));
    Step(50);
    EXPECT_TRUE(leap.PendingEventFrames().empty());
    EXPECT_EQ(world.environment.Draws().Draws(), 0);
}

TEST_F(Monster4100Skill3Test, ItsFirstHitFreesAShackledTarget) {
    core::Entity& enemy = Monster({-1.0f, 0.0f, 0.0f});
    auto shackle = std::make_shared<testing::RecordingModifier>(ModifierType::Shackle, 5.0f, false, "shackle", world.log);
    CharacterOf(enemy).AddModifier(shackle);
    // Makes sure the shackle took hold, or the empty list at the end would prove nothing.
    ASSERT_EQ(CharacterOf(enemy).GetListModifiers().size(), 1u);
    Cast<Leap>(FramesOf(HitboxFrame(0.0f)));
    Step(2);
    EXPECT_TRUE(CharacterOf(enemy).GetListModifiers().empty());
}

TEST_F(Monster4100Skill3Test, EveryClipIsBackAtTheNormalSpeedHoweverTheLeapEnds) {
    for (bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted, as a dying caster's skill is" : "finished");
        KindTestBattle fight;
        // The changed speed applies from 0.01 s to 5 s, and three steps are 0.06 s, so the skill
        // ends while it is still in force.
        fight.config->extras = R"({"adjustAnimSpdFrom": 0.01, "adjustAnimSpdTo": 5, "animSpeed": 0.5})";
        auto& leap = fight.Cast<Leap>();
        fight.Step(3);
        const std::string all = "fighter " + std::to_string(fight.Caster().Id()) + " AdjustAllAnimationSpeed";
        const int before = static_cast<int>(fight.world.log->Starting(all).size());
        if (interrupted) leap.Interrupt();
        leap.OnFinish(fight.Caster());
        const auto after = fight.world.log->Starting(all);
        // There must be a new entry since the count before the end, so the normal speed was set by
        // the ending. This also guarantees that the list has a last entry.
        ASSERT_GT(static_cast<int>(after.size()), before);
        EXPECT_EQ(after.back(), all + " 1");
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
