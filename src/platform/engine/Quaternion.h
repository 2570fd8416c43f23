#pragma once

#include <cmath>

#include "platform/engine/Vector3.h"

namespace platform::engine {

// A rotation in space, in single precision (x, y, z the vector part, w the
// scalar part).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    friend bool operator==(const Quaternion&, const Quaternion&) = default;

    static Quaternion Identity() { return {}; }
    // A rotation of that many degrees about the axis (counter-clockwise when
    // the axis points at the viewer); the identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 unit = axis.Normalized();
        if (unit == Vector3{}) return {};
        const double half = static_cast<double>(degrees) * 0.008726646259971648;  // pi / 360
        const float s = static_cast<float>(std::sin(half));
        return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
    }

    // The vector turned by this rotation.
    friend Vector3 operator*(const Quaternion& q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
};

}  // namespace platform::engine
