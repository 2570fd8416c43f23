/*
 * Keeps the hitboxes of a part in id order and, on each update, narrows every hitbox's enemy list
 * to the targets the shared log accepts. Time advances first, so one step's hits all carry the
 * same time. The pointers are not owned, so a projectile must be removed before it ends.
 */
#include "skills/engine/projectiles/ProjectilePart.h"

#include <algorithm>

#include "helpers/FrameAndSecondsConverter.h"
#include "skills/engine/events/FireTime.h"
#include "skills/engine/projectiles/Projectile.h"

namespace skills {

void ProjectilePart::Add(Projectile& projectile) {
    // With ids 1, 2, 2 held, a new 1 goes in at index 1 and a new 2 at the end.
    const auto at = std::upper_bound(projectiles.begin(), projectiles.end(), &projectile,
                                     [](const Projectile* a, const Projectile* b) { return ProjectileComparer(*a, *b); });
    projectiles.insert(at, &projectile);
}

void ProjectilePart::Remove(const Projectile& projectile) {
    const auto found = std::find(projectiles.begin(), projectiles.end(), &projectile);
    if (found != projectiles.end()) projectiles.erase(found);
}

void ProjectilePart::Destroy() {
    projectiles.clear();
    charactersAndHitLogs.clear();
}

void ProjectilePart::Update(float dt) {
    elapsed += dt;
    for (std::size_t i = 0; i < projectiles.size(); ++i) UpdateProjectile(*projectiles[i]);
}

void ProjectilePart::UpdateProjectile(Projectile& projectile) {
    // Gathered apart, because the list being walked is the projectile's own and is replaced only
    // after the loop.
    retained.clear();
    for (Character* target : projectile.GetFilteredEnemies()) {
        // Logged as hit even when the projectile's list is already full.
        const bool accepted = ValidateTarget(*target, projectile);
        if (accepted && static_cast<int32_t>(retained.size()) < projectile.MaxEnemyPerHit()) retained.push_back(target);
    }
    projectile.SetFilteredEnemies(retained);
}

bool ProjectilePart::ValidateTarget(Character& target, const Projectile& projectile) {
    const auto found = std::find_if(charactersAndHitLogs.begin(), charactersAndHitLogs.end(),
                                    [&](const auto& entry) { return entry.first == &target; });
    // A first touch is accepted before the rehit rate is looked at, so a rate of 0 still gives one
    // hit.
    if (found == charactersAndHitLogs.end()) {
        charactersAndHitLogs.push_back({&target, HitLog{1, elapsed}});
        return true;
    }
    HitLog& log = found->second;
    if (!IsRehitEnabled(projectile)) return false;
    // Refused touches leave lastHitTime alone. At rate 15 (0.5 s), a hit at 1.0 refuses 1.4 and
    // accepts 1.6.
    if (elapsed - log.lastHitTime < GetRehitInterval(projectile)) return false;
    log.hitCount += 1;
    log.lastHitTime = elapsed;
    return true;
}

bool ProjectilePart::IsRehitEnabled(const Projectile& projectile) { return projectile.GetRehitRate() > 0; }

float ProjectilePart::GetRehitInterval(const Projectile& projectile) {
    static const helpers::FrameAndSecondsConverter converter(kSkillFramesPerSecond);
    return converter.FramesToSeconds(projectile.GetRehitRate());
}

bool ProjectilePart::ProjectileComparer(const Projectile& p1, const Projectile& p2) {
    return p1.GetHitboxId() < p2.GetHitboxId();
}

}  // namespace skills
