#include "battle/movement/MovementSystem.h"

#include "battle/animation/CharacterEvent.h"
#include "battle/damage/CharacterStatus.h"
#include "core/ecs/Entity.h"

namespace battle {
namespace {

constexpr float kFallSpeed = -0.1f;

bool IsJump(const MovingRequest& request) { return std::holds_alternative<JumpRequest>(request); }

}  // namespace

bool IsDefaultStatus(core::Entity& entity) {
    const auto* status = entity.GetComponent<CharacterStatusComponent>();
    return status && status->CurStatus && status->CurStatus->CharacterStatus() == Status::Default;
}

MovementSystem::MovementSystem(bool subscribeSimTime, InputMoveTest isAvailableInputMove)
    : ComponentProcessingSystem(subscribeSimTime), isAvailableInputMove(isAvailableInputMove) {
    enableUpdate = false;
}

void MovementSystem::Process() {
    ++frame;
    ComponentProcessingSystem::Process();
}

void MovementSystem::Process(core::Entity& entity, MovementComponent& m, CharacterMediatorComponent& c,
                             float deltaTime) {
    if (!m.Enable()) return;
    ProcessMovingRequestQueue(entity, m);
    CheckStatusAndRemoveRequest(entity, m);
    if (AbsRequest* running = m.CurrentRequest()) {
        if (running->Expired()) {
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

void MovementSystem::ProcessMovingRequestQueue(core::Entity& entity, MovementComponent& m) {
    std::vector<MovingRequest>& queue = m.MovingRequestQueue();
    if (queue.empty()) return;
    const AbsRequest* running = m.CurrentRequest();
    std::ptrdiff_t best = -1;
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(queue.size()); ++i) {
        const AbsRequest& request = AsRequest(queue[static_cast<size_t>(i)]);
        if (IsJump(queue[static_cast<size_t>(i)])) m.notifyFallEnd = true;
        const bool usable = !running || request.GetAccessLevel() >= running->GetAccessLevel();
        if (!usable) continue;
        if (best < 0 || request.Priority() > AsRequest(queue[static_cast<size_t>(best)]).Priority()) best = i;
    }
    if (best < 0) {
        queue.clear();
        return;
    }
    MovingRequest chosen = std::move(queue[static_cast<size_t>(best)]);
    queue.clear();
    if (AbsRequest* replaced = m.CurrentRequest()) {
        replaced->Exit();
        OnExitRequest(replaced->InfluenceByEnvironment(), m, *entity.GetComponent<CharacterMediatorComponent>());
        m.DeleteMovingRequest();
    }
    m.StartRequest(std::move(chosen), entity, Influence());
}

void MovementSystem::CheckStatusAndRemoveRequest(core::Entity& entity, MovementComponent& m) {
    AbsRequest* running = m.CurrentRequest();
    if (!running || running->GetAccessLevel() > AccessLevel::UserAccess) return;
    if (!isAvailableInputMove(entity)) running->Exit();
}

void MovementSystem::OnExitRequest(bool influencedRequest, MovementComponent& m, const CharacterMediatorComponent& c) {
    const MovementInfluenceByEnvironmentConfig* influence = Influence();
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
        if (c.IsCeiling() && m.velocity.y > 0.0f) m.velocity.y = kFallSpeed;
    }
    if (m.velocity.y < kFallSpeed) {
        m.SetState(MoveState::JumpFall);
        m.notifyFallEnd = true;
    }
}

void MovementSystem::Move(MovementComponent& m, CharacterMediatorComponent& c, float deltaTime) {
    if (m.velocity != platform::engine::Vector2{0.0f, 0.0f}) {
        using Type = MovementComponent::VelocityModifierType;
        const platform::engine::Vector2 byState = m.GetVelocityModifiedValue(MovementComponent::Convert(m.GetMoveState()));
        const platform::engine::Vector2 always = m.GetVelocityModifiedValue(Type::All);
        c.Move({(m.velocity.x + byState.x + always.x) * deltaTime, (m.velocity.y + byState.y + always.y) * deltaTime,
                0.0f});
    }
    if (m.frameDelayToApplyGravity > 0) --m.frameDelayToApplyGravity;
}

void MovementSystem::CheckGround(core::Entity& entity, MovementComponent& m, const CharacterMediatorComponent& c) {
    if (!c.IsGrounded()) return;
    if (m.notifyFallEnd) {
        if (auto* events = entity.GetComponent<CharacterEventComponent>()) events->NotifyExitfall();
        m.notifyFallEnd = false;
    }
    if (m.isDash) return;
    if (!m.IsOnGroundState()) {
        m.velocity.x = 0.0f;
        m.isDash = false;
        m.velocity.y = GROUND_VELOCITY_MAGIC_NUMBER;
    }
    m.SetState(MoveState::OnGround);
    m.ResetOnGround();
}

}  // namespace battle
