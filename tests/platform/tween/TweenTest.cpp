/*
 * Drives tween components through a scene tick by tick and reads back what they wrote to the
 * transform, widget or panel. Run plays one row of a shared table on a fresh object, and the tests
 * turn the value into a share of the way, so the same rows serve position, scale, alpha and
 * height. Tick passes a scaled time of 0, so tweens that ignore the time scale still advance 0.02
 * s a tick while the others stand still. The PlayTween tests add movers that start disabled and
 * let the player set them going.
 */
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace platform::tween {
namespace GAME_FILE_LOCAL {

// Passed to Update by hand where a scaled tween has to move; it equals the step an unscaled tween
// takes per tick.
constexpr float kTick = 0.02f;

// One second long; 50 ticks from end to end.
struct TweenCase {
    // Also the name of the scene object made for the case.
    const char* what;
    Tweener::Style style;
    // The tween is first put at its end, and the ticks then count the way back.
    bool startAtEndAndReverse;
    int ticks;
    float expectedShare;  // of the way from `from` to `to`
};

// Ping-pong after 75 ticks is 1.5 s: one second out and half a second back leaves 0.5. Loop after
// 60 ticks is 1.2 s, which wraps to 0.2. The shares equal the elapsed time because the tweens keep
// their default straight curve.
const TweenCase kTweenCases[] = {
    {"start", Tweener::Style::Once, false, 0, 0.0f},
    {"middle", Tweener::Style::Once, false, 25, 0.5f},
    {"end", Tweener::Style::Once, false, 50, 1.0f},
    {"stays at the end", Tweener::Style::Once, false, 80, 1.0f},
    {"reverse middle", Tweener::Style::Once, true, 25, 0.5f},
    {"reverse end", Tweener::Style::Once, true, 60, 0.0f},
    {"ping-pong on the way back", Tweener::Style::PingPong, false, 75, 0.5f},
    {"ping-pong back at the start", Tweener::Style::PingPong, false, 100, 0.0f},
    {"loop starts again", Tweener::Style::Loop, false, 60, 0.2f},
};

class TweenTest : public ::testing::Test {
protected:
    // Ticks the scene with a scaled time of 0: unscaled tweens move anyway.
    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            scene.Update(0.0f);
            scene.LateUpdate(0.0f);
        }
    }

    // Builds the tween on a fresh object, runs the case and answers the share
    // read back from the object.
    template <class T>
    float Run(const TweenCase& c, const std::function<void(T&)>& setUp, const std::function<float(engine::SceneObject&)>& read) {
        // Objects of earlier cases stay in the scene and tick along; read looks only at this one.
        engine::SceneObject& object = scene.CreateObject(c.what);
        // Added for every tween type, since the alpha and height tweens need a widget to write to.
        object.AddComponent<ui::Widget>();
        auto& tween = object.AddComponent<T>();
        setUp(tween);
        tween.duration = 1.0f;
        tween.style = c.style;
        // Samples the start, so from and to must already be set by setUp. The case with 0 ticks
        // reads exactly this value.
        tween.ResetToBeginning();
        if (c.startAtEndAndReverse) {
            // Order matters: Finish puts the tween at its end, and PlayReverse then runs it back
            // from there. After 25 ticks half the way is left, and after 60 it rests at the start.
            tween.Finish();
            tween.PlayReverse();
        }
        Tick(c.ticks);
        return read(object);
    }

    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
};

TEST_F(TweenTest, TweenPositionMovesTheLocalPosition) {
    for (const TweenCase& c : kTweenCases) {
        const float share = Run<TweenPosition>(
            c,
            [](TweenPosition& tween) {
                // x runs from 10 to 30, so halfway is 20, read back as (20 - 10) / 20 = 0.5.
                tween.from = {10.0f, 0.0f, 0.0f};
                tween.to = {30.0f, -40.0f, 0.0f};
            },
            [](engine::SceneObject& object) { return (object.GetTransform().LocalPosition().x - 10.0f) / 20.0f; });
        EXPECT_NEAR(share, c.expectedShare, 1e-3f) << c.what;
    }
}

TEST_F(TweenTest, TweenScaleScalesTheObject) {
    for (const TweenCase& c : kTweenCases) {
        const float share = Run<TweenScale>(
            c,
            [](TweenScale& tween) {
                tween.from = {0.0f, 0.0f, 1.0f};
                tween.to = {2.0f, 2.0f, 1.0f};
            },
            [](engine::SceneObject& object) { return object.GetTransform().LocalScale().y / 2.0f; });
        EXPECT_NEAR(share, c.expectedShare, 1e-3f) << c.what;
    }
}

