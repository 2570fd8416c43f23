/*
 * Drives timed, range-bound walking towards the target and the matching retreat. Building the
 * action draws one squared range, waking draws a duration and a direction, and the start step
 * loads the duration into moveTime. Ticks then send the stick, spend moveTime and move the fighter
 * until the exit test finds the range or the time reached. The retreat swaps in the opposite range
 * checks and reuses the draws.
 */
#include "battle/ai/actions/MoveForwardAction.h"

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "core/ecs/Entity.h"

namespace battle {

const RecordTunables<ActionConfig, MoveForwardAction>& MoveForwardAction::Fields() {
    using R = ActionConfig;
    static const auto fields =
        RecordTunables<ActionConfig, MoveForwardAction>()
            .Copy("changeDirectionOneTime", &R::changeDirectionOneTime, &MoveForwardAction::changeDirectionOneTime)
            .View("range", &R::range, &MoveForwardAction::range)
            .View("originalDuration", &R::originalDuration, &MoveForwardAction::originalDuration);
    return fields;
}

void MoveForwardAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
    const float low = range.empty() ? 0.0f : range[0];
    const float high = range.size() < 2 ? low : range[1];
    // Both ends are squared because IsInRangeX takes a squared limit: a range of 2 to 4 draws
    // between 4 and 16, a single 3 gives 9 at both ends, and an empty pair gives 0.
    randomRange = DrawTenthStep(low * low, high * high);
}

bool MoveForwardAction::IsEnable() const { return EnableCondition(); }

bool MoveForwardAction::EnableCondition() const {
    const core::Entity* target = Target();
    if (target == nullptr) return false;
    // A zero range sets no stop distance, so having a target is enough.
    if (randomRange <= 0.0f) return true;
    return !IsInRangeX(target, randomRange);
}

bool MoveForwardAction::AwakeCondition() {
    if (!AbsAction::AwakeCondition() || IsFighterInSkillState()) return false;
    if (randomRange <= 0.0f || !CheckMinRangeToEnable()) return true;
    return !IsInRangeX(Target(), minRange);
}

void MoveForwardAction::OnChangeToAwake(bool) {
    randomDuration = DrawTenthStep(originalDuration);
    dir = SignToTarget(Target());
}

void MoveForwardAction::OnExcute(float deltaTime) {
    // Without a target the last direction stands.
    if (!changeDirectionOneTime && Target() != nullptr) dir = SignToTarget(Target());
    SendJoystickMove(dir, true);
    moveTime -= deltaTime;
    aiComponent->Moving(deltaTime);
}

bool MoveForwardAction::ExitCondition() const {
    const core::Entity* target = Target();
    if (target == nullptr) return true;
    // A drawn duration of 0 means no time limit. From 1.0 s with ticks of 0.25 s, the fourth tick
    // leaves exactly 0 and the fifth ends the walk.
    if (randomDuration > 0.0f && moveTime < 0.0f) return true;
    if (randomRange > 0.0f) return IsInRangeX(target, randomRange);
    return false;
}

// Configured exit conditions replace the range and time test entirely.
bool MoveForwardAction::IsExit() const { return exitConditions.empty() && ExitCondition(); }

void MoveForwardAction::OnExit() {
    moveTime = randomDuration;
    SendJoystickEnd();
}

const RecordTunables<ActionConfig, MoveBackwardAction>& MoveBackwardAction::Fields() {
    static const auto fields =
        RecordTunables<ActionConfig, MoveBackwardAction>()
            .Copy("changeFaceDirection", &ActionConfig::changeFaceDirection, &MoveBackwardAction::changeFaceDirection);
    return fields;
}

void MoveBackwardAction::MapValue(const ActionConfig& config) {
    MoveForwardAction::MapValue(config);
    Fields().Apply(config, *this);
}

bool MoveBackwardAction::EnableCondition() const { return IsInRangeX(Target(), randomRange); }

void MoveBackwardAction::OnExcute(float deltaTime) {
    SendJoystickMove(-SignToTarget(Target()), changeFaceDirection);
    moveTime -= deltaTime;
    aiComponent->Moving(deltaTime);
}

bool MoveBackwardAction::ExitCondition() const {
    if (randomDuration > 0.0f && moveTime < 0.0f) return true;
    // The retreat ends once the target is out of range; a randomRange of 16 means 4 units along x.
    return !IsInRangeX(Target(), randomRange);
}

void MoveBackwardAction::OnExit() {
    MoveForwardAction::OnExit();
    TurnMovementToFacing();
    SendJoystickMove(Facing(), false);
    SendJoystickEnd();
}

}  // namespace battle
