#pragma once

#include <any>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/RecycledFamily.h"
#include "skills/engine/Collision.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/projectiles/ProjectileTargetFilterParams.h"

namespace skills {

class Character;
class Skill;

// A hitbox a skill owns while it lives: a collider moved every step, the
// characters and obstacles it touches, and the rules that turn touches into
// hits reported to the skill. Melee swings, arrows, falling rocks and
// boomerangs are all projectiles. Projectiles are made with std::make_shared.
//
// Per skill update: UpdateCollidedTargets (and FilterEnemies for a free
// projectile), then the parts' pass, then UpdateHit.
class Projectile : public std::enable_shared_from_this<Projectile> {
public:
    // A custom motion. Skills give projectiles new motions as they fly (a
    // bounce, a stop): each takes the memory of an ended one.
    class Trajectory : public platform::memory::RecycledFamily {
    public:
        virtual ~Trajectory() = default;
        // The facing a melee hitbox mirrors itself by.
        virtual Direction AdjustCharacterFacingDirectionParam(Direction currentDirection,
                                                              Direction directionAtTheTimeOfFirstProjectileCreation) = 0;
        // The point a melee hitbox is placed from.
        virtual Vector3 AdjustCharacterPositionParam(Vector3 currentCharacterPosition,
                                                     Vector3 characterPositionAtTheTimeOfFirstProjectileCreation) = 0;
        // Moves the projectile (through SetPosition) after its placement.
        virtual void Update(float dt, Projectile& projectile, Vector3 currentPosition) = 0;
    };

    // A projectile's own lists of characters, in size-class blocks: made by
    // the hundred, projectiles take the room ended ones left.
    using CharacterList = platform::memory::ObjectList<Character*>;

    struct EnemyWithDistanceToCaster {
        float distance = 0.0f;
        Character* enemy = nullptr;
    };

    Projectile(Skill& skill, Collision& collision, std::shared_ptr<Collider> collider,
               ProjectileTargetFilterParams targetFilterParams, float delayHandleObstacleCollision,
               float delayHandleObjectCollision);
    virtual ~Projectile() = default;
    Projectile(const Projectile&) = delete;
    Projectile& operator=(const Projectile&) = delete;

    // The collision pass: ages the projectile, moves it, finds the characters
    // it touches and sorts the enemies among them nearest the caster first.
    virtual void UpdateCollidedTargets(float dt);
    // Characters touched some other way (a burst area); the base finds none.
    virtual void FindAdditionalCollidedCharacters(std::vector<Character*>& result) {}
    // Whether the characters counted as hit stop at maxEnemyHitCount.
    virtual bool ShouldFilterMaxEnemyHitCount() const { return true; }
    virtual std::shared_ptr<Collider> GetCollider() = 0;
    // The hit filter of a free projectile: result gets the ones it takes.
    virtual void PickInterestedOnesFrom(std::span<Character* const> collidedCharacters,
                                        std::vector<Character*>& result) = 0;
    virtual void UpdateTrajectory(float dt) = 0;
    virtual bool IsFinish() const = 0;
    virtual void OnDestroy() = 0;
    virtual Vector3 Position() const = 0;
    virtual Vector3 Velocity() const = 0;
    // Degrees about z.
    virtual float Rotation() const = 0;
    virtual void SetVelocity(Vector3 velocity) = 0;
    virtual void SetPosition(Vector3 newPosition) = 0;
    virtual void SetTrajectory(std::unique_ptr<Trajectory> newTrajectory) = 0;
    virtual std::shared_ptr<Trajectory> GetTrajectory() const = 0;

    // A free projectile's own filter, right after the collision pass.
    void FilterEnemies();
    // Reports this step's allies and enemies to the skill; without enemies,
    // tests obstacles (when the skill would react to them) and whether the
    // projectile finished.
    void UpdateHit();
    // The first call marks it destroyed and calls OnDestroy.
    void Destroy();
    bool IsDestroyed() const { return isDestroyed; }

    std::span<Character* const> GetFilteredEnemies() const { return filteredEnemies; }
    void SetFilteredEnemies(std::span<Character* const> targets);

    bool IsFreePart() const { return targetFilterParams.partId < 0; }
    int32_t GetPartId() const { return targetFilterParams.partId; }
    int32_t GetHitboxId() const { return targetFilterParams.hitboxId; }
    int32_t GetRehitRate() const { return targetFilterParams.rehitRate; }
    int32_t MaxEnemyPerHit() const { return targetFilterParams.maxEnemyHitCount; }
    bool IsHitEnemy() const { return targetFilterParams.hitEnemy; }
    bool IsHitAlly() const { return targetFilterParams.hitAlly; }
    const ProjectileTargetFilterParams& TargetFilterParams() const { return targetFilterParams; }

    float AgeInSeconds() const { return elapsed; }
    bool IsEnabledCollision() const { return enabledCollision; }
    void SetEnabledCollision(bool enabled) { enabledCollision = enabled; }

    // Adds or replaces.
    void PutExtras(const std::string& key, std::any value);
    // Fails with "Key '{0}' is not existed" for a key never put.
    const std::any& GetExtras(const std::string& key) const;
    // None for a key never put.
    const std::any* FindExtras(const std::string& key) const;

    skills::Skill& OwnerSkill() const { return skill; }
    Character& Caster() const { return caster; }

protected:
    Collision& GetCollision() const { return collision; }

private:
    // Adds the touched allies to filteredAllies, and those the filter lets
    // be hit to candidates.
    void ClassifyTouched(std::span<Character* const> touched, std::vector<EnemyWithDistanceToCaster>& candidates);
    void SortByDistanceToCaster(std::vector<EnemyWithDistanceToCaster>& candidates) const;

    skills::Skill& skill;
    Character& caster;
    Collision& collision;
    // Shared with the projectile's own kind, which places it every step.
    std::shared_ptr<Collider> collider;
    float delayHandleObstacleCollision;
    float delayHandleObjectCollision;
    CharacterList hitEnemiesSoFar;
    // Its entries take the memory of ended projectiles' entries.
    std::map<std::string, std::any, std::less<>,
             platform::memory::RecyclingAllocator<std::pair<const std::string, std::any>>>
        extras;
    ProjectileTargetFilterParams targetFilterParams;
    bool isDestroyed = false;
    float elapsed = 0.0f;
    bool enabledCollision = true;
    CharacterList filteredEnemies;
    CharacterList filteredAllies;

    // The obstacle pass's answer, kept so a step allocates nothing once it
    // has grown (the scratch of the collision pass and of the filter is
    // shared by every projectile, so that new projectiles need none).
    Collision::ObstacleList obstacles;
};

}  // namespace skills
