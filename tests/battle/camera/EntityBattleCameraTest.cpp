/*
 * Checks that requests made through the battle camera port arrive as queued controls on the camera
 * component, as a time scale signal or as a started routine, and that a camera component takes its
 * settings from the scene camera it is given. The fixture puts that component on the entity the
 * port was built with, so a test calls the port and then reads the component's queue. No test
 * steps the world or the scene, so what was queued is still there to inspect. The last two tests
 * do without the port and compare a camera made from the shipped template with a bare one.
 */
#include "battle/camera/EntityBattleCamera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/BattleComponents.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/CinematicCameraControl.h"
#include "battle/camera/ShakeCameraControl.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/RoutineRunner.h"
#include "platform/camera/Camera2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// Counts the routines it is given and runs none.
class CountingRunner final : public core::RoutineRunner {
public:
    // The routine is destroyed unrun when the call returns and the handle is a default one, so a
    // callback wrapped in a routine has no effect in these tests. Only the last call's flag is
    // kept.
    core::RoutineHandle StartRoutine(core::Routine, bool canStopWhenClearScene) override {
        ++started;
        stoppable = canStopWhenClearScene;
        return {};
    }
    void StopRoutine(core::RoutineHandle) override {}
    void PauseAll() override {}
    void ResumeAll() override {}

    int started = 0;
    bool stoppable = false;
};

class EntityBattleCameraTest : public ::testing::Test {
protected:
    // The port is built from the entity before the constructor body adds the camera component, so
    // at that moment the entity has no CameraComponent yet.
    EntityBattleCameraTest() : port(*cameraEntity, scaleGameTime, runner) {
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        // The temporary ends with this statement, so the tests keep the address of the component
        // that AddComponent returns, and SetCamera is called on that one.
        camera = &cameraEntity->AddComponent(CameraComponent(board));
        camera->SetCamera(sceneCamera);
    }

    // Declaration order matters here, because the initialisers use earlier members: the scene
    // needs the registry, the camera object needs the scene, and the port needs the entity, the
    // signal and the runner. Moving one above what it uses would read a member that is not yet
    // constructed.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    core::BlackBoard board;
    core::EntityWorld world;
    platform::engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    platform::engine::Camera& sceneCamera = cameraObject.AddComponent<platform::engine::Camera>();
    core::Entity* cameraEntity = &world.CreateEntity();
    CameraComponent* camera = nullptr;
    core::ScaleGameTimeSignal scaleGameTime;
    CountingRunner runner;
    EntityBattleCamera port;
};

TEST_F(EntityBattleCameraTest, ASkillShakeIsQueuedAtItsFramesLevel) {
    // The leading 3 is the level and becomes CameraAccessLevel::God. The config id is independent
    // of it and is Skill for this request.
    port.QueueShake({3, {0.2f, 0.1f}, 0.4f, 8, 0.1f, 20.0f, true, {}, 1});
    ASSERT_EQ(camera->queue.size(), 1u);
    // The queue holds controls through a common base, so the cast also proves the kind; ASSERT_NE
    // stops the test before a null pointer is read.
    const auto* shake = dynamic_cast<const ShakeCameraControl*>(camera->queue[0].get());
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->AccessLevel, CameraAccessLevel::God);
    EXPECT_EQ(shake->data.duration, 0.4f);
    EXPECT_EQ(shake->data.configId, config::ShakeCameraConfigId::Skill);
}

TEST_F(EntityBattleCameraTest, ACinematicGetsOneMarkerPerStop) {
    // Level 2 becomes Skill, the 3 that ends the stop becomes the Linear ease, and the closing 1
    // comes back as playMode. The stop's point (4, 1) has no depth, so its marker is expected at z
    // 0.
    port.QueueCinematic({2, {{{4.0f, 1.0f}, 0.5f, 1.0f, 1.5f, 3}}, 0.3f, 1});
    ASSERT_EQ(camera->queue.size(), 1u);
    const auto* cinematic = dynamic_cast<const CinematicCameraControl*>(camera->queue[0].get());
    ASSERT_NE(cinematic, nullptr);
    EXPECT_EQ(cinematic->AccessLevel, CameraAccessLevel::Skill);
    EXPECT_EQ(cinematic->playMode, 1);
    ASSERT_EQ(cinematic->targetDatas.size(), 1u);
    const auto& stop = cinematic->targetDatas[0];
    EXPECT_EQ(stop.EaseType, platform::tween::EaseType::Linear);
    ASSERT_NE(stop.O(), nullptr);
    EXPECT_EQ(stop.O()->GetTransform().Position(), (platform::engine::Vector3{4.0f, 1.0f, 0.0f}));
}

