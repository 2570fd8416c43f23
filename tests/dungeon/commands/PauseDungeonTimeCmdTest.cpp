/*
 * Runs the dungeon pause command against a headless engine and checks what freezes, what keeps
 * moving and what a resume gives back. The fixture builds a main loop on manual time, two core
 * subsystems, three fighters and an effect pool, and publishes the battle's objects on a service
 * board that the command reads. Tests call Dispatch with true or false, run the loop or inspect
 * the scene, and compare the speeds. Every dispatch builds a new command, so what a pause records
 * has to outlive it; the tests find that record as a Cache in the scene's injection binder.
 */
#include "dungeon/commands/PauseDungeonTimeCmd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleUtils.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/headless/HeadlessEventPump.h"
#include "platform/engine/headless/HeadlessWindow.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/ParticleSystem.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;
using dungeon::PauseDungeonTimeCmd;

// Counts simulation steps, whatever their length, so a test can tell a stopped simulation from one
// that still ticks.
struct PauseStepCounter : core::SimTimeObserver {
    void OnSimTime(uint32_t) override { ++steps; }
    int steps = 0;
};

// Never finishes by itself; it adds one for each frame the routine runner lets it through. The
// counter is held by reference, so it must outlive the routine.
core::Routine CountFrames(int& frames) {
    for (;;) {
        co_await core::WaitFrames{1};
        ++frames;
    }
}

