/*
 * Checks EntityEnvironment, through which skills find fighters, play camera effects, make pooled
 * effects and steer the camera. The fixture gives it a world of fighters, a blackboard and a
 * routine runner that advances only on Tick, and each test calls Make to get an environment over
 * them. The effect pool, the run data and the camera are found through the blackboard, so what a
 * test puts there decides what the environment can do. A derived fixture adds the camera entity;
 * without it, camera requests have nothing to act on.
 */
#include "skills/assembly/EntityEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/ShakeCameraControl.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "platform/camera/Camera2D.h"
#include "platform/engine/Camera.h"
#include "core/BlackBoard.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/RoutineRunner.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/engine/events/CameraFx.h"
#include "skills/engine/events/EventFrame.h"
#include "platform/memory/ThreadSpares.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"
#include "support/battle/TestHeroRunData.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/EnvironmentServiceDoubles.h"
#include "support/skills/FighterEntityWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FighterEntityWorld;

// Owns all that the environment refers to, so an environment made by a test must not outlive it.
// No camera is on the board here, which the tests without a camera rely on.
class EntityEnvironmentTest : public ::testing::Test {
protected:
    EntityEnvironmentTest() {
        // The board holds a raw pointer stored under the exact type EffectPool*; the fixture's
        // shared pointer keeps the pool alive.
        board.SetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL, effects.get());
        routines.time.SetTimeScale(1.0f);
        // Closes the loop for slow motion: the environment asks for a scale through the signal,
        // and this listener applies it to the clock the routines run on. It also records each
        // request, so tests can check the order and number of changes and not just the final
        // scale.
        scaleGameTime.AddListener([this](float scale) {
            routines.time.SetTimeScale(scale);
            scales.push_back(scale);
        });
    }

    // The environment gets the fixture's own objects, so changes a test makes to the board or the
    // world after this call are still seen by it.
    EntityEnvironment Make() {
        return EntityEnvironment(EntityEnvironmentServices{world.entities, routines, nullptr, nullptr, board,
                                                           world.lookup, draws, scaleGameTime, routines.time, nullptr,
                                                           scene});
    }

    // Keeps the order of the answer, so the comparisons also check the order in which fighters are
    // returned.
    std::vector<int32_t> Ids(const std::vector<Character*>& found) {
        std::vector<int32_t> ids;
        for (const Character* character : found) ids.push_back(character->Id());
        return ids;
    }

    // The frame is a temporary in the tests and is gone when PlayCameraFx returns. The routine
    // that restores the time scale later therefore cannot rely on it.
    static std::unique_ptr<EventFrame> SlowMotion(float timeScale, float duration) {
        return EventFrame::OfCameraFx(0.0f, std::make_unique<CameraSlowMotion>(timeScale, duration));
    }

    FighterEntityWorld world;
    test_support::SteppedRoutineRunner routines;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::shared_ptr<battle::EffectPool> effects = battle::EffectPool::Create(scene, {});
    testing::LowestDraws draws;
    core::BlackBoard board;
    core::ScaleGameTimeSignal scaleGameTime;
    std::vector<float> scales;
};

// The environment is made before the run data is on the board, so the second answer proves that
// the mode is looked up at each question and not stored at construction.
TEST_F(EntityEnvironmentTest, TheBattleModeAndTheEffectTableAreReadFromTheBlackboardWhenAsked) {
    EntityEnvironment environment = Make();
    EXPECT_FALSE(environment.CurrentBattleMode().has_value()) << "no run data yet";
    EXPECT_EQ(environment.EffectPaths(), nullptr) << "no fighter world yet";
    battle::testing::TestHeroRunData run;
    run.mode = config::BattleMode::Arena;
    // The entry takes its type from the argument, so the cast makes it a HeroRunData pointer;
    // without it the entry would be typed by the test class.
    board.SetEntry(battle::HeroRunData::BLACKBOARD_NAME, static_cast<battle::HeroRunData*>(&run));
    EXPECT_EQ(environment.CurrentBattleMode(), config::BattleMode::Arena);
}

