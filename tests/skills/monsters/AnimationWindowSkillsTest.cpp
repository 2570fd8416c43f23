/*
 * Checks two monster skills that change their caster's animation speed during a time window, and
 * the OneShotWindow that tells when such a window opens and closes. The skill tests read the
 * battle's log: each call made on the caster is a line there, and CastAndStep sorts the speed and
 * clip calls by the update in which they arrived. An update lasts about 0.02 s, so a configured
 * time takes effect at the first update at or after it. The last test ends the skills inside their
 * windows and expects the normal speed back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "skills/monsters/Monster4002/Monster4002Skill1.h"
#include "skills/monsters/Monster4003/Monster4003Skill1.h"
#include "skills/monsters/OneShotWindow.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Slam = Monster4002::Monster4002Skill1;
using Leap = Monster4003::Monster4003Skill1;

// What the caster was told, by the update it was told in (0: the cast).
using Told = std::vector<std::pair<int, std::string>>;

class AnimationWindowSkillsTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    // Steps the skill, gathering the speed and clip calls the caster got.
    template <class Kind>
    Told CastAndStep(const char* extras, int steps) {
        // Set before the cast, so the skill starts with these times and speeds.
        config->extras = extras;
        // The log keeps the lines of earlier casts in the same battle, so counting starts from its
        // present length.
        const std::size_t before = world.log->Starting(Prefix()).size();
        Cast<Kind>();
        Told told;
        Gather(0, before, told);
        for (int step = 1; step <= steps; ++step) {
            const std::size_t seen = world.log->Starting(Prefix()).size();
            Step();
            Gather(step, seen, told);
        }
        return told;
    }
    // The trailing space keeps fighter 1 from also matching the lines of fighter 10.
    std::string Prefix() { return "fighter " + std::to_string(Caster().Id()) + " "; }
    void Gather(int step, std::size_t from, Told& told) {
        const std::vector<std::string> lines = world.log->Starting(Prefix());
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string call = lines[i].substr(Prefix().size());
            // Other calls on the caster are left out. The argument stays in the text, so the
            // expected rows compare the speed or clip name as well.
            if (call.starts_with("AdjustCurrentAnimationSpeed") || call.starts_with("PlayAnimation")) {
                told.emplace_back(step, call);
            }
        }
    }
};

TEST(OneShotWindowTest, OpensOnceAndClosesOnceEvenWhenItClosesBeforeItOpens) {
    struct Case {
        const char* name;
        float from;
        float to;
        std::vector<float> clock;
        // opened / closed per update, as "oc" letters.
        std::vector<std::string> steps;
    };
    // A time equal to a bound already counts as reached. In the second row the end at 0.1 has
    // passed by 0.2, but nothing closes before the window has opened; at 0.3 both happen together.
    const std::vector<Case> cases = {
        {"in order", 0.1f, 0.3f, {0.05f, 0.1f, 0.2f, 0.3f, 0.4f}, {"", "o", "", "c", ""}},
        {"closing before opening: both in one update", 0.3f, 0.1f, {0.2f, 0.3f, 0.4f}, {"", "oc", ""}},
        {"both at 0: at the first update", 0.0f, 0.0f, {0.02f, 0.04f}, {"oc", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneShotWindow window(c.from, c.to);
        std::vector<std::string> steps;
        for (float t : c.clock) {
            const OneShotWindow::Steps s = window.Advance(t);
            steps.push_back(std::string(s.opened ? "o" : "") + (s.closed ? "c" : ""));
        }
        EXPECT_EQ(steps, c.steps);
        // All the rows finish in the same state, in whichever order their bounds lie.
        EXPECT_EQ(window.Current(), OneShotWindow::State::Recovery);
    }
}

TEST_F(AnimationWindowSkillsTest, TheSlamPlaysAtItsSpeedInsideTheWindow) {
    struct Case {
        const char* name;
        const char* extras;
        Told told;
    };
    // 0.09 lies between updates 4 (0.08 s) and 5 (0.1 s), and 0.29 between 14 and 15. In the
    // second row both changes fall in update 5, and their order matters: the normal speed has to
    // come last or the caster would stay fast.
    const std::vector<Case> cases = {
        {"a window from 0.09 to 0.29 s", R"({"adjustAnimSpdFrom": 0.09, "adjustAnimSpdTo": 0.29, "animSpeed": 0.5})",
         {{0, "PlayAnimation Skill1"}, {0, "AdjustCurrentAnimationSpeed 1"}, {5, "AdjustCurrentAnimationSpeed 0.5"},
          {15, "AdjustCurrentAnimationSpeed 1"}}},
        {"its end before its start: on and off in one update",
         R"({"adjustAnimSpdFrom": 0.09, "adjustAnimSpdTo": 0.05, "animSpeed": 2})",
         {{0, "PlayAnimation Skill1"}, {0, "AdjustCurrentAnimationSpeed 1"}, {5, "AdjustCurrentAnimationSpeed 2"},
          {5, "AdjustCurrentAnimationSpeed 1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CastAndStep<Slam>(c.extras, 20), c.told);
    }
}

TEST_F(AnimationWindowSkillsTest, TheLeapPlaysItsClipsAtTheirTimesBesideItsSlowWindow) {
    const Told told = CastAndStep<Leap>(
        R"({"slowFrom": 0.09, "slowTo": 0.19, "slowSpeed": 0.25, "attackTime": 0.05, "recoveryTime": 0.15,
            "attackAnim": "Attack", "recoveryAnim": "Recovery"})",
        12);
    // The clip times and the slow window run independently: 0.05 s is reached at update 3, 0.09 at
    // 5, 0.15 at 8 and 0.19 at 10.
    const Told expected = {{0, "PlayAnimation Skill1"},
                           {0, "AdjustCurrentAnimationSpeed 1"},
                           {3, "PlayAnimation Attack"},
                           {5, "AdjustCurrentAnimationSpeed 0.25"},
                           {8, "PlayAnimation Recovery"},
                           {10, "AdjustCurrentAnimationSpeed 1"}};
    EXPECT_EQ(told, expected);
}

TEST_F(AnimationWindowSkillsTest, TheNormalSpeedComesBackHoweverTheSkillEndsInsideItsWindow) {
    struct Case {
        const char* name;
        bool interrupted;
    };
    for (const Case c : {Case{"finished", false}, Case{"interrupted, as a dying caster's skill is", true}}) {
        SCOPED_TRACE(c.name);
        for (int kind = 0; kind < 2; ++kind) {
            KindTestBattle fight;
            // One text serves both kinds, as it holds the keys of each. The windows run from 0.01
            // to 5 s, so three updates end well inside them.
            fight.config->extras = R"({"adjustAnimSpdFrom": 0.01, "adjustAnimSpdTo": 5, "animSpeed": 0.5,
                                       "slowFrom": 0.01, "slowTo": 5, "slowSpeed": 0.5})";
            // The cast gives both branches the common type Skill&, which the conditional needs.
            Skill& skill = kind == 0 ? static_cast<Skill&>(fight.Cast<Slam>()) : fight.Cast<Leap>();
            fight.Step(3);
            const std::string speed = "fighter " + std::to_string(fight.Caster().Id()) + " AdjustCurrentAnimationSpeed";
            // Without this check the test could pass on the speed of 1 that is already set at the
            // cast.
            ASSERT_EQ(fight.world.log->Starting(speed).back(), speed + " 0.5") << "inside the window";
            // An interrupted skill still gets OnFinish afterwards, so both rows must end with
            // speed 1 as the last one told.
            if (c.interrupted) skill.Interrupt();
            skill.OnFinish(fight.Caster());
            EXPECT_EQ(fight.world.log->Starting(speed).back(), speed + " 1") << (kind == 0 ? "slam" : "leap");
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
