#pragma once

#include "skills/monsters/Monster75001/Monster75001Skill1.h"

namespace skills::Monster2002 {

// Monster 2002's ice shard: the homing shards of monster 75001, launched
// from the point the ranged skill computed.
class Monster2002IceShardSkill : public Monster75001::Monster75001Skill1 {
public:
    explicit Monster2002IceShardSkill(const Dependencies& dependencies) : Monster75001Skill1(dependencies) {}
    // The shard skill's, as this class has no members of its own.
    void ReleaseCast() { Monster75001Skill1::ReleaseCast(); }
    void RestartCast(const Dependencies& d) { Monster75001Skill1::RestartCast(d); }

    // --- Overrides, in slot order ---
    // The computed point, unchanged.
    Vector3 OverrideProjectilePositionForRangerProjectileTowardTarget(EventFrame&, Vector3 currentPosition) override {
        return currentPosition;
    }
};

}  // namespace skills::Monster2002