// What the battle shows: a model with an animator at speed 1.5, a playing
// clip at speed 2 and a particle system (hero, monster and an ally each
// get one), the effect pool with one pooled effect, the engine's clocks and
// the battle's routines.
class PauseRig : public ::testing::Test {
protected:
    // The order is binding in several places: component types are registered before the template
    // that names them is turned into a pool, the routine subsystem exists before the game loop
    // subsystem that takes a reference to it, and the fighters exist before the board gets a
    // pointer to the hero.
    PauseRig() {
        core::KRELCoroutiner::AttachTo(loop, time);
        battle::RegisterEffectPoolComponents(registry);
        // Ignores the template's fields and sets 1.25, a speed no fighter has, so a restored
        // effect cannot be mistaken for one that was given a fighter's 1.5 or a plain 1.
        registry.Register("StateAnimator", [](SceneObject& object, const ComponentFields&) {
            object.AddComponent<platform::anim::StateAnimator>().speed = 1.25f;
        });
        auto runner = std::make_unique<core::RoutineRunnerSubSystem>();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        // The system owns the subsystem from then on, and the pointer is good only as long as the
        // system keeps it.
        routines = runner.get();
        system.AddSubSystem(std::move(runner));
        auto gameLoop = std::make_unique<core::GameLoopSubSytem>(*routines, time);
        clocks = gameLoop.get();
        system.AddSubSystem(std::move(gameLoop));
        system.StartUp();
        clocks->RegisterSimTimeObserver(counter);

        auto parsed = SceneTemplate::Parse(
            "Fx/Spark", R"({"name": "Fx/Spark", "components": [{"type": "EffectGameObjectItem", "initialSize": 1},
                                         {"type": "StateAnimator"}]})");
        pool = battle::EffectPool::Create(scene, {{"Fx/Spark", parsed.Value()}});
        hero = &Fighter("Hero", "m");
        monster = &Fighter("Goblin", battle::BattleUtils::ENEMY_GROUP);
        ally = &Fighter("Pet", "p");

        // The entry types are spelled out because the arguments differ from them: the address of
        // world, for example, is stored as a core::EntityWorld pointer.
        board.SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &world);
        board.SetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER, hero);
        board.SetEntry<battle::EffectPool*>(dungeon::DungeonService::Keys::VFX_POOL, pool.get());
        board.SetEntry<core::RoutineRunner*>(dungeon::DungeonService::Keys::ROUTINE_RUNNER, routines);
        routines->StartRoutine(CountFrames(frames), true);
    }
    // Runs before any member is destroyed, so the entities and subsystems are taken down while the
    // scene, the loop and the time source they work with still exist.
    ~PauseRig() override {
        world.Clear();
        system.ShutDown();
        core::KRELCoroutiner::DestroyHost();
    }

    // Puts the animator, the clip and the particles on a child of the model, not on the model
    // itself, so a pause has to look below the object the mediator names. The speeds 1.5 and 2
    // differ from each other and from 1, so a resume that merely reset speeds to 1 or mixed the
    // two up would fail.
    core::Entity& Fighter(const std::string& name, std::string_view group) {
        SceneObject& model = scene.CreateObject(name);
        SceneObject& body = scene.CreateObject("Body", &model);
        body.AddComponent<platform::anim::StateAnimator>().speed = 1.5f;
        auto& clips = body.AddComponent<platform::anim::ClipAnimation>();
        clips.AddClip("Run", 1.0f, true, 2.0f);
        clips.Play("Run");
        body.AddComponent<platform::render::ParticleSystem>().Play();
        core::Entity& entity = world.CreateEntity();
        entity.AddComponent(battle::CharacterMediatorComponent({0.0f, 0.0f, 0.0f}, model, "Default"));
        entity.SetGroup(group);
        return entity;
    }
    // Works only for entities made by Fighter: the mediator and the child named Body are
    // dereferenced without a check.
    static SceneObject& Body(core::Entity& fighter) {
        return *fighter.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject()->FindChild("Body");
    }
    static float AnimatorSpeed(SceneObject& object) {
        return object.GetComponent<platform::anim::StateAnimator>()->speed;
    }
    static float ClipSpeed(SceneObject& object) {
        return object.GetComponent<platform::anim::ClipAnimation>()->State("Run")->speed;
    }

    // Builds a fresh command for each call, as two separate signals would, so a resume can't lean
    // on members left over from the pause.
    void Dispatch(bool isPause) {
        PauseDungeonTimeCmd(PauseDungeonTimeCmd::Services{clocks, &playState, &board, &sceneBinder}).Execute(isPause);
    }

    // Members are built from top to bottom and refer to earlier ones: the time source reads the
    // clock, the scene uses the registry, and the loop takes the pump, the queue, the time source,
    // the scene and the window. Moving one above something it uses would hand out a reference to
    // an unbuilt object.
    ManualMonotonicClock real;
    ManualTimeSource time{real};
    HeadlessEventPump events;
    HeadlessWindow window;
    MainThreadQueue queue;
    ComponentRegistry registry;
    Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    MainLoop loop{events, queue, time, scene, window, &real};
    core::DefaultSystem system;
    core::RoutineRunnerSubSystem* routines = nullptr;
    core::GameLoopSubSytem* clocks = nullptr;
    PauseStepCounter counter;
    int frames = 0;
    std::shared_ptr<battle::EffectPool> pool;
    core::EntityWorld world;
    core::Entity* hero = nullptr;
    core::Entity* monster = nullptr;
    core::Entity* ally = nullptr;
    dungeon::DungeonService board;
    platform::inject::InjectionBinder sceneBinder;
    dungeon_test::FixedGameStaticData playState;
};

TEST_F(PauseRig, APauseStopsSimulationAndRoutinesAndAResumeDoesNotCatchUp) {
    // Without this run the later comparisons could pass with both counters at zero; the check that
    // steps were made rules that out for the simulation.
    loop.Run(StopConditions{10, std::nullopt}, nullptr);
    const int stepsBefore = counter.steps;
    const int framesBefore = frames;
    EXPECT_GT(stepsBefore, 0);
    Dispatch(true);
    EXPECT_TRUE(playState.IsPaused());
    loop.Run(StopConditions{50, std::nullopt}, nullptr);
    EXPECT_EQ(counter.steps, stepsBefore);
    EXPECT_EQ(frames, framesBefore);
    Dispatch(false);
    EXPECT_FALSE(playState.IsPaused());
    loop.Run(StopConditions{1, std::nullopt}, nullptr);
    // The paused run of 50 must not be paid back. If 9 steps were made before the pause, the count
    // may be 9 or 10 here, while a catch-up would add many at once.
    EXPECT_LE(counter.steps, stepsBefore + 1);
    EXPECT_GE(frames, framesBefore);
}

