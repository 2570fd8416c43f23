/*
 * Casts the boss's stone form and checks when the boss is hidden, when it is shown again and when
 * the stone plays its clip. StoneBattle gives each created effect a skeleton, so the one marked
 * effect can act as the stone. Tests advance time in 20 ms updates and then compare the skill's
 * flags with the calls the fighter logged. Timed return, finish, interrupt and forced return all
 * act on the same boss, so several tests check that their calls do not add up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/monsters/Monster2000001/Monster2000001DefSkill.h"
#include "support/skills/Boss2000001Battle.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Stone = Monster2000001::Monster2000001DefSkill;
using testing::EffectFrame;
using testing::MarkedEffect;

// The boss casting its stone form: the marked stone effect at 0 carries a
// skeleton with the skill's clip.
class StoneBattle : public testing::KindTestBattle {
public:
    // The scene hook has to be in place before the cast, because effects get their skeleton as
    // they are created. The clip name "Skill6" appears both in the configuration and in the
    // skeleton data; the two must match for the stone to find its clip.
    explicit StoneBattle(float scaleTime) {
        config->scaleTime = scaleTime;
        config->animationName = "Skill6";
        world.environment.SetEffectScene(&scene, [](platform::engine::SceneObject& effect) {
            auto data = std::make_shared<const platform::anim::SkeletonData>(
                std::vector<platform::anim::SkeletonClip>{{"Idle", 1.0f}, {"Skill6", 0.8f}}, 0.0f,
                std::vector<std::pair<std::pair<std::string, std::string>, float>>{});
            effect.AddComponent<platform::anim::SkeletonAnimation>(data);
        });
    }

    Stone& Turn(const std::string& extras) {
        config->extras = extras;
        std::vector<std::unique_ptr<EventFrame>> frames;
        frames.push_back(EffectFrame(MarkedEffect("Normal")));
        return Cast<Stone>(std::move(frames));
    }
    // The boss's visibility and clip calls, in order.
    std::vector<std::string> BossCalls() const {
        std::vector<std::string> calls;
        for (const std::string& entry : world.log->Entries()) {
            for (const char* kind : {"TurnVisibility", "PauseAnimation", "UnpauseAnimation", "JumpToFrame"}) {
                // The cut drops whatever the log puts before the call name, such as the fighter.
                // The search is case-sensitive, so "PauseAnimation" does not match inside
                // "UnpauseAnimation", and no entry is listed twice.
                if (entry.find(kind) != std::string::npos) calls.push_back(entry.substr(entry.find(kind)));
            }
        }
        return calls;
    }
};

constexpr const char* kStoneForm =
    R"({"delayTransform": 0.5, "delayDetransform": 2, "delayPlayBreakAnim": 1, "frameAnimDetransform": 12,)"
    R"( "breakAnimName": "ignored"})";

TEST(Monster2000001DefSkillTest, TheBossVanishesAndReturnsAtTheInfoTimesDividedByScaleTime) {
    struct Case {
        float scaleTime;
        // Updates of 20 ms before which the boss is still shown, and still hidden.
        int shownUpTo;
        // Counted from the cast like the field above, so the test subtracts the updates already
        // made: 99 - 24 - 2 = 73 more steps reach update 99.
        int hiddenUpTo;
    };
    // 0.5 s and 2 s: at speed 2 the boss vanishes at 0.25 s and returns at 1 s.
    const std::vector<Case> cases = {{1.0f, 24, 99}, {2.0f, 12, 49}, {0.5f, 49, 199}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleTime);
        StoneBattle battle(c.scaleTime);
        // At scale 0.5 the return comes only after 2 / 0.5 = 4 s; the long duration keeps the
        // skill's end from showing the boss earlier.
        battle.config->duration = 20.0f;
        Stone& stone = battle.Turn(kStoneForm);
        battle.Step(c.shownUpTo);
        EXPECT_FALSE(stone.IsTransformed());
        // At scale 1 the vanishing is due at 0.5 / 0.02 = 25 updates. Checking at 24 and at 26
        // leaves the exact update open, so float rounding of the summed time cannot upset the
        // test.
        battle.Step(2);
        EXPECT_TRUE(stone.IsTransformed());
        battle.Step(c.hiddenUpTo - c.shownUpTo - 2);
        EXPECT_FALSE(stone.IsDetransformed());
        battle.Step(2);
        EXPECT_TRUE(stone.IsDetransformed());
        EXPECT_EQ(battle.BossCalls(), (std::vector<std::string>{"TurnVisibility false", "PauseAnimation",
                                                                "TurnVisibility true", "UnpauseAnimation",
                                                                "JumpToFrame 12"}));
        EXPECT_FLOAT_EQ(battle.Caster().GetAnimationSpeed(), c.scaleTime) << "the clip runs at the skill's speed";
    }
}

TEST(Monster2000001DefSkillTest, TheStonePlaysTheSkillsClipOnceWhenItsBreakTimeComes) {
    StoneBattle battle(2.0f);
    Stone& stone = battle.Turn(kStoneForm);
    EXPECT_EQ(stone.Info().breakAnimName, "Skill6") << "the skill's animation name replaces the text";
    battle.Step();
    platform::anim::SkeletonAnimation* skeleton = stone.StoneSkeletonAnimation();
    ASSERT_NE(skeleton, nullptr) << "the marked effect is the stone";
    // The stone exists from the first update but stands still: track 0 stays empty until the break
    // time.
    EXPECT_EQ(skeleton->State().GetCurrent(0), nullptr);
    battle.Step(25);  // 0.52 s: past 1 / 2
    const platform::anim::TrackEntry* clip = skeleton->State().GetCurrent(0);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Skill6");
    EXPECT_TRUE(stone.PlayedBreak());
}

// JumpToFrame belongs to the timed return alone, so it is missing wherever the end of the skill
// shows the boss. 40 updates are 0.8 s, between vanishing at 0.5 s and returning at 2 s; 120 are
// 2.4 s, after both.
TEST(Monster2000001DefSkillTest, HoweverTheSkillEndsAHiddenBossIsShownAgainOnce) {
    struct Case {
        const char* name;
        bool interrupted;
        int steps;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"finished while hidden", false, 40,
         {"TurnVisibility false", "PauseAnimation", "TurnVisibility true", "UnpauseAnimation"}},
        {"interrupted while hidden (the boss died)", true, 40,
         {"TurnVisibility false", "PauseAnimation", "TurnVisibility true", "UnpauseAnimation"}},
        {"interrupted before vanishing", true, 5, {"TurnVisibility true", "UnpauseAnimation"}},
        {"finished after returning", false, 120,
         {"TurnVisibility false", "PauseAnimation", "TurnVisibility true", "UnpauseAnimation", "JumpToFrame 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoneBattle battle(1.0f);
        Stone& stone = battle.Turn(kStoneForm);
        battle.Step(c.steps);
        // An interrupted skill goes through three endings in a row here, a finished one through
        // two. The expected lists hold one return each, so every ending after the first must find
        // nothing left to do.
        if (c.interrupted) stone.Interrupt();
        stone.OnFinish(battle.Caster());
        stone.ForceDetransform();
        EXPECT_EQ(battle.BossCalls(), c.calls);
        EXPECT_TRUE(stone.IsDetransformed());
    }
}

// The two delays run independently, so a return at 0.2 s happens although the boss was never
// hidden, and the vanishing at 1 s still follows. Without frameAnimDetransform the clip jumps to
// frame 0.
TEST(Monster2000001DefSkillTest, AReturnBeforeTheVanishingShowsTheBossFirstAndHidesItLater) {
    StoneBattle battle(1.0f);
    Stone& stone = battle.Turn(R"({"delayTransform": 1, "delayDetransform": 0.2})");
    battle.Step(60);
    EXPECT_EQ(battle.BossCalls(), (std::vector<std::string>{"TurnVisibility true", "UnpauseAnimation", "JumpToFrame 0",
                                                            "TurnVisibility false", "PauseAnimation"}));
    // The finish adds two calls to the five before. It must go by the boss being hidden now: a
    // check for an earlier return alone would leave the boss invisible after the skill.
    stone.OnFinish(battle.Caster());
    const std::vector<std::string> calls = battle.BossCalls();
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[5], "TurnVisibility true") << "hidden again after its return: the finish shows it";
    stone.Interrupt();
    EXPECT_EQ(battle.BossCalls().size(), 7u) << "once";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
