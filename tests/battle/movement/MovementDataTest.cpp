/*
 * Checks the movement component, its configs and its gravity controls directly, without stepping a
 * battle world. A config and a speed bonus go in at construction, and the tests read back what is
 * derived from them, such as jump gravities, run speed and the access level held. Time passes only
 * where a test hands a dt to a gravity control, so the numbers can be worked out by hand. The last
 * test builds configs from JSON through the component registry and copies them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/movement/DirectionConfigData.h"
#include "battle/movement/GravityControl.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/movement/MovementData.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using Type = MovementComponent::VelocityModifierType;

MovementComponent Movement(std::shared_ptr<const SimpleMovementConfigData> config, float bonus = 0.0f,
                           bool clamp = false, float maxRunSpeed = 100.0f) {
    return MovementComponent(std::move(config), bonus, Direction::Right, true, clamp, maxRunSpeed);
}

// Looks the gravity control up anew on each call, so one that has ended is noticed; with v = 0 and
// dt = 1 a constant pull shows as its acceleration.
float VerticalAfter(MovementComponent& m, float v, float dt) { return m.GetGravityControl().CalculateVelocityVertical(v, dt); }

TEST(JumpDataTest, DefaultConfigGivesTheJumpNumbers) {
    MovementComponent m = Movement(std::make_shared<MovementConfigData>());
    // The figures follow from height 2.5, rise 0.35 s, fall 0.28 s and distance 4: -2 * 2.5 /
    // 0.35² = -40.8163, -2 * 2.5 / 0.28² = -63.7755, 2 * 2.5 / 0.35 = 14.2857 and 4 / (0.35 +
    // 0.28) = 6.3492.
    EXPECT_NEAR(m.jumpData.GetGravityJump(), -40.8163f, 1e-3f);
    EXPECT_NEAR(m.jumpData.GetGravityFallGround(), -63.7755f, 1e-3f);
    EXPECT_NEAR(m.jumpData.GetVelocityVerticalInitial(), 14.2857f, 1e-3f);
    EXPECT_NEAR(m.jumpData.GetVeloticyHorizontalInitial(), 6.3492f, 1e-3f);
    // The default gravity is the normal jump's falling gravity.
    EXPECT_NEAR(VerticalAfter(m, 0.0f, 1.0f), -63.7755f, 1e-3f);
    EXPECT_FLOAT_EQ(m.dashData.DashDistance(), 4.0f);
    EXPECT_FLOAT_EQ(m.dashData.BlendTime(), 0.35f);
    EXPECT_FLOAT_EQ(m.dashJumpData.jumpHeight, 3.0f);
}

TEST(JumpDataTest, NewRecordsAndText) {
    const JumpData fresh;
    EXPECT_FLOAT_EQ(fresh.jumpHeight * fresh.jumpDistance * fresh.jumpDurationLandGround, 1.0f);
    JumpData jump;
    jump.SetData(2.5f, 0.35f, 0.28f, 4.0f);
    EXPECT_EQ(jump.ToString(), "height 2.5 duration reach max 0.35 distance 4 duration land ground 0.28");
}

// The plain config brings no pull of its own: a floating component keeps 1.5 after a full second,
// while the clamp flag alone makes the same config fall by 43 per second.
TEST(MovementConfigTest, PlainConfigFallsOnlyWhenClampedToTheGround) {
    auto plain = std::make_shared<SimpleMovementConfigData>();
    MovementComponent floating = Movement(plain);
    EXPECT_FLOAT_EQ(VerticalAfter(floating, 1.5f, 1.0f), 1.5f);
    MovementComponent clamped = Movement(plain, 0.0f, true);
    EXPECT_FLOAT_EQ(VerticalAfter(clamped, 0.0f, 1.0f), -43.0f);
    EXPECT_FALSE(clamped.IsCanPlayAnimationRuneInTheAir());
}

TEST(MovementConfigTest, MaxMoveSpeedFallsBackToMoveSpeed) {
    SimpleMovementConfigData config;
    EXPECT_FLOAT_EQ(config.MaxMoveSpeed(), 4.0f);
    config.maxMoveSpeed = 7.0f;
    EXPECT_FLOAT_EQ(config.MaxMoveSpeed(), 7.0f);
}

TEST(RunSpeedTest, BonusIsHundredthsAndSpeedStaysInBounds) {
    MovementComponent m = Movement(std::make_shared<MovementConfigData>(), 50.0f, false, 6.0f);
    // The move speed 4 plus 50 hundredths gives 4.5.
    EXPECT_FLOAT_EQ(m.OriginalRunSpeed(), 4.5f);
    const auto first = m.AddRunSpeedModifier(10.0f);
    EXPECT_EQ(first.id, -2147483647);
    // 4.5 + 10 = 14.5 is cut to the limit of 6; adding -30 below makes -15.5, which is held at 0
    // rather than running backwards.
    EXPECT_FLOAT_EQ(m.RunSpeed(), 6.0f);
    const auto second = m.AddRunSpeedModifier(-30.0f);
    EXPECT_EQ(second.id, -2147483646);
    EXPECT_FLOAT_EQ(m.RunSpeed(), 0.0f);
    EXPECT_TRUE(m.RemoveRunSpeedModifier(second.id));
    EXPECT_FALSE(m.RemoveRunSpeedModifier(second.id));
    EXPECT_FLOAT_EQ(m.RunSpeed(), 6.0f);
}

TEST(VelocityModifierTest, SumsTheModifiersOfTheKindForTheMovingDirection) {
    MovementComponent m = Movement(std::make_shared<MovementConfigData>());
    // The first vector applies when facing right, the second when facing left, and the list names
    // the kinds of movement it counts for.
    const auto run = m.AddVelocityModifier({1.0f, 0.0f}, {-1.0f, 0.0f}, {Type::Run});
    EXPECT_EQ(run.id, -2147483647);
    m.AddVelocityModifier({0.5f, 2.0f}, {-0.5f, 2.0f}, {Type::Run, Type::Jump});
    // Both modifiers count for Run, (1, 0) + (0.5, 2) = (1.5, 2); Jump gets the second alone, and
    // Dash, with none, gets zero.
    EXPECT_EQ(m.GetVelocityModifiedValue(Type::Run), (platform::engine::Vector2{1.5f, 2.0f}));
    EXPECT_EQ(m.GetVelocityModifiedValue(Type::Jump), (platform::engine::Vector2{0.5f, 2.0f}));
    EXPECT_EQ(m.GetVelocityModifiedValue(Type::Dash), (platform::engine::Vector2{}));
    // The side is chosen when the value is read, so turning round swaps in the left vectors of
    // modifiers added earlier: (-1, 0) + (-0.5, 2) = (-1.5, 2).
    m.Direction = Direction::Left;
    EXPECT_EQ(m.GetVelocityModifiedValue(Type::Run), (platform::engine::Vector2{-1.5f, 2.0f}));
    EXPECT_TRUE(m.RemoveVelocityModifier(run.id));
    EXPECT_FALSE(m.RemoveVelocityModifier(run.id));
    EXPECT_EQ(m.GetVelocityModifiedValue(Type::Run), (platform::engine::Vector2{-0.5f, 2.0f}));
}

TEST(VelocityModifierTest, MoveStatesConvertToTheirKinds) {
    EXPECT_EQ(MovementComponent::Convert(MoveState::OnGround), Type::Run);
    EXPECT_EQ(MovementComponent::Convert(MoveState::JumpFall), Type::Jump);
    EXPECT_EQ(MovementComponent::Convert(MoveState::Dash), Type::Dash);
    EXPECT_EQ(MovementComponent::Convert(static_cast<MoveState>(7)), Type::None);
}

TEST(AccessLevelTest, HighestHeldLevelFallsBackToAIAccess) {
    MovementComponent m = Movement(std::make_shared<MovementConfigData>());
    // InvalidAccess is the answer before a level has been added; after the last one is removed it
    // is AIAccess instead.
    EXPECT_EQ(m.MinimumAccessLevel(), AccessLevel::InvalidAccess);
    m.AddAccessLevel(AccessLevel::UserAccess);
    m.AddAccessLevel(AccessLevel::HighAccess);
    // Levels are counted, so this second add needs a second removal before HighAccess gives way to
    // UserAccess.
    m.AddAccessLevel(AccessLevel::HighAccess);
    EXPECT_EQ(m.MinimumAccessLevel(), AccessLevel::HighAccess);
    m.RemoveAccessLevel(AccessLevel::HighAccess);
    EXPECT_EQ(m.MinimumAccessLevel(), AccessLevel::HighAccess);
    m.RemoveAccessLevel(AccessLevel::HighAccess);
    EXPECT_EQ(m.MinimumAccessLevel(), AccessLevel::UserAccess);
    m.RemoveAccessLevel(AccessLevel::UserAccess);
    EXPECT_EQ(m.MinimumAccessLevel(), AccessLevel::AIAccess);
    // Counts never go below 0.
    m.RemoveAccessLevel(AccessLevel::GodAccess);
    // Had the removal left a count of -1, this add would only reach 0 and GodAccess would not
    // show.
    m.AddAccessLevel(AccessLevel::GodAccess);
    EXPECT_EQ(m.MinimumAccessLevel(), AccessLevel::GodAccess);
}

TEST(MoveStateTest, StateChangesCallExitThenEnterOnce) {
    MovementComponent m = Movement(std::make_shared<MovementConfigData>());
    std::vector<int> calls;
    struct Recorder {
        std::vector<int>* calls;
        void JumpEnter() { calls->push_back(1); }
        void DashEnter() { calls->push_back(2); }
        void DashExit() { calls->push_back(3); }
    } recorder{&calls};
    m.ListenToEnterJump({&recorder, &Recorder::JumpEnter});
    m.ListenToEnterDash({&recorder, &Recorder::DashEnter});
    m.ListenToExitDash({&recorder, &Recorder::DashExit});
    // Entering Dash records 2 and the repeated Dash nothing; changing to JumpFall records the exit
    // 3 before the entry 1, and no listener here hears OnGround.
    m.SetState(MoveState::Dash);
    m.SetState(MoveState::Dash);
    m.SetState(MoveState::JumpFall);
    m.SetState(MoveState::OnGround);
    EXPECT_EQ(calls, (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(m.IsOnGroundState());
}

TEST(MovementComponentTest, RequestsAreDroppedWhileNotMovable) {
    MovementComponent m = Movement(std::make_shared<MovementConfigData>());
    m.SetMovable(false);
    m.AddMovingRequest(RunRequest(AccessLevel::UserAccess, RunData{}, Direction::Left, false, false));
    EXPECT_TRUE(m.MovingRequestQueue().empty());
    m.SetMovable(true);
    m.AddMovingRequest(RunRequest(AccessLevel::UserAccess, RunData{}, Direction::Left, false, false));
    EXPECT_EQ(m.MovingRequestQueue().size(), 1u);
    m.DeleteMovingRequest();
    EXPECT_TRUE(m.MovingRequestQueue().empty());
    EXPECT_EQ(m.CurrentRequest(), nullptr);
}

TEST(MovementComponentTest, ForceStopResetAndConfigSwaps) {
    auto config = std::make_shared<MovementConfigData>();
    MovementComponent m = Movement(config, 100.0f);
    m.velocity = {3.0f, 2.0f};
    m.ForceStopMove();
    EXPECT_EQ(m.velocity, (platform::engine::Vector2{}));
    EXPECT_FALSE(m.isApplyGravity);
    m.ResumeLastMove();
    EXPECT_TRUE(m.isApplyGravity);
    m.dashRemaining = 0;
    m.isDashJump = true;
    // Set to the opposite of the current flag, so the check below shows that ResetOnGround takes
    // over the cached value.
    m.cacheIsApplyGravity = false;
    m.ResetOnGround();
    EXPECT_TRUE(m.CanDash());
    EXPECT_FALSE(m.isDashJump);
    EXPECT_FALSE(m.isApplyGravity);

    MovementConfigData faster;
    faster.moveSpeed = 9.0f;
    faster.jumpHeight = 5.0f;
    m.ChangeMovementConfigDataTo(faster);
    // The new config is taken without the bonus, 9 and not 10, whereas going back restores the
    // bonus too: 4 + 100 / 100 = 5.
    EXPECT_FLOAT_EQ(m.runData.runSpeed, 9.0f);
    EXPECT_FLOAT_EQ(m.jumpData.jumpHeight, 5.0f);
    m.ReturnToOriginalMovementConfigData();
    EXPECT_FLOAT_EQ(m.runData.runSpeed, 5.0f);
    EXPECT_FLOAT_EQ(m.jumpData.jumpHeight, 2.5f);
}

TEST(GravityControlTest, JumpHangsAtTheTopForTheFloatingDuration) {
    JumpGravityControl jump(-40.0f, -60.0f, 0.25f);
    // A power of two, so four steps sum to exactly 0.25 without rounding.
    const float dt = 0.0625f;
    EXPECT_FLOAT_EQ(jump.CalculateVelocityVertical(1.0f, dt), 1.0f - 40.0f * dt);
    // From the first step at or below 0 until 0.25 s of such steps are counted.
    int hanging = 0;
    float v = 0.0f;
    for (int step = 0; step < 10; ++step) {
        v = jump.CalculateVelocityVertical(0.0f, dt);
        if (v != 0.0f) break;
        ++hanging;
    }
    // The time counted after the three hanging calls is 0.1875; the fourth reaches 0.25 and falls
    // at once, -60 * 0.0625 = -3.75.
    EXPECT_EQ(hanging, 3);
    EXPECT_FLOAT_EQ(v, -60.0f * dt);
}

TEST(GravityControlTest, DashHoldsUntilItsBlendTime) {
    DashGravityControl dash(0.35f);
    // While the dash holds, vertical velocity passes through unchanged, so even a fall already
    // under way keeps its speed and gains none.
    EXPECT_FLOAT_EQ(dash.CalculateVelocityVertical(-2.0f, 1.0f), -2.0f);
    dash.Update(0.3f);
    EXPECT_FALSE(dash.IsExit());
    dash.Update(0.05f);
    EXPECT_TRUE(dash.IsExit());
    // A negative blend time gives a hold that does not run out, here not even after 100 s.
    DashGravityControl endless(-1.0f);
    endless.Update(100.0f);
    EXPECT_FALSE(endless.IsExit());
    EXPECT_FLOAT_EQ(BubbleGravityControl(2.0f).CalculateVelocityVertical(1.0f, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(NoneGravityControl().CalculateVelocityVertical(1.0f, 0.5f), 1.0f);
}

TEST(MovementComponentTest, EndedGravityControlFallsBackToTheDefault) {
    MovementComponent m = Movement(std::make_shared<MovementConfigData>());
    m.SetGravityControl(DashGravityControl(0.1f));
    // Ageing the control past its 0.1 s is enough: the next lookup gives the default control
    // again, with no call to replace it.
    m.GetGravityControl().Update(0.2f);
    EXPECT_NEAR(VerticalAfter(m, 0.0f, 1.0f), -63.7755f, 1e-3f);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace GAME_FILE_LOCAL {

TEST(MovementConfigTest, TemplatesNameTheMovementDataAndCopiesKeepIt) {
    platform::engine::ComponentRegistry registry;
    RegisterMovementComponents(registry);
    platform::engine::Scene scene(registry);
    platform::engine::SceneObject& model = scene.CreateObject("Model");
    // Adds a component the way a template names it: the type name finds a factory in the registry,
    // which fills a component on the model from the JSON fields.
    const auto make = [&](const char* type, const char* fields) {
        const platform::json::Json parsed = platform::json::Parse(fields);
        (*registry.Find(type))(model, platform::engine::ComponentFields(parsed));
    };
    make("MovementConfigData", R"({"moveSpeed":6,"dashBlendTime":0.2,"jumpXSpeed":3})");
    make("DirectionConfigData", R"({"mode":"Flip","initialDirection":"Left","controlType":"Force"})");
    const auto* movement = model.GetComponent<MovementConfigData>();
    ASSERT_NE(movement, nullptr);
    EXPECT_FLOAT_EQ(movement->moveSpeed, 6.0f);
    EXPECT_FLOAT_EQ(movement->dashBlendTime, 0.2f);
    EXPECT_FLOAT_EQ(movement->jumpXSpeed, 3.0f);
    EXPECT_FLOAT_EQ(movement->jumpHeight, 2.5f) << "absent fields keep their defaults";
    const auto* direction = model.GetComponent<DirectionConfigData>();
    EXPECT_EQ(direction->mode, DirectionConfigData::Mode::Flip);
    EXPECT_EQ(direction->initialDirection, Direction::Left);
    EXPECT_EQ(direction->controlType, DirectionConfigData::ControlType::Force);
    EXPECT_EQ(direction->forcedDirection, Direction::Left);

    platform::engine::SceneObject& copy = platform::engine::CopyObject(model);
    EXPECT_FLOAT_EQ(copy.GetComponent<MovementConfigData>()->dashBlendTime, 0.2f);
    EXPECT_FLOAT_EQ(copy.GetComponent<MovementConfigData>()->moveSpeed, 6.0f);
    EXPECT_EQ(copy.GetComponent<DirectionConfigData>()->mode, DirectionConfigData::Mode::Flip);

    // An unknown direction name throws, unlike an absent field, which quietly keeps its default.
    EXPECT_THROW(make("DirectionConfigData", R"({"forcedDirection":"Up"})"), platform::Error);
}

}  // namespace
}  // namespace battle
