/*
 * Keeps the shot's damage frame out of the timeline until the cast, because its velocity depends
 * on where the nearest enemy stands at that moment. AddEventFrame stores the frame, and OnCast
 * aims it through GenerateProjectileVelocity and then hands it over to the ranged skill.
 */
#include "skills/monsters/Monster2000003/Monster2000003RangerSkill.h"

#include <vector>

#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster2000003 {

Monster2000003RangerSkill::Monster2000003RangerSkill(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies) {}

void Monster2000003RangerSkill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    // The null test comes first, so a null frame goes to the ranged skill instead of being
    // dereferenced here.
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        damageEventFrame = std::move(eventFrame);
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster2000003RangerSkill::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    if (damageEventFrame == nullptr) return;
    // A damage frame of another damage kind is still scheduled below, only without being aimed.
    if (auto* shot = dynamic_cast<RangerDamage*>(damageEventFrame->Damage())) {
        // Only the x of the configured velocity counts, as the speed; its y is replaced by the
        // aim.
        shot->SetRangerProjectileVelocity(
            GenerateProjectileVelocity(shot->GetSpawnPosition(), shot->RangerProjectileVelocity().x));
    }
    // The base version is named explicitly: this class's own override would put the frame straight
    // back into damageEventFrame and it would never reach the timeline.
    DefaultRangerSkill::AddEventFrame(std::move(damageEventFrame));
}

Vector2 Monster2000003RangerSkill::GenerateProjectileVelocity(Vector2 startPos, float speed) const {
    skills::Character& caster = *Caster();
    const std::vector<skills::Character*> nearest =
        SkillUtils::FindTargetsPosition(Environment(), caster, kTargetSearchRadius, AutoFindTargetMode::Nearest, 0);
    const Vector3 aim = (nearest.empty() ? caster : *nearest.front()).TorsoPosition();
    const Vector3 start = caster.Position() + Vector3{startPos.x, startPos.y, 0.0f};
    Vector3 toAim = aim - start;
    // Depth is dropped before normalizing, so the whole speed goes into x and y.
    toAim.z = 0.0f;
    const Vector3 direction = toAim.Normalized();
    // For example, a direction of (-0.6, 0.8) at speed 10 with facing -1 gives (6, 8), and the
    // launch's mirroring turns the x back to -6.
    return {direction.x * speed * caster.FacingDirection(), direction.y * speed};
}

}  // namespace skills::Monster2000003
