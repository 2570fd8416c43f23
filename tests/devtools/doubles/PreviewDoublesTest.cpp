#include "devtools/doubles/PreviewDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/input/CharacterInput.h"
#include "core/Errors.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "devtools/doubles/DoNothingMonsterSpawner.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "skills/engine/EngineErrors.h"
#include "support/core/LogCapture.h"

namespace devtools::preview {
namespace GAME_FILE_LOCAL {

using Strings = std::vector<std::string>;

TEST(PreviewUserInput, TheLowestFlaggedSlotIsCastUntilReleased) {
    TestUserInput input({"a", "b"});
    EXPECT_FALSE(input.IsInputSkill());
    try {
        (void)input.SkillId();
        ADD_FAILURE() << "answered";
    } catch (const core::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), battle::CharacterInput::kNoSkillInputMessage);
    }
    // Slot 3 is flagged before slot 1, so the answer "B" can only come from the lower slot number,
    // not from the order of the presses. Once slot 1 is released, slot 3 is still flagged and "A"
    // is the answer.
    input.CastSkill(3, "A");
    input.CastSkill(1, "B");
    EXPECT_TRUE(input.IsInputSkill());
    EXPECT_EQ(input.SkillId(), "B");
    // The end-of-frame reset must leave the flag alone: a cast lasts until its slot is released,
    // however many frames pass.
    input.ResetEndOfFrame();
    EXPECT_EQ(input.SkillId(), "B");
    input.ReleaseCastSkill(1);
    EXPECT_EQ(input.SkillId(), "A");
    input.ReleaseCastSkill(3);
    EXPECT_FALSE(input.IsInputSkill());
    // Slots count from 1, so 0 is refused, and so is 8. Press and release check the number alike.
    for (int order : {0, 8}) {
        SCOPED_TRACE(order);
        EXPECT_THROW(input.CastSkill(order, "C"), core::ArgumentError);
        EXPECT_THROW(input.ReleaseCastSkill(order), core::ArgumentError);
    }
    // Asking for a held attack throws instead of answering false, so a caller cannot mistake the
    // missing answer for a real one.
    EXPECT_THROW((void)input.IsHoldingAttack(), skills::NotImplementedError);
}

// The animation ends a listener heard, by name.
struct Heard {
    void SpawnEnd(battle::Animation&, const battle::EventArgs&) { lines.push_back("spawn end"); }
    void BeHitEnd(battle::Animation&, const battle::EventArgs&) { lines.push_back("be-hit end"); }
    void ComboEnd(battle::Animation&, const battle::EventArgs&) { lines.push_back("combo 1 end"); }
    Strings lines;
};

TEST(PreviewSkeletalAnimation, EachClipsCompletionTellsItsListOnly) {
    struct Case {
        const char* name;
        // A pointer to the play method lets one loop body run each clip through the same steps.
        void (TestSkeletalAnimation::*play)();
        Strings heard;
    };
    const std::vector<Case> cases = {
        {"Spawn", &TestSkeletalAnimation::PlaySpawn, {"spawn end"}},
        {"Behit", &TestSkeletalAnimation::PlayBeHit, {"be-hit end"}},
        {"ComboAttack1", &TestSkeletalAnimation::PlayComboAttack1, {"combo 1 end"}},
        {"Skill1", &TestSkeletalAnimation::PlaySkill1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::anim::SkeletonAnimation skeleton(std::make_shared<const platform::anim::SkeletonData>(
            std::vector<platform::anim::SkeletonClip>{{"Spawn", 0.5f}, {"Behit", 0.4f}, {"ComboAttack1", 0.5f},
                                                      {"Skill1", 0.6f}},
            0.0f, std::vector<std::pair<std::pair<std::string, std::string>, float>>{}));
        core::RoutineRunnerSubSystem runner;
        TestSkeletalAnimation animation(skeleton, runner);
        Heard heard;
        // All three listeners are registered in each case, so a clip that told a wrong list would
        // add an extra line. Skill1 expects an empty list, as its end belongs to none of the
        // three.
        animation.ListenToSpawnAnimationEnd(battle::AnimationListener(&heard, &Heard::SpawnEnd));
        animation.ListenToBeHitAnimationEnd(battle::AnimationListener(&heard, &Heard::BeHitEnd));
        animation.ListenToComboAttack1AnimationEnd(battle::AnimationListener(&heard, &Heard::ComboEnd));
        (animation.*c.play)();
        EXPECT_TRUE(skeleton.flipX);
        EXPECT_EQ(animation.CurrentAnimationName(), c.name);
        // One second passes the end of the longest clip (0.6 s). The further 0.1 s would bring out
        // a completion told twice.
        skeleton.Advance(1.0f);
        skeleton.Advance(0.1f);
        EXPECT_EQ(heard.lines, c.heard);
    }
}

TEST(PreviewSkeletalAnimation, RunPlaysAndLogsOnlyWhenNotAlreadyRunning) {
    test_support::LogCapture log;
    platform::anim::SkeletonAnimation skeleton(std::make_shared<const platform::anim::SkeletonData>(
        std::vector<platform::anim::SkeletonClip>{{"Idle", 1.0f}, {"Run", 1.0f}}, 0.0f,
        std::vector<std::pair<std::pair<std::string, std::string>, float>>{}));
    core::RoutineRunnerSubSystem runner;
    TestSkeletalAnimation animation(skeleton, runner);
    animation.PlayRun();
    // The entry's address serves as its identity: if the second PlayRun had started the clip anew,
    // the track would hold a different entry.
    const platform::anim::TrackEntry* first = skeleton.State().GetCurrent(0);
    animation.PlayRun();
    EXPECT_EQ(skeleton.State().GetCurrent(0), first);
    EXPECT_EQ(log.Count("Animation: play RUN"), 1);
    // Idle takes the track from the run, so the next PlayRun starts and logs again, which brings
    // the count from 1 to 2.
    animation.PlayIdle();
    animation.PlayRun();
    EXPECT_EQ(log.Count("Animation: play RUN"), 2);
    EXPECT_TRUE(skeleton.State().GetCurrent(0)->loop);
    EXPECT_THROW(animation.PlayDash(), skills::NotImplementedError);
}

TEST(PreviewDoubles, MovementGoesNowhereAndTheSpawnerNeverAnswers) {
    test_support::LogCapture log;
    TestMovement movement;
    movement.Run();
    movement.Dash();
    EXPECT_EQ(movement.Jump(), 0.0f);
    EXPECT_THROW(movement.IsInTheAir(), skills::NotImplementedError);
    DoNothingMonsterSpawner spawner;
    bool answered = false;
    // The callback would set the flag if it were called at any time during Spawn; the spawner
    // leaves just its one log line.
    spawner.Spawn("1000001", 1.0f, 2.0f, [&](platform::engine::SceneObject*, int) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(log.Count("Default impl, just do log"), 1);
}

}  // namespace
}  // namespace devtools::preview
