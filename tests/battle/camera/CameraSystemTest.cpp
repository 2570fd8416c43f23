/*
 * Checks how a battle camera chooses one control at a time and how that control moves the view or
 * its bounds. AddControl queues requests; the next world step weighs them against the running
 * control by access level, starts and updates the winner, and puts a default control of level AI
 * in place of one that has finished. The base fixture joins a real scene, physics and entity world
 * with one camera and one hero, and a derived one sets up the gate opening. Most tests run one
 * step before any request so that the default control is already there to compare with.
 */
#include "battle/camera/CameraSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CinematicCameraControl.h"
#include "battle/camera/OpenGateCameraControl.h"
#include "battle/camera/ShakeCameraControl.h"
#include "battle/camera/ZoomCameraControlData.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "platform/camera/Camera2D.h"
#include "platform/camera/Camera2DNumericBoundaries.h"
#include "platform/camera/Camera2DShake.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "support/core/AllocationCounter.h"

namespace battle {
namespace GAME_FILE_LOCAL {

constexpr float kStep = 0.02f;
using Level = CameraAccessLevel;

// Writes what happens to it to a shared log, under its name.
class RecordingControl final : public AbsCameraControlData {
public:
    // All controls of a test write to the same log, so the order of starts and exits between
    // different controls is visible. The log is held by reference and belongs to the fixture.
    RecordingControl(Level level, std::string name, std::vector<std::string>& log, bool finished = false)
        : AbsCameraControlData(level), name(std::move(name)), log(log), finished(finished) {}

    void Excute(core::Entity&) override { log.push_back(name + " starts"); }
    // Updates are counted and not logged, which keeps the log down to the changes of control.
    void Update(float) override { ++updates; }
    bool Finished() const override { return finished; }
    void OnExit() override { log.push_back(name + " exits"); }

    std::string name;
    std::vector<std::string>& log;
    bool finished;
    int updates = 0;
};

class BattleCamera : public ::testing::Test {
protected:
    BattleCamera()
        : cameraObject(scene.CreateObject("Main Camera")),
          sceneCamera(cameraObject.AddComponent<platform::engine::Camera>()),
          hero(scene.CreateObject("Hero")) {
        // The height of 4 is what the shake test expects to find unchanged. With z at -10, the
        // plane of the hero lies 10 in front of the camera, the depth used for viewport points
        // below.
        cameraObject.GetTransform().SetPosition({0.0f, 4.0f, -10.0f});
        world.SystemManager().SetSystem(std::make_unique<CameraSystem>(true), core::GameLoopType::Update, 20);
        cameraEntity = &world.CreateEntity();
        camera = &cameraEntity->AddComponent(CameraComponent(board));
        // This comes before the bounds and the target because Camera2D() is null until a scene
        // camera has been set.
        camera->SetCamera(sceneCamera);
        // Wide enough for the view to move freely.
        camera->SetBoundaries(CameraBoundariesData().SetLeftPoint(true, -50.0f).SetRightPoint(true, 100.0f), false);
        camera->SetTarget(&hero, Level::Manual);
        // The gate control is constructed with nothing but a level, and this entry is where the
        // fixture makes the hero known. It is stored as a core::Entity pointer, so a reader has to
        // ask for that type.
        board.SetEntry<core::Entity*>(DungeonBlackBoardName::MAIN_CHARACTER, &heroEntity());
    }

