/*
 * Holds back the first damage frame and the marked effect frames so that a derived skill can
 * release them at a chosen moment. GetTargetRelativePosition measures an offset r, which then goes
 * to SpawnDamage for the hitbox and to RisePoint for the world position. RisePoint reads the
 * caster's position afresh, so r leads back to the enemy only while the caster stands where r was
 * measured.
 */
#include "skills/monsters/Monster75006/RisingUnderNearestEnemy.h"

#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster75006 {

RisingUnderNearestEnemy::RisingUnderNearestEnemy(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies) {}

RisingUnderNearestEnemy::~RisingUnderNearestEnemy() = default;

void RisingUnderNearestEnemy::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage && damageFrame == nullptr) {
        damageFrame = std::move(eventFrame);
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx && NotAutoSpawnTypeOf(*eventFrame)) {
        vfxFrames.push_back(std::move(eventFrame));
        return;
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

Vector3 RisingUnderNearestEnemy::GetTargetRelativePosition(float spawnY) {
    skills::Character& caster = *Caster();
    const Vector3 at = caster.Position();
    const std::vector<skills::Character*> found =
        SkillUtils::FindTargetsPosition(Environment(), caster, kRiseSearchRadius, AutoFindTargetMode::Nearest, 1);
    // The search may return the caster itself, which counts as no enemy. With the caster at (10,
    // 1), an enemy at x 4 and spawnY 0, r is (6, -1), and RisePoint gives (4, 0).
    if (!found.empty() && found.front() != &caster) return {at.x - found.front()->Position().x, spawnY - at.y, 0.0f};
    return {0.0f, spawnY - at.y, 0.0f};
}

void RisingUnderNearestEnemy::SpawnDamage(Vector3 r) {
    if (damageFrame == nullptr) return;
    // A hitbox stands at caster x - offset x facing right and + offset x
    // facing left, so r's x is turned by the facing to stand under the
    // enemy either way.
    const float facing = Caster()->FacingDirection() < 0.0f ? -1.0f : 1.0f;
    Required(damageFrame->Damage(), "Damage").SetSpawnPosition({r.x * facing, r.y});
    // The move empties damageFrame, so a second call returns early. The base method is named
    // because this class's own override would take the frame back into damageFrame.
    DefaultMeleeSkill::AddEventFrame(std::move(damageFrame));
}

Vector2 RisingUnderNearestEnemy::RisePoint(Vector3 r) const {
    const Vector3 at = Caster()->Position();
    return {at.x - r.x, at.y + r.y};
}

}  // namespace skills::Monster75006
