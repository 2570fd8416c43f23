/*
 * Stands in for the battle's world in benchmarks, answering lookups by a plain walk over a public
 * list of fighters. Whoever fills the list keeps ownership, and the fighters must outlive their
 * use here.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills_QuietEnvironment.h"

namespace bench {

// Fighters of unit body boxes standing on a line, found by id and by the
// boxes a collider overlaps.
class LineOfFighters : public QuietEnvironment, public skills::Collision {
public:
    explicit LineOfFighters(skills::BattleRandom& random) : QuietEnvironment(random) {}

    skills::Character* FindCharacter(int32_t id) override {
        for (skills::Character* fighter : fighters) {
            if (fighter->Id() == id) return fighter;
        }
        return nullptr;
    }
    void FindCharactersCollideWith(const skills::Collider& collider, std::vector<skills::Character*>& result) override {
        result.clear();
        const skills::HitShape shape = skills::HitShape::Of(collider);
        // Adds the half unit of a body's own width to the collider's: a circle of radius 0.3
        // reaches 0.8 from its centre.
        const float halfWidth =
            (shape.shape == skills::ColliderShape::Circle ? shape.radius : shape.size.x * 0.5f) + 0.5f;
        for (skills::Character* fighter : fighters) {
            const Vector3 at = fighter->Position();
            // A position is at the feet, so the body's centre is half a unit higher. Touching
            // edges count as a hit.
            if (std::abs(at.x - shape.center.x) <= halfWidth && std::abs(at.y + 0.5f - shape.center.y) <= halfWidth) {
                result.push_back(fighter);
            }
        }
    }
    void FindObstaclesCollideWith(const skills::Collider&, skills::Collision::ObstacleList& result) override {
        // Clearing the list reports no obstacles, whatever the caller's list held before.
        result.clear();
    }

    std::vector<skills::Character*> fighters;
};

}  // namespace bench
