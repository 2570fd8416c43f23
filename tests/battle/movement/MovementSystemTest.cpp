/*
 * Drives the movement system through whole world steps of 0.02 s and reads the outcome from the
 * fighter. A test posts requests into the queue of the MovementComponent; the next step lets them
 * compete with the current request, and the winner sets velocity or position while the losers are
 * dropped. Gravity, ground contact and move state are settled in the same steps, and the position
 * is read through the CharacterMediatorComponent. A request acts only once a step picks it up, so
 * the tests step between posting and checking.
 */
#include "battle/movement/MovementSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/animation/CharacterEvent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "support/battle/MovementTestWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector2;
using platform::engine::Vector3;
using testing::MovementTestWorld;

// Speed 5 over a 0.02 s step moves a fighter 0.1, the distance the position checks below expect.
RunRequest RunOf(AccessLevel level, Direction dir = Direction::Right, bool influence = false) {
    return RunRequest(level, RunData{}.SetData(5.0f), dir, true, influence);
}

DashRequest Dash(const MovementComponent& m, AccessLevel level, bool influence = false) {
    return DashRequest(level, m.dashData, influence, true);
}

// Null means either that no request is current or that it is of another kind, so tests that need
// an idle fighter check CurrentRequest itself.
template <class Kind>
const Kind* Running(MovementComponent& m) {
    return dynamic_cast<const Kind*>(m.CurrentRequest());
}

class MovementSystemTest : public ::testing::Test {
protected:
    static MovementComponent& M(core::Entity& fighter) { return *fighter.GetComponent<MovementComponent>(); }
    static CharacterMediatorComponent& C(core::Entity& fighter) {
        return *fighter.GetComponent<CharacterMediatorComponent>();
    }

    // A fighter that has settled on the ground.
    core::Entity& Standing(Vector3 at = {0.0f, 0.0f, 0.0f}) {
        core::Entity& fighter = world.AddFighter(at);
        world.Step(3);
        return fighter;
    }

    MovementTestWorld world;
};

TEST_F(MovementSystemTest, FightersSettleOnTheGround) {
    core::Entity& fighter = Standing();
    EXPECT_TRUE(C(fighter).IsGrounded());
    EXPECT_EQ(M(fighter).GetMoveState(), MoveState::OnGround);
    EXPECT_NEAR(C(fighter).Position().y, 0.0f, 0.05f);
}

// Which request runs after the posted ones of one step meet the running one.
struct ArbitrationCase {
    const char* name;
    AccessLevel runningLevel;  // InvalidAccess: none runs
    AccessLevel runLevel;
    AccessLevel dashLevel;  // InvalidAccess: no dash posted
    bool dashRuns;
};

class ArbitrationTest : public MovementSystemTest, public ::testing::WithParamInterface<ArbitrationCase> {};

TEST_P(ArbitrationTest, PicksTheRequestThatMayRun) {
    const ArbitrationCase& c = GetParam();
    core::Entity& fighter = Standing();
    MovementComponent& m = M(fighter);
    if (c.runningLevel != AccessLevel::InvalidAccess) {
        m.AddMovingRequest(Dash(m, c.runningLevel));
        // The dash needs a step of its own to become current; posted together with the run it
        // would compete from the queue instead.
        world.Step();
        ASSERT_NE(Running<DashRequest>(m), nullptr);
    }
    m.AddMovingRequest(RunOf(c.runLevel));
    // The dash goes in after the run, so when it wins this is not by coming first.
    if (c.dashLevel != AccessLevel::InvalidAccess) m.AddMovingRequest(Dash(m, c.dashLevel));
    world.Step();
    EXPECT_EQ(Running<DashRequest>(m) != nullptr, c.dashRuns) << c.name;
    EXPECT_EQ(m.isDash, c.dashRuns) << c.name;
    // A request that loses is dropped, not kept for a later step.
    EXPECT_TRUE(m.MovingRequestQueue().empty());
}

