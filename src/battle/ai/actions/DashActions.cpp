/*
 * Turns AI decisions into timed stick and button input for dashes and jumps. DashAction,
 * DashLeftTargetAction and DashJumpAction build a fresh evade logic at each awake and pass the
 * start, the ticks and the exit on to it. The other three count down their own delays from the
 * start. For the logic-backed actions and DashAttackAction the order matters: OnChangeToAwake
 * prepares the run, OnExcute() starts it, OnExcute(float) advances it by the tick's time, and
 * OnExit lets go of the controls.
 */
#include "battle/ai/actions/DashActions.h"

#include <cmath>

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/FighterControls.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

namespace {

// A fighter without a MovementComponent counts as not dashing, so waiting for a dash to end cannot
// hang on a missing component.
bool IsDashing(const core::Entity& fighter) {
    const auto* movement = fighter.GetComponent<MovementComponent>();
    return movement != nullptr && movement->isDash;
}

}  // namespace

// DashAction

const RecordTunables<ActionConfig, DashAction>& DashAction::Fields() {
    using R = ActionConfig;
    // Built on the first call and then shared by all DashAction objects; Apply writes one config's
    // values into one action.
    static const auto fields = RecordTunables<ActionConfig, DashAction>()
                                   .Copy("checkisInFrontOf", &R::checkisInFrontOf, &DashAction::checkisInFrontOf)
                                   .Copy("noTargetInRangeX", &R::noTargetInRangeX, &DashAction::noTargetInRangeX)
                                   .View("originalDuration", &R::originalDuration, &DashAction::originalDuration);
    return fields;
}

void DashAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

// Serves both as the gate before a dash and as an exit during it. No target, or a range of 0,
// gives false; a range of 2 is compared as its square, 4.
bool DashAction::TargetTooClose() const {
    const core::Entity* target = GetCurrentTarget(false);
    return target != nullptr && noTargetInRangeX != 0.0f && IsInRangeX(target, noTargetInRangeX * noTargetInRangeX);
}

bool DashAction::IsEnable() const { return !TargetTooClose(); }

bool DashAction::AwakeCondition() {
    if (!AbsAction::AwakeCondition()) return false;
    if (!checkisInFrontOf) return true;
    const core::Entity* target = GetCurrentTarget(false);
    const auto* own = Self().GetComponent<CharacterMediatorComponent>();
    const auto* other = target != nullptr ? target->GetComponent<CharacterMediatorComponent>() : nullptr;
    if (own == nullptr || other == nullptr) return false;
    const float ownX = own->Position().x;
    const float targetX = other->Position().x;
    // Facing left at x 4 with the target at 1 gives 4 > 1, so in front.
    return Facing() > 0 ? ownX <= targetX : ownX > targetX;
}

void DashAction::OnChangeToAwake(bool) {
    // A new logic for each awake ties the drawn duration and the target to this run. The true
    // makes it approach. It has to exist before the start, because OnExcute silently skips a
    // missing logic.
    dashEvadeSkillLogic = std::make_unique<DashEvadeSkillLogic>(aiComponent->Context(), Self(), GetCurrentTarget(false),
                                                                originalDuration, true, kCameraEdgeDistance);
    dashEvadeSkillLogic->OnAwake();
}

void DashAction::OnExcute() {
    if (dashEvadeSkillLogic) dashEvadeSkillLogic->OnExcute();
}

void DashAction::OnExcute(float deltaTime) {
    if (dashEvadeSkillLogic) dashEvadeSkillLogic->OnExcute(deltaTime);
}

bool DashAction::IsExit() const {
    // The logic keeps the target it was given at the awake, while TargetTooClose asks for the
    // current one, so a newly chosen target that is close also ends the dash.
    return (dashEvadeSkillLogic && dashEvadeSkillLogic->IsExit()) || TargetTooClose();
}

void DashAction::OnExit() {
    if (dashEvadeSkillLogic) dashEvadeSkillLogic->OnExit();
}

// DashLeftTargetAction

