#pragma once

#include "platform/engine/Vector3.h"

namespace platform::engine {

class SceneObject;

// Where a scene object is, relative to its parent: a position, a rotation
// about the z axis (degrees, counter-clockwise), a turn about the vertical
// axis (degrees; 180 turns a side-view object to face the other way, which
// mirrors x and z) and a scale per axis (a negative x scale mirrors the
// object). World values combine the chain of parents: scale first, then the
// z rotation, then the vertical turn, then position. A rotation about x is
// kept for those who set it; the side view applies none.
class Transform {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    // The local rotations about x, y and z in degrees; z is LocalRotationZ.
    Vector3 LocalEulerAngles() const { return {localRotationX_, localRotationY_, localRotationZ_}; }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotationX_ = degrees.x;
        localRotationY_ = degrees.y;
        localRotationZ_ = degrees.z;
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float RotationZ() const;
    // The product of the scales along the chain.
    Vector3 LossyScale() const;

    // From this object's space to world space, and back. An axis scaled to 0
    // maps back to 0.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class SceneObject;
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    const Transform* ParentTransform() const;

    SceneObject& owner_;
    Vector3 localPosition_{};
    float localRotationX_ = 0.0f;
    float localRotationY_ = 0.0f;
    float localRotationZ_ = 0.0f;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace platform::engine