// The access level decides first: a lower one cannot displace the running request and a higher one
// does. At equal levels a new run takes over from a running dash, yet when both arrive in one step
// the dash is chosen.
INSTANTIATE_TEST_SUITE_P(
    Requests, ArbitrationTest,
    ::testing::Values(
        ArbitrationCase{"dash outranks a run of the same step", AccessLevel::InvalidAccess, AccessLevel::UserAccess,
                        AccessLevel::UserAccess, true},
        ArbitrationCase{"an AI run never replaces a user dash", AccessLevel::UserAccess, AccessLevel::AIAccess,
                        AccessLevel::InvalidAccess, true},
        ArbitrationCase{"a user run replaces a user dash", AccessLevel::UserAccess, AccessLevel::UserAccess,
                        AccessLevel::InvalidAccess, false},
        ArbitrationCase{"a user run never replaces a high dash", AccessLevel::HighAccess, AccessLevel::UserAccess,
                        AccessLevel::InvalidAccess, true},
        ArbitrationCase{"a higher run replaces whatever the priorities", AccessLevel::UserAccess,
                        AccessLevel::HighAccess, AccessLevel::InvalidAccess, false}));

TEST_F(MovementSystemTest, ReplacedDashExitsAndLevelFallsBack) {
    core::Entity& fighter = Standing();
    MovementComponent& m = M(fighter);
    m.AddMovingRequest(Dash(m, AccessLevel::HighAccess));
    world.Step();
    EXPECT_EQ(m.MinimumAccessLevel(), AccessLevel::HighAccess);
    m.AddMovingRequest(RunOf(AccessLevel::GodAccess, Direction::Left));
    // Taken after the dash's first step, so the 0.1 to the left below is the run's alone, with no
    // dash movement mixed into that step.
    const float x0 = C(fighter).Position().x;
    world.Step();
    EXPECT_FALSE(m.isDash);
    EXPECT_NE(Running<RunRequest>(m), nullptr);
    EXPECT_EQ(m.MinimumAccessLevel(), AccessLevel::GodAccess);
    EXPECT_NEAR(C(fighter).Position().x, x0 - 0.1f, 1e-4f);
    world.Step(2);
    EXPECT_EQ(m.CurrentRequest(), nullptr);
    EXPECT_EQ(m.MinimumAccessLevel(), AccessLevel::AIAccess);
}

TEST_F(MovementSystemTest, RunMovesTheFighterForTwoSteps) {
    core::Entity& fighter = Standing();
    const float x0 = C(fighter).Position().x;
    // One request is worth two steps of movement, 2 * 0.1 = 0.2, counting the step that picks it
    // up; the third only clears it.
    M(fighter).AddMovingRequest(RunOf(AccessLevel::UserAccess, Direction::Left));
    world.Step();
    EXPECT_NEAR(C(fighter).Position().x, x0 - 0.1f, 1e-4f);
    EXPECT_EQ(C(fighter).Direction(), Direction::Left);
    world.Step();
    EXPECT_NEAR(C(fighter).Position().x, x0 - 0.2f, 1e-4f);
    world.Step();  // expired: its exit stops the run
    EXPECT_FLOAT_EQ(M(fighter).velocity.x, 0.0f);
    EXPECT_NEAR(C(fighter).Position().x, x0 - 0.2f, 1e-4f);
}

TEST_F(MovementSystemTest, StunnedFighterHasItsUserRunExitedEveryStepUntilItExpires) {
    core::Entity& fighter = Standing();
    fighter.GetComponent<CharacterStatusComponent>()->ChangeStatus(std::make_unique<StunStatus>());
    const float x0 = C(fighter).Position().x;
    M(fighter).AddMovingRequest(RunOf(AccessLevel::UserAccess));
    world.Step();
    EXPECT_FLOAT_EQ(M(fighter).velocity.x, 0.0f);
    // The blocked run stays current with its velocity held at zero and expires after its usual two
    // steps, so blocking it does not prolong it.
    EXPECT_NE(Running<RunRequest>(M(fighter)), nullptr);
    world.Step();
    EXPECT_NE(Running<RunRequest>(M(fighter)), nullptr);
    world.Step();
    EXPECT_EQ(M(fighter).CurrentRequest(), nullptr);
    EXPECT_FLOAT_EQ(C(fighter).Position().x, x0);
    // A high request is not held back by the status.
    M(fighter).AddMovingRequest(RunOf(AccessLevel::HighAccess));
    world.Step();
    EXPECT_FLOAT_EQ(M(fighter).velocity.x, 5.0f);
}

