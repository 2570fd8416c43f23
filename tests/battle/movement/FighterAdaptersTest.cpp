/*
 * Checks the small classes that join a fighter's entity to its model, its held input and the skill
 * code. The mediator turns, moves and relayers the model, while CharacterMove and
 * MovementFighterMotion turn what they are given into requests on the movement component. Those
 * requests stay in the component's queue, since no test here runs a movement system, and so the
 * queue itself is what gets inspected. CharacterJump keeps the jump charges and combines them with
 * the answers of the unlocks. The fixture's entity carries a movement component and a mediator,
 * and the tests change and read both in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "battle/damage/AttackComponent.h"
#include "battle/movement/CharacterJump.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/CharacterMove.h"
#include "battle/movement/CharacterMoveInput.h"
#include "battle/movement/DirectionConfigData.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementFighterMotion.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using test_support::Thrown;
using test_support::ThrownBy;

// The requests an input system would have stored.
class HeldInput final : public CharacterMoveInput {
public:
    // A null pointer stands for "not held", and the three getters follow the same pattern. The
    // pointer leads into this object, so it lasts only until the optional is reset or refilled.
    const MovingRequest* GetRunRequest() const override { return run ? &*run : nullptr; }
    const DashRequest* GetDashRequest() const override { return dash ? &*dash : nullptr; }
    const JumpRequest* GetJumpRequest() const override { return jump ? &*jump : nullptr; }
    bool IsAutoReleaseRunInputAfterExcute() const override { return autoRelease; }
    // Lowers the flag but leaves `run` filled, so a test can tell that the release was called
    // without losing the request.
    void ReleaseRunInput() override { runHeld = false; }

    std::optional<MovingRequest> run;
    std::optional<DashRequest> dash;
    std::optional<JumpRequest> jump;
    bool autoRelease = false;
    bool runHeld = true;
};

// Every unlock answers yes.
class AllUnlocked final : public BasicMoveUnlocks {
public:
    bool IsComboAttack2Available(int32_t, int32_t, int32_t) const override { return true; }
    bool IsComboAttack3Available(int32_t, int32_t, int32_t) const override { return true; }
    // Depends on its arguments, unlike the others: only group 2 from level 10 upwards passes. The
    // jump test's {2, 1, 12} gets a yes, which shows that the group and the level arrive in the
    // right places.
    bool IsComboAttack4Available(int32_t groupId, int32_t, int32_t level) const override {
        return groupId == 2 && level >= 10;
    }
    bool IsDashAttackAvailable(int32_t, int32_t, int32_t) const override { return true; }
    bool IsJumpAttack1Available(int32_t, int32_t, int32_t) const override { return true; }
    // The one constant no, so a test can see that the answer really comes from the unlocks.
    bool IsJumpAttack2Available(int32_t, int32_t, int32_t) const override { return false; }
    bool IsDashAvailable(int32_t, int32_t, int32_t) const override { return true; }
};

// A fighter whose model has no collision configuration: its controller only
// translates and it never stands on ground.
class AdapterTest : public ::testing::Test {
protected:
    // `model` is a reference and has to be bound here; the scene it comes from is declared above
    // it and already exists.
    AdapterTest() : model(scene.CreateObject("Hero")) {
        auto config = std::make_shared<MovementConfigData>();
        // The same 2.5 goes into the config handed to the movement component and into the
        // component on the model. It differs from the default run speed of 4, so a swap of the two
        // speeds is visible.
        config->jumpXSpeed = 2.5f;
        model.AddComponent<MovementConfigData>().jumpXSpeed = 2.5f;
        entity.SetGroup("a");
        entity.AddComponent(MovementComponent(config, 0.0f, Direction::Right, true, false, 20.0f));
        entity.AddComponent(CharacterMediatorComponent({1.0f, 2.0f, 0.0f}, model, "Default"));
    }

    // Both accessors look the component up on each call and dereference it unchecked, so they rely
    // on the constructor having added it.
    MovementComponent& M() { return *entity.GetComponent<MovementComponent>(); }
    CharacterMediatorComponent& C() { return *entity.GetComponent<CharacterMediatorComponent>(); }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    SceneObject& model;
    core::EntityWorld world;
    core::Entity& entity = world.CreateEntity();
};

TEST_F(AdapterTest, MediatorFacesByTurningTheModel) {
    // The extra rotation is added to the facing: left is 180 + 10 = 190 and right is 0 + 10.
    // Turning back gives 10 again, so repeated turns do not add up.
    C().additionalRotation = {0.0f, 10.0f, 0.0f};
    C().UpdateDirection(Direction::Left);
    EXPECT_FLOAT_EQ(model.GetTransform().LocalEulerAngles().y, 190.0f);
    C().UpdateDirection(Direction::Right);
    EXPECT_FLOAT_EQ(model.GetTransform().LocalEulerAngles().y, 10.0f);
    EXPECT_EQ(C().Position(), (Vector3{1.0f, 2.0f, 0.0f}));
}

TEST_F(AdapterTest, MediatorFlipsTheScaleInFlipMode) {
    SceneObject& flipped = scene.CreateObject("Flipped");
    auto& direction = flipped.AddComponent<DirectionConfigData>();
    // In this mode the facing shows in the sign of the x scale instead of a half turn. The model
    // starts out facing left with x at -2, so facing right gives 2 and facing left gives -2 again.
    // The depth scale ends at -1 either way, and the base angle of 30 changes sign with the
    // facing.
    direction.mode = DirectionConfigData::Mode::Flip;
    direction.initialDirection = Direction::Left;
    direction.baseAngleY = 30.0f;
    flipped.GetTransform().SetLocalScale({-2.0f, 1.0f, 1.0f});
    CharacterMediatorComponent mediator({}, flipped, "Default");
    mediator.UpdateDirection(Direction::Right);
    EXPECT_EQ(flipped.GetTransform().LocalScale(), (Vector3{2.0f, 1.0f, -1.0f}));
    EXPECT_FLOAT_EQ(flipped.GetTransform().LocalEulerAngles().y, 30.0f);
    mediator.UpdateDirection(Direction::Left);
    EXPECT_EQ(flipped.GetTransform().LocalScale(), (Vector3{-2.0f, 1.0f, -1.0f}));
    EXPECT_FLOAT_EQ(flipped.GetTransform().LocalEulerAngles().y, -30.0f);
}

TEST_F(AdapterTest, ForcedDirectionWinsEveryTurn) {
    SceneObject& pinned = scene.CreateObject("Pinned");
    auto& direction = pinned.AddComponent<DirectionConfigData>();
    // A forced direction overrides what UpdateDirection is asked for, so a request for right still
    // leaves the mediator facing left.
    direction.controlType = DirectionConfigData::ControlType::Force;
    direction.forcedDirection = Direction::Left;
    core::Entity& fighter = world.CreateEntity();
    fighter.AddComponent(CharacterMediatorComponent({}, pinned, "Default"));
    fighter.AddComponent(
        MovementComponent(std::make_shared<MovementConfigData>(), 0.0f, Direction::Right, true, false, 10.0f));
    auto& mediator = *fighter.GetComponent<CharacterMediatorComponent>();
    mediator.UpdateDirection(Direction::Right);
    EXPECT_EQ(mediator.Direction(), Direction::Left);
    const AllUnlocked unlocks;
    CharacterJump hero(fighter, 1, {}, unlocks);
    // The movement component started facing right, so its opposite is left. A turn through
    // CharacterJump reaches both components, but the mediator's facing stays pinned.
    hero.FaceOppositeDirection();
    EXPECT_EQ(mediator.Direction(), Direction::Left);
    EXPECT_FLOAT_EQ(pinned.GetTransform().LocalEulerAngles().y, 180.0f);
    // The moving direction still turns.
    EXPECT_EQ(fighter.GetComponent<MovementComponent>()->Direction, Direction::Left);
}

TEST_F(AdapterTest, LayerMaskMovesTheModelAndItsChildren) {
    SceneObject& weapon = scene.CreateObject("Weapon", &model);
    const int layer = platform::engine::Layers::NameToLayer("UI");
    C().SetLayerMask("UI");
    EXPECT_EQ(model.Layer(), layer);
    EXPECT_EQ(weapon.Layer(), layer);
    EXPECT_EQ(C().LayerMask(), "UI");
    // An unknown name throws before anything is stored, which is why the mask still reads UI
    // afterwards.
    EXPECT_EQ(ThrownBy([&] { C().SetLayerMask("NoSuchLayer"); }),
              (Thrown{"ArgumentError", "No physics layer is named 'NoSuchLayer'"}));
    EXPECT_EQ(C().LayerMask(), "UI");
}

TEST_F(AdapterTest, SwitchingModelsKeepsLayerAndFacing) {
    C().SetLayerMask("UI");
    C().UpdateDirection(Direction::Left);
    SceneObject& other = scene.CreateObject("Other");
    other.GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
    // The new model takes over the layer and the facing, but keeps its own position. The rotation
    // passed in becomes the extra rotation, so left gives 180 + 20 = 200.
    C().SwitchToSceneObject(other, {0.0f, 20.0f, 0.0f});
    EXPECT_EQ(C().GetSceneObject(), &other);
    EXPECT_EQ(other.Layer(), platform::engine::Layers::NameToLayer("UI"));
    EXPECT_FLOAT_EQ(other.GetTransform().LocalEulerAngles().y, 200.0f);
    EXPECT_EQ(C().Position(), (Vector3{5.0f, 1.0f, 0.0f}));
    // Destruction is deferred until the scene flushes it. After that the mediator has no model,
    // and its position has to read as zero and not come from the destroyed object.
    C().DestroySceneObject();
    scene.FlushDestroyed();
    EXPECT_EQ(C().Position(), (Vector3{}));
}

TEST_F(AdapterTest, FlatBoxColliderGetsDepthOne) {
    SceneObject& boxed = scene.CreateObject("Boxed");
    auto& box = boxed.AddComponent<platform::physics::BoxCollider>();
    box.SetCenter({0.0f, 1.0f, 0.0f});
    box.SetSize({1.0f, 2.0f, 0.0f});
    // The constructor corrects the collider itself, raising a depth of 0 to 1, and records the
    // original size after that correction. The centre is left as it was.
    CharacterMediatorComponent mediator({}, boxed, "Default");
    EXPECT_EQ(box.Size(), (Vector3{1.0f, 2.0f, 1.0f}));
    EXPECT_EQ(mediator.ColliderOriginalSize(), (Vector3{1.0f, 2.0f, 1.0f}));
    EXPECT_EQ(mediator.ColliderOriginalCenter(), (Vector3{0.0f, 1.0f, 0.0f}));
}

TEST_F(AdapterTest, UpdateModelMovesTheNewModelOnly) {
    SceneObject& other = scene.CreateObject("Other");
    C().UpdateModel(other);
    // The step goes from the new model's position at the origin to x 1. The old one stays at (1,
    // 2, 0), where the fixture put it.
    C().Move({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(other.GetTransform().Position(), (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(model.GetTransform().Position(), (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(other.Layer(), 0);
}

// Each call on CharacterMove appends to the movement component's queue, so the five entries have
// to appear in the order of the calls: run, jump, dash, then the two position changes.
TEST_F(AdapterTest, CharacterMovePostsTheHeldRequests) {
    HeldInput input;
    CharacterMove move(model, entity, input);
    move.Run();  // nothing held yet
    EXPECT_TRUE(M().MovingRequestQueue().empty());
    EXPECT_FLOAT_EQ(move.JumpDuration(), 0.0f);

    input.run.emplace(RunRequest(AccessLevel::UserAccess, RunData{}.SetData(3.0f), Direction::Left, true, false));
    // With auto release on, posting the run also lets go of the run input. The flag on the fake
    // input records that.
    input.autoRelease = true;
    move.Run();
    EXPECT_FALSE(input.runHeld);
    input.jump.emplace(AccessLevel::UserAccess, M().jumpData, false, 0.0f, false);
    EXPECT_FLOAT_EQ(move.Jump(), 0.35f);
    input.dash.emplace(AccessLevel::UserAccess, M().dashData, false, true);
    move.Dash();
    // The two position changes take their values from the arguments and not from the held input,
    // and are posted with high access.
    move.ChangePosition({4.0f, 0.0f, 0.0f});
    move.DisplaceBy({1.0f, 0.0f, 0.0f});
    auto& queue = M().MovingRequestQueue();
    // The entries are read by index below, so a wrong size has to end the test here.
    ASSERT_EQ(queue.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<RunRequest>(queue[0]));
    EXPECT_TRUE(std::holds_alternative<JumpRequest>(queue[1]));
    EXPECT_TRUE(std::holds_alternative<DashRequest>(queue[2]));
    EXPECT_EQ(AsRequest(queue[3]).GetAccessLevel(), AccessLevel::HighAccess);
    EXPECT_EQ(std::get<UpdatePositionRequest>(queue[3]).targetPosition, (Vector3{4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(AsRequest(queue[4]).GetAccessLevel(), AccessLevel::HighAccess);
    EXPECT_TRUE(move.IsInTheAir());
}

TEST_F(AdapterTest, CharacterMoveSwapsRunSpeedsAndStops) {
    HeldInput input;
    CharacterMove move(model, entity, input);
    // Copies the jump's horizontal speed of 2.5 over the run speed. The return call brings back 4,
    // the run speed the component began with.
    move.ChangeJumpXSpeed();
    EXPECT_FLOAT_EQ(M().runData.runSpeed, 2.5f);
    move.ReturnToOriginalRunSpeed();
    EXPECT_FLOAT_EQ(M().runData.runSpeed, 4.0f);
    M().velocity = {1.0f, 1.0f};
    // A forced stop clears the velocity and also turns gravity off, so that a fighter in the air
    // stays where it is. Resume turns gravity on again.
    move.ForceStop();
    EXPECT_EQ(M().velocity, (platform::engine::Vector2{}));
    EXPECT_FALSE(M().isApplyGravity);
    move.Resume();
    EXPECT_TRUE(M().isApplyGravity);
}

TEST_F(AdapterTest, CharacterJumpCountsChargesAndAsksTheUnlocks) {
    const AllUnlocked unlocks;
    // The fighter gets two jump charges. JumpOrder counts those already spent, so it goes from 0
    // to 2 and then no charge is left.
    CharacterJump hero(entity, 2, {2, 1, 12}, unlocks);
    EXPECT_EQ(hero.JumpOrder(), 0);
    hero.ConsumeJumpCharge();
    hero.ConsumeJumpCharge();
    EXPECT_EQ(hero.JumpOrder(), 2);
    EXPECT_FALSE(hero.HasEnoughJumpCharge());
    EXPECT_TRUE(hero.IsJumpAttack1Available());
    // The unlock still says yes after this, so the attack becomes unavailable through its spent
    // charge alone. Both conditions have to hold.
    hero.ConsumeJumpAttack1Charge();
    EXPECT_FALSE(hero.IsJumpAttack1Available());
    // Restores the jump charges and the jump attack charge together.
    hero.RecoverCharge();
    EXPECT_EQ(hero.JumpOrder(), 0);
    EXPECT_TRUE(hero.IsJumpAttack1Available());
    EXPECT_TRUE(hero.IsComboAttack4Available());
    EXPECT_FALSE(hero.IsJumpAttack2Available());
    EXPECT_TRUE(hero.IsJumpAvailable());
    EXPECT_EQ(hero.Group(), "a");
    EXPECT_EQ(hero.Position(), (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(hero.FacingDirection(), Direction::Right);
    EXPECT_EQ(&hero.Entity(), &entity);
    // The fixture's entity has no attack component, and the power then reads as 0.
    EXPECT_EQ(hero.GetAttackPower(), 0);
    // Asks through the interface the skill code uses; it has to see the charges recovered above.
    const skills::JumpChargeHolder& casting = hero;
    EXPECT_TRUE(casting.HasEnoughJumpCharge());
}

TEST_F(AdapterTest, FighterMotionTurnsEngineRequestsIntoMovingRequests) {
    MovementFighterMotion motion(M());
    motion.SetVelocity({2.0f, -1.0f});
    EXPECT_EQ(M().velocity, (platform::engine::Vector2{2.0f, -1.0f}));
    // The skill side uses a sign for the facing: 1 stands for right here, and the -1 given to the
    // run further down becomes left.
    EXPECT_EQ(motion.Direction(), 1);

    skills::DashRequest bubble;
    // The sign of the distance is part of the request and has to survive the conversion, so -3
    // must not come out as 3.
    bubble.distance = -3.0f;
    bubble.duration = 0.5f;
    bubble.blendTime = 0.1f;
    bubble.minSpeedOnAir = 1.5f;
    bubble.bubbleGravity = 2.0f;
    bubble.forceClearVelocityXWhenFinish = true;
    motion.AddMovingRequest(bubble);
    skills::RunRequest run;
    run.accessLevel = skills::AccessLevel::InvalidAccess;
    // A very small speed is passed on unchanged and is not rounded to zero or replaced by the
    // default. The run is queued although its access level is InvalidAccess.
    run.runSpeed = 0.001f;
    run.direction = -1;
    motion.AddMovingRequest(run);
    auto& queue = M().MovingRequestQueue();
    ASSERT_EQ(queue.size(), 2u);
    const auto& dash = std::get<DashRequest>(queue[0]);
    EXPECT_EQ(dash.GetAccessLevel(), AccessLevel::HighAccess);
    EXPECT_FLOAT_EQ(dash.dashData.DashDistance(), -3.0f);
    EXPECT_FLOAT_EQ(dash.dashData.BlendTime(), 0.1f);
    EXPECT_FLOAT_EQ(dash.MinSpeedOnAir(), 1.5f);
    const auto& runRequest = std::get<RunRequest>(queue[1]);
    EXPECT_EQ(runRequest.dir, Direction::Left);
    EXPECT_FLOAT_EQ(runRequest.runData.runSpeed, 0.001f);

    // The returned id is the only handle to the modifier. The first removal succeeds and the
    // second returns false, so removing twice does no harm.
    const int32_t id =
        motion.AddVelocityModifier({1.0f, 0.0f}, {-1.0f, 0.0f}, skills::VelocityModifierType::Jump);
    EXPECT_EQ(M().GetVelocityModifiedValue(skills::VelocityModifierType::Jump), (platform::engine::Vector2{1.0f, 0.0f}));
    EXPECT_TRUE(motion.RemoveVelocityModifier(id));
    EXPECT_FALSE(motion.RemoveVelocityModifier(id));

    // The remaining calls go through the base interface. `queue` refers to the component's own
    // queue, so it shows the deletion at once.
    skills::FighterMovement& frames = motion;
    frames.DeleteMovingRequest();
    EXPECT_TRUE(queue.empty());
    frames.ForceStopMove();
    EXPECT_EQ(M().velocity, (platform::engine::Vector2{}));
    EXPECT_FALSE(M().isApplyGravity);
    frames.ResumeLastMove();
    EXPECT_TRUE(M().isApplyGravity);
}

}  // namespace
}  // namespace battle
