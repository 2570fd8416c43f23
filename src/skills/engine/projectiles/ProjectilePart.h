#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace skills {

class Character;
class Projectile;

// Hitboxes of one skill that share one hit log: a target hit by any of them
// is not hit again by the part until the part's rehit interval has passed
// (never again when the rehit rate is 0 or less). The log spans the whole
// cast and every hitbox that joins later.
class ProjectilePart {
public:
    struct HitLog {
        // Accepted hits.
        int32_t hitCount = 0;
        // Part time of the last accepted hit.
        float lastHitTime = 0.0f;
    };

    explicit ProjectilePart(int32_t id) : id(id) {}

    int32_t Id() const { return id; }
    // Keeps the part ordered by hitbox id; equal ids keep their joining order.
    void Add(Projectile& projectile);
    void Remove(const Projectile& projectile);
    bool IsEmpty() const { return projectiles.empty(); }
    void Destroy();
    // Advances the part's time, then lets each hitbox in id order keep the
    // targets the log accepts, at most its maxEnemyHitCount of them.
    void Update(float dt);
    void UpdateProjectile(Projectile& projectile);
    bool ValidateTarget(Character& target, const Projectile& projectile);
    static bool IsRehitEnabled(const Projectile& projectile);
    // Seconds.
    static float GetRehitInterval(const Projectile& projectile);
    static bool ProjectileComparer(const Projectile& p1, const Projectile& p2);

    const std::vector<Projectile*>& Projectiles() const { return projectiles; }

private:
    int32_t id;
    float elapsed = 0.0f;
    std::vector<Projectile*> projectiles;
    std::vector<std::pair<Character*, HitLog>> charactersAndHitLogs;
    std::vector<Character*> retained;
};

}  // namespace skills
