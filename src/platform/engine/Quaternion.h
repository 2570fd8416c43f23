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

    // The shortest rotation that turns the direction `from` onto `to`; the
    // identity when either is zero. Opposite directions turn half a turn
    // about z when they lie in the x-y plane (else about an axis across them).
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        const Vector3 a = from.Normalized();
        const Vector3 b = to.Normalized();
        if (a == Vector3{} || b == Vector3{}) return {};
        const float dot = Vector3::Dot(a, b);
        if (dot < -0.999999f) {
            Vector3 axis{0.0f, 0.0f, 1.0f};
            if (std::fabs(a.z) > 0.5f) axis = Vector3::Cross(a, {1.0f, 0.0f, 0.0f});
            return AngleAxis(180.0f, axis);
        }
        const Vector3 c = Vector3::Cross(a, b);
        const Quaternion q{c.x, c.y, c.z, 1.0f + dot};
        const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return {q.x / length, q.y / length, q.z / length, q.w / length};
    }

    // The vector turned by this rotation.
    friend Vector3 operator*(const Quaternion& q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
};

}  // namespace platform::engine