TEST_F(TweenTest, TweenAlphaFadesTheWidget) {
    for (const TweenCase& c : kTweenCases) {
        const float share = Run<TweenAlpha>(
            c,
            [](TweenAlpha& tween) {
                // Runs downwards, so the share is 1 - alpha.
                tween.from = 1.0f;
                tween.to = 0.0f;
            },
            [](engine::SceneObject& object) { return 1.0f - object.GetComponent<ui::Widget>()->alpha; });
        EXPECT_NEAR(share, c.expectedShare, 1e-3f) << c.what;
    }
}

TEST_F(TweenTest, TweenHeightResizesTheWidget) {
    for (const TweenCase& c : kTweenCases) {
        const float share = Run<TweenHeight>(
            c,
            [](TweenHeight& tween) {
                // Halfway is a height of 70: (70 - 20) / 100 = 0.5.
                tween.from = 20.0f;
                tween.to = 120.0f;
            },
            [](engine::SceneObject& object) { return (object.GetComponent<ui::Widget>()->height - 20.0f) / 100.0f; });
        EXPECT_NEAR(share, c.expectedShare, 1e-3f) << c.what;
    }
}

TEST_F(TweenTest, TweenAlphaFadesAPanelWhenThereIsNoWidget) {
    engine::SceneObject& object = scene.CreateObject("panel");
    auto& panel = object.AddComponent<ui::Panel>();
    auto& tween = object.AddComponent<TweenAlpha>();
    tween.from = 0.0f;
    tween.to = 1.0f;
    tween.duration = 0.1f;
    // 5 ticks of 0.02 s are exactly the duration. The tween plays without a reset, as a new one
    // starts enabled.
    Tick(5);
    EXPECT_NEAR(panel.alpha, 1.0f, 1e-5f);
}

TEST_F(TweenTest, FinishRunsOncePerPlayAfterTheFinalSample) {
    engine::SceneObject& object = scene.CreateObject("mover");
    auto& tween = object.AddComponent<TweenPosition>();
    tween.to = {100.0f, 0.0f, 0.0f};
    tween.duration = 0.5f;
    std::vector<float> seenAtFinish;
    // Records the position at the moment of the callback, which shows whether the final value was
    // written before it ran.
    tween.AddOnFinished([&] { seenAtFinish.push_back(object.GetTransform().LocalPosition().x); });
    // 1.2 s for a play of 0.5 s, so a second finish would have time to show.
    Tick(60);
    ASSERT_EQ(seenAtFinish.size(), 1u);
    EXPECT_EQ(seenAtFinish[0], 100.0f);
    // A finished tween switches itself off; PlayReverse below sets it going again without a reset.
    EXPECT_FALSE(tween.Enabled());

    // Playing back finishes again, once, at the start.
    tween.PlayReverse();
    Tick(60);
    ASSERT_EQ(seenAtFinish.size(), 2u);
    EXPECT_EQ(seenAtFinish[1], 0.0f);

    // A cleared callback no longer runs; a loop never finishes.
    tween.ClearOnFinished();
    int finished = 0;
    tween.AddOnFinished([&] { ++finished; });
    tween.style = Tweener::Style::Loop;
    tween.PlayForward();
    // 4 s are eight rounds of 0.5 s, and none of them counts as a finish.
    Tick(200);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(seenAtFinish.size(), 2u);
}

TEST_F(TweenTest, AZeroDurationFinishesInItsFirstTickAndADelayWaits) {
    engine::SceneObject& object = scene.CreateObject("instant");
    auto& instant = object.AddComponent<TweenScale>();
    instant.to = {3.0f, 3.0f, 3.0f};
    // With no time to spread the way over, one tick reaches the end and runs the finish callback
    // too.
    instant.duration = 0.0f;
    int finished = 0;
    instant.AddOnFinished([&] { ++finished; });
    Tick(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 3.0f);

    engine::SceneObject& late = scene.CreateObject("late");
    auto& delayed = late.AddComponent<TweenPosition>();
    delayed.to = {10.0f, 0.0f, 0.0f};
    delayed.delay = 0.2f;
    delayed.duration = 0.2f;
    Tick(10);  // the delay
    EXPECT_NEAR(late.GetTransform().LocalPosition().x, 0.0f, 1e-4f);
    // 0.1 s after the delay is half the duration, so x is 5.
    Tick(5);
    EXPECT_NEAR(late.GetTransform().LocalPosition().x, 5.0f, 1e-3f);
}

