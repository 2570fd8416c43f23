#include "skills/heroes/Character1Skill8.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "support/skills/HitPipelineTestWorld.h"
#include "skills/engine/events/EventFrame.h"
#include "battle/camera/CameraComponent.h"
#include "core/BlackBoard.h"
#include "platform/camera/Camera2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/MeleeHitboxFrame.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using testing::KindTestBattle;

TEST(Character1Skill8SlashTest, EachDirectionGivesItsAngleRangeAndAnUnknownNameIsRefused) {
    struct Case {
        const char* direction;
        std::array<int32_t, 2> range;
    };
    const std::vector<Case> cases = {
        {"", {-10, 10}},        {"Left", {170, 190}},    {"Right", {-10, 10}},        {"Up", {80, 100}},
        {"Down", {-100, -80}}, {"UpRight", {35, 55}}, {"DownRight", {-55, -35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Character1Skill8::Slash slash;
        slash.direction = c.direction;
        slash.amplitudeInAngles = 10;
        EXPECT_EQ(slash.ShowAnglesInDegree(), c.range);
    }
    Character1Skill8::Slash misspelt;
    misspelt.direction = "UpLeft";
    EXPECT_THROW(misspelt.SlashDirectionEnum(), core::ArgumentError);
}

TEST(Character1Skill8SlashTest, ASlashStartsOffTheScreenAndEndsHalfAScreenAwayOutsideTheShrunkBox) {
    const ViewPortBoundary screen{-10.0f, 10.0f, 5.0f, -5.0f};
    const ViewPortBoundary half{-5.0f, 5.0f, 2.5f, -2.5f};
    struct Case {
        const char* name;
        Vector2 center;
        Vector2 direction;
        ViewPortBoundary full;
        Vector2 start;
        Vector2 end;
    };
    const std::vector<Case> cases = {
        // Leftward through the centre: from beyond the right edge to past
        // the shrunk box's left side.
        {"leftward", {0.0f, 0.0f}, {-1.0f, 0.0f}, screen, {10.5f, 0.0f}, {-5.5f, 0.0f}},
        // The end must also be half a screen (10) from the start.
        {"upward near the top", {0.0f, 4.0f}, {0.0f, 1.0f}, screen, {0.0f, -5.5f}, {0.0f, 4.5f}},
        // 100 steps stay inside a huge screen: the last points are taken.
        {"inside a huge screen", {0.0f, 0.0f}, {1.0f, 0.0f}, {-1000.0f, 1000.0f, 1000.0f, -1000.0f}, {-49.5f, 0.0f},
         {49.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [start, end] = Character1Skill8::SlashEnds(c.center, c.direction, c.full, half);
        EXPECT_NEAR(start.x, c.start.x, 1e-4f);
        EXPECT_NEAR(start.y, c.start.y, 1e-4f);
        EXPECT_NEAR(end.x, c.end.x, 1e-4f);
        EXPECT_NEAR(end.y, c.end.y, 1e-4f);
    }
}

TEST(Character1Skill8SlashTest, TheFlipValueAlternatesFromZero) {
    Character1Skill8::SlashFlipController flips;
    std::vector<int32_t> values;
    for (int i = 0; i < 4; ++i) values.push_back(flips.FlipValue());
    EXPECT_EQ(values, (std::vector<int32_t>{0, 1, 0, 1}));
}

// A dash that never fires in these tests (held back) but ends at `end`.
std::unique_ptr<EventFrame> DashFrame(float end) {
    return EventFrame::OfMove(9999.0f, 4.0f, end, 0.0f, false, Vector2{}, Vector2{}, "", false, false, false, nullptr,
                              0.0f, false);
}

class Character1Skill8Test : public ::testing::Test, public KindTestBattle {
protected:
    battle::MovementComponent& Movement() { return *CasterEntity().GetComponent<battle::MovementComponent>(); }
    int Count(const std::string& line) const {
        return static_cast<int>(world.log->Starting(line).size());
    }
    Character1Skill8& CastWithDash(float dashEnd) {
        return Cast<Character1Skill8>(FramesOf(DashFrame(dashEnd), HitboxFrame(0.0f, 1, 0.05f),
                                               HitboxFrame(9999.0f, 1, 0.05f)));
    }
    Character1Skill8Test() {
        config->extras = R"({"whenDashHitFastForwardToFrame": 1.5, "startupFrameOfUppercutAnimation": 7,
                             "orderOfDashExtraDamageFrame": 2, "stopCameraFromTrackingAt": 0.0,
                             "resumeCameraToTrackingAt": 1.9, "playRecoveryAnimationAtFrame": 1.95})";
    }
};

TEST_F(Character1Skill8Test, ADashThatConnectsFastForwardsAndHoldsTheHeroInTheAir) {
    Monster({-1.0f, 0.0f, 0.0f});
    auto& skill8 = CastWithDash(0.5f);
    Step(2);
    EXPECT_TRUE(skill8.AdjustUppercutDamageFrame());
    EXPECT_GE(skill8.Elapsed(), 1.5f) << "the clock jumped to the uppercut";
    EXPECT_EQ(Count("fighter " + std::to_string(Caster().Id()) + " JumpToFrame 7"), 1);
    EXPECT_EQ(Count("fighter " + std::to_string(Caster().Id()) + " StopDash"), 1);
    EXPECT_TRUE(skill8.IsMovementStopped());
    EXPECT_FALSE(Movement().isApplyGravity) << "the hero hangs where the dash connected";
}

TEST_F(Character1Skill8Test, ADashThatConnectsAfterItsMoveEndedChangesNothing) {
    Monster({-1.0f, 0.0f, 0.0f});
    auto& skill8 = CastWithDash(0.0f);
    Step(2);
    EXPECT_FALSE(skill8.AdjustUppercutDamageFrame());
    EXPECT_LT(skill8.Elapsed(), 1.0f);
    EXPECT_TRUE(Movement().isApplyGravity);
}

TEST_F(Character1Skill8Test, AnInterruptBringsBackGravityAndTheCamerasVerticalTracking) {
    Monster({-1.0f, 0.0f, 0.0f});
    auto& skill8 = CastWithDash(0.5f);
    Step(2);
    ASSERT_TRUE(skill8.IsCameraStopped());
    ASSERT_EQ(Count("env StartCameraToTrackingOnYAxis"), 0);
    skill8.Interrupt();
    EXPECT_EQ(Count("env StartCameraToTrackingOnYAxis"), 1);
    EXPECT_TRUE(Movement().isApplyGravity);
    skill8.OnFinish(Caster());
    EXPECT_EQ(Count("env StartCameraToTrackingOnYAxis"), 1) << "restored once";
}

TEST_F(Character1Skill8Test, ACastThatGoesWithItsBattleGivesBackGravityAndTrackingWhileTheCameraStays) {
    core::BlackBoard board;
    platform::engine::SceneObject& heroModel = scene.CreateObject("hero model");
    auto& camera = CasterEntity().AddComponent(battle::CameraComponent(board));
    camera.SetCamera(scene.CreateObject("Main Camera").AddComponent<platform::engine::Camera>());
    world.environment.UseBattleCamera(&camera);
    struct Case {
        const char* name;
        bool cameraStays;
        int restored;
    };
    for (const Case& c : {Case{"the camera stays", true, 1}, Case{"the camera went first", false, 0}}) {
        SCOPED_TRACE(c.name);
        camera.Camera2D()->RemoveAllCameraTargets();
        if (c.cameraStays) camera.Camera2D()->AddCameraTarget(heroModel);
        Monster({-1.0f, 0.0f, 0.0f});
        Step(0);
        CastWithDash(0.5f);
        Step(2);
        ASSERT_FALSE(Movement().isApplyGravity);
        const int before = Count("env StartCameraToTrackingOnYAxis");
        skill.reset();  // the battle ends mid-cast: the skill goes unfinished
        EXPECT_EQ(Count("env StartCameraToTrackingOnYAxis") - before, c.restored);
        EXPECT_TRUE(Movement().isApplyGravity);
    }
}

TEST_F(Character1Skill8Test, ASlashWithAnUnknownDirectionIsAConfigurationError) {
    config->extras = R"({"slashes": [{"direction": "Sideways"}]})";
    EXPECT_THROW(Cast<Character1Skill8>(), core::ArgumentError);
}

// The hero-shadow effect frame: its template carries the marker and the
// trail child.
std::unique_ptr<EventFrame> ShadowFrame() {
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Effect/HeroShadow", R"({"name": "HeroShadow", "components": [{"type": "Character1Skill8HeroShadowVfxTag"}],
                                 "children": [{"name": "1.skill08_trail_2"}]})");
    auto shadow = std::make_shared<const SceneObjectTemplate>("Effect/HeroShadow", parsed.Value());
    return EventFrame::OfVfx(0.0f, {shadow}, false, false, false, CoordinateOrigin::CasterPosition, {});
}

class Character1Skill8SlashesTest : public ::testing::Test, public KindTestBattle {
protected:
    Character1Skill8SlashesTest() {
        world.environment.SetMap(-10.0f, 10.0f, 8.0f, 0.0f);
        world.environment.SetEffectScene(&scene);
        // One rule per distinct damage frame: the dash, then the slashes.
        config->modifierConfigs.push_back(testing::HitRule(TriggerType::OnHitTarget, records::ModifierType::Knockback));
        config->modifierConfigs.push_back(testing::HitRule(TriggerType::OnHitTarget, records::ModifierType::Stun));
        config->extras = R"({"numberOfSlash": 1, "slashStartAt": 0.1, "slashDuration": 0.2, "viewPortResize": 0.5,
                             "slashes": [{"direction": "Left", "amplitudeInAngles": 0, "valueForRandom": 1}],
                             "orderOfSlashDamageFrame": 2, "delayOfSlashDamageFrame": 0.04,
                             "resumeCameraToTrackingAt": 5.0})";
    }
    std::vector<std::string> KindsOfHits(core::Entity& monster) {
        auto& health = *monster.GetComponent<battle::HealthComponent>();
        std::vector<std::string> kinds;
        while (health.HasPendingDamage()) {
            const battle::DamageInfo hit = health.PopPendingDamage();
            kinds.insert(kinds.begin(), "knockback " + std::to_string(hit.knockbackInfos.size()) + " stun " +
                                            std::to_string(hit.stunInfos.size()));
        }
        return kinds;
    }
};

