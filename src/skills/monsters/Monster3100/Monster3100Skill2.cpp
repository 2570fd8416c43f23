/*
 * Switches its shots from piercing to breaking once the skill's clock reaches a configured time,
 * and gives each damage frame its own status effect. OnUpdate sets the flag that the hit handling
 * and the destroy query read. Separately, OnLaunchProjectiles records the launch order, which
 * PostModifierInfoAddition later uses to pick the effect that stays.
 */
#include "skills/monsters/Monster3100/Monster3100Skill2.h"

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster3100 {

const platform::json::FieldTable<Monster3100Skill2::SkillInfo>& Monster3100Skill2::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster3100Skill2.SkillInfo")
                                  .Field("destructibleTime", &SkillInfo::destructibleTime);
    return table;
}

// The initializers run in the members' declaration order, so Required has checked the skill config
// before modifierSelection dereferences it.
Monster3100Skill2::Monster3100Skill2(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      skillInfo(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      modifierSelection(SkillData().SkillConfig()->skillStatsId) {}

void Monster3100Skill2::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                           std::span<skills::Character* const> hitTargets) {
    DefaultRangerSkill::OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
    // Only the front target counts, even when a shot hits several at once.
    if (!isDestructible || hitTargets.empty() || hitTargets.front() == nullptr) return;
    skills::Character& first = *hitTargets.front();
    if (Modifier* freeze = SkillUtils::GetCharacterModifier(first, ModifierType::Freeze)) first.RemoveModifier(*freeze);
}

void Monster3100Skill2::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    // The flag is never set back, so shots stay breakable from then on.
    if (Elapsed() >= skillInfo.destructibleTime) isDestructible = true;
}

std::vector<std::shared_ptr<Projectile>> Monster3100Skill2::OnLaunchProjectiles(EventFrame& ef) {
    // Recording comes before the launch, so the frame's position is already known to whatever the
    // launch sets off.
    modifierSelection.Remember(ef);
    return DefaultRangerSkill::OnLaunchProjectiles(ef);
}

void Monster3100Skill2::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultRangerSkill::PostModifierInfoAddition(ef, damageInfo);
    // The selection has to follow the base call, which may still add to the damage info; the
    // second frame launched keeps the second configured effect.
    modifierSelection.KeepModifierOfFrame(ef, damageInfo);
}

}  // namespace skills::Monster3100
