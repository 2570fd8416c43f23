#include "battle/ai/actions/WanderActions.h"

#include <cmath>
#include <iterator>

#include "battle/BattleUtils.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/camera/CameraComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

const RecordTunables<ActionConfig, MoveAction>& MoveAction::Fields() {
    static const auto fields =
        RecordTunables<ActionConfig, MoveAction>().Copy("moveRight", &ActionConfig::moveRight, &MoveAction::moveRight);
    return fields;
}

void MoveAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

void MoveAction::OnExcute(float deltaTime) {
    const int32_t d = moveRight ? 1 : -1;
    if (auto* movement = Self().GetComponent<MovementComponent>()) {
        movement->UpdateDirection(d > 0 ? Direction::Right : Direction::Left);
    }
    SendJoystickMove(d, true);
    aiComponent->Moving(deltaTime);
}

void MoveAction::OnExit() {
    AbsAction::OnExit();
    SendJoystickEnd();
}

void SeekAction::OnExcute(float) {
    constexpr int32_t lastTurn = static_cast<int32_t>(std::size(directions)) - 1;
    if (changeFaceCount < lastTurn &&
        BattleUtils::IsTheFrontOfIsMapBoundary(&Self(), aiComponent->Context().CameraEntity())) {
        changeFaceCount += 1;
    }
    SendJoystickMove(directions[changeFaceCount], true);
}

void RunAroundAction::OnExcute() {
    const core::Entity* target = GetCurrentTarget(false);
    if (aiComponent->Context().Random().RandomRangeInteger(0, 2) == 1) {
        direction = DirectionToTarget(target);
        return;
    }
    direction = DirectionAwayFromTarget(target);
    const core::Entity* camera = aiComponent->Context().CameraEntity();
    const auto* cameraComponent = camera != nullptr ? camera->GetComponent<CameraComponent>() : nullptr;
    const auto* mediator = Self().GetComponent<CharacterMediatorComponent>();
    if (cameraComponent == nullptr || mediator == nullptr) return;
    const CameraBoundariesData bounds = cameraComponent->GetBoundaries();
    const float x = mediator->Position().x;
    if (std::fabs(bounds.left.position - x) < kEdgeDistance) direction = 1;
    if (std::fabs(bounds.right.position - x) < kEdgeDistance) direction = -1;
}

}  // namespace battle
