/*
 * Clones one kept damage frame into a shot for each configured entry at the cast, then gives each
 * such projectile a spiral when it is created. The map projectileConfigs joins the two moments: it
 * is keyed by the address of the cloned frame, filled in SpawnProjectile, read in
 * OnProjectileCreated and erased when the projectile finishes. The damage frame has to be added
 * before OnCast, because without it no shot is made.
 */
#include "skills/monsters/Monster3100/Monster3100SkillVortex.h"

#include <utility>

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/trajectories/SpiralTrajectory.h"

namespace skills::Monster3100 {

const platform::json::FieldTable<Monster3100SkillVortex::ProjectileConfig>&
Monster3100SkillVortex::ProjectileConfig::JsonFields() {
    static const auto table = platform::json::FieldTable<ProjectileConfig>("Monster3100SkillVortex.ProjectileConfig")
                                  .Field("activateTime", &ProjectileConfig::activateTime)
                                  .Field("offsetPos", &ProjectileConfig::offsetPos)
                                  .Field("initialAngle", &ProjectileConfig::initialAngle)
                                  .Field("initialRadius", &ProjectileConfig::initialRadius)
                                  .Field("circularSpeed", &ProjectileConfig::circularSpeed)
                                  .Field("radiusSpeed", &ProjectileConfig::radiusSpeed);
    return table;
}

const platform::json::FieldTable<Monster3100SkillVortex::SkillInfo>& Monster3100SkillVortex::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster3100SkillVortex.SkillInfo")
                                  .Field("projectiles", &SkillInfo::projectiles);
    return table;
}

Monster3100SkillVortex::Monster3100SkillVortex(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      skillInfo(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster3100SkillVortex::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    // Each damage frame replaces the one kept before, so the last one added is the template.
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        damageFrame = std::move(eventFrame);
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster3100SkillVortex::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    // A facing of exactly 0 counts as right. The sign is kept for the whole cast, so shots created
    // after the monster turns still spin the same way.
    startDirection = caster.FacingDirection() < 0.0f ? -1.0f : 1.0f;
    for (const ProjectileConfig& config : skillInfo.projectiles) SpawnProjectile(config);
}

void Monster3100SkillVortex::OnProjectileFinishEvent(Projectile& projectile) {
    DefaultRangerSkill::OnProjectileFinishEvent(projectile);
    projectileConfigs.erase(&SkillUtils::GetEventFrameOfProjectile(projectile));
}

void Monster3100SkillVortex::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    const auto recorded = projectileConfigs.find(&SkillUtils::GetEventFrameOfProjectile(projectile));
    // A projectile whose frame was not recorded here keeps the trajectory it already has.
    if (recorded == projectileConfigs.end()) return;
    auto spiral = std::make_unique<SpiralTrajectory>(GenerateTrajectoryConfig(recorded->second));
    const Vector3 centre = Required(Caster(), "caster").Position();
    spiral->UpdateCenterPos({centre.x, centre.y});
    projectile.SetTrajectory(std::move(spiral));
}

void Monster3100SkillVortex::SpawnProjectile(const ProjectileConfig& config) {
    if (damageFrame == nullptr) return;
    // The template is cloned rather than moved, so it remains for the next configuration.
    std::unique_ptr<EventFrame> shot = EventFrame::CloneFromOtherDamageWithRangerProjectile(*damageFrame);
    shot->SetFrame(config.activateTime);
    Required(shot->Damage(), "Damage").SetSpawnPosition(config.offsetPos);
    // The address is recorded before the move below, which leaves shot null.
    projectileConfigs[shot.get()] = config;
    // The base method is called by name: this class's own override would take the clone, also a
    // damage frame, as the new template instead of passing it on.
    DefaultRangerSkill::AddEventFrame(std::move(shot));
}

// Facing left adds half a turn to the start angle and flips the signs of the spin and the x
// offset, while the radius values stay. For example, angle 30, spin 90 and offset (2, 1) become
// 210, -90 and (-2, 1).
SpiralTrajectoryConfig Monster3100SkillVortex::GenerateTrajectoryConfig(const ProjectileConfig& config) const {
    return {startDirection > 0.0f ? config.initialAngle : config.initialAngle + 180.0f,
            config.initialRadius,
            config.circularSpeed * startDirection,
            config.radiusSpeed,
            0.0f,
            {config.offsetPos.x * startDirection, config.offsetPos.y}};
}

}  // namespace skills::Monster3100
