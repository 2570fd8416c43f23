/*
 * Narrows each hit to the status effects meant for its damage frame. One selection object is
 * shared by both overrides: it learns the frames as they launch and filters the hits by them
 * afterwards.
 */
#include "skills/heroes/Character4/Character4MeleeSkill.h"

#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/status/ModifierType.h"
#include "skills/kinds/Required.h"

namespace skills::Character4 {

namespace {

FrameOrderedModifierSelection::WhiteList ShockKept() {
    FrameOrderedModifierSelection::WhiteList whiteList;
    whiteList[ModifierType::Shock] = true;
    return whiteList;
}

}  // namespace

Character4MeleeSkill::Character4MeleeSkill(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      selection(Required(SkillData().SkillConfig().get(), "skillConfig").skillStatsId, ShockKept()) {}

std::vector<std::shared_ptr<Projectile>> Character4MeleeSkill::OnLaunchProjectiles(EventFrame& ef) {
    // Remembered before the base launches, so the frame has its position even if a hit follows
    // straight from the launch.
    selection.Remember(ef);
    return DefaultMeleeSkill::OnLaunchProjectiles(ef);
}

void Character4MeleeSkill::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    // The base goes first, so the selection filters the records as the base leaves them.
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    selection.KeepModifierOfFrame(ef, damageInfo);
}

}  // namespace skills::Character4