    // The hero's entity, whose model is the followed object.
    core::Entity& heroEntity() {
        // The entity is made on the first call, from the constructor, and the same one is returned
        // afterwards, so the pointer on the board stays right.
        if (!heroEntity_) {
            heroEntity_ = &world.CreateEntity();
            heroEntity_->AddComponent(CharacterMediatorComponent({}, hero, "Default"));
            heroEntity_->AddComponent(InputValidatorComponent());
        }
        return *heroEntity_;
    }
    // Moves the hero through his mediator, whose model is the hero object. Tests that care only
    // about the camera's target move that object's transform directly.
    void PlaceHero(float x) { heroEntity().GetComponent<CharacterMediatorComponent>()->SetPosition({x, 0.0f, 0.0f}); }
    bool HeroInput() { return heroEntity().GetComponent<InputValidatorComponent>()->enableInput; }
    void OpenGate() {
        // Input is switched off first, so when a test later reads it as true, the end of the
        // gate's move has given it back.
        heroEntity().GetComponent<InputValidatorComponent>()->enableInput = false;
        camera->AddControl(std::make_unique<OpenGateCameraControl>(Level::God));
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Update(kStep);
    }
    RecordingControl* Request(Level level, const std::string& name, bool finished = false) {
        auto control = std::make_unique<RecordingControl>(level, name, log, finished);
        // Ownership passes to the camera on the next line. The raw pointer is good only while the
        // camera keeps the control, so tests use it only for one that was admitted and still runs.
        RecordingControl* raw = control.get();
        camera->AddControl(std::move(control));
        return raw;
    }
    // Gives null when the running control is not a RecordingControl, such as the default one.
    const RecordingControl* Current() const { return dynamic_cast<const RecordingControl*>(camera->remote.get()); }
    // The 0.1 is the length in seconds, five steps of 0.02 s.
    static config::ShakeCameraData ShortShake() {
        return config::ShakeCameraData({0.3f, 0.3f}, 0.1f, 4, 0.0f, 10.0f, false);
    }

    platform::engine::ComponentRegistry registry;
    // Declaration order matters: the scene needs the registry, the physics needs the scene, and
    // the references further down are bound to objects made in the scene. The world comes after
    // the board, so the camera component goes before the board it was built on.
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    core::BlackBoard board;
    core::EntityWorld world;
    platform::engine::SceneObject& cameraObject;
    platform::engine::Camera& sceneCamera;
    platform::engine::SceneObject& hero;
    core::Entity* cameraEntity = nullptr;
    CameraComponent* camera = nullptr;
    core::Entity* heroEntity_ = nullptr;
    std::vector<std::string> log;
};

TEST_F(BattleCamera, RunsTheDefaultControlWhenNothingElseRuns) {
    Steps(1);
    ASSERT_NE(camera->remote, nullptr);
    EXPECT_EQ(camera->remote->AccessLevel, Level::AI);
    // The default control has no end of its own; it stays until a request replaces it.
    EXPECT_FALSE(camera->remote->Finished());
}

TEST_F(BattleCamera, FollowingTheHeroAllocatesNothingPerStep) {
    camera->SetSmooth(CameraSmoothData().SetSmoothX(0.2f));
    // These steps create the default control and whatever else is made on first use, so that the
    // count below covers steady following only.
    Steps(2);
    const std::size_t before = testsupport::AllocationCount();
    for (int i = 0; i < 50; ++i) {
        hero.GetTransform().SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        Steps(1);
    }
    EXPECT_EQ(testsupport::AllocationCount(), before);
    // Shows that the camera really followed, as a camera that stood still would pass the
    // allocation check for nothing.
    EXPECT_GT(cameraObject.GetTransform().Position().x, 0.0f);
}

TEST_F(BattleCamera, TheLastValidRequestOfAStepWinsWhateverItsLevel) {
    Steps(1);
    Request(Level::God, "god");
    Request(Level::Manual, "manual");
    Steps(1);
    // Both requests outrank the default control, so both are valid and the later one wins. The God
    // control is discarded without being started, hence no line for it.
    EXPECT_EQ(log, std::vector<std::string>{"manual starts"});
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->name, "manual");
    // A control is updated in the same step that starts it.
    EXPECT_EQ(Current()->updates, 1);
}

TEST_F(BattleCamera, RequestsAreComparedWithTheControlCurrentAtTheStepStart) {
    Steps(1);
    Request(Level::Skill, "skill");
    Steps(1);
    Request(Level::Manual, "lower");  // below the running skill control: dropped
    Request(Level::Skill, "equal");   // equal, and the running one has not finished: dropped
    Steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"skill starts"});
    // Refused requests leave the queue as well, and the log shows that they were neither started
    // nor exited.
    EXPECT_TRUE(camera->queue.empty());
    Steps(1);  // requests are not kept for later steps
    EXPECT_EQ(Current()->name, "skill");
}

TEST_F(BattleCamera, AnEqualLevelIsAdmittedOnceTheRunningControlHasFinished) {
    Steps(1);
    RecordingControl* first = Request(Level::God, "first");
    Steps(1);
    // The first control has not finished yet, so this request of equal level is dropped and does
    // not appear in the log.
    Request(Level::God, "early");
    Steps(1);
    // Set before the step, so the running control already counts as finished when the next request
    // is weighed. The old control exits before the new one starts.
    first->finished = true;
    Request(Level::God, "second");
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first starts", "first exits", "second starts"}));
}

