#include "skills/engine/projectiles/Projectile.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Skill.h"
#include "skills/engine/projectiles/CollisionPassScratch.h"

namespace skills {

namespace {

bool Holds(std::span<Character* const> characters, const Character* character) {
    return std::find(characters.begin(), characters.end(), character) != characters.end();
}

float DistanceBetween(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Appends to one of a projectile's own lists, which start with room for a
// small crowd so that a busy hitbox takes each list's room once.
void AppendWithRoom(Projectile::CharacterList& list, Character* character) {
    constexpr std::size_t kCrowdRoom = 4;
    if (list.capacity() == 0) list.reserve(kCrowdRoom);
    list.push_back(character);
}

// Distances closer than a thousandth compare equal: the scaled difference
// truncated toward zero is negative exactly when it is -1 or less.
bool IsNearer(const Projectile::EnemyWithDistanceToCaster& a, const Projectile::EnemyWithDistanceToCaster& b) {
    return (a.distance - b.distance) * 1000.0f <= -1.0f;
}

// The scratch of the collision pass and of the filter. A pass runs to its
// end before the next projectile's starts (nothing it calls updates another
// projectile), so one set per thread serves every projectile: projectiles
// are made by the hundred in a battle, and the set grows only at the
// battle's busiest.
struct CollisionPassScratch {
    // Room for a battle's whole crowd (its waves bring a few dozen fighters
    // at most), taken at the battle's load (see PrepareCollisionPassScratch)
    // or else at the thread's first pass.
    static constexpr std::size_t kCrowdRoom = 32;

    CollisionPassScratch() {
        touched.reserve(kCrowdRoom);
        additional.reserve(kCrowdRoom);
        candidates.reserve(kCrowdRoom);
        picked.reserve(kCrowdRoom);
    }

    std::vector<Character*> touched;
    std::vector<Character*> additional;
    std::vector<Projectile::EnemyWithDistanceToCaster> candidates;
    std::vector<Character*> picked;
};

CollisionPassScratch& Scratch() {
    thread_local CollisionPassScratch scratch;
    return scratch;
}

}  // namespace

void PrepareCollisionPassScratch() { static_cast<void>(Scratch()); }

Projectile::Projectile(skills::Skill& skill, Collision& collision, std::shared_ptr<Collider> collider,
                       ProjectileTargetFilterParams targetFilterParams, float delayHandleObstacleCollision,
                       float delayHandleObjectCollision)
    : skill(skill),
      caster(*skill.Caster()),
      collision(collision),
      collider(std::move(collider)),
      delayHandleObstacleCollision(delayHandleObstacleCollision),
      delayHandleObjectCollision(delayHandleObjectCollision),
      targetFilterParams(targetFilterParams) {}

void Projectile::UpdateCollidedTargets(float dt) {
    if (isDestroyed) return;
    elapsed += dt;
    UpdateTrajectory(dt);
    if (!collider) collider = GetCollider();

    CollisionPassScratch& scratch = Scratch();
    std::vector<Character*>& touched = scratch.touched;
    std::vector<Character*>& additional = scratch.additional;
    std::vector<EnemyWithDistanceToCaster>& candidates = scratch.candidates;
    touched.clear();
    if (elapsed >= delayHandleObjectCollision && enabledCollision) {
        collision.FindCharactersCollideWith(*collider, touched);
    }
    filteredAllies.clear();
    candidates.clear();
    ClassifyTouched(touched, candidates);
    if (!candidates.empty()) {
        additional.clear();
        FindAdditionalCollidedCharacters(additional);
        std::erase_if(additional, [&touched](Character* extra) { return Holds(touched, extra); });
        ClassifyTouched(additional, candidates);
    }
    SortByDistanceToCaster(candidates);

    filteredEnemies.clear();
    for (const auto& candidate : candidates) {
        if (!candidate.enemy->HasOngoingModifierOfType(ModifierType::Vanish)) {
            AppendWithRoom(filteredEnemies, candidate.enemy);
        }
    }
}

void Projectile::ClassifyTouched(std::span<Character* const> characters,
                                 std::vector<EnemyWithDistanceToCaster>& candidates) {
    if (characters.empty()) return;
    const int32_t casterId = caster.Id();
    const std::string& casterGroup = caster.Group();
    for (Character* character : characters) {
        if (character->Id() == casterId) continue;
        const bool ally = character->Group() == casterGroup;
        if (ally) AppendWithRoom(filteredAllies, character);
        if (ally ? targetFilterParams.hitAlly : targetFilterParams.hitEnemy) {
            candidates.push_back({0.0f, character});
        }
    }
}

void Projectile::SortByDistanceToCaster(std::vector<EnemyWithDistanceToCaster>& candidates) const {
    // The distances serve the sort alone, and one candidate or none is in
    // order already.
    if (candidates.size() < 2) return;
    const Vector3 from = caster.Position();
    for (auto& candidate : candidates) candidate.distance = DistanceBetween(from, candidate.enemy->Position());
    // Insertion sort: stable, allocation-free, and correct with the coarse
    // comparison (which is not transitive).
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const EnemyWithDistanceToCaster moving = candidates[i];
        std::size_t j = i;
        while (j > 0 && IsNearer(moving, candidates[j - 1])) {
            candidates[j] = candidates[j - 1];
            --j;
        }
        candidates[j] = moving;
    }
}

void Projectile::FilterEnemies() {
    if (filteredEnemies.empty()) return;
    std::vector<Character*>& picked = Scratch().picked;
    picked.clear();
    PickInterestedOnesFrom(filteredEnemies, picked);
    filteredEnemies.assign(picked.begin(), picked.end());
}

void Projectile::SetFilteredEnemies(std::span<Character* const> targets) {
    filteredEnemies.assign(targets.begin(), targets.end());
}

void Projectile::UpdateHit() {
    if (isDestroyed) return;
    if (!filteredAllies.empty()) skill.OnProjectileHitAllies(*this, filteredAllies);

    if (!filteredEnemies.empty()) {
        // This step only appends to the list, so what was hit before it is
        // the list's first `hitBefore` entries.
        const std::size_t hitBefore = hitEnemiesSoFar.size();
        const bool capped = ShouldFilterMaxEnemyHitCount();
        for (Character* enemy : filteredEnemies) {
            if (Holds(hitEnemiesSoFar, enemy)) continue;
            if (capped && static_cast<int32_t>(hitEnemiesSoFar.size()) >= targetFilterParams.maxEnemyHitCount) continue;
            AppendWithRoom(hitEnemiesSoFar, enemy);
        }
        for (Character* enemy : filteredEnemies) {
            if (Holds(std::span(hitEnemiesSoFar).first(hitBefore), enemy)) continue;
            Character* const single[] = {enemy};
            skill.OnProjectileHitTargetsForFirstTime(*this, single);
        }
        skill.OnProjectileHitTargets(*this, filteredEnemies);
        return;
    }

    if (elapsed >= delayHandleObstacleCollision) {
        if (!collider) collider = GetCollider();
        if (skill.ReactsToObstacleTouch(*this)) {
            obstacles.clear();
            collision.FindObstaclesCollideWith(*collider, obstacles);
            if (!obstacles.empty()) skill.OnProjectileHitObstacles(*this, obstacles);
        }
    }
    if (IsFinish()) skill.OnProjectileFinish(*this);
}

void Projectile::Destroy() {
    if (isDestroyed) return;
    isDestroyed = true;
    OnDestroy();
}

void Projectile::PutExtras(const std::string& key, std::any value) { extras.insert_or_assign(key, std::move(value)); }

const std::any* Projectile::FindExtras(const std::string& key) const {
    const auto found = extras.find(key);
    return found == extras.end() ? nullptr : &found->second;
}

const std::any& Projectile::GetExtras(const std::string& key) const {
    const auto found = extras.find(key);
    if (found == extras.end()) throw core::ArgumentError(fmt::format("Key '{0}' is not existed", key));
    return found->second;
}

}  // namespace skills
