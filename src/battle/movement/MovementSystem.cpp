/*
 * Advances fighters by one step: a posted request may replace the running one, the running one
 * sets the velocity, gravity changes it, the controller is moved by it, and landing is handled
 * last. The stages share the MovementComponent's velocity, state and flags, so their order
 * matters. A slide posted when a request ends waits in the queue for a later step.
 */
#include "battle/movement/MovementSystem.h"

#include "battle/animation/CharacterEvent.h"
#include "battle/input/FighterSkillLookup.h"
#include "core/ecs/Entity.h"

namespace battle {
namespace {

// A fall counts only below this speed. A ceiling hit sets exactly this value, so JumpFall follows
// once gravity has pulled further.
constexpr float kFallStartSpeed = -0.1f;

bool IsJumpRequest(const MovingRequest& request) { return std::holds_alternative<JumpRequest>(request); }

}  // namespace

MovementSystem::MovementSystem(bool subscribeSimTime, const FighterSkillLookup& skills)
    : ComponentProcessingSystem(subscribeSimTime), skills(skills) {
    enableUpdate = false;
}

void MovementSystem::Process() {
    ++frame;
    ComponentProcessingSystem::Process();
}

void MovementSystem::Process(core::Entity& entity, MovementComponent& m, CharacterMediatorComponent& c,
                             float deltaTime) {
    if (!m.Enable()) return;
    if (!m.MovingRequestQueue().empty()) ProcessMovingRequestQueue(entity, m, c);
    CheckStatusAndRemoveRequest(entity, m);
    if (AbsRequest* running = m.CurrentRequest()) {
        // Expiry is tested before Update, so a run with count 2 is updated in two steps and
        // removed in the third, unless a new request replaces it first.
        if (running->Expired()) {
            // Read before the deletion, as running points to the request being deleted.
            const bool influenced = running->InfluenceByEnvironment();
            m.DeleteMovingRequest();
            OnExitRequest(influenced, m, c);
        } else {
            running->Update(deltaTime);
        }
    }
    ApplyGravity(m, c, deltaTime);
    Move(m, c, deltaTime);
    CheckGround(entity, m, c);
}

void MovementSystem::ProcessMovingRequestQueue(core::Entity& entity, MovementComponent& m,
                                               const CharacterMediatorComponent& c) {
    MovementComponent::RequestQueue& queue = m.MovingRequestQueue();
    const AbsRequest* running = m.CurrentRequest();
    // Ties keep the earlier request.
    MovingRequest* best = nullptr;
    for (MovingRequest& posted : queue) {
        // Set even if the jump is not the request chosen.
        if (IsJumpRequest(posted)) m.notifyFallEnd = true;
        const AbsRequest& request = AsRequest(posted);
        // Equal access is enough to replace the running request.
        const bool usable = !running || request.GetAccessLevel() >= running->GetAccessLevel();
        if (usable && (!best || request.Priority() > AsRequest(*best).Priority())) best = &posted;
    }
    // Requests that may not replace the running one are dropped, not kept for later.
    if (!best) {
        queue.clear();
        return;
    }
    // best points into the queue, so the request is moved out before the clear.
    MovingRequest chosen = std::move(*best);
    queue.clear();
    if (AbsRequest* replaced = m.CurrentRequest()) {
        // The old request exits before the new one starts; otherwise its Exit could zero the
        // velocity just set.
        replaced->Exit();
        OnExitRequest(replaced->InfluenceByEnvironment(), m, c);
        m.DeleteMovingRequest();
    }
    m.StartRequest(std::move(chosen), entity, Influence());
}

void MovementSystem::CheckStatusAndRemoveRequest(core::Entity& entity, MovementComponent& m) {
    AbsRequest* running = m.CurrentRequest();
    if (!running || running->GetAccessLevel() > AccessLevel::UserAccess) return;
    // Exit clears isDash, so a dash expires in this same step; a run stays current with no
    // horizontal speed until its count is used up.
    if (!IsAvailableInputMove(entity, skills)) running->Exit();
}

void MovementSystem::OnExitRequest(bool influencedRequest, MovementComponent& m, const CharacterMediatorComponent& c) {
    const MovementInfluenceByEnvironmentConfig* influence = Influence();
    // DriftRequest reports no floor influence, so one slide does not lead to another.
    if (!influence || !influence->enableInfluence || !influencedRequest || !c.IsGrounded()) return;
    const DashData slide = DashData{}.SetData(influence->influenceDistance, influence->influenceDuration, -1.0f,
                                              false, nullptr, 0.0f, false);
    m.AddMovingRequest(DriftRequest(AccessLevel::AIAccess, slide));
}

void MovementSystem::ApplyGravity(MovementComponent& m, const CharacterMediatorComponent& c, float deltaTime) {
    if (c.IsGrounded()) return;
    if (m.isApplyGravity && m.frameDelayToApplyGravity <= 0) {
        m.GetGravityControl().Update(deltaTime);
        m.velocity.y = m.GetGravityControl().CalculateVelocityVertical(m.velocity.y, deltaTime);
        if (c.IsCeiling() && m.velocity.y > 0.0f) m.velocity.y = kFallStartSpeed;
    }
    // Outside the gravity branch, so a downward speed set by a request also counts as a fall.
    if (m.velocity.y < kFallStartSpeed) {
        m.SetState(MoveState::JumpFall);
        m.notifyFallEnd = true;
    }
}

void MovementSystem::Move(MovementComponent& m, CharacterMediatorComponent& c, float deltaTime) {
    if (m.velocity != platform::engine::Vector2{0.0f, 0.0f}) {
        using Type = MovementComponent::VelocityModifierType;
        const platform::engine::Vector2 byState = m.GetVelocityModifiedValue(MovementComponent::Convert(m.GetMoveState()));
        const platform::engine::Vector2 always = m.GetVelocityModifiedValue(Type::All);
        // Modifiers add to this move only and are not stored in velocity: 3 + 1 + 0.5 over 0.02
        // seconds moves 0.09 units.
        c.Move({(m.velocity.x + byState.x + always.x) * deltaTime, (m.velocity.y + byState.y + always.y) * deltaTime,
                0.0f});
    }
    // Counted down after ApplyGravity, so a delay of 1 skips one gravity pass.
    if (m.frameDelayToApplyGravity > 0) --m.frameDelayToApplyGravity;
}

void MovementSystem::CheckGround(core::Entity& entity, MovementComponent& m, const CharacterMediatorComponent& c) {
    if (!c.IsGrounded()) return;
    // Handled before the dash check, so landing in a dash is also reported, once.
    if (m.notifyFallEnd) {
        if (auto* events = entity.GetComponent<CharacterEventComponent>()) events->NotifyExitfall();
        m.notifyFallEnd = false;
    }
    if (m.isDash) return;
    // Only a landing clears the speed; a fighter already on the ground keeps its run speed.
    if (!m.IsOnGroundState()) {
        m.velocity.x = 0.0f;
        m.isDash = false;
        m.velocity.y = GROUND_VELOCITY_MAGIC_NUMBER;
    }
    m.SetState(MoveState::OnGround);
    m.ResetOnGround();
}

}  // namespace battle
