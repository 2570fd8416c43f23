/*
 * Leaves a melee hitbox behind each finished projectile of a ranger skill. AddEventFrame keeps the
 * configured melee damage frame as a template; when a projectile finishes, SpawnMelee clones it,
 * places the copy and queues it on a companion melee skill. OnCast and OnUpdate have to drive both
 * halves, since the companion fires the queued copies from its own update.
 */
#include "skills/heroes/Ancient/Ancient7000Skill.h"

#include <cmath>

#include <fmt/format.h>

#include "core/DLog.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"

namespace skills::Ancient {

void CustomMelee::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    mainSkill.PostModifierInfoAddition(ef, damageInfo);
}

Ancient7000Skill::Ancient7000Skill(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies), meleeSkill(std::make_unique<CustomMelee>(dependencies, *this)) {}

Ancient7000Skill::~Ancient7000Skill() = default;

void Ancient7000Skill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    // A later melee damage frame replaces the template kept before it. A null frame fails the test
    // and goes on to the base.
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage && eventFrame->Damage() != nullptr &&
        eventFrame->Damage()->ProjectileType() == ProjectileType::Melee) {
        meleeEventFrame = std::move(eventFrame);
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Ancient7000Skill::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    meleeSkill->OnCast(caster);
}

void Ancient7000Skill::OnProjectileFinishEvent(Projectile& projectile) {
    DefaultRangerSkill::OnProjectileFinishEvent(projectile);
    SpawnMelee({projectile.Position().x, projectile.Position().y});
}

void Ancient7000Skill::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    meleeSkill->Update(dt);
}

void Ancient7000Skill::SpawnMelee(Vector2 pos) {
    // A template whose damage is not a MeleeDamage has no dimension to place by, so it is treated
    // like a missing one.
    const auto* melee = meleeEventFrame != nullptr ? dynamic_cast<const MeleeDamage*>(meleeEventFrame->Damage()) : nullptr;
    if (melee == nullptr) {
        if (!isMissingMeleeLogged) {
            isMissingMeleeLogged = true;
            const auto* config = SkillData().SkillConfig().get();
            core::DLog::LogError(fmt::format("Skill '{0}' has no melee damage frame for the hitboxes its shots leave",
                                             config != nullptr ? config->skillStatsId : std::string()));
        }
        return;
    }
    const skills::Character& caster = Required(Character(), "caster");
    std::unique_ptr<EventFrame> hitbox = EventFrame::CloneFromOtherDamageWithMeleeProjectile(*meleeEventFrame);
    // Frame 0 makes the copy due at once, whatever frame the template was configured for.
    hitbox->SetFrame(0.0f);
    // A melee spawn point is relative to the caster, and one with negative x
    // lies in front of it.
    const float nearEdge = std::abs(pos.x - caster.Position().x);
    // With the caster at x 2, a shot ending at x 7 and a hitbox 4 wide, nearEdge is 5 and the
    // spawn x is -(2 + 5) = -7: the middle of a box reaching from 5 to 9 in front of the caster.
    Required(hitbox->Damage(), "Damage")
        .SetSpawnPosition({-(melee->MeleeDimension().x / 2.0f + nearEdge), pos.y - caster.Position().y});
    meleeSkill->AddEventFrame(std::move(hitbox));
}

}  // namespace skills::Ancient