// Filters add up: a fighter is dropped if one of them excludes it. The guarded enemy is missing
// from every expected list, even with no filter, while the dead enemy stays until ExcludeDead is
// given.
TEST_F(EntityEnvironmentTest, FiltersKeepTheFightersTheyAskFor) {
    core::Entity& me = world.Fighter("a", {0, 0, 0});
    core::Entity& ally = world.Fighter("a", {1, 0, 0});
    core::Entity& enemy = world.Fighter("e", {2, 0, 0});
    core::Entity& deadEnemy = world.Fighter("e", {3, 0, 0});
    core::Entity& guardedEnemy = world.Fighter("e", {4, 0, 0});
    FighterEntityWorld::Kill(deadEnemy);
    FighterEntityWorld::MakeUnbeatable(guardedEnemy);
    EntityEnvironment environment = Make();
    const Character& subject = world.CharacterOf(me);

    struct Case {
        std::vector<FindingFilter> filter;
        std::vector<int32_t> expected;
    };
    using enum FindingFilter;
    const std::vector<Case> cases = {
        {{}, {me.Id(), ally.Id(), enemy.Id(), deadEnemy.Id()}},
        {{ExcludeMe}, {ally.Id(), enemy.Id(), deadEnemy.Id()}},
        {{ExcludeMe, ExcludeAllies}, {enemy.Id(), deadEnemy.Id()}},
        {{ExcludeMe, ExcludeAllies, ExcludeDead}, {enemy.Id()}},
        {{ExcludeEnemies}, {me.Id(), ally.Id()}},
        {{ExcludeEnemies, ExcludeMe}, {ally.Id()}},
    };
    for (const Case& c : cases) {
        // The fighters stand between x = 0 and x = 4, inside both the radius of 10 and the 20 by
        // 20 box, so distance decides nothing and the two queries must agree.
        EXPECT_EQ(Ids(environment.FindNearbyCharacters(subject, {}, 10.0f, c.filter)), c.expected);
        EXPECT_EQ(Ids(environment.FindCharactersWithIn(subject, {}, {20.0f, 20.0f}, c.filter)), c.expected);
    }
}

// The offset of 5 puts the centre at (5, 0) and the fighter at (5, 3) exactly on the radius of 3,
// which counts as inside. If the offset were mirrored for a subject facing left, the centre would
// be at (-5, 0) and the other enemy would be found.
TEST_F(EntityEnvironmentTest, NearbyIncludesTheBoundAndDoesNotMirrorTheOffset) {
    core::Entity& me = world.Fighter("a", {0, 0, 0});
    world.CharacterOf(me).Face(Direction::Left);
    core::Entity& onBound = world.Fighter("e", {5, 3, 0});
    core::Entity& behind = world.Fighter("e", {-5, 0, 0});
    world.Fighter("e", {5.01f, 7, 0});
    EntityEnvironment environment = Make();
    const std::vector<FindingFilter> enemies = {FindingFilter::ExcludeAllies};
    // The offset points right although the subject faces left.
    EXPECT_EQ(Ids(environment.FindNearbyCharacters(world.CharacterOf(me), {5, 0, 0}, 3.0f, enemies)),
              std::vector<int32_t>{onBound.Id()});
    // A radius of 0 still finds a fighter standing exactly on the centre, because the bound is
    // included.
    EXPECT_EQ(Ids(environment.FindNearbyCharacters(world.CharacterOf(me), {-5, 0, 0}, 0.0f, enemies)),
              std::vector<int32_t>{behind.Id()});
}

