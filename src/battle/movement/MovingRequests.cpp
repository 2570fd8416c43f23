/*
 * Implements how moving requests start, drive and release a fighter's velocity. Attach stores the
 * fighter's components and calls OnAttach, which sets up velocity, gravity or position; dashes and
 * drifts then recompute their horizontal speed in Update from the time left. Exit undoes what the
 * request holds, such as contact callbacks or switched-off gravity. What they change lives in the
 * shared MovementComponent, so a request must exit before the next one attaches.
 */
#include "battle/movement/MovingRequests.h"

#include <algorithm>

#include "av/easing/EasingFunctions.h"
#include "av/effects/KeyframeCurve.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementInfluenceByEnvironmentConfig.h"
#include "core/ecs/Entity.h"

namespace battle {
namespace {

// The speed of an ease-out slide over the distance and duration at the
// elapsed share t: it falls linearly from 2 x distance / duration to 0, so
// the whole slide covers the distance.
float EaseOutSpeed(float distance, float duration, float t) {
    // Looked up once and reused. For distance 3 and duration 0.5 the speed is 12 at t = 0, 6 at t
    // = 0.5 and 0 at t = 1.
    static const av::EasingFunctions::Function derivative =
        av::EasingFunctions::GetEasingFunctionDerivative(av::EasingFunctions::Functions::EaseOutQuad);
    return derivative(0.0f, distance, t) / duration;
}

float EaseOutSpeed(const DashData& dash, float t) { return EaseOutSpeed(dash.DashDistance(), dash.DashDuration(), t); }

float ElapsedShare(const DashData& dash, float remaining) {
    // With duration 0.5 and 0.2 left the share is 0.6. A zero duration does not reach this
    // division, since such a request has expired before its first Update.
    return (dash.DashDuration() - remaining) / dash.DashDuration();
}

}  // namespace

float MovementInfluenceByEnvironmentConfig::GetStartSpeed() const {
    // The default values give 2 * 0.7 / 0.3, about 4.67 units per second.
    return EaseOutSpeed(influenceDistance, influenceDuration, 0.0f);
}

void AbsRequest::Attach(core::Entity& entity, const MovementInfluenceByEnvironmentConfig* floorInfluence) {
    self = &entity;
    movement = entity.GetComponent<MovementComponent>();
    mediator = entity.GetComponent<CharacterMediatorComponent>();
    influence = floorInfluence;
    // Comes last because OnAttach already uses the pointers through M() and C().
    OnAttach();
}

// --- Run ----------------------------------------------------------------------------------

void RunRequest::OnAttach() {
    M().Direction = dir;
    // Set once here and not renewed in Update: speed 5 to the left gives -5.
    M().velocity.x = runData.runSpeed * DirectionMethods::Sign(dir);
    if (changeFaceDirection) C().UpdateDirection(dir);
}

void RunRequest::Exit() { M().velocity.x = 0.0f; }

// --- Jump ---------------------------------------------------------------------------------

void JumpRequest::OnAttach() {
    MovementComponent& m = M();
    // With gravity switched off the jump changes nothing.
    if (!m.isApplyGravity) return;
    m.SetGravityControl(
        JumpGravityControl(jumpData.GetGravityJump(), jumpData.GetGravityFallGround(), floatingDuration));
    // A backward jump flips the horizontal speed but leaves Direction as it is.
    m.velocity.x = DirectionMethods::Sign(m.Direction) * (jumpBackward ? -1.0f : 1.0f) *
                   jumpData.GetVeloticyHorizontalInitial();
    m.velocity.y = jumpData.GetVelocityVerticalInitial();
    // Gravity skips the take-off step, so the first move uses the full initial speed.
    m.frameDelayToApplyGravity = 1;
    if (jumpFromDash) m.isDashJump = true;
}

// --- Dash ---------------------------------------------------------------------------------

void DashRequest::OnAttach() {
    MovementComponent& m = M();
    m.canDashJump = isFromUserInput;
    m.isDash = true;
    --m.dashRemaining;
    m.velocity.y = 0.0f;
    m.SetGravityControl(gravityControl ? *gravityControl : GravityControl{DashGravityControl(dashData.BlendTime())});
    // The callback holds this request's address, so the request must stay in place until Exit
    // removes it.
    C().contactCallback.Add({this, &DashRequest::OnContact});
    m.SetState(MoveState::Dash);
}

float DashRequest::GetSpeed() const {
    const float t = ElapsedShare(dashData, time);
    if (dashData.Curve()) return dashData.Curve()->Evaluate(t) * dashData.MaxSpeed();
    return EaseOutSpeed(dashData, t);
}

void DashRequest::Update(float deltaTime) {
    MovementComponent& m = M();
    CharacterMediatorComponent& c = C();
    float speed = GetSpeed();
    if (!c.IsGrounded()) {
        // Near its end the ease-out speed nears 0; this floor keeps an airborne dash moving, so
        // 1.2 becomes 4 by default. The dash may then cover more than its distance.
        speed = std::max(speed, minSpeedOnAir);
    } else if (influenceByEnvironment && Influence() && Influence()->enableInfluence) {
        speed = std::max(speed, Influence()->GetStartSpeed());
    }
    if (dashData.IgnoreMoveDirection()) {
        m.Direction = c.Direction();
        // Holds until Exit clears it again.
        m.ignoreJoystickMove = true;
    }
    m.velocity.x = speed * (dashData.Backward() ? -1.0f : 1.0f) * DirectionMethods::Sign(m.Direction);
    const float elapsed = dashData.DashDuration() - time;
    // The dash jump is allowed only during the blend time: with 0.2, it ends at the first update
    // where 0.2 seconds have passed. A blend time of 0 or less sets no such limit.
    if (dashData.BlendTime() > 0.0f && m.canDashJump && dashData.BlendTime() <= elapsed) m.canDashJump = false;
    time -= deltaTime;
}

// Clearing isDash from elsewhere also ends the dash, whatever time is left.
bool DashRequest::Expired() const { return time <= 0.0f || !M().isDash; }

void DashRequest::Exit() {
    MovementComponent& m = M();
    CharacterMediatorComponent& c = C();
    c.contactCallback.Remove({this, &DashRequest::OnContact});
    m.isDash = false;
    m.ResetToDefaultGravityControl();
    // On the ground the fighter stops; in the air it flies on at minSpeedOnAir, unless the flag
    // asks for a stop.
    if (c.IsGrounded() || forceClearVelocityXToZeroWhenFinish) {
        m.velocity.x = 0.0f;
    } else {
        m.velocity.x = minSpeedOnAir * DirectionMethods::Sign(m.Direction);
    }
    if (dashData.IgnoreMoveDirection()) m.ignoreJoystickMove = false;
}

void DashRequest::OnContact(ContactFlags flags) {
    // A side contact ends the dash only in the air. Zeroing the time leaves the removal to the
    // movement system's next expiry test.
    if (HasSideContact(flags) && !C().IsGrounded()) time = 0.0f;
}

// --- Drift --------------------------------------------------------------------------------

void DriftRequest::OnAttach() {
    M().velocity.y = 0.0f;
    C().contactCallback.Add({this, &DriftRequest::OnContact});
    // isDash is not set, so CheckGround still runs in full and may zero the speed; Update sets it
    // again in the next step.
    M().SetState(MoveState::Dash);
}

void DriftRequest::Update(float deltaTime) {
    M().velocity.x = EaseOutSpeed(dashData, ElapsedShare(dashData, time)) * DirectionMethods::Sign(M().Direction);
    time -= deltaTime;
}

void DriftRequest::Exit() {
    C().contactCallback.Remove({this, &DriftRequest::OnContact});
    M().isDash = false;
    M().velocity.x = 0.0f;
}

void DriftRequest::OnContact(ContactFlags flags) {
    if (HasSideContact(flags) && !C().IsGrounded()) time = 0.0f;
}

// --- Displacements ------------------------------------------------------------------------

void DisplaceByRequest::OnAttach() {
    M().isApplyGravity = false;
    // The displacement is applied whole, not scaled by the step time.
    C().Move(displacement);
}

// Switches gravity on whatever its setting was before the request.
void DisplaceByRequest::Exit() { M().isApplyGravity = true; }

void UpdatePositionRequest::OnAttach() {
    M().isApplyGravity = false;
    C().MoveTo(targetPosition);
}

void UpdatePositionRequest::Exit() { M().isApplyGravity = true; }

void MoveTwoDirectionRequest::OnAttach() {
    M().Direction = dir;
    M().velocity.x = horizontalSpeed * DirectionMethods::Sign(dir);
    // verticalSpeed is a magnitude: 3 with isMoveUp false gives -3. Gravity stays on and can alter
    // it in the air.
    M().velocity.y = verticalSpeed * (isMoveUp ? 1.0f : -1.0f);
    if (changeFaceDirection) C().UpdateDirection(dir);
}

// Clears both axes, so no vertical speed carries over.
void MoveTwoDirectionRequest::Exit() { M().velocity = {0.0f, 0.0f}; }

}  // namespace battle
