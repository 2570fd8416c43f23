/*
 * Translates the skill engine's two hit records, a plain hit and a trigger's hit, into the
 * battle's DamageInfo. Both overloads pass most values to a constructor and set the HUD flag
 * afterwards.
 */
#include "battle/fighter/EngineHits.h"

#include <memory>

#include "skills/engine/Character.h"
#include "skills/kinds/ModifierInfos.h"

namespace battle {

DamageInfo ToBattleHit(const skills::DamageInfo& hit) {
    DamageInfo battleHit(hit.damageSource, hit.damageType, hit.casterId, hit.targetId, hit.damage, hit.playBeHitVfx,
                         hit.isHealer);
    // Without a position the field keeps whatever the constructor gave it.
    if (hit.hitPosition) battleHit.collidedProjectilePosition = *hit.hitPosition;
    battleHit.SetEnableHUD(hit.enableHud);
    return battleHit;
}

DamageInfo ToBattleHit(const skills::TriggerHit& hit, int32_t targetId) {
    // A trigger may have no caster; such a hit carries caster id 0.
    const int32_t casterId = hit.caster != nullptr ? hit.caster->Id() : 0;
    DamageInfo battleHit(hit.source, hit.type, casterId, targetId, hit.damage, hit.position, hit.velocity, hit.size,
                         {}, hit.isCcImmune, false, hit.playBeHitVfx, false, hit.ignoreDef, nullptr);
    battleHit.SetEnableHUD(hit.enableHud);
    // Only a trigger that pushes gets knockback info. The info owns its dash data, so it does not
    // depend on the trigger hit afterwards.
    if (hit.knockback) {
        // A trigger's push: no skill interruption and no direction rule.
        battleHit.AddKnockbackInfo(std::make_shared<const skills::DefaultKnockBackInfo>(
            hit.knockback->successRate,
            std::make_unique<skills::DefaultDashInfo>(hit.knockback->dashDistance, hit.knockback->dashDuration),
            static_cast<float>(hit.knockback->level), false, false, false, false));
    }
    return battleHit;
}

}  // namespace battle
