#pragma once

#include <bit>
#include <cstdint>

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
//
// The world position, z rotation and scale are kept once asked and worked out
// again only after the object's own local values, an ancestor's or its parent
// changed: a change marks the subtree stale, and a stale object's children are
// always stale too, so marking stops at the first stale one. Many objects are
// set every frame to where they already are (a widget held by its anchors, a
// marker over a fighter standing still): a set to the very values the
// transform has (bit for bit, as the sign of 0 can reach a world value)
// changes nothing and marks nothing.
class Transform {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        if (SameBits(localPosition_, position)) return;
        localPosition_ = position;
        WorldMoved();
    }
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) {
        if (SameBits(localRotationZ_, degrees)) return;
        localRotationZ_ = degrees;
        WorldMoved();
    }
    // The local rotations about x, y and z in degrees; z is LocalRotationZ.
    Vector3 LocalEulerAngles() const { return {localRotationX_, localRotationY_, localRotationZ_}; }
    void SetLocalEulerAngles(Vector3 degrees) {
        if (SameBits(LocalEulerAngles(), degrees)) return;
        localRotationX_ = degrees.x;
        localRotationY_ = degrees.y;
        localRotationZ_ = degrees.z;
        WorldMoved();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        if (SameBits(localScale_, scale)) return;
        localScale_ = scale;
        WorldMoved();
    }

    Vector3 Position() const {
        RefreshWorld();
        return worldPosition_;
    }
    // Sets the local position that puts the object at the world point.
    void SetPosition(Vector3 position) { SetLocalPosition(LocalPositionFor(position)); }
    // That local position: the point in the parent's space (the world point
    // itself for a root).
    Vector3 LocalPositionFor(Vector3 world) const;
    float RotationZ() const {
        RefreshWorld();
        return worldRotationZ_;
    }
    // The product of the scales along the chain.
    Vector3 LossyScale() const {
        RefreshWorld();
        return worldScale_;
    }
    // A number that changes whenever the world placement may have changed:
    // whoever keeps something worked out from it (a collider's placed shape)
    // keeps it while the number stays the same. Never 0.
    uint64_t WorldVersion() const {
        RefreshWorld();
        return worldVersion_;
    }

    // From this object's space to world space, and back. An axis scaled to 0
    // maps back to 0.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class Scene;
    friend class SceneObject;
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    static bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    static bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
    const Transform* ParentTransform() const;
    // After a change of the local values or the parent.
    void WorldMoved() {
        if (!worldStale_) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    void RefreshWorld() const {
        if (worldStale_) WorkOutWorld();
    }
    void WorkOutWorld() const;

    SceneObject& owner_;
    Vector3 localPosition_{};
    float localRotationX_ = 0.0f;
    float localRotationY_ = 0.0f;
    float localRotationZ_ = 0.0f;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    // The kept world values, good while not stale.
    mutable Vector3 worldPosition_{};
    mutable Vector3 worldScale_{1.0f, 1.0f, 1.0f};
    mutable float worldRotationZ_ = 0.0f;
    mutable bool worldStale_ = true;
    uint64_t worldVersion_ = 1;
};

}  // namespace platform::engine
