/*
 * Turns the skill engine's orders to a fighter into calls on the battle entity's components. Clips
 * go to the animation component. Dashes, jumps, displacements and new positions become requests,
 * each with an access level, that are added to the movement component. Facing, ground contact and
 * the scene object come from the mediator component, and showing or hiding goes to the renderer.
 * The fighter's skill state is the one thing changed and kept here, and listeners hear of it
 * through ChangeToState.
 */
#include "skills/assembly/DefaultSkillCharacter.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "battle/BattleUtils.h"
#include "battle/control/Animation.h"
#include "battle/input/CharacterInput.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/ColliderConfigData.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovingRequests.h"
#include "core/NotNullReference.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "skills/assembly/KeyframeEasingCurve.h"
#include "skills/engine/EngineErrors.h"

namespace skills {

namespace {

using PlayByName = void (*)(battle::Animation&);

struct DedicatedPlay {
    // Views a string literal, which lives as long as the program, so the table copies no text and
    // owns nothing.
    std::string_view name;
    PlayByName play;
};

// The clips with a dedicated play operation, by the name skills play them by
// (a constant table: a fighter's first cast reads it, and it needs no
// memory).
constexpr DedicatedPlay kDedicatedPlays[] = {
    {"Skill1", [](battle::Animation& a) { a.PlaySkill1(); }},
    {"Skill2", [](battle::Animation& a) { a.PlaySkill2(); }},
    {"Skill3", [](battle::Animation& a) { a.PlaySkill3(); }},
    {"Skill4", [](battle::Animation& a) { a.PlaySkill4(); }},
    {"Skill5", [](battle::Animation& a) { a.PlaySkill5(); }},
    {"Skill5_Air", [](battle::Animation& a) { a.PlayWindcardAnimation("Skill5_Air"); }},
    {"Skill6", [](battle::Animation& a) { a.PlaySkill6(); }},
    {"Skill7", [](battle::Animation& a) { a.PlaySkill7(); }},
    {"Attack1", [](battle::Animation& a) { a.PlayComboAttack1(); }},
    {"Attack2", [](battle::Animation& a) { a.PlayComboAttack2(); }},
    {"Attack3", [](battle::Animation& a) { a.PlayComboAttack3(); }},
    {"Attack4", [](battle::Animation& a) { a.PlayComboAttack4(); }},
    {"BeHit", [](battle::Animation& a) { a.PlayBeHit(); }},
    {"Knockdown", [](battle::Animation& a) { a.PlayKnockdown(); }},
    {"Stun", [](battle::Animation& a) { a.PlayStun(); }},
    {"Tier1_Skill1", [](battle::Animation& a) { a.PlayTier1Skill1(); }},
    {"Tier1_Skill3", [](battle::Animation& a) { a.PlayTier1Skill3(); }},
    {"DashAttack", [](battle::Animation& a) { a.PlayDashAttack1(); }},
    {"JumpAttack1", [](battle::Animation& a) { a.PlayJumpAttack1(); }},
    {"JumpAttack2", [](battle::Animation& a) { a.PlayJumpAttack2(); }},
    {"Dash", [](battle::Animation& a) { a.PlayDash(); }},
    {"Shackle", [](battle::Animation& a) { a.PlayShackle(); }},
    {"Idle", [](battle::Animation& a) { a.PlayIdle(); }},
    {"Jump_Fall", [](battle::Animation& a) { a.PlayJumpFall(); }},
    {"Idle_Jump", [](battle::Animation& a) { a.PlayJump(0); }},
    {"Jump2", [](battle::Animation& a) { a.PlayJump2(); }},
    {"Fall_Idle", [](battle::Animation& a) { a.PlayFallIdle(); }},
    {"Fall_Loop", [](battle::Animation& a) { a.PlayFallLoop(); }},
};

// Builds a jump that does not count as one from a dash, with high access. SetData takes the
// landing time before the distance, the reverse of the parameters here, and as all four are floats
// a swapped pair would still compile.
battle::JumpRequest PlainJump(float height, float durationReachMaxHeight, float distance, float durationLandGround,
                              float floatingDuration, bool jumpBackward) {
    const battle::JumpData data = battle::JumpData{}.SetData(height, durationReachMaxHeight, durationLandGround, distance);
    return battle::JumpRequest(AccessLevel::HighAccess, data, false, floatingDuration, jumpBackward);
}

}  // namespace

DefaultSkillCharacter::DefaultSkillCharacter(std::shared_ptr<skills::SkillFactory> skillFactory,
                                             battle::Animation& animation, battle::MovementComponent& movementComponent,
                                             battle::CharacterMediatorComponent& characterMediatorComponent,
                                             const config::AbsHeroData* heroData, std::string group, int32_t id,
                                             battle::CharacterInput& characterInput, std::unique_ptr<Renderer> renderer)
    : Character(std::move(skillFactory)), animation(&animation), movementComponent(movementComponent),
      characterMediatorComponent(characterMediatorComponent), heroData(heroData), group(std::move(group)), id(id),
      characterInput(characterInput), renderer(std::move(renderer)) {
    // The check reads the member, as the parameter of the same name has been moved from and is
    // null by now. TurnVisibility and TurnParticles use the renderer without a check of their own
    // and rely on this one.
    core::NotNullReference::Check(this->renderer, "renderer");
}

DefaultSkillCharacter::~DefaultSkillCharacter() = default;

bool DefaultSkillCharacter::IsCanPlayAnimationRunInTheAir() const {
    return movementComponent.IsCanPlayAnimationRuneInTheAir();
}

bool DefaultSkillCharacter::IsOnGround() const { return characterMediatorComponent.IsGrounded(); }

bool DefaultSkillCharacter::IsInTheAir() const {
    throw NotImplementedError("DefaultSkillCharacter does not answer IsInTheAir");
}

void DefaultSkillCharacter::LeaveSkillState() {
    throw NotImplementedError("DefaultSkillCharacter does not answer LeaveSkillState");
}

// The state is stored before the listeners are called, so one that reads State() already gets the
// new value. Setting the state it already has raises the event again.
void DefaultSkillCharacter::ChangeToState(CharacterState newState) {
    state = newState;
    characterStateListenerEvent.Raise(newState);
}

Vector3 DefaultSkillCharacter::Position() const { return characterMediatorComponent.Position(); }

// Both a fighter without a scene object and a model without collider data fall back to the
// entity's position, so callers get a point in either case.
Vector3 DefaultSkillCharacter::TorsoPosition() const {
    const platform::engine::SceneObject* model = characterMediatorComponent.GetSceneObject();
    const auto* colliderData = model ? model->GetComponent<battle::ColliderConfigData>() : nullptr;
    if (!colliderData) return characterMediatorComponent.Position();
    return battle::BattleUtils::SpherePosition(model->GetTransform(), colliderData->GetBodySphere());
}

// Gives the sign for the x axis: -1 for left, and 1 for whatever other value the direction has.
float DefaultSkillCharacter::FacingDirection() const {
    return characterMediatorComponent.Direction() == battle::Direction::Left ? -1.0f : 1.0f;
}

// Scans the table for an exact, case-sensitive match and falls back to the wildcard play.
// "Attack2" runs PlayComboAttack2, while "Attack9" has no entry and is played as a wildcard clip
// under its own name.
void DefaultSkillCharacter::PlayAnimation(const std::string& name) {
    const auto found = std::find_if(std::begin(kDedicatedPlays), std::end(kDedicatedPlays),
                                    [&name](const DedicatedPlay& dedicated) { return dedicated.name == name; });
    if (found != std::end(kDedicatedPlays))
        found->play(*animation);
    else
        animation->PlayWindcardAnimation(name);
}

void DefaultSkillCharacter::QueueAnimation(const std::string& name) { animation->QueueAnimation(name); }

void DefaultSkillCharacter::FreezeAnimation(int frame) { animation->Freeze(frame); }

void DefaultSkillCharacter::Dash(float distance, float duration, float blendTime, bool isInvokedFromEventFrame,
                                 bool isFromUserInput, bool ignoreMinSpeedOnAir, bool backward,
                                 const EasingCurve* curve, float maxSpeed, bool ignoreMoveDirection) {
    // The cast gives null both for no curve and for a curve of another class, so either way the
    // dash data gets no curve and the dash still happens.
    const auto* dashCurve = dynamic_cast<const KeyframeEasingCurve*>(curve);
    const battle::DashData dashData = battle::DashData{}.SetData(
        distance, duration, blendTime, backward, dashCurve ? dashCurve->Curve() : nullptr, maxSpeed,
        ignoreMoveDirection);
    // Only the access level and the two settings below depend on the event frame; distance,
    // duration and curve are passed on the same way for both kinds of dash.
    const AccessLevel access = isInvokedFromEventFrame ? AccessLevel::UserAccess : AccessLevel::HighAccess;
    battle::DashRequest request(access, dashData, isFromUserInput, isFromUserInput);
    // These settings must be made before the request is moved into the movement component below.
    // For a dash from outside an event frame, ignoreMinSpeedOnAir has no effect.
    if (isInvokedFromEventFrame) {
        request.SetForceClearVelocityXWhenFinish();
        if (ignoreMinSpeedOnAir) request.SetMinSpeedOnAir(0.0f);
    }
    movementComponent.AddMovingRequest(std::move(request));
}

// Clears the movement component's dash flag at once instead of adding a request as Dash does.
void DefaultSkillCharacter::StopDash() { movementComponent.isDash = false; }

// Chooses between two paths: a signature jump is shaped by the player's pending jump input, and
// any other jump uses the given numbers as they are.
void DefaultSkillCharacter::Jump(float height, float durationReachMaxHeight, float distance, float durationLandGround,
                                 bool isFromSignatureSkill, float floatingDuration, bool jumpBackward) {
    if (isFromSignatureSkill) {
        JumpFromSignatureSkill(height, durationReachMaxHeight, distance, durationLandGround, floatingDuration,
                               jumpBackward);
        return;
    }
    movementComponent.AddMovingRequest(
        PlainJump(height, durationReachMaxHeight, distance, durationLandGround, floatingDuration, jumpBackward));
}

// Merges the skill's numbers with the pending jump input. There are three outcomes: no input gives
// a plain jump, an input from a dash is used whole, and any other input lends its access level and
// whether the jump has a distance.
void DefaultSkillCharacter::JumpFromSignatureSkill(float height, float durationReachMaxHeight, float distance,
                                                   float durationLandGround, float floatingDuration,
                                                   bool jumpBackward) {
    const battle::JumpRequest* pending = characterInput.GetJumpRequest();
    // Without a jump input (an AI or scripted cast) the skill's own numbers
    // make a plain jump.
    if (!pending) {
        movementComponent.AddMovingRequest(
            PlainJump(height, durationReachMaxHeight, distance, durationLandGround, floatingDuration, jumpBackward));
        return;
    }
    // The pending request is copied in whole, so the skill's height, times, distance, floating
    // time and backward flag play no part in a jump from a dash.
    if (pending->JumpFromDash()) {
        movementComponent.AddMovingRequest(*pending);
        return;
    }
    // The input decides whether the jump travels, the skill how far. With a skill distance of 3,
    // an input distance of 0 gives 0, and an input distance of 2 gives 3.
    const float jumpDistance = pending->jumpData.jumpDistance == 0.0f ? 0.0f : distance;
    const battle::JumpData data =
        battle::JumpData{}.SetData(height, durationReachMaxHeight, durationLandGround, jumpDistance);
    // The access level is the input's own, not the high access of PlainJump. JumpFromDash is false
    // whenever this line is reached, as the true case returned above.
    movementComponent.AddMovingRequest(battle::JumpRequest(pending->GetAccessLevel(), data, pending->JumpFromDash(),
                                                           floatingDuration, jumpBackward));
}

void DefaultSkillCharacter::InterruptJump() { movementComponent.InterruptJump(); }

// The moving direction is set on the movement component, while SetFacingDirectionToLeft and
// SetFacingDirectionToRight go to the mediator component. Code that needs both must call both.
void DefaultSkillCharacter::SetMovingDirectionToLeft() { movementComponent.UpdateDirection(battle::Direction::Left); }

void DefaultSkillCharacter::SetMovingDirectionToRight() {
    movementComponent.UpdateDirection(battle::Direction::Right);
}

// Takes an offset, where SetPosition takes the target point itself. Both are added as requests
// with high access instead of writing the position here.
void DefaultSkillCharacter::DisplaceBy(Vector3 displacement) {
    movementComponent.AddMovingRequest(battle::DisplaceByRequest(AccessLevel::HighAccess, displacement));
}

// Does nothing when the fighter has no scene object or its model has no collider, so callers need
// not test for either first.
void DefaultSkillCharacter::TurnCollider(bool on) {
    platform::engine::SceneObject* model = characterMediatorComponent.GetSceneObject();
    auto* collider = model ? model->GetComponent<platform::physics::Collider>() : nullptr;
    if (collider) collider->SetEnabled(on);
}

void DefaultSkillCharacter::AddAnimationSpeed(const std::string& animationName, float bonus) {
    animation->AdjustAnimationSpeed(animationName, bonus);
}

void DefaultSkillCharacter::AdjustCurrentAnimationSpeed(float speed) { animation->AdjustCurrentAnimationSpeed(speed); }

void DefaultSkillCharacter::AdjustAllAnimationSpeed(float speed) { animation->AdjustAllAnimationSpeed(speed); }

float DefaultSkillCharacter::AnimationDuration(const std::string& animationName) const {
    return animation->Duration(animationName);
}

// Sets the time scale of the animation component as a whole, the same value GetAnimationSpeed
// reads back. The Adjust methods above go through separate operations of that component.
void DefaultSkillCharacter::SetAnimationSpeed(float speed) { animation->SetTimeScale(speed); }

float DefaultSkillCharacter::GetAnimationSpeed() const { return animation->GetTimeScale(); }

void DefaultSkillCharacter::SetFacingDirectionToLeft() {
    characterMediatorComponent.UpdateDirection(battle::Direction::Left);
}

void DefaultSkillCharacter::SetFacingDirectionToRight() {
    characterMediatorComponent.UpdateDirection(battle::Direction::Right);
}

void DefaultSkillCharacter::PauseAnimation() { animation->PauseAnimation(); }

void DefaultSkillCharacter::UnpauseAnimation() { animation->UnpauseAnimation(); }

void DefaultSkillCharacter::SetPosition(Vector3 pos) {
    movementComponent.AddMovingRequest(battle::UpdatePositionRequest(AccessLevel::HighAccess, pos));
}

std::string DefaultSkillCharacter::CurrentAnimationName() const { return animation->CurrentAnimationName(); }

std::vector<std::string> DefaultSkillCharacter::CurrentAnimationNames() const {
    return animation->CurrentAnimationNames();
}

platform::engine::SceneObject* DefaultSkillCharacter::SceneObject() const {
    return characterMediatorComponent.GetSceneObject();
}

// Hides or shows through the renderer alone; the collider and the particles have switches of their
// own in TurnCollider and TurnParticles.
void DefaultSkillCharacter::TurnVisibility(bool on) {
    if (on)
        renderer->TurnOn();
    else
        renderer->TurnOff();
}

void DefaultSkillCharacter::SkipFramesOfCurrentPlayingAnimation(int frames) {
    animation->SkipFramesOfCurrentPlayingAnimation(frames);
}

void DefaultSkillCharacter::JumpToFrame(int frame) { animation->JumpToFrame(frame); }

void DefaultSkillCharacter::TurnParticles(bool on) {
    if (on)
        renderer->TurnOnParticles();
    else
        renderer->TurnOffParticles();
}

}  // namespace skills