// The size is the full width and height: a 4 by 2 box around the origin runs from -2 to 2 and from
// -1 to 1. The points (-2, 0) and (2, 1) are in, while 2.001 across and -1.001 down are just out.
TEST_F(EntityEnvironmentTest, BoxIncludesItsEdgesAndNothingBeyond) {
    core::Entity& me = world.Fighter("a", {0, 0, 0});
    core::Entity& leftEdge = world.Fighter("e", {-2, 0, 0});
    core::Entity& corner = world.Fighter("e", {2, 1, 0});
    world.Fighter("e", {2.001f, 0, 0});
    world.Fighter("e", {0, -1.001f, 0});
    EntityEnvironment environment = Make();
    EXPECT_EQ(Ids(environment.FindCharactersWithIn(world.CharacterOf(me), {0, 0, 0}, {4, 2},
                                                   std::vector<FindingFilter>{FindingFilter::ExcludeMe})),
              (std::vector<int32_t>{leftEdge.Id(), corner.Id()}));
}

// A query asked at every aim answers in the list the previous answer handed
// back: that room serves however many entities the battle holds, and grows
// only when more fighters are found than it has room for.
TEST_F(EntityEnvironmentTest, AnAnswerInAHandedBackListGrowsOnlyPastItsRoomAndKeepsTheOrder) {
    core::Entity& me = world.Fighter("a", {0, 0, 0});
    std::vector<int32_t> near;
    for (int i = 1; i <= 3; ++i) near.push_back(world.Fighter("e", {static_cast<float>(i), 0, 0}).Id());
    // These six are out of reach and must not count. Were room taken for every entity in the
    // battle, the later check for no allocation could fail.
    for (int i = 0; i < 6; ++i) world.Fighter("e", {50, 0, 0});
    EntityEnvironment environment = Make();
    const std::vector<FindingFilter> enemies = {FindingFilter::ExcludeAllies};
    std::vector<Character*> roomForOne;
    // Three fighters are near, so a list with room for one has to grow in the first query. Once
    // handed back, the grown list has room for the same answer in the second.
    roomForOne.reserve(1);
    platform::memory::GiveBackList(roomForOne);

    std::vector<Character*> grown = environment.FindNearbyCharacters(world.CharacterOf(me), {}, 5.0f, enemies);
    EXPECT_EQ(Ids(grown), near);
    platform::memory::GiveBackList(grown);

    // Only the query may stand between the two readings of the counter. Ids builds a vector of its
    // own, so it is called after the difference has been checked.
    const std::size_t before = testsupport::AllocationCount();
    std::vector<Character*> again = environment.FindNearbyCharacters(world.CharacterOf(me), {}, 5.0f, enemies);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(Ids(again), near);
    platform::memory::GiveBackList(again);
}

TEST_F(EntityEnvironmentTest, DeletedFightersAreNotFound) {
    core::Entity& me = world.Fighter("a", {0, 0, 0});
    core::Entity& gone = world.Fighter("e", {1, 0, 0});
    // The id is copied first, because the reference must not be used once the entity is deleted.
    const int32_t goneId = gone.Id();
    gone.Delete();
    EntityEnvironment environment = Make();
    EXPECT_EQ(environment.FindCharacter(goneId), nullptr);
    EXPECT_EQ(environment.FindCharacter(me.Id()), &world.CharacterOf(me));
    EXPECT_EQ(Ids(environment.FindNearbyCharacters(world.CharacterOf(me), {}, 5.0f, {})),
              std::vector<int32_t>{me.Id()});
    // No camera and a deleted entity: nothing happens.
    environment.StartCameraToTrackEntity(goneId);
}

// The duration counts real time: at 0.02 s a tick, 1.0 s is 50 ticks, so tick 49 still has the
// slow scale and tick 50 restores it. Counted in scaled time, 0.2 would take 250 ticks and a scale
// of 0 would never end, which is why both are tried.
TEST_F(EntityEnvironmentTest, SlowMotionRestoresAfterItsRealDuration) {
    core::Entity& me = world.Fighter("a", {0, 0, 0});
    for (const float timeScale : {0.2f, 0.0f}) {
        scales.clear();
        EntityEnvironment environment = Make();
        environment.PlayCameraFx(world.CharacterOf(me), *SlowMotion(timeScale, 1.0f));
        EXPECT_EQ(routines.time.TimeScale(), timeScale);
        for (int step = 0; step < 49; ++step) routines.Tick();
        EXPECT_EQ(routines.time.TimeScale(), timeScale) << "scale " << timeScale;
        routines.Tick();
        EXPECT_EQ(routines.time.TimeScale(), 1.0f) << "scale " << timeScale;
        EXPECT_EQ(scales, (std::vector<float>{timeScale, 1.0f}));
    }
}

