/*
 * Throws souls at a hero in a bare scene and checks their path, their aim and the frame in which
 * they burst. Throw builds and starts a soul, Frame advances the scene by one fixed step, and
 * FramesUntilBurst counts steps until the soul's object is destroyed. The obtained counter, raised
 * by the callback given to the soul, tells a collected soul from one that merely stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dungeon/ui/death/SoulView.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace GAME_FILE_LOCAL {

using dungeon::SoulView;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// All frame counts below follow from this step: 0.1 s is 5 frames, 0.3 s is 15 and 0.5 s is 25.
constexpr float kFrame = 0.02f;

// A hero standing at (6, 0) and souls thrown from the origin.
class SoulFlightFixture : public ::testing::Test {
protected:
    template <class View>
    View& Throw(Vector3 targetOffset, float delay) {
        SceneObject& soul = scene.CreateObject("Soul");
        // Only SoulView2 gets a scatter tween. It is added before the view and left disabled, so
        // it does not move the soul on its own before StartEffect.
        if constexpr (std::is_same_v<View, dungeon::SoulView2>) {
            auto& scatter = soul.AddComponent<platform::tween::TweenPosition>();
            scatter.duration = 0.3f;
            scatter.SetEnabled(false);
        }
        auto& view = soul.AddComponent<View>();
        view.SetTarget(&hero);
        view.SetServices({nullptr, {}, &looks, [this] { ++obtained; }});
        view.StartEffect(scene.CreateObject("Drop"), targetOffset, delay, delay + 0.3f);
        return view;
    }
    // Frames until the soul bursts, at most `limit`; -1 when it did not.
    int FramesUntilBurst(SceneObject& soul, int limit) {
        // The burst destroys the object, after which the soul reference must not be used; the
        // handle can still be asked.
        const platform::engine::ObjectHandle handle = soul.Handle();
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (!handle.Alive()) return frame;
        }
        return -1;
    }
    void Frame() {
        // Flushing comes last, so a soul destroyed during this frame already counts as gone when
        // the caller checks its handle.
        scene.Update(kFrame);
        scene.LateUpdate(kFrame);
        scene.FlushDestroyed();
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    // Created by a member initializer, so it must stay declared after scene, and scene after
    // registry.
    SceneObject& hero = [this]() -> SceneObject& {
        SceneObject& made = scene.CreateObject("Hero");
        made.GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
        return made;
    }();
    // A fixed seed gives the souls the same random values in every run.
    platform::engine::Random looks{11};
    int obtained = 0;
};

TEST(SoulArcTest, TheArcIsAQuadraticCurveThroughARaisedMiddle) {
    // The middle of the two ends is (2, 1, 0), and raising it by 3 gives (2, 4, 0).
    EXPECT_EQ(SoulView::GetMidlePoint({0, 0, 0}, {4, 2, 0}, 3.0f), (Vector3{2, 4, 0}));
    struct Case {
        float t;
        Vector3 point;
    };
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so y is 0.5 * 4 = 2: the curve reaches only
    // half the control point's height. Values of t outside 0 to 1 are held at the ends.
    for (const Case& c : std::vector<Case>{{0.0f, {0, 0, 0}}, {0.5f, {2, 2, 0}}, {1.0f, {4, 0, 0}},
                                           {-1.0f, {0, 0, 0}}, {2.0f, {4, 0, 0}}}) {
        SCOPED_TRACE(c.t);
        const Vector3 point = SoulView::GetPoint({0, 0, 0}, {2, 4, 0}, {4, 0, 0}, c.t);
        EXPECT_FLOAT_EQ(point.x, c.point.x);
        EXPECT_FLOAT_EQ(point.y, c.point.y);
    }
}

TEST_F(SoulFlightFixture, ASoulIsOnTheHeroHalfASecondAfterItStartsMovingAndBurstsTheFrameAfter) {
    SoulView& soul = Throw<SoulView>({}, 0.1f);
    EXPECT_GE(soul.ex, 1.0f);
    EXPECT_LE(soul.ex, 3.0f);
    EXPECT_TRUE(soul.finishDrop);
    const int frames = FramesUntilBurst(soul.Owner(), 100);
    // 5 frames of delay, at most 25 of arc and the burst frame, give or take
    // a frame for sums of 20 ms steps.
    EXPECT_GT(frames, 5);
    EXPECT_LE(frames, 5 + 25 + 2);
    EXPECT_EQ(obtained, 1);
}

TEST_F(SoulFlightFixture, TheAimIsOnlyRaisedByTheOffsetsHeight) {
    SoulView& soul = Throw<SoulView>({2.0f, 1.0f, 5.0f}, 0.0f);
    // The offset's x and z are dropped. With the hero at (6, 0) and the soul at the origin, the
    // distance is therefore (6, 1) and not (8, 1).
    EXPECT_EQ(soul.targetOffset, (Vector3{0.0f, 1.0f, 0.0f}));
    Frame();
    EXPECT_FLOAT_EQ(soul.distance.x, 6.0f);
    EXPECT_FLOAT_EQ(soul.distance.y, 1.0f);
}

TEST_F(SoulFlightFixture, TheAimFollowsTheHero) {
    SoulView& soul = Throw<SoulView>({}, 0.0f);
    for (int i = 0; i < 10; ++i) Frame();
    // After 10 frames, or 0.2 s, the soul is still on its half-second arc, so it has to bend
    // towards the new place to be collected.
    hero.GetTransform().SetPosition({-4.0f, 2.0f, 0.0f});
    const platform::engine::ObjectHandle handle = soul.Owner().Handle();
    for (int i = 0; i < 40 && handle.Alive(); ++i) Frame();
    EXPECT_FALSE(handle.Alive());
    EXPECT_EQ(obtained, 1);
}

TEST_F(SoulFlightFixture, ASoulWhoseTargetIsGoneStopsWhereItIs) {
    SoulView& soul = Throw<SoulView>({}, 0.0f);
    for (int i = 0; i < 5; ++i) Frame();
    // Taken before the hero is destroyed, so equality at the end means that not even the next
    // frame moved the soul. From here on the hero reference must not be used.
    const Vector3 stopped = soul.Owner().GetTransform().Position();
    SceneObject::Destroy(hero);
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(soul.Owner().GetTransform().Position(), stopped);
    EXPECT_EQ(obtained, 0);
}

// Thrown right beside the hero, the scattering soul reaches it at once but
// bursts only 1.5 s after its scatter ended.
TEST_F(SoulFlightFixture, AScatteredSoulHoversAtTheHeroUntilItMayBeCollected) {
    hero.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // Replaces the generator in place before the throw; the soul is given the address of this same
    // member.
    looks = platform::engine::Random(3);
    auto& soul = Throw<dungeon::SoulView2>({}, 0.0f);
    EXPECT_FALSE(soul.finishDrop);
    const int frames = FramesUntilBurst(soul.Owner(), 200);
    // 15 frames of scatter, then 1.5 s, the scatter's last frame counting.
    EXPECT_GE(frames, 15 + 74);
    EXPECT_LE(frames, 15 + 75 + 1);
    EXPECT_EQ(obtained, 1);
}

}  // namespace GAME_FILE_LOCAL
