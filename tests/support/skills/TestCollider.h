/*
 * Holds a collider's values without computing any geometry. The relative position, size and angle
 * are fixed when Rect or Circle builds it, while the world position and rotation are whatever the
 * setters last stored.
 */
#pragma once

#include "skills/engine/Collision.h"

namespace skills::testing {

// The standard hit shape: a rectangle turned by its angle, or a circle.
class TestCollider : public Collider {
public:
    static TestCollider Rect(Vector3 relativePosition, Vector2 dimension, float angle) {
        return TestCollider(ColliderShape::Rect, relativePosition, dimension, 0.0f, angle);
    }
    static TestCollider Circle(Vector3 relativePosition, float radius) {
        return TestCollider(ColliderShape::Circle, relativePosition, {}, radius, 0.0f);
    }

    Vector3 RelativePositionToCharacter() const override { return relativePosition; }
    // Stores the position as given; the relative position is neither applied nor changed.
    void SetWorldPosition(Vector3 worldPos) override { worldPosition = worldPos; }
    Vector3 WorldPosition() const override { return worldPosition; }
    Vector2 Dimension() const override { return dimension; }
    float Radius() const override { return radius; }
    float RelativeEulerAngle() const override { return angle; }
    float WorldRotation() const override { return worldRotation; }
    void SetWorldRotation(float value) override { worldRotation = value; }
    ColliderShape Shape() const override { return shape; }
    // For the shape values no collider should carry.
    void ForceShape(ColliderShape value) { shape = value; }

private:
    // A rectangle starts with its world rotation equal to its angle, so one made with angle 30
    // reports 30 before any setter runs; a circle starts at 0.
    TestCollider(ColliderShape shape, Vector3 relativePosition, Vector2 dimension, float radius, float angle)
        : shape(shape), relativePosition(relativePosition), dimension(dimension), radius(radius), angle(angle),
          worldRotation(shape == ColliderShape::Rect ? angle : 0.0f) {}

    // ForceShape changes this alone, leaving dimension, radius and rotation as they were.
    ColliderShape shape;
    Vector3 relativePosition;
    Vector2 dimension;
    float radius;
    float angle;
    Vector3 worldPosition;
    float worldRotation;
};

}  // namespace skills::testing