TEST_F(EntityBattleCameraTest, RefusesLevelsAndEasesThatDoNotExist) {
    EXPECT_THROW(port.QueueShake({7, {}, 0.1f, 1, 0.0f, 0.0f, false, {}, 0}), core::ArgumentError);
    // Level 2 is valid here, as the test above shows, so the error has to come from ease 9 inside
    // the stop.
    EXPECT_THROW(port.QueueCinematic({2, {{{0.0f, 0.0f}, 1.0f, 1.0f, 1.0f, 9}}, 0.0f, 1}), core::ArgumentError);
    // A refused request must leave nothing half done: no entry in the queue and no root object of
    // this name in the scene.
    EXPECT_TRUE(camera->queue.empty());
    EXPECT_EQ(scene.FindRoot("CameraTargetData"), nullptr);
}

TEST_F(EntityBattleCameraTest, SlowMotionGoesThroughTheTimeScaleSignalAndARoutine) {
    // Starts at a value the test never sends, so a listener that was not called shows up as -1
    // instead of 0.2.
    float scale = -1.0f;
    scaleGameTime.AddListener([&scale](float value) { scale = value; });
    port.ScaleGameTime(0.2f);
    EXPECT_EQ(scale, 0.2f);
    port.AfterScaledSeconds(0.2f, [] {});
    // The count covers both calls above: scaling the time starts no routine of its own, and the
    // delayed callback starts exactly one.
    EXPECT_EQ(runner.started, 1);
    EXPECT_TRUE(runner.stoppable);
}

TEST(BattleCameraSettings, TheShippedCameraTemplateSetsTheBattleCamera) {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue);
    platform::engine::ComponentRegistry registry;
    // Comes before Instantiate, so that the registry the scene refers to already knows the battle
    // components when the template's objects are made.
    RegisterBattleComponents(registry);
    platform::engine::Scene scene(registry);
    auto cameraTemplate = assets.Load<platform::engine::SceneTemplate>("MapConfig/Camera/camera_1");
    ASSERT_NE(cameraTemplate, nullptr);
    auto made = scene.Instantiate(*cameraTemplate);
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    auto* sceneCamera = made.Value()->GetComponent<platform::engine::Camera>();
    ASSERT_NE(sceneCamera, nullptr);

    core::BlackBoard board;
    CameraComponent camera(board);
    camera.SetCamera(*sceneCamera);
    // These values come from the shipped camera_1 template, so editing that asset means editing
    // them too. Height 30 and left limit -2 equal the defaults in the next test; the right limit
    // of 22, against a default of 32, is what shows that the template was read.
    EXPECT_TRUE(camera.smoothData.followX);
    EXPECT_FALSE(camera.smoothData.followY);
    EXPECT_GT(camera.smoothData.smoothX, 0.0f);
    EXPECT_EQ(camera.windowData.height, 30.0f);
    EXPECT_TRUE(camera.boundariesData.left.isUse);
    EXPECT_EQ(camera.boundariesData.left.position, -2.0f);
    EXPECT_EQ(camera.boundariesData.right.position, 22.0f);
    EXPECT_FALSE(camera.Camera2D()->followVertical);
}

TEST(BattleCameraSettings, ACameraWithoutPackageSettingsTakesTheDefaults) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    auto& sceneCamera = scene.CreateObject("Bare").AddComponent<platform::engine::Camera>();
    core::BlackBoard board;
    CameraComponent camera(board);
    camera.SetCamera(sceneCamera);
    EXPECT_FALSE(camera.smoothData.followY);
    EXPECT_EQ(camera.windowData.width, 0.0f);
    EXPECT_EQ(camera.windowData.height, 30.0f);
    EXPECT_EQ(camera.boundariesData.left.position, -2.0f);
    EXPECT_EQ(camera.boundariesData.right.position, 32.0f);
    EXPECT_EQ(camera.boundariesData.top.position, 15.0f);
    EXPECT_EQ(camera.boundariesData.bottom.position, -15.0f);
    // The controller added for the camera follows what the defaults say.
    EXPECT_TRUE(camera.Camera2D()->followHorizontal);
    EXPECT_FALSE(camera.Camera2D()->followVertical);
}

}  // namespace
}  // namespace battle
