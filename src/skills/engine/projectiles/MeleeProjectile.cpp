/*
 * Places a caster-bound hitbox each step and decides which of the fighters it touches are struck.
 * The base projectile's update calls UpdateTrajectory, which advances the age and moves the shared
 * collider, before it looks for collisions. Its later filter step passes the enemies found,
 * nearest first, to PickInterestedOnesFrom. That age is also the clock of the strike filter, so
 * filtering belongs after the update of the same step.
 */
#include "skills/engine/projectiles/MeleeProjectile.h"

#include <algorithm>
#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/EngineErrors.h"
#include "skills/engine/Environment.h"
#include "skills/engine/Skill.h"
#include "skills/engine/projectiles/EffectPool.h"

namespace skills {

void MeleeProjectile::MaxEnemyHitCountFilter::FilterForThisHit(float elapsedTime,
                                                               std::span<Character* const> collidedCharacters,
                                                               std::vector<Character*>& result) {
    result.clear();
    const bool validTime = CheckValidHitTime(elapsedTime);
    // Cleared only after the check, which lets the first call through whatever the interval.
    isFirstHit = false;
    if (!validTime) return;
    lastRecognizedElapsedTime = elapsedTime;
    if (IsMaxNumberOfHitExceeded()) return;
    // The strike is spent even if the cap below leaves nobody to hit.
    ++strikes;
    // A negative cap becomes 0 before the cast, which would otherwise turn it into a huge size. A
    // cap of 3 with five characters takes the first three.
    const std::size_t count = std::min(collidedCharacters.size(), static_cast<std::size_t>(std::max(0, maxEnemyHitCountPerHit)));
    result.assign(collidedCharacters.begin(), collidedCharacters.begin() + static_cast<std::ptrdiff_t>(count));
}

bool MeleeProjectile::MaxEnemyHitCountFilter::CheckValidHitTime(float elapsedTime) const {
    return isFirstHit || elapsedTime - lastRecognizedElapsedTime >= intervalBetweenHit;
}

// Keeps one record per character, so one target's wait never delays another's.
void MeleeProjectile::HitIntervalAndHitCountFilter::TakeAction(float elapsed,
                                                               std::span<Character* const> collidedCharacters,
                                                               std::vector<Character*>& result) {
    result.clear();
    for (Character* character : collidedCharacters) {
        auto found = std::find_if(charactersAndHits.begin(), charactersAndHits.end(),
                                  [&](const Record& r) { return r.character == character; });
        const bool firstTouch = found == charactersAndHits.end();
        if (firstTouch) {
            charactersAndHits.push_back({character, 0, elapsed});
            // The search ended at end(), so the iterator is pointed at the new record before it is
            // read.
            found = charactersAndHits.end() - 1;
        }
        if (found->hitCount >= numberOfHit) continue;
        // A first touch skips the wait, as its record was stamped with this very moment. Later
        // touches restamp it only when taken.
        if (!firstTouch) {
            if (elapsed - found->hitTime < intervalBetweenHit) continue;
            found->hitTime = elapsed;
        }
        ++found->hitCount;
        result.push_back(character);
    }
}

MeleeProjectile::MeleeProjectile(Character& character, skills::Skill& skill, Collision& collision,
                                 std::shared_ptr<Collider> collider, ProjectileTargetFilterParams targetFilterParams,
                                 std::shared_ptr<const ObjectTemplate> impactVfxTemplate, EffectPool* effectPool,
                                 float timeToLive, float delayHandleObstacleCollision, float delayHandleObjectCollision,
                                 Vector3 characterPositionAtTheTimeOfFirstProjectileCreation, bool ignoreHeroPosOnYAxis,
                                 Direction characterFacingDirectionAtTheTimeOfFirstProjectileCreation)
    : Projectile(skill, collision, collider, targetFilterParams, delayHandleObstacleCollision,
                 delayHandleObjectCollision),
      character(character),
      collider(collider),
      timeToLive(timeToLive),
      impactVfxTemplate(std::move(impactVfxTemplate)),
      effectPool(effectPool),
      ignoreHeroPosOnYAxis(ignoreHeroPosOnYAxis),
      characterPositionAtTheTimeOfFirstProjectileCreation(characterPositionAtTheTimeOfFirstProjectileCreation),
      characterFacingDirectionAtTheTimeOfFirstProjectileCreation(
          characterFacingDirectionAtTheTimeOfFirstProjectileCreation),
      maxEnemyHitCountFilter(targetFilterParams.maxEnemyHitCount, targetFilterParams.numberOfHit,
                             targetFilterParams.intervalBetweenHit) {
    // The placement methods dereference the collider without a test of their own.
    core::NotNullReference::Check(this->collider, "collider");
}

void MeleeProjectile::PickInterestedOnesFrom(std::span<Character* const> collidedCharacters,
                                             std::vector<Character*>& result) {
    maxEnemyHitCountFilter.FilterForThisHit(age, collidedCharacters, result);
}

void MeleeProjectile::UpdateTrajectory(float dt) {
    age += dt;
    const Vector3 offset = collider->RelativePositionToCharacter();
    Direction facing = character.FacingDirection() == -1.0f ? Direction::Left : Direction::Right;
    // A trajectory may swap the live facing and position for those saved at the first projectile's
    // creation.
    if (trajectory) {
        facing = trajectory->AdjustCharacterFacingDirectionParam(
            facing, characterFacingDirectionAtTheTimeOfFirstProjectileCreation);
    }
    Vector3 origin = character.Position();
    if (trajectory) {
        origin = trajectory->AdjustCharacterPositionParam(origin, characterPositionAtTheTimeOfFirstProjectileCreation);
    }
    // Clamped after the trajectory's adjustment, so the ground rule applies to the origin really
    // used.
    if (ignoreHeroPosOnYAxis) origin = OwnerSkill().GetEnvironment().ClampPositionToGround(origin);
    const float sign = facing == Direction::Left ? -1.0f : 1.0f;
    // With the caster at x 10 and an offset x of -2, the hitbox lands at 12 facing right and at 8
    // facing left.
    collider->SetWorldPosition({origin.x - offset.x * sign, origin.y + offset.y, origin.z + offset.z});
    collider->SetWorldRotation(-(collider->RelativeEulerAngle() * sign));
    // Runs last, so the trajectory starts from this step's placement and can still override it.
    if (trajectory) trajectory->Update(dt, *this, Position());
}

Vector3 MeleeProjectile::Position() const { return collider->WorldPosition(); }

float MeleeProjectile::Rotation() const { return collider->WorldRotation(); }

// Lasts until the next UpdateTrajectory, which places the collider from the caster again.
void MeleeProjectile::SetPosition(Vector3 newPosition) { collider->SetWorldPosition(newPosition); }

// Throws even when a trajectory has been set.
std::shared_ptr<Projectile::Trajectory> MeleeProjectile::GetTrajectory() const {
    throw NotImplementedError("MeleeProjectile.GetTrajectory is not implemented");
}

// Does nothing without both a template and a pool.
void MeleeProjectile::PlayImpactVfx(Vector3 pos) {
    if (!IsImpactVfxPlayable()) return;
    try {
        effectPool->Obtain(*impactVfxTemplate, pos);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

}  // namespace skills
