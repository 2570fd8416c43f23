/*
 * Walks a fighter towards or away from its target by sending a joystick direction and then moving
 * the AI component on each tick. Waking aims once, the advance may aim again per tick, and the
 * exit step lets the stick go. The retreat shares the waking step but takes its direction from the
 * target in each tick.
 */
#include "battle/ai/actions/MoveForward2Action.h"

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"

namespace battle {

const RecordTunables<ActionConfig, MoveForward2Action>& MoveForward2Action::Fields() {
    static const auto fields = RecordTunables<ActionConfig, MoveForward2Action>().Copy(
        "changeDirectionOneTime", &ActionConfig::changeDirectionOneTime, &MoveForward2Action::changeDirectionOneTime);
    return fields;
}

void MoveForward2Action::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

bool MoveForward2Action::AwakeCondition() { return AbsAction::AwakeCondition() && !IsFighterInSkillState(); }

int32_t MoveForward2Action::AimAtTarget() const {
    const core::Entity* target = GetCurrentTarget(false);
    if (target == nullptr) return Facing();
    return SignToTarget(target);
}

void MoveForward2Action::OnChangeToAwake(bool) { dir = AimAtTarget(); }

void MoveForward2Action::OnExcute(float deltaTime) {
    // With changeDirectionOneTime the direction taken at waking is kept, even if the target
    // changes sides.
    if (!changeDirectionOneTime) dir = AimAtTarget();
    SendJoystickMove(dir, true);
    aiComponent->Moving(deltaTime);
}

void MoveForward2Action::OnExit() { SendJoystickEnd(); }

const RecordTunables<ActionConfig, MoveBackward2Action>& MoveBackward2Action::Fields() {
    static const auto fields = RecordTunables<ActionConfig, MoveBackward2Action>().Copy(
        "changeFaceDirection", &ActionConfig::changeFaceDirection, &MoveBackward2Action::changeFaceDirection);
    return fields;
}

void MoveBackward2Action::MapValue(const ActionConfig& config) {
    MoveForward2Action::MapValue(config);
    Fields().Apply(config, *this);
}

void MoveBackward2Action::OnExcute(float deltaTime) {
    SendJoystickMove(-SignToTarget(GetCurrentTarget(false)), false);
    aiComponent->Moving(deltaTime);
}

void MoveBackward2Action::OnExit() {
    MoveForward2Action::OnExit();
    // The base exit has already let the stick go; it is let go again after the movement is turned
    // to the facing.
    TurnMovementToFacing();
    SendJoystickEnd();
}

}  // namespace battle
