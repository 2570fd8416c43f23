/*
 * Runs a StateAnimator in a small scene and checks which state plays, and how far in, after starts
 * by name, a scene update, and switching the component or its object off and on.
 */
#include "platform/anim/StateAnimator.h"

#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::anim {
namespace GAME_FILE_LOCAL {

TEST(StateAnimatorTest, PlaysStatesOnLayerZeroAndRestartsWhenSwitchedOn) {
    engine::ComponentRegistry registry;
    engine::Scene scene(registry);
    auto& animator = scene.CreateObject("Boom").AddComponent<StateAnimator>();
    animator.AddState("Idle", 1.0f);
    animator.AddState("Attack1", 0.5f);
    EXPECT_THROW(animator.AddState("Idle", 1.0f), platform::Error);
    EXPECT_THROW(animator.AddState("Bad", -1.0f), platform::Error);
    ASSERT_NE(animator.FirstClip(), nullptr);
    EXPECT_EQ(animator.FirstClip()->name, "Idle");

    EXPECT_TRUE(animator.Play("Attack1", 0, 0.5f));
    // The start is a fraction of the clip, not seconds: half of Attack1's 0.5 s is 0.25 s.
    EXPECT_FLOAT_EQ(animator.Time(), 0.25f);
    // A refused Play, whether for another layer or an unknown name, must leave the running state
    // alone.
    EXPECT_FALSE(animator.Play("Attack1", 1, 0.0f));
    EXPECT_FALSE(animator.Play("Missing"));
    EXPECT_TRUE(animator.IsPlaying("Attack1"));
    animator.speed = 2.0f;
    scene.Update(0.1f);
    // Speed scales the step: 0.25 + 0.1 * 2 = 0.45.
    EXPECT_FLOAT_EQ(animator.Time(), 0.45f);

    animator.SetEnabled(false);
    EXPECT_EQ(animator.CurrentState(), "");
    animator.SetEnabled(true);
    // The restart takes the first state added, not Attack1, which was playing before.
    EXPECT_TRUE(animator.IsPlaying("Idle"));
    EXPECT_EQ(animator.Time(), 0.0f);

    // Played while its object is off, the state is where it starts.
    engine::SceneObject& off = scene.CreateObject("Off");
    off.SetActive(false);
    auto& waiting = off.AddComponent<StateAnimator>();
    waiting.AddState("Idle", 1.0f);
    waiting.AddState("Cast", 1.0f);
    waiting.Play("Cast");
    off.SetActive(true);
    EXPECT_TRUE(waiting.IsPlaying("Cast"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::anim
