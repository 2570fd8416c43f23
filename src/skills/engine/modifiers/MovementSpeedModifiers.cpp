/*
 * Changes a fighter's run speed while the modifier is held and keeps an optional looping effect at
 * its feet. An adapter wraps the buff record, and the modifier reads its bonus, duration and flags
 * through it. Attaching applies the change through RunSpeedChange; being replaced and being
 * detached both undo it through Release.
 */
#include "skills/engine/modifiers/MovementSpeedModifiers.h"

#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

MovementSpeedModifier::MovementSpeedModifier(std::unique_ptr<const MovementSpeedInfo> speedInfo,
                                             ModifierEntity& target)
    : info(Required(std::move(speedInfo), "info")), target(target), vfx(target) {}

float MovementSpeedModifier::Duration() const { return info->Duration(); }

// A bonus of 0 counts as a buff, so 0 and 0.2 pick the speed-up loop in OnAttach, while -0.3 is a
// debuff and picks the speed-down loop.
bool MovementSpeedModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

bool MovementSpeedModifier::IsFinish() const {
    return !info->IsLifeCycleDependOnParentSkill() && TimedModifier::IsFinish();
}

void MovementSpeedModifier::OnAttach(Character& character) {
    runSpeed.Apply(target, character, info->Bonus());
    // The speed change is already in place here, so a record without visuals skips only the loop.
    if (!info->ShouldPlayVfx()) return;
    const EffectPathIndex index = IsBuff() ? EffectPathIndex::MovementSpeedUpLoop : EffectPathIndex::MovementSpeedDownLoop;
    vfx.Play(EffectPathOf(target, index), target.FootPivotPosition());
}

void MovementSpeedModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfx.MoveTo(target.FootPivotPosition());
}

// A second call leaves the run speed alone, because RunSpeedChange gives back only a change it
// still holds.
void MovementSpeedModifier::Release(Character& character) {
    vfx.Return();
    runSpeed.GiveBack(target, character);
}

void MovementSpeedModifier::OnBeReplaced(Character& character) { Release(character); }

void MovementSpeedModifier::OnDetach(Character& character) { Release(character); }

// The cookie is a bare pointer to the record this modifier owns, so it must not be used after the
// modifier is gone.
std::vector<std::any> MovementSpeedModifier::Cookies() const { return {info.get()}; }

namespace {

class MovementSpeedFromBuff : public MovementSpeedModifier::MovementSpeedInfo, OnBuff<MovementSpeedBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Bonus() const override { return buff->Values().bonus; }
    bool ShouldPlayVfx() const override { return buff->Values().playVfx; }
    bool IsLifeCycleDependOnParentSkill() const override { return buff->IsLifeCycleDependOnParentSkill(); }
};

}  // namespace

void RegisterMovementSpeedBuffs(BuffMakers& makers) {
    makers.Add<MovementSpeedBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<MovementSpeedModifier>(std::make_unique<MovementSpeedFromBuff>(std::move(buff)),
                                                       s.target);
    });
}

}  // namespace skills