TEST_F(MovementSystemTest, FighterWhoseSkillCharacterBlocksInputHasItsUserRunExited) {
    core::Entity& fighter = Standing();
    world.skills.SetState(fighter.Id(), test_support::FakeFighterSkills::CharacterState::Knockback);
    const float x0 = C(fighter).Position().x;
    M(fighter).AddMovingRequest(RunOf(AccessLevel::UserAccess));
    world.Step(3);
    EXPECT_EQ(M(fighter).CurrentRequest(), nullptr);
    EXPECT_FLOAT_EQ(C(fighter).Position().x, x0);
    // Without a skill character the controls move nothing either.
    core::Entity& unskilled = Standing({10.0f, 0.0f, 0.0f});
    world.skills = {};
    M(unskilled).AddMovingRequest(RunOf(AccessLevel::UserAccess));
    world.Step(3);
    EXPECT_EQ(M(unskilled).CurrentRequest(), nullptr);
}

TEST_F(MovementSystemTest, JumpRisesThenFallsAndReportsTheLanding) {
    core::Entity& fighter = Standing();
    int landings = 0;
    struct Counter {
        int* landings;
        void OnFallEnd(const void*, const EventArgs&) { ++*landings; }
    } counter{&landings};
    fighter.GetComponent<CharacterEventComponent>()->characterEvent->ListenToFallEnd({&counter, &Counter::OnFallEnd});
    MovementComponent& m = M(fighter);
    const float y0 = C(fighter).Position().y;
    m.AddMovingRequest(JumpRequest(AccessLevel::UserAccess, m.jumpData, false, 0.0f, false));
    world.Step();  // attaches, moves up without gravity
    // The first step rises 14.2857 * 0.02 = 0.2857 at full speed; gravity takes 40.8163 * 0.02 =
    // 0.8163 off the velocity only in the next.
    EXPECT_NEAR(m.velocity.y, 14.2857f, 1e-3f);
    EXPECT_NEAR(C(fighter).Position().y - y0, 14.2857f * 0.02f, 1e-3f);
    EXPECT_TRUE(m.notifyFallEnd);
    world.Step();  // expires; the jump's gravity starts
    EXPECT_EQ(m.CurrentRequest(), nullptr);
    EXPECT_NEAR(m.velocity.y, 14.2857f - 40.8163f * 0.02f, 1e-3f);
    float top = 0.0f;
    // Sixty steps are 1.2 s, about twice the 0.63 s the jump needs, so a missing landing fails the
    // check below instead of looping for ever.
    for (int i = 0; i < 60 && landings == 0; ++i) {
        world.Step();
        top = std::max(top, C(fighter).Position().y);
        // At -0.1 a fighter can still count as on the ground, so the state is checked only once
        // the fall is faster.
        if (m.velocity.y < -0.1f) {
            EXPECT_EQ(m.GetMoveState(), MoveState::JumpFall);
        }
    }
    EXPECT_EQ(landings, 1);
    // Smooth motion would peak at 14.2857² / (2 * 40.8163) = 2.5; the tolerance allows for moving
    // in whole steps.
    EXPECT_NEAR(top, 2.5f, 0.2f);
    EXPECT_EQ(m.GetMoveState(), MoveState::OnGround);
    EXPECT_FLOAT_EQ(m.velocity.y, 0.0f);
}

