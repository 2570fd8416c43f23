/*
 * Builds the standard melee hit-box frame for tests. Both public functions go through one helper
 * and differ in whether hits carry the skill's effects and in what the caller may vary.
 */
#include "support/skills/MeleeHitboxFrame.h"

#include <utility>

namespace skills::testing {

namespace {

std::unique_ptr<EventFrame> HitboxFrameOf(float at, int32_t count, float ttl,
                                          const std::function<void(MeleeDamageFields&)>& adjust,
                                          bool carriesSkillEffects) {
    DamageFields fields;
    fields.shouldTriggerOnHitTarget = carriesSkillEffects;
    fields.projectileType = ProjectileType::Melee;
    fields.timeToLive = ttl;
    fields.damageMultiplier = 1.5f;
    fields.hitboxParams = HitboxParams(0, -1, 0, 5, true, false);
    fields.hitboxPositionParams = HitboxPositionParams(CoordinateOrigin::CasterPosition, {-1.0f, 0.5f}, false);
    MeleeDamageFields melee;
    melee.meleeDimension = {2.0f, 1.0f};
    melee.meleeNumberOfHit = 1;
    // Runs after the defaults, so it can override the size or hit count. An empty function is
    // skipped, since calling one would throw; EffectCarryingHitboxFrame passes such a one.
    if (adjust) adjust(melee);
    auto frame = EventFrame::OfDamageWithMeleeProjectile(at, std::move(fields), std::move(melee));
    // The count is set on the finished frame's damage, not in the fields above.
    frame->Damage()->SetProjectileCount(count);
    return frame;
}

}  // namespace

std::unique_ptr<EventFrame> MeleeHitboxFrame(float at, int32_t count, float ttl,
                                             const std::function<void(MeleeDamageFields&)>& adjust) {
    return HitboxFrameOf(at, count, ttl, adjust, false);
}

std::unique_ptr<EventFrame> EffectCarryingHitboxFrame(float at, float ttl) {
    return HitboxFrameOf(at, 1, ttl, {}, true);
}

}  // namespace skills::testing
