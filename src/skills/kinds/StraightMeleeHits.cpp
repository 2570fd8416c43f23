/*
 * Turns one event frame into melee hit boxes with their debug boxes, and one hit into a damage
 * record. Both functions work on the skill passed in and keep nothing between calls, so different
 * skill classes can share them. A skill calls the first at launch and the second when it needs the
 * record for a target that was hit.
 */
#include "skills/kinds/StraightMeleeHits.h"

#include <algorithm>

#include "core/Errors.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillData.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/HitboxDebugShapes.h"
#include "skills/kinds/Required.h"

namespace skills {

std::vector<std::shared_ptr<Projectile>> LaunchHitboxesWithDebugShapes(DefaultSkill& skill, EventFrame& ef,
                                                                       HitboxDebugShapes& shapes,
                                                                       float shapeDuration) {
    const skills::Damage& damage = Required(ef.Damage(), "Damage");
    const auto* melee = dynamic_cast<const MeleeDamage*>(&damage);
    // This check and the two look-ups below come before the loop, so a failure here leaves no
    // projectile behind.
    if (melee == nullptr) throw core::InvalidCastError("The damage of a hit-box frame is not a melee damage");
    skills::ProjectileFactory& factory = Required(skill.ProjectileFactory(), "projectileFactory");
    skills::Character& caster = Required(skill.Character(), "character");
    // In the room of a list an earlier launch handed back.
    std::vector<std::shared_ptr<Projectile>> projectiles = platform::memory::TakeSpareList<std::shared_ptr<Projectile>>();
    // A negative count is raised to 0 first, since converted to an unsigned size it would ask for
    // enormous room. The loop then does not run and the list comes back empty.
    projectiles.reserve(static_cast<std::size_t>(std::max(0, damage.ProjectileCount())));
    for (int32_t i = 0; i < damage.ProjectileCount(); ++i) {
        std::shared_ptr<Projectile> projectile =
            factory.CreateProjectile(caster, skill, ef, nullptr, Vector2{}, damage.TimeToLive(),
                                     skill.CharacterPositionAtTheTimeOfFirstProjectileCreation(),
                                     skill.CharacterFacingDirectionAtTheTimeOfFirstProjectileCreation());
        // The shape must be registered before the push, which moves the pointer out and leaves it
        // null.
        shapes.Show(projectile, melee->MeleeDimension(), shapeDuration);
        projectiles.push_back(std::move(projectile));
    }
    return projectiles;
}

battle::DamageInfo StraightHitDamageInfo(DefaultSkill& skill, float damage, int32_t hitTargetId,
                                         Projectile& projectile) {
    const skills::Character& caster = Required(skill.Character(), "character");
    // The target is looked up by id and must still be in the environment, as its immunities are
    // read below.
    skills::Character& target = Required(skill.Environment().FindCharacter(hitTargetId), "target character");
    // The flags are told apart by position alone, so two swapped ones would still compile.
    return battle::DamageInfo(DamageSource::Skill, skill.SkillData().DamageType(), caster.Id(), hitTargetId, damage,
                              projectile.Position(), projectile.Velocity(), Vector2{}, skill.ShowImmuneTypes(target),
                              skill.IsCharacterCcImmune(target), false, true, false, false, {});
}

}  // namespace skills
