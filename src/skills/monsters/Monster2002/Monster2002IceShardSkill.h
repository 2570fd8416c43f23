#pragma once

#include "skills/monsters/Monster75001/Monster75001Skill1.h"

namespace skills::Monster2002 {

// Monster 2002's ice shard: the homing shards of monster 75001, launched
// from the point the ranged skill computed.
class Monster2002IceShardSkill : public Monster75001::Monster75001Skill1 {
public:
    explicit Monster2002IceShardSkill(const Dependencies& dependencies) : Monster75001Skill1(dependencies) {}

    // --- Overrides, in slot order ---
    // The computed point, unchanged.
    Vector3 OverrideProjectilePositionForRangerProjectileTowardTarget(EventFrame&, Vector3 currentPosition) override {
        return currentPosition;
    }
};

}  // namespace skills::Monster2002