const RecordTunables<ActionConfig, DashLeftTargetAction>& DashLeftTargetAction::Fields() {
    using R = ActionConfig;
    static const auto fields =
        RecordTunables<ActionConfig, DashLeftTargetAction>()
            .Copy("distanceToEdgeChangeDirection", &R::distanceToEdgeChangeDirection,
                  &DashLeftTargetAction::distanceToEdgeChangeDirection)
            .Copy("approachTarget", &R::approachTarget, &DashLeftTargetAction::approachTarget)
            .Copy("rateApproach", &R::rateApproach, &DashLeftTargetAction::rateApproach)
            .View("originalDuration", &R::originalDuration, &DashLeftTargetAction::originalDuration);
    return fields;
}

void DashLeftTargetAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

// Call this before the awake it is meant for: OnChangeToAwake hands the side to the logic, and
// OnExit drops the request. When moving away, the side still passes the camera edge test; when
// approaching, it is used as given.
void DashLeftTargetAction::SetDirection(int32_t direction) {
    overrideDirection = direction;
    fixDirection = true;
}

void DashLeftTargetAction::OnChangeToAwake(bool) {
    // A configured 0 means the default distance, not that the edge test is off. The field itself
    // is overwritten, so later awakes see the default too.
    if (distanceToEdgeChangeDirection == 0.0f) distanceToEdgeChangeDirection = kCameraEdgeDistance;
    dashEvadeSkillLogic = std::make_unique<DashEvadeSkillLogic>(aiComponent->Context(), Self(), GetCurrentTarget(false),
                                                                originalDuration, approachTarget,
                                                                distanceToEdgeChangeDirection);
    // The logic reads the side when it starts, so it has to be in place before OnExcute.
    if (fixDirection) dashEvadeSkillLogic->SetDirection(overrideDirection);
    dashEvadeSkillLogic->OnAwake();
}

void DashLeftTargetAction::OnExcute() {
    if (dashEvadeSkillLogic) dashEvadeSkillLogic->OnExcute();
}

void DashLeftTargetAction::OnExcute(float deltaTime) {
    if (dashEvadeSkillLogic) dashEvadeSkillLogic->OnExcute(deltaTime);
}

bool DashLeftTargetAction::IsExit() const { return dashEvadeSkillLogic && dashEvadeSkillLogic->IsExit(); }

void DashLeftTargetAction::OnExit() {
    // The forced side lasts for one run; without this the next awake would reuse it.
    fixDirection = false;
    if (dashEvadeSkillLogic) dashEvadeSkillLogic->OnExit();
}

// DashAttackAction

DashAttackAction::DashAttackAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config)
    : AbsAction(aiComponent, config),
      timerReleasejump(kJumpHoldTime, [this] { SendInput(ActionType::JUMP_RELEASE); }) {}

const RecordTunables<ActionConfig, DashAttackAction>& DashAttackAction::Fields() {
    using R = ActionConfig;
    static const auto fields =
        RecordTunables<ActionConfig, DashAttackAction>()
            .Copy("enableJump", &R::enableJump, &DashAttackAction::enableJump)
            .Copy("hasTargetInRangeX", &R::hasTargetInRangeX, &DashAttackAction::hasTargetInRangeX)
            .Copy("hasTargetInRangeY", &R::hasTargetInRangeY, &DashAttackAction::hasTargetInRangeY);
    return fields;
}

void DashAttackAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

// Clears what the last run left behind, since the action object is reused. The direction is fixed
// here for the whole run, so the stick does not swing round if the fighter passes the target.
void DashAttackAction::OnChangeToAwake(bool) {
    hasDash = enableExit = hasJump = false;
    direction = DirectionToTarget(GetCurrentTarget(false));
    timerReleasejump.Reset();
}

// Loads the countdowns before the first tick. Only delayDash runs from the start; the other three
// begin once the dash has been pressed.
void DashAttackAction::OnExcute() {
    delayDash = kDashDelay;
    delayAttack = kAttackDelay;
    delayExit = kExitDelay;
    timeReleaseDash = kDashHoldTime;
}

