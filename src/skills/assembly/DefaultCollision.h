#pragma once

#include <string>
#include <variant>
#include <vector>

#include "battle/movement/ColliderManager.h"
#include "platform/memory/ObjectList.h"
#include "skills/engine/Collision.h"

namespace platform::engine {
class SceneObject;
}

namespace skills {

class FighterCharacterLookup;

// The battle's overlap queries for skill hit shapes: a collider becomes a
// circle or a turned rectangle of the collider manager, placed at the
// collider's world position.
class DefaultCollision final : public Collision {
public:
    // A level collider a hit shape touched, named by its scene object.
    class DefaultObstacle final : public Obstacle {
    public:
        explicit DefaultObstacle(const platform::engine::SceneObject* owner) : owner(owner) {}
        // "" for a collider that belongs to no scene object.
        const std::string& Name() const override;

    private:
        const platform::engine::SceneObject* owner;
    };

    DefaultCollision(const battle::ColliderManager& colliderManager, const FighterCharacterLookup& characters)
        : colliderManager(colliderManager), characters(characters) {}

    // A hit shape as the collider manager takes it, held by value: the
    // queries run for every projectile at every step.
    using ShapeCollider = std::variant<battle::RectangleCollider, battle::CircleCollider>;

    // Fails with "Cannot create collider for shape '{0}'" for a shape that is
    // neither Rect nor Circle.
    static ShapeCollider CreateCollider(const Collider& collider);
    // The shape as the manager's queries take it.
    static const battle::ICollider* ColliderOf(const ShapeCollider& shape) {
        return std::visit([](const auto& one) -> const battle::ICollider* { return &one; }, shape);
    }

    // Living, hittable fighters whose body overlaps the shape, once per
    // overlapping body collider, in the manager's order. Fails with "Entity
    // {0} has no skill component" for a hit entity that is no fighter.
    void FindCharactersCollideWith(const Collider& collider, std::vector<Character*>& result) override;
    // Colliders of no fighter and on no interface layer that overlap the
    // shape. The obstacles stay valid until the next call on this service.
    void FindObstaclesCollideWith(const Collider& collider, ObstacleList& result) override;

private:
    const battle::ColliderManager& colliderManager;
    const FighterCharacterLookup& characters;
    // The manager's answers, kept from query to query, in the room of ended
    // services' lists (each monster has its own).
    platform::memory::ObjectList<DefaultObstacle> obstacles;
    battle::ColliderManager::Entities touchedEntities;
    battle::ColliderManager::ColliderIds touchedObstacles;
};

}  // namespace skills
