/*
 * Drives the controls for one evasive dash or double jump. OnAwake draws how long the run lasts,
 * OnExcute() picks a side and arms the timed presses, OnExcute(float) advances the timers and the
 * duration, and OnExit lets go. The fighter and the target are held by id and looked up in the
 * world at each use, so every step has to cope with either being gone.
 */
#include "battle/ai/actions/EvadeSkillLogics.h"

#include <utility>

#include "battle/BattleUtils.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/FighterControls.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

AbsEvadeSkillLogic::AbsEvadeSkillLogic(const AIBattleContext& context, const core::Entity& self,
                                       const core::Entity* target, PairView originalDuration)
    : context(context), originalDuration(originalDuration), selfId(self.Id()) {
    if (target != nullptr) targetId = target->Id();
}

ICallBack& AbsEvadeSkillLogic::GetInput() const { return context.Input(); }

core::Entity* AbsEvadeSkillLogic::Self() const { return context.World().GetEntity(selfId); }

core::Entity* AbsEvadeSkillLogic::Target() const {
    return targetId.has_value() ? context.World().GetEntity(*targetId) : nullptr;
}

// Needs a living fighter: Self() is dereferenced untested, so callers check it first. An override
// replaces the computed side in both cases, but only the way away from the target goes through the
// camera edge test.
int32_t AbsEvadeSkillLogic::PickDirection(bool approach, float edgeDistance,
                                          std::optional<int32_t> overrideDirection) const {
    const core::Entity& self = *Self();
    const core::Entity* target = Target();
    if (approach) return overrideDirection.value_or(BattleUtils::GetDirectionToTarget(self, target));
    const int32_t away = overrideDirection.value_or(DirectionAwayFromTarget(self, target));
    return TurnBackAtCameraEdges(away, self, context.CameraEntity(), edgeDistance);
}

void AbsEvadeSkillLogic::DrawDuration() {
    randomDuration = DrawFromPair(originalDuration, context.Random().RandomRangeInteger(0, 10));
    time = 0.0f;
}

// With a duration of 0.5 s and ticks of 0.2 s, time goes 0.2, 0.4, 0.6 and the third tick sets
// isExit. That flag stays set until OnExit. A drawn duration of 0 returns at the first test, so
// isExit is not set here.
void AbsEvadeSkillLogic::CountDuration(float deltaTime) {
    if (time >= randomDuration) return;
    time += deltaTime;
    if (time >= randomDuration) {
        isExit = true;
        time = 0.0f;
    }
}

DashEvadeSkillLogic::DashEvadeSkillLogic(const AIBattleContext& context, const core::Entity& self,
                                         const core::Entity* target, PairView originalDuration, bool isApproach,
                                         float distanceToEdgeChangeDirection)
    : AbsEvadeSkillLogic(context, self, target, originalDuration),
      isApproach(isApproach),
      distanceToEdgeChangeDirection(distanceToEdgeChangeDirection) {}

void DashEvadeSkillLogic::OnAwake() {
    DrawDuration();
    count = kDashHoldSteps;
}

void DashEvadeSkillLogic::OnExcute() {
    core::Entity* self = Self();
    // Without a target no dash is armed, yet the ticks still move the stick and count the
    // duration.
    if (self == nullptr || Target() == nullptr) return;
    direction = PickDirection(isApproach, distanceToEdgeChangeDirection, overrideDirection);
    TurnFighter(*self, direction);
    // The press comes after a delay, so the fighter is looked up again when the timer fires
    // instead of keeping the pointer from the start.
    timerAction.emplace(kDashDelay, [this] {
        if (const core::Entity* fighter = Self()) PressDash(GetInput(), *fighter);
    });
}

void DashEvadeSkillLogic::OnExcute(float deltaTime) {
    const core::Entity* self = Self();
    if (self == nullptr) return;
    if (timerAction) timerAction->Update(deltaTime);
    MoveStick(GetInput(), *self, direction, true);
    // Counts ticks, not seconds, from the first tick on. A count of 3 releases in the third tick,
    // then stays at 0 so the release is not repeated.
    if (count > 0 && --count == 0) PressControl(GetInput(), *self, ActionType::DASH_RELEASE);
    CountDuration(deltaTime);
}

void DashEvadeSkillLogic::OnExit() {
    // Cleared before the fighter is looked up, so the flag is reset even when the fighter is gone.
    isExit = false;
    const core::Entity* self = Self();
    if (self == nullptr) return;
    EndStick(GetInput(), *self);
    PressControl(GetInput(), *self, ActionType::DASH_RELEASE);
}

DashJumpEvadeSkillLogic::DashJumpEvadeSkillLogic(const AIBattleContext& context, const core::Entity& self,
                                                 const core::Entity* target, PairView originalDuration,
                                                 bool isApproach)
    : AbsEvadeSkillLogic(context, self, target, originalDuration), isApproach(isApproach) {}

void DashJumpEvadeSkillLogic::OnAwake() { DrawDuration(); }

void DashJumpEvadeSkillLogic::OnExcute() {
    core::Entity* self = Self();
    if (self == nullptr || Target() == nullptr) return;
    const int32_t direction = PickDirection(isApproach, kCameraEdgeDistance, std::nullopt);
    TurnFighter(*self, direction);
    // The stick is moved once here; unlike in the dash logic, the ticks do not move it again.
    MoveStick(GetInput(), *self, direction, true);
    const auto pressJump = [this] {
        if (const core::Entity* fighter = Self()) PressControl(GetInput(), *fighter, ActionType::JUMP);
    };
    // Both timers press JUMP, the one named dash too; they differ only in their delay from the
    // start.
    dash.emplace(kJumpDelay, pressJump);
    jump.emplace(kSecondJumpDelay, pressJump);
}

void DashJumpEvadeSkillLogic::OnExcute(float deltaTime) {
    if (dash) dash->Update(deltaTime);
    if (jump) jump->Update(deltaTime);
    CountDuration(deltaTime);
}

// The ticks send no release, so the jump button is let go only here, together with the stick.
void DashJumpEvadeSkillLogic::OnExit() {
    isExit = false;
    const core::Entity* self = Self();
    if (self == nullptr) return;
    PressControl(GetInput(), *self, ActionType::DASH_RELEASE);
    PressControl(GetInput(), *self, ActionType::JUMP_RELEASE);
    EndStick(GetInput(), *self);
}

}  // namespace battle