// With ticks of 0.016 s and no jump, the 0.06 s dash delay runs out in the 4th tick, which presses
// the dash. That tick also starts the later countdowns: the 0.02 s exit delay ends in the 5th and
// the 0.04 s attack delay in the 6th.
void DashAttackAction::OnExcute(float deltaTime) {
    SendJoystickMove(direction, true);
    if (enableJump && !hasJump) {
        // Added once, in the first tick and before the countdown below, so a jumping run dashes
        // after 0.06 + 0.15 = 0.21 s instead of 0.06 s.
        delayDash += kJumpDashDelay;
        SendInput(ActionType::JUMP);
        hasJump = true;
    }
    // The jump is let go a short hold after it was pressed.
    if (hasJump) timerReleasejump.Update(deltaTime);
    if (delayDash > 0.0f) {
        delayDash -= deltaTime;
        if (delayDash <= 0.0f) {
            PressDash(GetInput(), Self());
            hasDash = true;
        }
    }
    // hasDash may have been set just above, so the tick that presses the dash already counts
    // towards these delays.
    if (hasDash) {
        delayAttack -= deltaTime;
        delayExit -= deltaTime;
        if (delayExit <= 0.0f) enableExit = true;
        if (timeReleaseDash > 0.0f) {
            timeReleaseDash -= deltaTime;
            if (timeReleaseDash <= 0.0f) SendInput(ActionType::DASH_RELEASE);
        }
    }
    const core::Entity* target = GetCurrentTarget(false);
    // Before the dash delayAttack stays at its full 0.04 s, so this test also keeps attacks from
    // going out ahead of the dash. Afterwards ATTACK is sent in every tick that finds the target
    // within both ranges.
    if (target == nullptr || delayAttack > 0.0f) return;
    if (!IsInRangeX(target, hasTargetInRangeX * hasTargetInRangeX)) return;
    const auto* own = Self().GetComponent<CharacterMediatorComponent>();
    const auto* other = target->GetComponent<CharacterMediatorComponent>();
    if (own == nullptr || other == nullptr) return;
    // A configured height of 0 stands for the default of 1.5, not for an exact match in height.
    const float rangeY = hasTargetInRangeY == 0.0f ? kDefaultRangeY : hasTargetInRangeY;
    if (std::fabs(other->Position().y - own->Position().y) <= rangeY) SendInput(ActionType::ATTACK);
}

// The short delay behind enableExit keeps the action from ending before the dash has been pressed,
// when the fighter is not dashing yet.
bool DashAttackAction::IsExit() const { return enableExit && !IsDashing(Self()); }

void DashAttackAction::OnExit() {
    SendInput(ActionType::JUMP_RELEASE);
    SendInput(ActionType::ATTACK_RELEASE);
    SendInput(ActionType::DASH_RELEASE);
    SendJoystickEnd();
    SendInput(ActionType::JUMP_RELEASE);
}

// DashJumpAction

const RecordTunables<ActionConfig, DashJumpAction>& DashJumpAction::Fields() {
    using R = ActionConfig;
    static const auto fields = RecordTunables<ActionConfig, DashJumpAction>()
                                   .Copy("rate", &R::rate, &DashJumpAction::rate)
                                   .View("rangeX", &R::rangeX, &DashJumpAction::rangeX)
                                   .View("originalDuration", &R::originalDuration, &DashJumpAction::originalDuration);
    return fields;
}

// Stores the square because the range tests take squared ranges: a draw of 3 is kept as 9.
void DashJumpAction::DrawRange() {
    const float range = DrawTenthStep(rangeX);
    randomRange = range * range;
}

void DashJumpAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
    // The first AwakeCondition already needs a range. While the action is not running, the last
    // drawn one stays in force.
    DrawRange();
}

bool DashJumpAction::AwakeCondition() {
    if (!AbsAction::AwakeCondition()) return false;
    const core::Entity* target = GetCurrentTarget(false);
    // No target or one inside the range refuses without a roll, so the points are left alone here.
    if (target == nullptr || IsInRangeX(target, randomRange)) return false;
    // Each call that gets this far rolls again, so asking twice changes the odds. With a rate of
    // 30, a roll of 20 wakes the action, while 35 refuses and resets the points.
    if (aiComponent->Context().Random().RandomRange(0.0f, 100.0f) <= rate) return true;
    ResetPoint();
    return false;
}