TEST_F(Character1Skill8SlashesTest, AShadowCrossesTheScreenThroughTheHeroAndItsHitCarriesTheSlashEffect) {
    core::Entity& monster = Monster({-1.0f, 0.0f, 0.0f});
    auto& skill8 = Cast<Character1Skill8>(FramesOf(DashFrame(0.0f), testing::EffectCarryingHitboxFrame(0.0f),
                                                   testing::EffectCarryingHitboxFrame(9999.0f), ShadowFrame()));
    Step(1);
    EXPECT_EQ(KindsOfHits(monster), (std::vector<std::string>{"knockback 1 stun 0"})) << "the dash keeps its own";
    Step(6);
    ASSERT_EQ(skill8.SlashLogics().size(), 1u);
    const Character1Skill8::SlashLogic& slash = *skill8.SlashLogics()[0];
    ASSERT_NE(slash.Mover(), nullptr) << "the shadow played";
    EXPECT_EQ(slash.AngleInDegrees(), 180);
    EXPECT_NEAR(slash.Mover()->StartPos().x, 10.5f, 1e-4f) << "from beyond the right edge";
    // The screen's bottom is the ground here, so the centre already lies
    // below the shrunk box: the slash ends there, half a screen from its start.
    EXPECT_NEAR(slash.Mover()->EndPos().x, 0.0f, 1e-4f);
    EXPECT_NEAR(slash.Mover()->StartPos().y, 0.5f, 1e-4f) << "at the hero's body height";
    Step(4);
    EXPECT_TRUE(slash.IsDamageFrameDeal());
    EXPECT_EQ(skill8.ExtraSlashFrames().size(), 1u);
    EXPECT_EQ(KindsOfHits(monster), (std::vector<std::string>{"knockback 0 stun 1"})) << "the slash frame's effect";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