TEST_F(PauseRig, HeroAndMonstersFreezeAndTwoPausesAndOneResumeGiveBackTheFirstSpeeds) {
    Dispatch(true);
    for (core::Entity* fighter : {hero, monster}) {
        EXPECT_EQ(AnimatorSpeed(Body(*fighter)), 0.0f);
        EXPECT_EQ(ClipSpeed(Body(*fighter)), 0.0f);
        EXPECT_TRUE(Body(*fighter).GetComponent<platform::render::ParticleSystem>()->IsPaused());
    }
    EXPECT_EQ(AnimatorSpeed(Body(*ally)), 1.5f);
    // The second pause meets speeds that are already 0. Were it to record them again, the single
    // resume below would restore 0 instead of 1.5 and 2.
    Dispatch(true);
    Dispatch(false);
    for (core::Entity* fighter : {hero, monster}) {
        EXPECT_EQ(AnimatorSpeed(Body(*fighter)), 1.5f);
        EXPECT_EQ(ClipSpeed(Body(*fighter)), 2.0f);
        EXPECT_TRUE(Body(*fighter).GetComponent<platform::render::ParticleSystem>()->IsPlaying());
    }
    const auto cache = sceneBinder.TryGet<PauseDungeonTimeCmd::Cache>();
    ASSERT_NE(cache, nullptr);
    EXPECT_FALSE(cache->IsPause());
    // The record is emptied by the resume, so a later pause starts from the speeds of that moment.
    EXPECT_TRUE(cache->Animators().empty());
}

TEST_F(PauseRig, AnEffectParentedToTheHeroIsRecordedOnceAndAStoppedParticleSystemPlaysAfterTheResume) {
    SceneObject& aura = scene.CreateObject("Aura", hero->GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject());
    aura.AddComponent<platform::anim::StateAnimator>().speed = 0.5f;
    auto& stopped = aura.AddComponent<platform::render::ParticleSystem>();
    stopped.Stop();
    Dispatch(true);
    const auto cache = sceneBinder.TryGet<PauseDungeonTimeCmd::Cache>();
    // Three are the hero's body, the monster's body and the aura. The ally is left out, and so is
    // the effect still waiting in the pool; an aura recorded twice would make it four.
    EXPECT_EQ(cache->Animators().size(), 3u);
    Dispatch(false);
    EXPECT_EQ(AnimatorSpeed(aura), 0.5f);
    // The resume does not bring back the stopped state: a system that was stopped before the pause
    // plays after it.
    EXPECT_TRUE(stopped.IsPlaying());
}

TEST_F(PauseRig, ActiveEffectsAndEffectsTakenFromThePoolDuringThePauseFreezeAndPlayAfterTheResume) {
    SceneObject& before = pool->Obtain("Fx/Spark");
    Dispatch(true);
    EXPECT_EQ(AnimatorSpeed(before), 0.0f);
    // The first spark is still in use, so the pool has to supply another object, which must come
    // out already frozen.
    SceneObject& during = pool->Obtain("Fx/Spark");
    EXPECT_NE(&during, &before);
    EXPECT_EQ(AnimatorSpeed(during), 0.0f);
    Dispatch(false);
    EXPECT_EQ(AnimatorSpeed(before), 1.25f);
    EXPECT_EQ(AnimatorSpeed(during), 1.25f);
    // The pool's listener went with the pause.
    SceneObject& after = pool->Obtain("Fx/Spark");
    // If the pool still froze what it hands out, this one would have speed 0.
    EXPECT_EQ(AnimatorSpeed(after), 1.25f);
}

// With nothing recorded, the resume must leave the animators alone rather than write some default
// speed. The cache is in the binder even so, marked as not paused.
TEST_F(PauseRig, AResumeWithoutAPauseOnlyRestoresTimeAndThePlayState) {
    Dispatch(false);
    EXPECT_FALSE(playState.IsPaused());
    EXPECT_EQ(AnimatorSpeed(Body(*hero)), 1.5f);
    const auto cache = sceneBinder.TryGet<PauseDungeonTimeCmd::Cache>();
    ASSERT_NE(cache, nullptr);
    EXPECT_FALSE(cache->IsPause());
}

}  // namespace GAME_FILE_LOCAL