void DashJumpAction::OnChangeToAwake(bool) {
    dashJump = std::make_unique<DashJumpEvadeSkillLogic>(aiComponent->Context(), Self(), GetCurrentTarget(false),
                                                         originalDuration, true);
    dashJump->OnAwake();
}

void DashJumpAction::OnExcute() {
    if (dashJump) dashJump->OnExcute();
}

void DashJumpAction::OnExcute(float deltaTime) {
    if (dashJump) dashJump->OnExcute(deltaTime);
    // The next IsExit compares against this new range, so the distance at which the hop stops
    // varies from tick to tick.
    DrawRange();
}

// Losing the target ends the hop even if the logic's duration has time left.
bool DashJumpAction::IsExit() const {
    const core::Entity* target = GetCurrentTarget(false);
    return (dashJump && dashJump->IsExit()) || target == nullptr || IsInRangeX(target, randomRange);
}

void DashJumpAction::OnExit() {
    if (dashJump) dashJump->OnExit();
}

// DouleJumpAction

void DouleJumpAction::OnExcute() {
    SendInput(ActionType::JUMP);
    // All three timers count from this start, not from each other: 0.3 s is the second press and
    // 0.34 s its release. Replacing them here rearms them for each run.
    firstRelease = TimerAction(0.04f, [this] { SendInput(ActionType::JUMP_RELEASE); });
    secondJump = TimerAction(0.3f, [this] { SendInput(ActionType::JUMP); });
    secondRelease = TimerAction(0.34f, [this] { SendInput(ActionType::JUMP_RELEASE); });
}

void DouleJumpAction::OnExcute(float deltaTime) {
    // Updated in the order of their times, so a long tick that runs out several timers still sends
    // release, press, release.
    firstRelease.Update(deltaTime);
    secondJump.Update(deltaTime);
    secondRelease.Update(deltaTime);
}

// DoubleJumpAttackAction

void DoubleJumpAttackAction::OnExcute() {
    const core::Entity* target = GetCurrentTarget(false);
    const auto* movement = Self().GetComponent<MovementComponent>();
    const bool dashing = movement != nullptr && (movement->isDash || movement->isDashJump);
    // During a dash the fighter keeps its facing, and likewise without a target; otherwise it
    // turns to the target before the jump.
    TurnTo(dashing || target == nullptr ? Facing() : DirectionToTarget(target));
    SendInput(ActionType::JUMP);
    firstRelease = TimerAction(0.04f, [this] { SendInput(ActionType::JUMP_RELEASE); });
    secondJump = TimerAction(0.2f, [this] { SendInput(ActionType::JUMP); });
    secondRelease = TimerAction(0.24f, [this] { SendInput(ActionType::JUMP_RELEASE); });
    attack = TimerAction(0.24f, [this] { SendInput(ActionType::ATTACK); });
}

void DoubleJumpAttackAction::OnExcute(float deltaTime) {
    firstRelease.Update(deltaTime);
    secondJump.Update(deltaTime);
    // This release and the attack share the time of 0.24 s; updating the release first sends it
    // before the attack.
    secondRelease.Update(deltaTime);
    attack.Update(deltaTime);
}

bool DoubleJumpAttackAction::IsExit() const {
    if (GetCurrentTarget(false) == nullptr) return true;
    const auto* mediator = Self().GetComponent<CharacterMediatorComponent>();
    // A missing mediator counts as landed, so the action ends rather than waiting for a landing it
    // cannot observe.
    return mediator == nullptr || mediator->IsGrounded();
}

// Landing or losing the target can come before the last timers run out, so both buttons are let go
// here.
void DoubleJumpAttackAction::OnExit() {
    SendInput(ActionType::ATTACK_RELEASE);
    SendInput(ActionType::JUMP_RELEASE);
}

}  // namespace battle
