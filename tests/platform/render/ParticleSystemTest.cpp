/*
 * Checks the life cycle of a particle system: when it plays, how it ages, when it counts as alive,
 * and how its calls reach systems on objects below it. Time passes only through the scene's
 * updates, which the tests run in fixed steps of 0.02 s. Play, Pause, Stop and IsAlive take in the
 * systems below unless told otherwise, so several tests build small trees. A last test covers the
 * points a trail keeps, which needs the late update as well.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/TrailRenderer.h"
#include "support/core/AllocationCounter.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Runs the scene for about the given time in steps of 0.02 s. Adding 0.5 before the cast
    // rounds to the nearest count, so a quotient that lands just under 5 still gives 5 steps. It
    // does not call LateUpdate.
    void Seconds(float seconds) {
        for (int ticks = static_cast<int>(seconds / 0.02f + 0.5f); ticks > 0; --ticks) scene.Update(0.02f);
    }

    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
    // The scene owns this object, so the reference is declared after the scene and is valid only
    // while the object is not destroyed.
    engine::SceneObject& effect = scene.CreateObject("Fx");
};

TEST_F(ParticleSystemTest, IsAliveWhileYoungerThanDurationDelayAndLifetimeOrWhileLooping) {
    struct Case {
        float duration, startDelay, startLifetime;
        bool looping;
        float age;
        bool alive;
    };
    // A system that does not loop ends at delay + duration + lifetime: 1.0 s in the first pair and
    // 1.4 s in the second. Ages are taken 0.1 s to either side, so rounding in the summed steps
    // cannot tip the result. The looping one would otherwise have ended at 0.2 s.
    const Case cases[] = {
        {0.5f, 0.0f, 0.5f, false, 0.9f, true},  {0.5f, 0.0f, 0.5f, false, 1.1f, false},
        {0.5f, 0.4f, 0.5f, false, 1.3f, true},  {0.5f, 0.4f, 0.5f, false, 1.5f, false},
        {0.1f, 0.0f, 0.1f, true, 10.0f, true},
    };
    for (const Case& c : cases) {
        engine::SceneObject& object = scene.CreateObject("Case");
        auto& system = object.AddComponent<ParticleSystem>();
        system.duration = c.duration;
        system.startDelay = c.startDelay;
        system.startLifetime = c.startLifetime;
        system.looping = c.looping;
        system.Play();
        Seconds(c.age);
        EXPECT_EQ(system.IsAlive(), c.alive) << c.duration << " " << c.startDelay << " " << c.age;
        engine::SceneObject::Destroy(object);
        // Removes the object before the next case, so later updates do not go on ageing the
        // systems of earlier ones.
        scene.FlushDestroyed();
    }
}

// A system added to an inactive object does not start. It begins when the object is switched on,
// with no call to Play.
TEST_F(ParticleSystemTest, PlaysWhenSwitchedOnAndStopsWhenSwitchedOff) {
    effect.SetActive(false);
    auto& system = effect.AddComponent<ParticleSystem>();
    EXPECT_FALSE(system.IsAlive());
    effect.SetActive(true);
    EXPECT_TRUE(system.IsAlive());
    // Gives the effect an age above zero, so the zero at the end shows a restart and not an effect
    // that never aged.
    Seconds(1.0f);
    effect.SetActive(false);
    EXPECT_FALSE(system.IsAlive());
    effect.SetActive(true);
    EXPECT_EQ(system.Age(), 0.0f);  // a reused effect starts again
}

TEST_F(ParticleSystemTest, PauseHoldsTheAgeAndChildrenCountWhenAsked) {
    auto& parent = effect.AddComponent<ParticleSystem>();
    // The parent is over after 0.2 s, well within the half second that follows, while the child
    // loops on. This is what makes the two IsAlive answers differ.
    parent.duration = parent.startLifetime = 0.1f;
    auto& child = scene.CreateObject("Spark", &effect).AddComponent<ParticleSystem>();
    child.looping = true;
    Seconds(0.5f);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));
    // Pausing the parent must reach the child even though the parent's own effect has already run
    // out.
    parent.Pause();
    const float held = child.Age();
    Seconds(0.5f);
    EXPECT_EQ(child.Age(), held);
    EXPECT_TRUE(child.IsPaused());
    parent.Stop();
    // Stopping also ends a looping child, which by age alone would never finish.
    EXPECT_FALSE(parent.IsAlive(true));
}

// Whatever played, stopped or paused it last, the scene's updates age an
// effect exactly while it plays.
TEST_F(ParticleSystemTest, TheSceneAgesAnEffectExactlyWhileItPlays) {
    struct Case {
        const char* what;
        void (*change)(ParticleSystem&);
        float age;  // after 0.1 s of updates from an age of 0.1 s
    };
    // Each case starts from an age of 0.1 s. Pause keeps that age, so playing on gives 0.1 + 0.1 =
    // 0.2. Stop sets it to zero and also ends a pause, so playing again gives 0.1. Switching off
    // and on counts as a fresh start, like Stop and Play.
    const Case cases[] = {
        {"playing on", [](ParticleSystem&) {}, 0.2f},
        {"stopped", [](ParticleSystem& s) { s.Stop(); }, 0.0f},
        {"stopped and played again", [](ParticleSystem& s) { s.Stop(); s.Play(); }, 0.1f},
        {"paused", [](ParticleSystem& s) { s.Pause(); }, 0.1f},
        {"paused and played again", [](ParticleSystem& s) { s.Pause(); s.Play(); }, 0.2f},
        {"paused, stopped and played again", [](ParticleSystem& s) { s.Pause(); s.Stop(); s.Play(); }, 0.1f},
        {"switched off and on", [](ParticleSystem& s) { s.SetEnabled(false); s.SetEnabled(true); }, 0.1f},
    };
    for (const Case& c : cases) {
        engine::SceneObject& object = scene.CreateObject("Case");
        auto& system = object.AddComponent<ParticleSystem>();
        Seconds(0.1f);
        c.change(system);
        Seconds(0.1f);
        // The age is a sum of float steps of 0.02, so it is compared with a small tolerance.
        EXPECT_NEAR(system.Age(), c.age, 1e-5f) << c.what;
        engine::SceneObject::Destroy(object);
        scene.FlushDestroyed();
    }
}

// Effects are played and stopped on every hit: reaching the systems below
// must neither miss one nor allocate.
TEST_F(ParticleSystemTest, ATreeOfSystemsIsReachedDepthFirstWithoutAllocating) {
    auto& top = effect.AddComponent<ParticleSystem>();
    // This object has no system of its own. The walk from the top must pass through it to find the
    // one beneath.
    engine::SceneObject& bare = scene.CreateObject("Bare", &effect);
    auto& deep = scene.CreateObject("Deep", &bare).AddComponent<ParticleSystem>();
    auto& side = scene.CreateObject("Side", &effect).AddComponent<ParticleSystem>();
    for (ParticleSystem* system : {&top, &deep, &side}) system->duration = system->startLifetime = 1.0f;
    deep.looping = true;
    top.Stop();
    // One update runs before counting starts, so what the scene may allocate on its first update
    // is not charged to the calls under test.
    Seconds(0.1f);

    const size_t before = testsupport::AllocationCount();
    top.Play();
    // Results are kept in plain variables and checked after the count is read, so no assertion
    // runs inside the measured stretch.
    const bool allPlaying = top.IsPlaying() && deep.IsPlaying() && side.IsPlaying();
    Seconds(0.5f);
    top.Pause();
    const bool allPaused = top.IsPaused() && deep.IsPaused() && side.IsPaused();
    top.Clear();
    const float agesAfterClear = top.Age() + deep.Age() + side.Age();
    top.Stop();
    const bool noneAlive = !top.IsAlive();
    top.Play();
    // Stops this one system alone. After 3 s the top has passed its 2 s as well, which leaves the
    // looping system as the only one alive.
    side.Stop(false);
    Seconds(3.0f);
    const bool aliveBelow = top.IsAlive() && !top.IsAlive(false);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);

    EXPECT_TRUE(allPlaying);
    EXPECT_TRUE(allPaused);
    EXPECT_EQ(agesAfterClear, 0.0f);
    EXPECT_TRUE(noneAlive);
    EXPECT_TRUE(aliveBelow) << "a looping system two levels down, under an object without one, keeps the tree alive";
}

TEST_F(ParticleSystemTest, ATrailForgetsOldPointsAndClearsAtOnce) {
    auto& trail = effect.AddComponent<TrailRenderer>();
    trail.time = 0.1f;
    for (int tick = 0; tick < 10; ++tick) {
        effect.GetTransform().SetPosition({static_cast<float>(tick), 0.0f, 0.0f});
        scene.Update(0.02f);
        scene.LateUpdate(0.02f);
    }
    // Points lie 0.02 s apart, and one exactly 0.1 s old is still kept: ages 0, 0.02 and so on to
    // 0.10 make six. They are ordered oldest first, from x = 4 to x = 9, so index 5 is the newest.
    EXPECT_EQ(trail.PositionCount(), 6);  // the points of the last 0.1 s
    EXPECT_EQ(trail.GetPosition(5).x, 9.0f);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