// The first lasts 10 ticks, and the second starts after tick 1 and lasts 20. At tick 16 the first
// is over, yet 0.25 must stay; at tick 26 both are over. The recorded scales show no restore when
// the first ends and no return to 0.5.
TEST_F(EntityEnvironmentTest, OverlappingSlowMotionsRestoreWhenTheLastEnds) {
    core::Entity& me = world.Fighter("a", {0, 0, 0});
    EntityEnvironment environment = Make();
    environment.PlayCameraFx(world.CharacterOf(me), *SlowMotion(0.5f, 0.2f));
    routines.Tick();
    environment.PlayCameraFx(world.CharacterOf(me), *SlowMotion(0.25f, 0.4f));
    for (int step = 0; step < 15; ++step) routines.Tick();
    // The first has ended; the second still runs.
    EXPECT_EQ(routines.time.TimeScale(), 0.25f);
    for (int step = 0; step < 10; ++step) routines.Tick();
    EXPECT_EQ(routines.time.TimeScale(), 1.0f);
    EXPECT_EQ(scales, (std::vector<float>{0.5f, 0.25f, 1.0f}));
}

TEST_F(EntityEnvironmentTest, BattleEndGivesTheTimeScaleBack) {
    core::Entity& me = world.Fighter("a", {0, 0, 0});
    EntityEnvironment environment = Make();
    environment.PlayCameraFx(world.CharacterOf(me), *SlowMotion(0.0f, 5.0f));
    environment.EndBattle();
    EXPECT_EQ(routines.time.TimeScale(), 1.0f);
    // The slow motion would have ended after 250 ticks. Running 300 shows that its routine does
    // not restore the scale a second time after EndBattle has done so.
    for (int step = 0; step < 300; ++step) routines.Tick();
    EXPECT_EQ(scales, (std::vector<float>{0.0f, 1.0f}));
}

// The component marks an object as a pool item. An object without it is left active in the scene,
// and the attempt is logged instead of thrown.
TEST_F(EntityEnvironmentTest, RecyclesOnlyPooledEffects) {
    EntityEnvironment environment = Make();
    test_support::LogCapture log;
    platform::engine::SceneObject& pooled = scene.CreateObject("pooled");
    pooled.AddComponent<battle::EffectGameObjectItem>();
    platform::engine::SceneObject& loose = scene.CreateObject("loose");
    environment.RecycleVfx(pooled);
    environment.RecycleVfx(loose);
    EXPECT_FALSE(pooled.ActiveSelf());
    EXPECT_TRUE(loose.ActiveSelf());
    EXPECT_TRUE(log.HasError("Vfx name 'loose' does not have component 'EffectGameObjectItem'. Cannot be return to pool"));
}