TEST_F(BattleCamera, AFinishedControlGivesWayToADefaultControlInTheSameStep) {
    Steps(1);
    RecordingControl* control = Request(Level::Skill, "skill");
    Steps(1);
    control->finished = true;
    Steps(1);
    // Both the exit and the change to the default control happen within the one step that finds
    // the control finished.
    EXPECT_EQ(log, (std::vector<std::string>{"skill starts", "skill exits"}));
    ASSERT_NE(camera->remote, nullptr);
    EXPECT_EQ(camera->remote->AccessLevel, Level::AI);
}

TEST_F(BattleCamera, SetTargetWaitsForControlsAboveItsLevel) {
    auto& boss = scene.CreateObject("Boss");
    boss.GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    Steps(1);
    Request(Level::God, "god");
    Steps(1);
    camera->SetTarget(&boss, Level::Manual);
    // Manual is below the running God control, so the call leaves the hero as target. A level
    // equal to the running one is enough, as the next call shows.
    EXPECT_EQ(camera->target.Get(), &hero);
    camera->SetTarget(&boss, Level::God);
    EXPECT_EQ(camera->target.Get(), &boss);
    // The new target replaces the old one in the 2D camera's list; a second entry would make it
    // follow both.
    ASSERT_EQ(camera->Camera2D()->CameraTargets().size(), 1u);
    EXPECT_EQ(camera->Camera2D()->CameraTargets()[0].target.Get(), &boss);
}

TEST_F(BattleCamera, AShakeDuringAnotherShakeIsTakenOnlyFromAHigherLevel) {
    Steps(1);
    camera->AddControl(std::make_unique<ShakeCameraControl>(Level::Manual, ShortShake()));
    Steps(1);
    EXPECT_TRUE(camera->isShaking);
    EXPECT_TRUE(camera->Camera2DShake()->IsShaking());
    // While a shake runs, AddControl itself weighs a new shake and drops one of equal level before
    // it reaches the queue. The God request passes and waits for the step.
    camera->AddControl(std::make_unique<ShakeCameraControl>(Level::Manual, ShortShake()));
    EXPECT_TRUE(camera->queue.empty());  // dropped at once
    camera->AddControl(std::make_unique<ShakeCameraControl>(Level::God, ShortShake()));
    EXPECT_EQ(camera->queue.size(), 1u);
    Steps(1);
    EXPECT_EQ(camera->remote->AccessLevel, Level::God);
    // The first shake has been replaced, yet the flag must stay set for the one that now runs.
    EXPECT_TRUE(camera->isShaking);
}

TEST_F(BattleCamera, ACriticalHitShakeDuringASkillCinematicIsDroppedByLevel) {
    Steps(1);
    CinematicStops stops;
    // The durations of 1 s are far longer than the two steps run here, so the cinematic is still
    // active when the shake is weighed.
    stops.emplace_back(sceneCamera, platform::engine::Vector3{5.0f, 0.0f, 0.0f}, 1.0f, 1.0f);
    camera->AddControl(std::make_unique<CinematicCameraControl>(Level::Skill, std::move(stops), 0.5f,
                                                                platform::tween::EaseType::EaseOut));
    Steps(1);
    camera->AddControl(std::make_unique<ShakeCameraControl>(Level::Manual, ShortShake()));
    EXPECT_EQ(camera->queue.size(), 1u);  // no shake runs: queued
    Steps(1);
    EXPECT_EQ(camera->remote->AccessLevel, Level::Skill);
    // The shake passed AddControl but lost to Skill in the step, so it was not started and the
    // flag stays clear.
    EXPECT_FALSE(camera->isShaking);
}

TEST_F(BattleCamera, AShakeEndsRestoresTheViewAndHandsBackToTheDefault) {
    Steps(1);
    camera->AddControl(std::make_unique<ShakeCameraControl>(Level::Manual, ShortShake()));
    Steps(3);
    EXPECT_EQ(cameraObject.GetTransform().Position().y, 4.0f);  // only the drawn view moves
    Steps(3);  // 0.1 s of shaking is over
    EXPECT_FALSE(camera->isShaking);
    EXPECT_EQ(camera->remote->AccessLevel, Level::AI);
    // Shaking works on the view offset, apart from the object's position, and the offset has to
    // return to exactly zero or the view would stay shifted.
    EXPECT_EQ(sceneCamera.ViewOffset(), (platform::engine::Vector3{}));
}

