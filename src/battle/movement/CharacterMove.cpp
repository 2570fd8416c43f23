/*
 * Turns the calls of a fighter's state machine into requests posted to its MovementComponent,
 * which is looked up on first use and then kept. Run, dash and jump post what the input holds and
 * do nothing when it holds none. The two run speeds cached here let the speed be changed for the
 * air and put back later.
 */
#include "battle/movement/CharacterMove.h"

#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/CharacterMoveInput.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

CharacterMove::CharacterMove(platform::engine::SceneObject& sceneObject, core::Entity& entity,
                             CharacterMoveInput& input)
    : input(input), entity(entity), original(sceneObject.Handle()) {
    ReadRunSpeedInTheAir(sceneObject);
}

void CharacterMove::ReadRunSpeedInTheAir(const platform::engine::SceneObject& model) {
    const auto* config = model.GetComponent<MovementConfigData>();
    originalRunSpeedInTheAir = config ? config->jumpXSpeed : originalRunSpeed;
}

// The lookup waits for the first use, so the MovementComponent may join the entity after this
// object is made. The base run speed is read at the same moment.
MovementComponent& CharacterMove::Mc() {
    if (!mc) {
        mc = entity.GetComponent<MovementComponent>();
        originalRunSpeed = mc->OriginalRunSpeed();
    }
    return *mc;
}

void CharacterMove::Run() {
    MovementComponent& movement = Mc();
    if (const MovingRequest* run = input.GetRunRequest()) movement.AddMovingRequest(*run);
    // Released only after the request is posted, because the request belongs to the input. This
    // runs even when there was no run to post.
    if (input.IsAutoReleaseRunInputAfterExcute()) input.ReleaseRunInput();
}

void CharacterMove::Dash() {
    if (const DashRequest* dash = input.GetDashRequest()) Mc().AddMovingRequest(*dash);
}

float CharacterMove::Jump() {
    if (const JumpRequest* jump = input.GetJumpRequest()) Mc().AddMovingRequest(*jump);
    return JumpDuration();
}

float CharacterMove::JumpDuration() {
    const JumpRequest* jump = input.GetJumpRequest();
    return jump ? jump->jumpData.jumpDurationReachMaxHeight : 0.0f;
}

void CharacterMove::ChangePosition(platform::engine::Vector3 newPosition) {
    Mc().AddMovingRequest(UpdatePositionRequest(AccessLevel::HighAccess, newPosition));
}

void CharacterMove::DisplaceBy(platform::engine::Vector3 displacement) {
    Mc().AddMovingRequest(DisplaceByRequest(AccessLevel::HighAccess, displacement));
}

void CharacterMove::ForceStop() { Mc().ForceStopMove(); }

void CharacterMove::Resume() { Mc().ResumeLastMove(); }

// A fighter whose model is gone counts as in the air, since the mediator's IsGrounded is then
// false.
bool CharacterMove::IsInTheAir() { return !entity.GetComponent<CharacterMediatorComponent>()->IsGrounded(); }

void CharacterMove::ChangeJumpXSpeed() {
    MovementComponent& movement = Mc();
    movement.runData.runSpeed = originalRunSpeedInTheAir;
}

void CharacterMove::ReturnToOriginalRunSpeed() {
    // Mc() has to come before the read below: its first call is what fills originalRunSpeed.
    MovementComponent& movement = Mc();
    movement.runData.runSpeed = originalRunSpeed;
}

void CharacterMove::SwitchToSceneObject(platform::engine::SceneObject& go, MovementComponent& movement) {
    mc = &movement;
    // Set before ReadRunSpeedInTheAir, which falls back to this value when go has no
    // MovementConfigData.
    originalRunSpeed = movement.OriginalRunSpeed();
    original = go.Handle();
    ReadRunSpeedInTheAir(go);
}

}  // namespace battle