TEST_F(MovementSystemTest, JumpWhileGravityIsOffChangesNothing) {
    core::Entity& fighter = Standing();
    MovementComponent& m = M(fighter);
    m.isApplyGravity = false;
    m.AddMovingRequest(JumpRequest(AccessLevel::UserAccess, m.jumpData, true, 0.0f, false));
    world.Step();
    EXPECT_EQ(m.velocity, (Vector2{}));
    EXPECT_FALSE(m.isDashJump);
}

TEST_F(MovementSystemTest, DisplacementMovesAtAttachAndEndsInTheSameStep) {
    core::Entity& fighter = Standing();
    const Vector3 from = C(fighter).Position();
    M(fighter).AddMovingRequest(DisplaceByRequest(AccessLevel::HighAccess, {0.5f, 0.0f, 0.0f}));
    // The full 0.5 is covered in the step that attaches the request, and the same step ends it,
    // unlike the position update below, which stays current until the following step.
    world.Step();
    EXPECT_NEAR(C(fighter).Position().x, from.x + 0.5f, 1e-4f);
    EXPECT_EQ(M(fighter).CurrentRequest(), nullptr);
    EXPECT_TRUE(M(fighter).isApplyGravity);
}

TEST_F(MovementSystemTest, UpdatePositionMovesToTheTarget) {
    core::Entity& fighter = Standing();
    M(fighter).AddMovingRequest(UpdatePositionRequest(AccessLevel::HighAccess, {3.0f, 0.0f, 0.0f}));
    world.Step();
    EXPECT_NEAR(C(fighter).Position().x, 3.0f, 1e-4f);
    EXPECT_NE(Running<UpdatePositionRequest>(M(fighter)), nullptr);
    world.Step();
    EXPECT_EQ(M(fighter).CurrentRequest(), nullptr);
    EXPECT_TRUE(M(fighter).isApplyGravity);
}

TEST_F(MovementSystemTest, AirDashHoldsItsHeightForTheBlendTimeAndKeepsAirSpeed) {
    core::Entity& fighter = world.AddFloatingFighter({0.0f, 5.0f, 0.0f});
    MovementComponent& m = M(fighter);
    m.AddMovingRequest(Dash(m, AccessLevel::UserAccess));
    // 0.35 s of no gravity: 17 steps still hold, the 18th falls.
    for (int i = 0; i < 17; ++i) {
        world.Step();
        ASSERT_FLOAT_EQ(m.velocity.y, 0.0f) << "step " << i;
        ASSERT_GE(m.velocity.x, 4.0f);
    }
    world.Step();
    EXPECT_LT(m.velocity.y, 0.0f);
    world.Step(8);  // past the dash's 0.5 s
    EXPECT_FALSE(m.isDash);
    // A dash that ends in the air keeps a speed of 4, while one that ends on the ground stops at
    // 0.
    EXPECT_FLOAT_EQ(m.velocity.x, 4.0f);
    EXPECT_FALSE(m.canDashJump);
    EXPECT_FALSE(m.CanDash());
}

TEST_F(MovementSystemTest, DashOnTheGroundCoversItsDistance) {
    core::Entity& fighter = Standing();
    MovementComponent& m = M(fighter);
    const float x0 = C(fighter).Position().x;
    m.AddMovingRequest(Dash(m, AccessLevel::UserAccess));
    world.Step();
    EXPECT_TRUE(m.canDashJump);
    world.Step(30);
    EXPECT_FALSE(m.isDash);
    EXPECT_NEAR(C(fighter).Position().x - x0, 4.0f, 0.2f);
    EXPECT_FLOAT_EQ(m.velocity.x, 0.0f);
    EXPECT_TRUE(m.CanDash());
    EXPECT_EQ(m.GetMoveState(), MoveState::OnGround);
}