// Skills shake the camera again and again, each shake handing back to a new
// default control as it ends: once one has run, the next request, its
// control, its completion and the default control after it take the memory
// the last ones left.
TEST_F(BattleCamera, AShakeAfterAnEndedOneAllocatesNothing) {
    Steps(1);
    // One full cycle, from the request to the default control that follows. Its checks make sure
    // that the shake really ended within the measured span.
    const auto shake = [this] {
        camera->AddControl(std::make_unique<ShakeCameraControl>(Level::Manual, ShortShake()));
        Steps(6);
        EXPECT_FALSE(camera->isShaking);
        EXPECT_EQ(camera->remote->AccessLevel, Level::AI);
    };
    shake();
    // Taken after the first cycle, so the memory which that one had to obtain is not counted.
    const std::size_t before = testsupport::AllocationCount();
    shake();
    shake();
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

TEST_F(BattleCamera, AnEmptyCinematicFinishesAfterItsEndDuration) {
    Steps(1);
    bool finished = false;
    // With no stops to visit, only the end duration of 0.1 s is left to run. The callback writes
    // to a local, which lives until the last step.
    camera->AddControl(std::make_unique<CinematicCameraControl>(
        Level::God, CinematicStops{}, 0.1f, platform::tween::EaseType::EaseOut,
        [&finished] { finished = true; }));
    // Five updates add up to 0.1 s, but the end is noticed in a later step, so the control still
    // holds the camera here.
    Steps(5);
    EXPECT_FALSE(finished);
    EXPECT_EQ(camera->remote->AccessLevel, Level::God);
    Steps(2);  // 0.1 s of updates, then the step that sees it finished
    EXPECT_TRUE(finished);
    EXPECT_EQ(camera->remote->AccessLevel, Level::AI);
}

TEST_F(BattleCamera, ACinematicMovesToItsStopAndRemovesItsMarkers) {
    Steps(1);
    CinematicStops stops;
    int reached = 0;
    stops.emplace_back(sceneCamera, platform::engine::Vector3{6.0f, 4.0f, 0.0f}, 0.1f, 0.1f, 1.0f,
                       platform::tween::EaseType::Linear, [&reached] { ++reached; });
    // Fetched before the stops are moved into the control. The handle can tell later whether the
    // object still exists, which a plain reference could not.
    platform::engine::ObjectHandle marker = stops[0].o;
    ASSERT_TRUE(marker.Alive());
    EXPECT_EQ(marker.Get()->Name(), "CameraTargetData");
    EXPECT_FALSE(marker.Get()->ActiveSelf());
    camera->AddControl(std::make_unique<CinematicCameraControl>(Level::Skill, std::move(stops), 0.1f,
                                                                platform::tween::EaseType::Linear));
    // Six steps are 0.12 s, just beyond the 0.1 s given to the stop, so the view has arrived and
    // the callback has fired once.
    Steps(6);
    EXPECT_EQ(reached, 1);
    EXPECT_NEAR(cameraObject.GetTransform().Position().x, 6.0f, 1e-4f);
    // A further 0.4 s is ample for the remaining 0.1 s phases and the handover. The view is then
    // back at the hero's x of 0, and the marker object created for the stop is gone.
    Steps(20);
    EXPECT_EQ(camera->remote->AccessLevel, Level::AI);
    EXPECT_FALSE(marker.Alive());
    EXPECT_NEAR(cameraObject.GetTransform().Position().x, 0.0f, 1e-4f);
}

TEST_F(BattleCamera, AZoomControlFinishesWithItsZoom) {
    Steps(1);
    std::vector<std::string> calls;
    // Both callbacks append to one list, so their order and the single call of each are checked
    // together.
    camera->AddControl(std::make_unique<ZoomCameraControlData>(
        Level::Manual, 1.0f, 0.2f, platform::tween::EaseType::Linear, [&calls] { calls.push_back("start"); },
        [&calls] { calls.push_back("finish"); }));
    Steps(1);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Steps(10);  // 0.2 s of zooming ends in the step that started it plus nine
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));
    EXPECT_EQ(camera->remote->AccessLevel, Level::AI);
}