// An effect of a skill frame carries the template preloaded for it; one of a
// path carries the path. Both come from the battle's effect pool.
TEST_F(EntityEnvironmentTest, EffectsOfEitherTemplateKindComeFromThePool) {
    battle::RegisterEffectPoolComponents(registry);
    // The template names its component by text, so the registry is given the pool's component
    // types before an object is made from it.
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Fx/Slash", R"({"name": "Fx/Slash", "components": [{"type": "EffectGameObjectItem"}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    const std::shared_ptr<const platform::engine::SceneTemplate> slash = parsed.Value();
    effects->UpdateList({{"Fx/Slash", slash}});
    EntityEnvironment environment = Make();

    const struct {
        const char* kind;
        std::shared_ptr<const ObjectTemplate> effect;
    } cases[] = {
        {"preloaded", std::make_shared<SkillObjectTemplate>(slash)},
        {"by path", std::make_shared<SceneObjectTemplate>("Fx/Slash", slash)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        platform::engine::SceneObject* made = environment.InstantiateSceneObject(*c.effect);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(effects->IsPoolItem(*made));
        // The call with a path and the one without it have to end in the same pool for both
        // template kinds.
        made = environment.InstantiateSceneObject("Fx/Slash", *c.effect);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(effects->IsPoolItem(*made));
    }
    // A wrapper around no template is refused with an exception, not answered with null.
    EXPECT_THROW(environment.InstantiateSceneObject(SkillObjectTemplate(nullptr)), core::ArgumentError);
}

// The battle makes its environment before its set-up has pooled the effects:
// the pool it works from is the one on the blackboard when an effect is made.
TEST_F(EntityEnvironmentTest, EffectsComeFromThePoolOnTheBoardWhenTheyAreMade) {
    battle::RegisterEffectPoolComponents(registry);
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Fx/Slash", R"({"name": "Fx/Slash", "components": [{"type": "EffectGameObjectItem"}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    const SceneObjectTemplate slash("Fx/Slash", parsed.Value());
    // Takes away the pool that the fixture had put there, so the environment is made while none
    // exists. Making it must succeed; only the request for an effect fails, and the same
    // environment works once a pool is on the board.
    board.SetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL, nullptr);
    EntityEnvironment environment = Make();
    EXPECT_THROW(environment.InstantiateSceneObject(slash), core::InvalidOperationError);

    std::shared_ptr<battle::EffectPool> later = battle::EffectPool::Create(scene, {{"Fx/Slash", parsed.Value()}});
    board.SetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL, later.get());
    platform::engine::SceneObject* made = environment.InstantiateSceneObject(slash);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(later->IsPoolItem(*made));
}

// With no camera to track with, each of the two calls logs one error and returns, so a skill that
// asks for this does not stop the battle.
TEST_F(EntityEnvironmentTest, VerticalTrackingWithoutTargetIsLoggedAndIgnored) {
    EntityEnvironment environment = Make();
    test_support::LogCapture log;
    environment.StopCameraFromTrackingOnYAxis();
    environment.StartCameraToTrackingOnYAxis();
    EXPECT_EQ(log.Errors().size(), 2u);
}

// Adds a camera entity in the same entity world as the fighters and publishes it on the board,
// where the environment looks for it. The base fixture is complete before these members are built,
// so they can use its scene, world and board.
class EntityEnvironmentCameraTest : public EntityEnvironmentTest {
protected:
    EntityEnvironmentCameraTest() {
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        // The pointer refers to the component inside the entity and is set here, after the member
        // initializer has made it null.
        camera = &cameraEntity.AddComponent(battle::CameraComponent(board));
        camera->SetCamera(sceneCamera);
        camera->SetBoundaries(battle::CameraBoundariesData().SetLeftPoint(true, -3.0f).SetRightPoint(true, 44.0f),
                              false);
        board.SetEntry<core::Entity*>(battle::DungeonBlackBoardName::ENTITY_CAMERA, &cameraEntity);
    }
    platform::camera::Camera2D& Follow() { return *camera->Camera2D(); }

    platform::engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    platform::engine::Camera& sceneCamera = cameraObject.AddComponent<platform::engine::Camera>();
    core::Entity& cameraEntity = world.entities.CreateEntity();
    battle::CameraComponent* camera = nullptr;
};

TEST_F(EntityEnvironmentCameraTest, TheMapEndsWhereTheCameraBoundariesAre) {
    EntityEnvironment environment = Make();
    EXPECT_EQ(environment.MostLeftOfMap(), -3.0f);
    EXPECT_EQ(environment.MostRightOfMap(), 44.0f);
    const ViewPortBoundary view = environment.ViewPortBoundaryInWorldPosition();
    // Checks only which way the edges lie: x grows to the right and y grows upwards, so top is the
    // larger value.
    EXPECT_LT(view.left, view.right);
    EXPECT_GT(view.top, view.bottom);
}

// Stopping twice is the point here. If the second stop saved the current influence, it would save
// 0 over the 0.6, and tracking would come back without vertical movement.
TEST_F(EntityEnvironmentCameraTest, VerticalTrackingComesBackWithItsFormerInfluence) {
    EntityEnvironment environment = Make();
    platform::engine::SceneObject& hero = scene.CreateObject("Hero");
    Follow().AddCameraTarget(hero, 1.0f, 0.6f);
    environment.StopCameraFromTrackingOnYAxis();
    environment.StopCameraFromTrackingOnYAxis();
    EXPECT_EQ(Follow().CameraTargets().front().targetInfluenceV, 0.0f);
    environment.StartCameraToTrackingOnYAxis();
    EXPECT_EQ(Follow().CameraTargets().front().targetInfluenceV, 0.6f);
}

// The target is removed while its vertical influence is already 0. EndBattle has to undo both
// steps, bringing the target back with 0.6 and not with the 0 it had when it was removed.
TEST_F(EntityEnvironmentCameraTest, BattleEndGivesTheCameraItsTrackingBack) {
    EntityEnvironment environment = Make();
    platform::engine::SceneObject& hero = scene.CreateObject("Hero");
    Follow().AddCameraTarget(hero, 1.0f, 0.6f);
    environment.StopCameraFromTrackingOnYAxis();
    environment.StopCameraFromTrackingTargets();
    EXPECT_TRUE(Follow().CameraTargets().empty());
    environment.EndBattle();
    ASSERT_EQ(Follow().CameraTargets().size(), 1u);
    EXPECT_EQ(Follow().CameraTargets().front().target.Get(), &hero);
    EXPECT_EQ(Follow().CameraTargets().front().targetInfluenceV, 0.6f);
}

// Stopping drops the target from the camera but leaves its object in the scene. The second
// position moves that object, so repeated requests do not pile up objects; the root found by name
// has to be the one the camera follows.
TEST_F(EntityEnvironmentCameraTest, TrackingAPositionReusesOneFollowObject) {
    EntityEnvironment environment = Make();
    environment.StartCameraToTrackPosition({3, 4});
    environment.StopCameraFromTrackingTargets();
    environment.StartCameraToTrackPosition({5, 6});
    ASSERT_EQ(Follow().CameraTargets().size(), 1u);
    const platform::engine::SceneObject* target = Follow().CameraTargets().front().target.Get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Name(), "cameraTarget");
    EXPECT_EQ(target->GetTransform().Position(), (Vector3{5, 6, 0}));
    EXPECT_EQ(scene.FindRoot("cameraTarget"), target);
}

TEST_F(EntityEnvironmentCameraTest, TrackingADeletedEntityDoesNothing) {
    EntityEnvironment environment = Make();
    core::Entity& gone = world.Fighter("e", {1, 0, 0});
    const int32_t goneId = gone.Id();
    gone.Delete();
    environment.StartCameraToTrackEntity(goneId);
    // An id that belongs to no fighter is treated like a deleted one: the camera gets no target.
    environment.StartCameraToTrackEntity(9999);
    EXPECT_TRUE(Follow().CameraTargets().empty());
}

TEST_F(EntityEnvironmentCameraTest, ShakesGoToTheCameraAsSkillRequests) {
    core::Entity& me = world.Fighter("a", {0, 0, 0});
    EntityEnvironment environment = Make();
    const auto shake = EventFrame::OfCameraFx(
        0.0f, std::make_unique<CameraShake>(Vector2{0.2f, 0.1f}, 0.4f, 8, 0.1f, 20.0f, false, Vector3{}, 1, 2));
    environment.PlayCameraFx(world.CharacterOf(me), *shake);
    // The shake waits in the camera's queue because nothing updates the camera in this test. That
    // is where its type can be checked.
    ASSERT_EQ(camera->queue.size(), 1u);
    EXPECT_NE(dynamic_cast<const battle::ShakeCameraControl*>(camera->queue[0].get()), nullptr);
}

}  // namespace
}  // namespace skills
