#include "skills/engine/modifiers/MovementSpeedModifiers.h"

#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

MovementSpeedModifier::MovementSpeedModifier(std::shared_ptr<const MovementSpeedInfo> speedInfo,
                                             ModifierEntity& target)
    : info(Required(std::move(speedInfo), "info")), target(target), vfx(target) {}

float MovementSpeedModifier::Duration() const { return info->Duration(); }

bool MovementSpeedModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

bool MovementSpeedModifier::IsFinish() const {
    return !info->IsLifeCycleDependOnParentSkill() && TimedModifier::IsFinish();
}

void MovementSpeedModifier::OnAttach(Character& character) {
    runSpeed.Apply(target, character, info->Bonus());
    if (!info->ShouldPlayVfx()) return;
    const EffectPathIndex index = IsBuff() ? EffectPathIndex::MovementSpeedUpLoop : EffectPathIndex::MovementSpeedDownLoop;
    vfx.Play(EffectPathOf(target, index), target.FootPivotPosition());
}

void MovementSpeedModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfx.MoveTo(target.FootPivotPosition());
}

void MovementSpeedModifier::Release(Character& character) {
    vfx.Return();
    runSpeed.GiveBack(target, character);
}

void MovementSpeedModifier::OnBeReplaced(Character& character) { Release(character); }

void MovementSpeedModifier::OnDetach(Character& character) { Release(character); }

std::vector<std::any> MovementSpeedModifier::Cookies() const { return {info}; }

}  // namespace skills