TEST_F(MovementSystemTest, LandingDuringADashKeepsTheDash) {
    // Starts above the ground instead of settled, so the dash begins in the air and the landing
    // happens while it runs.
    core::Entity& fighter = world.AddFighter({0.0f, 0.3f, 0.0f});
    MovementComponent& m = M(fighter);
    m.AddMovingRequest(Dash(m, AccessLevel::UserAccess));
    world.Step();
    // The dash's gravity control leaves vertical velocity alone, so two steps at -10 can sink 0.4,
    // more than the 0.3 to the ground.
    m.velocity.y = -10.0f;  // pushed down onto the ground
    world.Step(2);
    EXPECT_TRUE(C(fighter).IsGrounded());
    EXPECT_TRUE(m.isDash);
    // Touching down does not give the dash back while it still runs; that waits until it has
    // ended, seen below as 1.
    EXPECT_EQ(m.dashRemaining, 0);
    world.Step(30);
    EXPECT_FALSE(m.isDash);
    EXPECT_EQ(m.dashRemaining, 1);
    EXPECT_EQ(m.GetMoveState(), MoveState::OnGround);
}

// Steps until the fighter's dash has ended; false when it never does.
bool StepPastTheDash(MovementTestWorld& world, MovementComponent& m) {
    // The dash must already be running: before the step that picks the request up, isDash is still
    // false and this would report success at once, so callers step once first. Forty steps are 0.8
    // s, longer than the dash's 0.5 s.
    for (int i = 0; i < 40 && m.isDash; ++i) world.Step();
    return !m.isDash;
}

TEST_F(MovementSystemTest, InfluenceFloorSlidesTheHeroOnAfterADash) {
    MovementInfluenceByEnvironmentConfig floor;
    floor.enableInfluence = true;
    world.system.SetMoveementInfluenceByEnvironmentConfig(floor);
    core::Entity& fighter = Standing();
    MovementComponent& m = M(fighter);
    m.AddMovingRequest(Dash(m, AccessLevel::UserAccess, true));
    world.Step();
    ASSERT_TRUE(StepPastTheDash(world, m));
    // Measured from the end of the dash, so the 0.7 below is the slide alone.
    const float x0 = C(fighter).Position().x;
    world.Step();
    ASSERT_NE(Running<DriftRequest>(m), nullptr);
    // The slide has a lower level than the dash it follows, so a new user request can take over
    // from it.
    EXPECT_EQ(m.CurrentRequest()->GetAccessLevel(), AccessLevel::AIAccess);
    world.Step(20);
    EXPECT_EQ(m.CurrentRequest(), nullptr);
    EXPECT_NEAR(C(fighter).Position().x - x0, 0.7f, 0.1f);
}

TEST_F(MovementSystemTest, OrdinaryFloorOrUninfluencedDashDoesNotSlide) {
    core::Entity& fighter = Standing();
    MovementComponent& m = M(fighter);
    // This first dash accepts influence but the floor has none; further down the floor has it but
    // the dash does not accept it. A slide needs both.
    m.AddMovingRequest(Dash(m, AccessLevel::UserAccess, true));
    world.Step();
    ASSERT_TRUE(StepPastTheDash(world, m));
    world.Step();
    EXPECT_EQ(m.CurrentRequest(), nullptr);

    MovementInfluenceByEnvironmentConfig floor;
    floor.enableInfluence = true;
    world.system.SetMoveementInfluenceByEnvironmentConfig(floor);
    m.AddMovingRequest(Dash(m, AccessLevel::UserAccess, false));
    world.Step();
    ASSERT_TRUE(StepPastTheDash(world, m));
    world.Step();
    EXPECT_EQ(m.CurrentRequest(), nullptr);
}

TEST_F(MovementSystemTest, CeilingTurnsTheRiseIntoAFall) {
    core::Entity& fighter = world.AddFighter({0.0f, 1.0f, 0.0f});
    // Its underside at y 2.99, just under the top of the head sphere.
    world.AddBlock({0.0f, 3.24f, 0.0f}, {4.0f, 0.5f, 2.0f});
    MovementComponent& m = M(fighter);
    m.velocity.y = 1.0f;
    // A pull this weak would only slow the rise to 1 - 0.02 = 0.98, so the -0.1 after the step
    // must come from the ceiling.
    m.SetGravityControl(DefaultGravityControl(-1.0f));
    world.Step();
    EXPECT_FLOAT_EQ(m.velocity.y, -0.1f);
    EXPECT_EQ(m.GetMoveState(), MoveState::OnGround);
    world.Step();
    // Gravity carries on from there, -0.1 - 1 * 0.02 = -0.12, and past -0.1 the state turns to
    // JumpFall.
    EXPECT_NEAR(m.velocity.y, -0.12f, 1e-5f);
    EXPECT_EQ(m.GetMoveState(), MoveState::JumpFall);
}

