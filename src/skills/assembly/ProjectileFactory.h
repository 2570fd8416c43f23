#pragma once

#include <memory>

#include "skills/engine/Collision.h"
#include "skills/engine/EngineTypes.h"

namespace core {
class Entity;
}

namespace skills {

class Character;
class EffectPool;
class EventFrame;
class Projectile;
class Skill;

// Turns the damage payload of a firing damage frame into the projectile of
// its kind, with its collider and target filter. One per fighter.
class ProjectileFactory {
public:
    // The hit area of a projectile: a rectangle or a circle, offset from the
    // caster, placed and turned by the projectile every step. Angles are
    // degrees about the depth axis.
    class DefaultCollider final : public Collider {
    public:
        // A rectangle turned by angle.
        DefaultCollider(Vector3 relativePositionToCharacter, Vector2 dimension, float angle)
            : relativePositionToCharacter(relativePositionToCharacter),
              dimension(dimension),
              relativeEulerAngle(angle),
              worldRotation(angle),
              shape(ColliderShape::Rect) {}
        // A circle, unturned.
        DefaultCollider(Vector3 relativePositionToCharacter, float radius)
            : relativePositionToCharacter(relativePositionToCharacter), radius(radius), shape(ColliderShape::Circle) {}

        Vector3 RelativePositionToCharacter() const override { return relativePositionToCharacter; }
        void SetWorldPosition(Vector3 position) override { worldPos = position; }
        Vector3 WorldPosition() const override { return worldPos; }
        Vector2 Dimension() const override { return dimension; }
        void SetDimension(Vector2 value) { dimension = value; }
        float Radius() const override { return radius; }
        float RelativeEulerAngle() const override { return relativeEulerAngle; }
        float WorldRotation() const override { return worldRotation; }
        void SetWorldRotation(float angle) override { worldRotation = angle; }
        ColliderShape Shape() const override { return shape; }

    private:
        Vector3 relativePositionToCharacter;
        Vector3 worldPos;
        Vector2 dimension;
        float radius = 0.0f;
        float relativeEulerAngle = 0.0f;
        float worldRotation = 0.0f;
        ColliderShape shape;
    };

    ProjectileFactory(Collision& collision, EffectPool* effectPool) : collision(collision), effectPool(effectPool) {}

    // The projectile of the frame's payload type; the frame, which belongs
    // to the firing skill, is kept in its extras under "EventFrame" (as
    // EventFrame*). Melee kinds live for
    // the payload's time to live and ignore velocity and ttl; the flying
    // kinds are carried by projectileEntity (may be null) and fly at
    // velocity for ttl seconds. Fails with
    // "Cannot create projectile of type '{0}'" for a type without a kind, and
    // with "Damage payload of type '{0}' is not a {1} payload" for a payload
    // of the wrong class.
    std::shared_ptr<Projectile> CreateProjectile(Character& character, Skill& skill, EventFrame& ef,
                                                 core::Entity* projectileEntity, Vector2 velocity,
                                                 float ttl, Vector3 characterPositionAtTheTimeOfFirstProjectileCreation,
                                                 Direction characterFacingDirectionAtTheTimeOfFirstProjectileCreation);

private:
    Collision& collision;
    EffectPool* effectPool;
};

}  // namespace skills
