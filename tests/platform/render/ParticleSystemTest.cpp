#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/TrailRenderer.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

class ParticleSystemTest : public ::testing::Test {
protected:
    void Seconds(float seconds) {
        for (int ticks = static_cast<int>(seconds / 0.02f + 0.5f); ticks > 0; --ticks) scene.Update(0.02f);
    }

    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
    engine::SceneObject& effect = scene.CreateObject("Fx");
};

TEST_F(ParticleSystemTest, IsAliveWhileYoungerThanDurationDelayAndLifetimeOrWhileLooping) {
    struct Case {
        float duration, startDelay, startLifetime;
        bool looping;
        float age;
        bool alive;
    };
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
        scene.FlushDestroyed();
    }
}

TEST_F(ParticleSystemTest, PlaysWhenSwitchedOnAndStopsWhenSwitchedOff) {
    effect.SetActive(false);
    auto& system = effect.AddComponent<ParticleSystem>();
    EXPECT_FALSE(system.IsAlive());
    effect.SetActive(true);
    EXPECT_TRUE(system.IsAlive());
    Seconds(1.0f);
    effect.SetActive(false);
    EXPECT_FALSE(system.IsAlive());
    effect.SetActive(true);
    EXPECT_EQ(system.Age(), 0.0f);  // a reused effect starts again
}

TEST_F(ParticleSystemTest, PauseHoldsTheAgeAndChildrenCountWhenAsked) {
    auto& parent = effect.AddComponent<ParticleSystem>();
    parent.duration = parent.startLifetime = 0.1f;
    auto& child = scene.CreateObject("Spark", &effect).AddComponent<ParticleSystem>();
    child.looping = true;
    Seconds(0.5f);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));
    parent.Pause();
    const float held = child.Age();
    Seconds(0.5f);
    EXPECT_EQ(child.Age(), held);
    EXPECT_TRUE(child.IsPaused());
    parent.Stop();
    EXPECT_FALSE(parent.IsAlive(true));
}

TEST_F(ParticleSystemTest, ATrailForgetsOldPointsAndClearsAtOnce) {
    auto& trail = effect.AddComponent<TrailRenderer>();
    trail.time = 0.1f;
    for (int tick = 0; tick < 10; ++tick) {
        effect.GetTransform().SetPosition({static_cast<float>(tick), 0.0f, 0.0f});
        scene.Update(0.02f);
        scene.LateUpdate(0.02f);
    }
    EXPECT_EQ(trail.PositionCount(), 6);  // the points of the last 0.1 s
    EXPECT_EQ(trail.GetPosition(5).x, 9.0f);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
