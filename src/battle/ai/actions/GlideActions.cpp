/*
 * Moves a fighter along x at its run speed while it sinks towards the target's head or climbs back
 * to its spawn height. The side is chosen when the run starts, and each step then works out the
 * two axes separately, sets an axis to 0 once its limit is reached, turns the fighter and posts
 * the displacement.
 */
#include "battle/ai/actions/GlideActions.h"

#include <cmath>
#include <optional>

#include "battle/ai/FighterControls.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/ecs/Entity.h"

namespace battle {

namespace {

float RunSpeedOf(const core::Entity& fighter) {
    const auto* movement = fighter.GetComponent<MovementComponent>();
    return movement != nullptr ? movement->RunSpeed() : 0.0f;
}

float HeightOf(const core::Entity& fighter) {
    const auto* mediator = fighter.GetComponent<CharacterMediatorComponent>();
    return mediator != nullptr ? mediator->Position().y : 0.0f;
}

}  // namespace

const RecordTunables<ActionConfig, MoveForwardDownAction>& MoveForwardDownAction::Fields() {
    using R = ActionConfig;
    static const auto fields =
        RecordTunables<ActionConfig, MoveForwardDownAction>()
            .Copy("verticalSpeed", &R::verticalSpeed, &MoveForwardDownAction::verticalSpeed)
            .Copy("changeDirectionOneTime", &R::changeDirectionOneTime, &MoveForwardDownAction::changeDirectionOneTime)
            .View("rangeX", &R::rangeX, &MoveForwardDownAction::rangeX);
    return fields;
}

void MoveForwardDownAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
    // Drawn when the config is mapped, so repeated runs share the same stopping distance until the
    // next mapping.
    randomRange = DrawTenthStep(rangeX);
}

void MoveForwardDownAction::OnExcute() { dir = DirectionToTarget(GetCurrentTarget(false)); }

void MoveForwardDownAction::OnExcute(float deltaTime) {
    const core::Entity* target = GetCurrentTarget(false);
    // Without a target the step posts nothing, so neither the glide nor the descent goes on.
    if (target == nullptr) return;
    core::Entity& self = Self();
    const float speed = RunSpeedOf(self);
    const float head = HeadHeight(*target).value_or(HeightOf(*target));
    if (!changeDirectionOneTime) dir = DirectionToTarget(target);

    float dx = speed * deltaTime * static_cast<float>(dir);
    const auto* own = self.GetComponent<CharacterMediatorComponent>();
    const auto* other = target->GetComponent<CharacterMediatorComponent>();
    // A range of 0 turns this stop off. With a range of 1.5 and a gap of 1 the fighter halts along
    // x but still turns and sinks; the test is repeated each step, so it moves again if the target
    // draws away.
    if (randomRange > 0.0f && own != nullptr && other != nullptr &&
        std::abs(own->Position().x - other->Position().x) <= randomRange) {
        dx = 0.0f;
    }
    // With a head at 2 and an offset of 0.5, the fighter sinks while above 2.5. The step is not
    // shortened to fit, so the last one may end slightly lower.
    const float dy = HeightOf(self) <= head + offsetPositionTargetHead ? 0.0f : -verticalSpeed * deltaTime;
    TurnTo(dir);
    RunDisplacedBy(self, {dx, dy, 0.0f});
}

const RecordTunables<ActionConfig, MoveForwardUpAction>& MoveForwardUpAction::Fields() {
    static const auto fields = RecordTunables<ActionConfig, MoveForwardUpAction>().Copy(
        "verticalSpeed", &ActionConfig::verticalSpeed, &MoveForwardUpAction::verticalSpeed);
    return fields;
}

void MoveForwardUpAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

// The steps do not look at the target again, so this side holds for the whole run, even if the
// target is lost.
void MoveForwardUpAction::OnExcute() { dir = DirectionToTarget(GetCurrentTarget(false)); }

void MoveForwardUpAction::OnExcute(float deltaTime) {
    core::Entity& self = Self();
    const auto* mediator = self.GetComponent<CharacterMediatorComponent>();
    const float spawnHeight = mediator != nullptr ? mediator->OriginalPosition().y : 0.0f;
    const float dx = RunSpeedOf(self) * deltaTime * static_cast<float>(dir);
    // Without a mediator both heights read 0 and there is no climb. Once at the spawn height the
    // fighter flies on level.
    const float dy = HeightOf(self) >= spawnHeight ? 0.0f : verticalSpeed * deltaTime;
    TurnTo(dir);
    RunDisplacedBy(self, {dx, dy, 0.0f});
}

}  // namespace battle