TEST_F(MovementSystemTest, VelocityModifiersActOnlyWithAVelocityOfItsOwn) {
    core::Entity& fighter = Standing();
    MovementComponent& m = M(fighter);
    // Both sides get the same vector and the kind is All, so neither facing nor move state can be
    // the reason the fighter stands still.
    m.AddVelocityModifier({3.0f, 0.0f}, {3.0f, 0.0f}, {MovementComponent::VelocityModifierType::All});
    const float x0 = C(fighter).Position().x;
    world.Step(3);
    EXPECT_FLOAT_EQ(C(fighter).Position().x, x0);
    m.AddMovingRequest(RunOf(AccessLevel::UserAccess));
    world.Step();
    EXPECT_NEAR(C(fighter).Position().x - x0, (5.0f + 3.0f) * 0.02f, 1e-4f);
}

// Posts one run from a later layer of the step, as the state machines do at
// layer 4.
class LaterLayerPoster final : public core::EntitySystemWithTime {
public:
    explicit LaterLayerPoster(MovementComponent& m) : m(m) {}
    void Process(float) override {
        if (!post) return;
        m.AddMovingRequest(RunOf(AccessLevel::UserAccess));
        post = false;
    }
    // A one-shot switch: the test sets it and posting clears it, so further steps add no second
    // run.
    bool post = false;

private:
    MovementComponent& m;
};

TEST_F(MovementSystemTest, RequestsPostedDuringAStepMoveTheFighterInTheNext) {
    core::Entity& fighter = Standing();
    // Layer 4 runs after the movement within a step, so a post from here is too late for the
    // current step.
    auto& poster = world.world.SystemManager().SetSystem(std::make_unique<LaterLayerPoster>(M(fighter)),
                                                         core::GameLoopType::Update, 4);
    const float x0 = C(fighter).Position().x;
    poster.post = true;
    world.Step();  // step n: posted after the movement ran
    EXPECT_FLOAT_EQ(C(fighter).Position().x, x0);
    EXPECT_EQ(M(fighter).MovingRequestQueue().size(), 1u);
    world.Step();  // step n + 1: picked up and moved
    EXPECT_NEAR(C(fighter).Position().x, x0 + 0.1f, 1e-4f);
}

TEST_F(MovementSystemTest, SwitchedOffSystemMovesNothing) {
    core::Entity& fighter = Standing();
    const int frame = world.system.Frame();
    world.system.enableUpdate = false;
    M(fighter).AddMovingRequest(RunOf(AccessLevel::UserAccess));
    const float x0 = C(fighter).Position().x;
    world.Step(3);
    EXPECT_EQ(world.system.Frame(), frame);
    EXPECT_FLOAT_EQ(C(fighter).Position().x, x0);
    // Switching the system off leaves the request waiting in the queue, whereas a component that
    // is not movable drops what is posted to it.
    EXPECT_EQ(M(fighter).MovingRequestQueue().size(), 1u);
}

TEST_F(MovementSystemTest, DisabledMovementIsSkippedEntirely) {
    core::Entity& fighter = world.AddFloatingFighter({0.0f, 5.0f, 0.0f});
    M(fighter).SetEnable(false);
    world.Step(5);
    // Gravity is skipped along with the requests: five steps of falling would have changed both
    // height and velocity.
    EXPECT_FLOAT_EQ(C(fighter).Position().y, 5.0f);
    EXPECT_FLOAT_EQ(M(fighter).velocity.y, 0.0f);
}

}  // namespace
}  // namespace battle
