#include "platform/engine/scene/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {
namespace {

// The turns by an angle that needs its sine and cosine, kept apart from the
// quick cases below so that those stay small enough to be inlined: most
// objects are not rotated, and a side-view object faces one way or the other.
Vector3 RotateByAngle(Vector3 v, float degrees) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 TurnByAngle(Vector3 v, float degrees) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

inline Vector3 Rotate(Vector3 v, float degrees) { return degrees == 0.0f ? v : RotateByAngle(v, degrees); }

// About the vertical axis: 180 degrees maps (x, z) to (-x, -z) exactly.
inline Vector3 Turn(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    if (degrees == 180.0f || degrees == -180.0f) return {-v.x, v.y, -v.z};
    return TurnByAngle(v, degrees);
}

float DivideOrZero(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

}  // namespace

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    const Vector3 rotated = Turn(Rotate(scaled, localRotationZ_), localRotationY_);
    const Vector3 inParent{rotated.x + localPosition_.x, rotated.y + localPosition_.y, rotated.z + localPosition_.z};
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 moved{inParent.x - localPosition_.x, inParent.y - localPosition_.y, inParent.z - localPosition_.z};
    const Vector3 unrotated = Rotate(Turn(moved, -localRotationY_), -localRotationZ_);
    return {DivideOrZero(unrotated.x, localScale_.x), DivideOrZero(unrotated.y, localScale_.y),
            DivideOrZero(unrotated.z, localScale_.z)};
}

Vector3 Transform::LocalPositionFor(Vector3 world) const {
    const Transform* parent = ParentTransform();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void Transform::MarkSubtreeStale() {
    worldStale_ = true;
    ++worldVersion_;
    for (int i = 0; i < owner_.ChildCount(); ++i) owner_.GetChild(i)->GetTransform().WorldMoved();
}

// The parent is brought up to date first, so that no object is kept fresh
// under a stale parent (the marking relies on it). The values are the ones
// the chain of local values gives, in the same order of operations.
void Transform::WorkOutWorld() const {
    const Transform* parent = ParentTransform();
    if (parent) {
        parent->RefreshWorld();
        worldPosition_ = parent->TransformPoint(localPosition_);
        worldRotationZ_ = parent->worldRotationZ_ + localRotationZ_;
        const Vector3 p = parent->worldScale_;
        worldScale_ = {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
    } else {
        worldPosition_ = localPosition_;
        worldRotationZ_ = localRotationZ_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
}

}  // namespace platform::engine