TEST_F(BattleCamera, WithoutASceneCameraNothingHappens) {
    core::Entity& bare = world.CreateEntity();
    // This second camera shares the world with the fixture's own but was not given a scene camera.
    CameraComponent& idle = bare.AddComponent(CameraComponent(board));
    EXPECT_EQ(idle.Camera2D(), nullptr);
    EXPECT_EQ(idle.Camera2DShake(), nullptr);
    idle.AddControl(std::make_unique<RecordingControl>(Level::God, "god", log));
    Steps(1);
    // The step that serves the other camera skips this one: it gets no default control, and its
    // request is not started.
    EXPECT_EQ(idle.remote, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(BattleCamera, BoundariesReachThePackageAndComeBackSwitchedOn) {
    CameraBoundariesData boundaries;
    boundaries.enable = false;
    boundaries.SetLeftPoint(true, 3.0f).SetRightPoint(false, 40.0f);
    camera->SetBoundaries(boundaries, false);
    const auto* package = camera->Camera2DNumericBoundaries();
    // The enable switch reaches the package as useNumericBoundaries, but GetBoundaries does not
    // carry it back and reports true. Writing back what was read would therefore switch the bounds
    // on.
    EXPECT_FALSE(package->useNumericBoundaries);
    EXPECT_EQ(package->leftBoundary, 3.0f);
    EXPECT_FALSE(package->useRightBoundary);
    const CameraBoundariesData back = camera->GetBoundaries();
    EXPECT_TRUE(back.enable);
    EXPECT_EQ(back.left.position, 3.0f);
    EXPECT_FALSE(back.right.isUse);
}

TEST_F(BattleCamera, AnEasedLeftBoundFollowsTheViewsLeftEdgeUntilPassed) {
    CameraBoundariesData stage2 = camera->GetBoundaries();
    stage2.SetLeftPoint(true, 18.0f).SetRightPoint(true, 60.0f);
    // With true, the left bound of 18 is kept as a goal instead of being applied at once, which
    // would push the view to the right in one jump. Just after the call the bound is therefore
    // still -50.
    camera->SetBoundaries(stage2, true);
    EXPECT_TRUE(camera->hasTargetLeftBoundary);
    EXPECT_EQ(camera->GetBoundaries().left.position, -50.0f);
    hero.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    Steps(1);
    // Depth 10 reaches from the camera at z -10 to the plane at z 0. The view's left edge is still
    // short of 18, so the goal stays pending.
    const float viewLeft = sceneCamera.ViewportToWorldPoint({0.0f, 0.0f, 10.0f}).x;
    EXPECT_LT(viewLeft, 18.0f);
    EXPECT_TRUE(camera->hasTargetLeftBoundary);
    hero.GetTransform().SetPosition({40.0f, 0.0f, 0.0f});
    // Eight seconds give the view time to follow the hero to 40. Once its left edge is past 18 the
    // bound settles on exactly 18, not on the edge's position.
    Steps(400);
    EXPECT_FALSE(camera->hasTargetLeftBoundary);
    EXPECT_EQ(camera->GetBoundaries().left.position, 18.0f);
}

// The first stage: the view stops at the right bound 22 while the hero waits
// at the gate, right of the view's centre.
class GateOpening : public BattleCamera {
protected:
    GateOpening() {
        camera->SetBoundaries(CameraBoundariesData().SetLeftPoint(true, -2.0f).SetRightPoint(true, 22.0f), false);
        PlaceHero(20.0f);
        // Installs the default control and lets the view take its place before a gate is opened.
        Steps(1);
    }
    float RightBound() const { return camera->GetBoundaries().right.position; }
    // The expected easing from 0 to 1. At u = 0.1 it gives 0.03 - 0.002 = 0.028, so a bound
    // widening by 45 from 22 stands at 23.26; at u = 0.2 it gives 0.104, or 26.68.
    static float Curve(float u) { return 3.0f * u * u - 2.0f * u * u * u; }
};

TEST_F(GateOpening, WidensTheRightBoundAlongItsCurveWhileTheHeroWaits) {
    OpenGate();
    Steps(1);  // starts and updates once at time 0
    EXPECT_FLOAT_EQ(RightBound(), 22.0f);
    Steps(10);  // the eleventh update is at 0.2 s of 2
    // Time 0.2 s of 2 s is u = 0.1. Updates lag the step count by one because the first ran at
    // time 0.
    EXPECT_NEAR(RightBound(), 22.0f + 45.0f * Curve(0.1f), 1e-3f);
    Steps(10);
    EXPECT_NEAR(RightBound(), 22.0f + 45.0f * Curve(0.2f), 1e-3f);
    EXPECT_EQ(camera->remote->AccessLevel, Level::God);
    EXPECT_FALSE(HeroInput());
}

TEST_F(GateOpening, FinishesAtOnceWhenTheHeroStandsLeftOfTheViewsCentre) {
    PlaceHero(10.0f);
    OpenGate();
    Steps(1);
    // The bound goes straight to its full value, 22 + 45 = 67, without following the curve. Input
    // returns and the default control takes over in the same step.
    EXPECT_EQ(RightBound(), 67.0f);
    EXPECT_TRUE(HeroInput());
    EXPECT_EQ(camera->remote->AccessLevel, Level::AI);
}

TEST_F(GateOpening, FinishesWhenTheHeroWalksPastTheFormerBound) {
    OpenGate();
    Steps(3);
    EXPECT_FALSE(HeroInput());
    // 23 lies beyond the former bound of 22, which ends the move early. The bound then jumps to 67
    // from wherever the curve had brought it.
    PlaceHero(23.0f);
    Steps(1);
    EXPECT_EQ(RightBound(), 67.0f);
    EXPECT_TRUE(HeroInput());
}

// The hero walks through the gate into the next stage, whose camera
// markers set the bounds while the view is still widening: from then on the
// bounds are the stage's, through the rest of the move and after it.
struct StageBoundsCase {
    const char* label;
    // Counted from OpenGate, so the first of these steps starts the move and updates it at time 0.
    int stepsIntoTheMove;
    float heroX;  // where the hero stands when the stage sets its bounds
};

// GoogleTest finds this by argument lookup, so it has to stay in the struct's namespace. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const StageBoundsCase& c, std::ostream* out) { *out << c.label; }

class GateOpeningThenNextStage : public GateOpening, public ::testing::WithParamInterface<StageBoundsCase> {};

TEST_P(GateOpeningThenNextStage, LeavesTheNextStagesBoundsAsTheStageSetsThem) {
    const StageBoundsCase& c = GetParam();
    SCOPED_TRACE(c.label);
    OpenGate();
    Steps(c.stepsIntoTheMove);
    // Guards the case itself: had the move already ended, the checks below would pass without
    // testing anything.
    ASSERT_EQ(camera->remote->AccessLevel, Level::God) << "the gate's move still runs";
    PlaceHero(c.heroX);
    // The right bound is set while the gate control is active. The true eases the left bound only,
    // as 42 is expected on the right after one step.
    camera->SetBoundaries(CameraBoundariesData().SetLeftPoint(true, 18.0f).SetRightPoint(true, 42.0f), true);
    Steps(1);
    // The control has to notice that the bounds are no longer its own and finish without writing
    // its curve value or the final 67. It still gives the input back.
    EXPECT_EQ(RightBound(), 42.0f);
    EXPECT_TRUE(HeroInput());
    EXPECT_EQ(camera->remote->AccessLevel, Level::AI) << "the move is over";
    // 100 steps are 2 s, the full length of the widening, so any remainder of the move would show
    // in the bound.
    Steps(100);
    EXPECT_EQ(RightBound(), 42.0f);
}

// The first case changes the bounds while the curve still stands at 22, the second at 0.18 s into
// it. In the third the hero is past 22 as well, a reason to finish that on its own sets 67, and
// the stage's 42 must still win.
INSTANTIATE_TEST_SUITE_P(Moments, GateOpeningThenNextStage,
                         ::testing::Values(StageBoundsCase{"on the move's first step", 1, 20.0f},
                                           StageBoundsCase{"while the hero still waits", 10, 20.0f},
                                           StageBoundsCase{"as the hero passes the former bound", 10, 23.0f}));

}  // namespace
}  // namespace battle
