/*
 * Casts a double jump skill from a hero that has used zero, one or two jump charges, and checks
 * which animations play and when the jump frame is due. A cast on the ground plays one animation
 * and keeps its frame at 0.2; with a charge already used, the frame moves to 0 and a second
 * animation named in the extras follows the first. The hero, config and log are shared by the
 * table's rows, so the loop resets them before casting.
 */
#include "skills/kinds/DoubleJumpSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;

// Only the frame time varies between calls; the other jump settings are fixed.
std::unique_ptr<EventFrame> JumpFrame(float at) {
    return EventFrame::OfJump(at, 1, 2.5f, 0.35f, 0.0f, 0.35f, true, false, 0.0f, false);
}

class DoubleJumpSkillTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    DoubleJumpSkillTest() { config->animationName = "Idle_Jump"; }
};

TEST_F(DoubleJumpSkillTest, InTheAirItPlaysTheSecondJumpAndJumpsAtOnce) {
    struct Case {
        const char* name;
        int jumpsUsed;
        const char* extras;
        std::vector<std::string> animations;
        float jumpAt;
    };
    const std::vector<Case> cases = {
        {"on the ground", 0, R"({"animation": "Jump2"})", {"Idle_Jump"}, 0.2f},
        {"after one jump", 1, R"({"animation": "Jump2"})", {"Idle_Jump", "Jump2"}, 0.0f},
        {"after two jumps", 2, R"({"animation": "Jump2", "jumpHeight": 2})", {"Idle_Jump", "Jump2"}, 0.0f},
        // Unreadable extras are logged: no second animation, the jump still
        // starts at once.
        {"unreadable extras", 1, R"({"animation": 7})", {"Idle_Jump"}, 0.0f},
        {"no animation named", 1, "", {"Idle_Jump"}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.log->Clear();
        // Charges spent by the previous row must come back first, or jumpsUsed would not be the
        // true count for this row.
        hero.RecoverCharge();
        for (int i = 0; i < c.jumpsUsed; ++i) hero.ConsumeJumpCharge();
        config->extras = c.extras;
        auto& jump = Cast<DoubleJumpSkill>(FramesOf(JumpFrame(0.2f), HitboxFrame(0.3f)));
        // Cutting this prefix off leaves the bare animation name, so the log entries compare
        // directly with the table.
        const std::string prefix = "fighter " + std::to_string(CasterEntity().Id()) + " PlayAnimation ";
        std::vector<std::string> played;
        for (const std::string& entry : world.log->Starting(prefix)) played.push_back(entry.substr(prefix.size()));
        EXPECT_EQ(played, c.animations);
        ASSERT_EQ(jump.PendingEventFrames().size(), 2u);
        EXPECT_FLOAT_EQ(jump.PendingEventFrames()[0]->Frame(), c.jumpAt);
        EXPECT_FLOAT_EQ(jump.PendingEventFrames()[1]->Frame(), 0.3f) << "only jump frames move";
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
