/*
 * Carries a fighter's action from CallBack through a queue to the CharacterInput it changes.
 * Process first advances the frame and calls its listeners, then takes the whole queue and hands
 * the requests, except releases held back for a step, to Excute, which drops them or passes them
 * on to handlers such as JoystickMove, Dash or Cast. Fighters are named by id and looked up again
 * when the action runs, since one may be gone by then. PlayerCallBack adds to this path the hold
 * on the fighter's AI and the notice to the player-input listeners.
 */
#include "battle/input/UniversalInputSystem.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "battle/BattleUtils.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/FighterSkillLookup.h"
#include "battle/input/InputLogDataComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/EntityWorld.h"

namespace battle {

UniversalInputSystem::UniversalInputSystem(FrameCounter& battleFrame, const FighterSkillLookup& skills)
    : battleFrame_(battleFrame), skills_(skills) {
    // Process does nothing until this is switched on, yet CallBack already queues, so early
    // actions wait for the first step that runs.
    enableUpdate = false;
    // The queue and the step's list trade places every step, so both have
    // the room from the start.
    requests.reserve(kFirstRoom);
    executing_.reserve(kFirstRoom);
}

void UniversalInputSystem::CallBack(ActionType actionType, InputParameter absInputParameter) {
    if (!enable) return;
    const int32_t entityId = Common(absInputParameter).entityId;
    if (!World().GetEntity(entityId)) return;
    requests.push_back(Request{entityId, actionType, std::move(absInputParameter)});
}

void UniversalInputSystem::PlayerCallBack(ActionType actionType, InputParameter absInputParameter) {
    const int32_t entityId = Common(absInputParameter).entityId;
    HoldOffAutoPlayWhileSteering(actionType, entityId);
    const Request told{entityId, actionType, absInputParameter};
    CallBack(actionType, std::move(absInputParameter));
    // While the frame's listeners run, frame is already advanced and the queue not yet taken, so
    // an action sent then runs in this frame. At other times it runs in the next step: sent after
    // frame 41, it is told with 42.
    onPlayerInput.Raise(told, enteringFrame_ ? frame : frame + 1);
}

void UniversalInputSystem::HoldOffAutoPlayWhileSteering(ActionType actionType, int32_t entityId) {
    if (actionType != ActionType::JOYSTICK_MOVE && actionType != ActionType::JOYSTICK_END) return;
    const auto steered =
        std::find_if(steered_.begin(), steered_.end(), [entityId](const Steered& s) { return s.entityId == entityId; });
    core::Entity* entity = World().GetEntity(entityId);
    auto* ai = entity ? entity->GetComponent<NewMonsterAIComponent>() : nullptr;
    if (actionType == ActionType::JOYSTICK_MOVE) {
        // Only the first move saves the AI's state. A later one would find the AI already off and
        // save false, so the stick's end would leave it off.
        if (steered != steered_.end() || !ai) return;
        steered_.push_back({entityId, ai->Enable()});
        ai->SetEnable(false);
        return;
    }
    if (steered == steered_.end()) return;
    if (ai) ai->SetEnable(steered->aiWasEnabled);
    // The entry goes even when the fighter or its AI is gone, so a later stick move starts afresh.
    steered_.erase(steered);
}

core::ListenerHandle UniversalInputSystem::ListenOnPlayerInput(
    std::function<void(const Request&, int32_t runsInFrame)> callback) {
    return onPlayerInput.Add(std::move(callback));
}

core::ListenerHandle UniversalInputSystem::ListenOnEnterFrame(std::function<void(int32_t)> callback) {
    return onEnterFrame.Add(std::move(callback));
}

void UniversalInputSystem::Process(float) {
    if (!enableUpdate) return;
    ++frame;
    battleFrame_.Advance();
    {
        // Down again even when a listener throws.
        struct EnteringFrame {
            explicit EnteringFrame(bool& flag) : flag(flag) { flag = true; }
            ~EnteringFrame() { flag = false; }
            bool& flag;
        } entering(enteringFrame_);
        if (onUpdate) onUpdate(static_cast<float>(frame));
        onEnterFrame.Raise(frame);
    }

    // What runs now is taken out of the queue first, so that actions queued
    // while it runs and the retries of buffered ones wait for the next step.
    executing_.clear();
    // The emptied list becomes the queue and keeps its room. Retries and held-back releases are
    // pushed into that other list, so the reference to the current request stays valid.
    executing_.swap(requests);
    for (std::size_t at = 0; at < executing_.size(); ++at) {
        const Request& request = executing_[at];
        // A button pressed and released between two steps stays down for
        // this step: its release waits for the next, so a quick tap presses
        // it once instead of being lost.
        if (PressedEarlierInStep(at)) {
            // With ATTACK and ATTACK_RELEASE both queued before frame 10, the press runs in 10 and
            // the release in 11, where that press is no longer in the list.
            requests.push_back(request);
            continue;
        }
        bool buffered = false;
        Excute(request, frame, buffered);
        if (buffered) {
            // The count drops by one per retry: a dash sent with 9 and refused for want of charges
            // runs once and is retried in up to 9 further steps, as 0 no longer buffers.
            Request retry = request;
            Common(retry.absInputParameter).CountBuffer();
            requests.push_back(std::move(retry));
        }
    }
    executing_.clear();
}

bool UniversalInputSystem::PressedEarlierInStep(std::size_t at) const {
    const Request& release = executing_[at];
    if (!ActionTypes::IsButtonRelease(release.actionType)) return false;
    const ActionType press = ActionTypes::PressOf(release.actionType);
    // Only places before the release are searched: a press queued after it belongs to the next tap
    // and does not hold it back.
    return std::any_of(executing_.begin(), executing_.begin() + static_cast<std::ptrdiff_t>(at),
                       [&](const Request& earlier) {
                           return earlier.entityId == release.entityId && earlier.actionType == press;
                       });
}

void UniversalInputSystem::Excute(const Request& request, int32_t atFrame, bool& buffered) {
    core::Entity* entity = World().GetEntity(request.entityId);
    if (!entity) return;
    if (const auto* validator = entity->GetComponent<InputValidatorComponent>(); validator && !validator->enableInput) {
        return;
    }
    auto* inputComponent = entity->GetComponent<CharacterInputComponent>();
    if (!inputComponent) return;
    CharacterInput& input = *inputComponent->characterInput;
    const bool influence = entity->Tag() == BattleUtils::MAIN_CHARACTER_TAG;
    if (auto* log = entity->GetComponent<InputLogDataComponent>()) {
        log->Input(atFrame, request.actionType, request.absInputParameter, entity->Tag());
    }

    const ActionType action = request.actionType;
    if (!ActionTypes::IsAction(static_cast<int32_t>(action))) return;
    auto* movement = entity->GetComponent<MovementComponent>();
    switch (action) {
        case ActionType::JOYSTICK_MOVE:
            if (movement) JoystickMove(*entity, *movement, input, request.absInputParameter, influence);
            return;
        // The stick's end and the releases below do not ask whether the fighter can move;
        // otherwise a control let go while it cannot would stay held in its CharacterInput.
        case ActionType::JOYSTICK_END:
            input.SetIsChangeDirection(false);
            input.ReleaseRunInput();
            return;
        case ActionType::JUMP:
            if (movement && IsAvailableInputMove(*entity, skills_)) Jump(*movement, input);
            return;
        case ActionType::JUMP_RELEASE:
            input.ReleaseInputJump();
            return;
        case ActionType::DASH:
            if (movement && IsAvailableInputMove(*entity, skills_)) {
                Dash(*movement, input, request.absInputParameter, influence, atFrame, buffered);
            }
            return;
        case ActionType::DASH_RELEASE:
            input.ReleaseInputDash();
            return;
        case ActionType::ATTACK:
            input.Attack();
            return;
        case ActionType::ATTACK_RELEASE:
            input.ReleaseInputAttack();
            return;
        default:
            break;
    }
    const int32_t skillOrder = ActionTypes::SkillOrder(action);
    if (ActionTypes::IsCast(action)) {
        Cast(*entity, input, skillOrder, IsAvailableInputMove(*entity, skills_));
    } else {
        input.ReleaseCastSkill(skillOrder);
    }
}

void UniversalInputSystem::JoystickMove(core::Entity& entity, MovementComponent& movement, CharacterInput& input,
                                        const InputParameter& parameter, bool influence) {
    const auto* stick = std::get_if<JoyStickMoveParameter>(&parameter);
    if (!stick) return;
    if (movement.ignoreJoystickMove || !IsAvailableInputMove(entity, skills_) ||
        movement.MinimumAccessLevel() > AccessLevel::UserAccess) {
        return;
    }
    const auto* mediator = entity.GetComponent<CharacterMediatorComponent>();
    const Direction facing = mediator ? mediator->Direction() : movement.Direction;
    // Only the sign of x counts: 0.2 and 1.0 both mean right at the same speed, and a stick with x
    // 0 goes on in the movement's current direction.
    Direction dir = movement.Direction;
    if (stick->dir.x != 0.0f) dir = stick->dir.x > 0.0f ? Direction::Right : Direction::Left;

    float speed = movement.RunSpeed();
    if (movement.isDash) {
        // A dash can only be turned, not extended.
        if (dir == movement.Direction) return;
    } else if (movement.isDashJump) {
        // A dash jump keeps its horizontal speed while steered.
        speed = movement.dashJumpData.GetVeloticyHorizontalInitial();
    }
    input.SetIsChangeDirection(facing != dir);
    input.Run(RunRequest(AccessLevel::UserAccess, RunData{}.SetData(speed), dir, stick->changeFaceDirection, influence),
              false);
}

void UniversalInputSystem::Jump(MovementComponent& movement, CharacterInput& input) {
    if (movement.MinimumAccessLevel() > AccessLevel::UserAccess) return;
    const bool fromDash = movement.isDash && movement.canDashJump;
    // A dash jump takes dashJumpData as it is; the distance is dropped only for a normal jump, so
    // with a jumpDistance of 3 a running fighter gets 3 and a standing one 0.
    JumpData jumpData = movement.dashJumpData;
    if (!fromDash) {
        const JumpData& normal = movement.jumpData;
        // A standing jump goes straight up.
        jumpData = JumpData{}.SetData(normal.jumpHeight, normal.jumpDurationReachMaxHeight,
                                      normal.jumpDurationLandGround, input.IsInputRun() ? normal.jumpDistance : 0.0f);
    }
    input.Jump(JumpRequest(AccessLevel::UserAccess, jumpData, fromDash, 0.0f, false));
}

void UniversalInputSystem::Dash(MovementComponent& movement, CharacterInput& input, const InputParameter& parameter,
                                bool influence, int32_t atFrame, bool& buffered) {
    if (movement.MinimumAccessLevel() <= AccessLevel::UserAccess && movement.dashRemaining > 0 && !input.IsInputDash()) {
        input.Dash(DashRequest(AccessLevel::UserAccess, movement.dashData, influence, true), atFrame);
    } else if (Common(parameter).IsBuffer() && movement.dashRemaining < 1) {
        // Only a lack of charges leads to a retry: with charges left, a dash refused for a held
        // button or a higher access level is dropped.
        buffered = true;
    }
}

void UniversalInputSystem::Cast(core::Entity& entity, CharacterInput& input, int32_t skillOrder,
                                bool movementAvailable) {
    const std::string skillId = GetSkillId(entity, skillOrder);
    if (skillId.empty()) return;
    // A listed skill goes through even when movementAvailable is false. CastSkill's answer is not
    // used, so a refused cast is not queued again.
    if (IsInWhiteList(skillId) || movementAvailable) input.CastSkill(skillOrder, skillId);
}

std::string UniversalInputSystem::GetSkillId(const core::Entity& entity, int32_t skillOrder) const {
    // A failed lookup becomes an empty id, which Cast ignores, so one bad slot does not break off
    // the step and lose the requests after it.
    try {
        return skills_.GetSkillId(entity, skillOrder);
    } catch (const std::exception&) {
        return {};
    }
}

bool UniversalInputSystem::IsInWhiteList(const std::string& skillId) const {
    return std::find(skillWhiteList.begin(), skillWhiteList.end(), skillId) != skillWhiteList.end();
}

}  // namespace battle
