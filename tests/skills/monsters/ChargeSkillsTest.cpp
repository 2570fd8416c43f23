#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/Moves.h"
#include "skills/monsters/Monster4006/Monster4006Skill1.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using Ram = Monster4006::Monster4006Skill1;

class Monster4006Skill1Test : public ::testing::Test, public testing::KindTestBattle {
protected:
    int Jumps(int frame) {
        return Logged("fighter " + std::to_string(Caster().Id()) + " JumpToFrame " + std::to_string(frame));
    }
};

TEST_F(Monster4006Skill1Test, AContactInsideTheWindowSkipsToItsEnd) {
    struct Case {
        const char* name;
        bool enemyInReach;
        // Updates until the skip.
        int skipAfter;
    };
    // A hitbox at 0.4 s living 0.8 s: the window ends at 1.2 s, animation frame 36.
    const std::vector<Case> cases = {
        {"hit at 0.4 s", true, 20},
        {"no contact: at the first update past 1.2 s", false, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindTestBattle fight;
        if (c.enemyInReach) fight.Monster({-1.0f, 0.0f, 0.0f});
        auto& ram = fight.Cast<Ram>(FramesOf(HitboxFrame(0.4f, 1, 0.8f)));
        EXPECT_FLOAT_EQ(ram.CheckHitDuration(), 1.2f);
        fight.Step(c.skipAfter - 1);
        EXPECT_FALSE(ram.Hited());
        fight.Step();
        EXPECT_TRUE(ram.Hited());
        EXPECT_FLOAT_EQ(ram.Elapsed(), 1.2f);
        EXPECT_EQ(fight.Logged("fighter " + std::to_string(fight.Caster().Id()) + " JumpToFrame 36"), 1);
        fight.Step();
        EXPECT_TRUE(ram.Projectiles().empty()) << "the hitbox ends with the skip";
    }
}

TEST_F(Monster4006Skill1Test, TheWindowEndsNoLaterThanTheCharge) {
    using Tiers = Moves::MoveTowardDirection::Tiers;
    struct Case {
        float moveDuration;
        float window;
    };
    for (const Case c : {Case{0.3f, 0.5f + 0.3f}, Case{2.0f, 1.2f}}) {
        SCOPED_TRACE(c.moveDuration);
        auto& ram = Cast<Ram>(FramesOf(HitboxFrame(0.4f, 1, 0.8f)));
        Moves::MoveTowardDirection move(Caster(), Tiers{4.0f, 0.0f, 0.0f}, Tiers{c.moveDuration, 0.0f, 0.0f},
                                        Tiers{0.0f, 0.0f, 0.0f}, false, false, "", {-1.0f, 0.0f, 0.0f}, {}, "");
        auto moveFrame = HitboxFrame(0.5f);
        ram.OnMoveTowardDirection(*moveFrame, move);
        EXPECT_FLOAT_EQ(ram.CheckHitDuration(), c.window);
    }
}

TEST_F(Monster4006Skill1Test, ACasterFacingAwayFromItsTargetTurnsAsItsHitboxAppears) {
    Monster({5.0f, 0.0f, 0.0f});
    Caster().Face(Direction::Left);
    Cast<Ram>(FramesOf(HitboxFrame(0.0f, 1, 0.8f)));
    Step();
    EXPECT_FLOAT_EQ(Caster().FacingDirection(), 1.0f);
    EXPECT_EQ(Jumps(36), 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