TEST_F(TweenTest, ScaledTweensStopWithTheGameClockAndUnscaledOnesDoNot) {
    engine::SceneObject& object = scene.CreateObject("mover");
    auto& scaled = object.AddComponent<TweenPosition>();
    scaled.to = {10.0f, 0.0f, 0.0f};
    // Ignoring the time scale is the default, which the other tween below keeps.
    scaled.ignoreTimeScale = false;
    engine::SceneObject& other = scene.CreateObject("other");
    auto& unscaled = other.AddComponent<TweenPosition>();
    unscaled.to = {10.0f, 0.0f, 0.0f};
    // Half of the default duration of one second, so the unscaled tween gets to 5 while the scaled
    // one has not moved.
    Tick(25);
    EXPECT_EQ(object.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_NEAR(other.GetTransform().LocalPosition().x, 5.0f, 1e-3f);
    // One scaled step of 0.02 s moves it 10·0.02 = 0.2.
    scene.Update(kTick);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 0.2f, 1e-4f);
}

TEST_F(TweenTest, ResetToBeginningSamplesTheStartAtOnce) {
    engine::SceneObject& object = scene.CreateObject("mover");
    auto& tween = object.AddComponent<TweenPosition>();
    tween.from = {-5.0f, 0.0f, 0.0f};
    tween.to = {5.0f, 0.0f, 0.0f};
    // 0.6 s bring x to -5 + 10·0.6 = 1, so the reset has something to undo. No tick follows it, so
    // the value read must come from the reset itself.
    Tick(30);
    tween.ResetToBeginning();
    EXPECT_EQ(object.GetTransform().LocalPosition().x, -5.0f);
}

class PlayTweenTest : public TweenTest {
protected:
    TweenPosition& AddMover(engine::SceneObject& object, int group, float duration) {
        auto& tween = object.AddComponent<TweenPosition>();
        tween.to = {1.0f, 0.0f, 0.0f};
        tween.duration = duration;
        tween.tweenGroup = group;
        // Left enabled, the tween would start by itself on the first tick and the tests could not
        // tell what the player did.
        tween.SetEnabled(false);
        return tween;
    }
};

TEST_F(PlayTweenTest, PlaysItsGroupAndFinishesOnceWhenTheLastTweenEnds) {
    engine::SceneObject& popup = scene.CreateObject("popup");
    engine::SceneObject& child = scene.CreateObject("child", &popup);
    TweenPosition& fast = AddMover(popup, 1, 0.2f);
    TweenPosition& slow = AddMover(child, 1, 0.4f);
    TweenPosition& otherGroup = AddMover(popup, 2, 0.2f);
    auto& player = popup.AddComponent<PlayTween>();
    player.tweenGroup = 1;
    // Needed to reach slow, which sits on the child; with the popup alone, Play would count 1.
    player.includeChildren = true;
    player.disableWhenFinished = PlayTween::DisableCondition::DisableAfterReverse;
    int finished = 0;
    player.AddOnFinished([&] { ++finished; });

    EXPECT_EQ(player.Play(true), 2);
    EXPECT_TRUE(fast.Enabled());
    EXPECT_TRUE(slow.Enabled());
    EXPECT_FALSE(otherGroup.Enabled());
    // 0.24 s: fast has ended at 0.2 s, slow runs until 0.4 s.
    Tick(12);
    EXPECT_EQ(finished, 0);  // the slow one is still going
    // 0.44 s in all, so both have ended and the player reports a single finish for the two.
    Tick(10);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(popup.ActiveSelf());  // forward: it stays

    player.Play(false);
    // 0.5 s cover the slow tween's way back, after which the condition set above deactivates the
    // popup.
    Tick(25);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(PlayTweenTest, WithoutChildrenOrTweensItFinishesAtOnce) {
    engine::SceneObject& popup = scene.CreateObject("popup");
    engine::SceneObject& child = scene.CreateObject("child", &popup);
    // In the player's default group, so only its place on the child keeps it from being played.
    AddMover(child, 0, 0.2f);
    auto& player = popup.AddComponent<PlayTween>();
    int finished = 0;
    player.AddOnFinished([&] { ++finished; });
    // With nothing to wait for, the finish callback runs inside Play, before any tick.
    EXPECT_EQ(player.Play(true), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(PlayTweenTest, ANewPlayDropsTheFinishOfTheOneItReplaces) {
    engine::SceneObject& popup = scene.CreateObject("popup");
    AddMover(popup, 0, 0.2f);
    auto& player = popup.AddComponent<PlayTween>();
    int finished = 0;
    player.AddOnFinished([&] { ++finished; });
    player.Play(true);
    // 0.1 s of 0.2 s, so the first play is still under way when the second replaces it.
    Tick(5);
    player.Play(false);
    Tick(20);
    // Only the second play reports; a finish kept from the first would make it 2.
    EXPECT_EQ(finished, 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::tween
