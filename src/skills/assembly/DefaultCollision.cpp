/*
 * Answers which fighters and which level obstacles a skill's hit shape overlaps. Each query
 * converts the shape, asks the collider manager, and translates the touched entities or collider
 * ids into the caller's list. The scratch lists are members reused between queries, so one
 * instance cannot serve two queries at once.
 */
#include "skills/assembly/DefaultCollision.h"

#include <fmt/format.h>

#include "battle/movement/ColliderManager.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/FighterCharacterLookup.h"

namespace skills {

const std::string& DefaultCollision::DefaultObstacle::Name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kUnnamed;
    return owner ? owner->Name() : kUnnamed;
}

DefaultCollision::ShapeCollider DefaultCollision::CreateCollider(const Collider& collider) {
    switch (collider.Shape()) {
        case ColliderShape::Rect: {
            const Vector2 size = collider.Dimension();
            // The rotation turns about the z axis, so the rectangle stays in the x-y plane.
            return battle::RectangleCollider(
                size.x, size.y, platform::engine::Quaternion::AngleAxis(collider.WorldRotation(), {0.0f, 0.0f, 1.0f}));
        }
        case ColliderShape::Circle:
            return battle::CircleCollider(collider.Radius());
    }
    // Reached only by a shape value that no case above returns for.
    throw core::ArgumentError(
        fmt::format("Cannot create collider for shape '{0}'", static_cast<int32_t>(collider.Shape())));
}

void DefaultCollision::FindCharactersCollideWith(const Collider& collider, std::vector<Character*>& result) {
    result.clear();
    // Kept in a named local because ColliderOf returns a pointer into it, which must stay valid
    // during the query.
    const ShapeCollider shape = CreateCollider(collider);
    colliderManager.GetEntitiesCollide(collider.WorldPosition(), ColliderOf(shape), touchedEntities);
    for (core::Entity* entity : touchedEntities) {
        Character* character = characters.CharacterOf(*entity);
        // Characters found before the failing entity remain in result when this throws.
        if (!character) throw core::ArgumentError(fmt::format("Entity {0} has no skill component", entity->Id()));
        result.push_back(character);
    }
}

void DefaultCollision::FindObstaclesCollideWith(const Collider& collider, ObstacleList& result) {
    result.clear();
    obstacles.clear();
    const ShapeCollider shape = CreateCollider(collider);
    const auto& world = colliderManager.World();
    colliderManager.GetObstacleCollide(collider.WorldPosition(), ColliderOf(shape), touchedObstacles);
    for (const auto id : touchedObstacles) {
        obstacles.emplace_back(world.Owner(id));
    }
    // Pointers are taken in a second pass, once the list has its final size, so that no later
    // insertion can move an obstacle already handed out.
    for (DefaultObstacle& obstacle : obstacles) result.push_back(&obstacle);
}

}  // namespace skills
