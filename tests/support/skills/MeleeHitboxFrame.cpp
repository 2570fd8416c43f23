#include "support/skills/MeleeHitboxFrame.h"

#include <utility>

namespace skills::testing {

std::unique_ptr<EventFrame> MeleeHitboxFrame(float at, int32_t count, float ttl,
                                             const std::function<void(MeleeDamageFields&)>& adjust) {
    DamageFields fields;
    fields.projectileType = ProjectileType::Melee;
    fields.timeToLive = ttl;
    fields.damageMultiplier = 1.5f;
    fields.hitboxParams = HitboxParams(0, -1, 0, 5, true, false);
    fields.hitboxPositionParams = HitboxPositionParams(CoordinateOrigin::CasterPosition, {-1.0f, 0.5f}, false);
    MeleeDamageFields melee;
    melee.meleeDimension = {2.0f, 1.0f};
    melee.meleeNumberOfHit = 1;
    if (adjust) adjust(melee);
    auto frame = EventFrame::OfDamageWithMeleeProjectile(at, std::move(fields), std::move(melee));
    frame->Damage()->SetProjectileCount(count);
    return frame;
}

}  // namespace skills::testing
