/*
 * Turns a heal request into a skill modifier: the fighter is looked up by id, and the amounts and
 * effect path go into a fresh record that its character receives.
 */
#include "battle/damage/DamageHeals.h"

#include <memory>

#include "skills/engine/Character.h"
#include "skills/engine/modifiers/HealingModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace battle {

bool DamageHeals::Heal(int32_t entityId, float percent, float point, skills::EffectPathIndex effect, bool playFx,
                       bool enableHud) {
    skills::ModifierEntity* entity = modifierWorld.GetEntity(entityId);
    // Both lookups come before anything is built, so a refused heal leaves no modifier behind.
    if (entity == nullptr) return false;
    skills::Character* character = entity->SkillCharacter();
    if (character == nullptr) return false;
    auto info = std::make_unique<skills::InstantHpModifierWithText::HpModiferInfo>();
    info->SetPercent(percent).SetPoint(point).SetEffectPath(modifierWorld.EffectTable().GetEffectPath(effect));
    character->AddModifier(
        std::make_shared<skills::InstantHpModifierWithText>(std::move(info), *entity, playFx, enableHud));
    return true;
}

}  // namespace battle
