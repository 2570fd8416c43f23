#include "skills/kinds/DefaultSkill.h"

namespace skills {

void DefaultSkill::OnProjectileHitTargetsForFirstTime(Projectile&, std::span<skills::Character* const>) {}

void DefaultSkill::OnProjectileHitTargets(Projectile&, std::span<skills::Character* const>) {}

void DefaultSkill::OnProjectileHitAllies(Projectile&, std::span<skills::Character* const>) {}

std::vector<battle::ImmuneType> DefaultSkill::ShowImmuneTypes(skills::Character&) const { return {}; }

bool DefaultSkill::IsCharacterCcImmune(const skills::Character&) const { return false; }

bool DefaultSkill::IsCharacterDamageImmune(const skills::Character&) const { return false; }

void DefaultSkill::NotifyHitTargets(std::span<skills::Character* const>) {}

void DefaultSkill::PlayImpactSfx() {}

void DefaultSkill::PlayCameraFxWhenProjectileHitTarget() {}

void DefaultSkill::AddModifierInfo(battle::DamageInfo&) {}

void DefaultSkill::AddModifierInfoByEventFrame(battle::DamageInfo&, const EventFrame&) {}

void DefaultSkill::AddModifierInfo(battle::DamageInfo&, const std::vector<ModifierConfig>&) {}

void DefaultSkill::PostModifierInfoAddition(EventFrame&, battle::DamageInfo&) {}

}  // namespace skills
