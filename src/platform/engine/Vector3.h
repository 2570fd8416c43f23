#pragma once

#include <cmath>

namespace platform::engine {

// A point or direction in space, in single precision.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const Vector3&, const Vector3&) = default;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // The angle between the two directions in degrees, 0 when either is zero.
    static float Angle(Vector3 from, Vector3 to) {
        const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (lengths < 1e-15f) return 0.0f;
        float cosine = Dot(from, to) / lengths;
        cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
        return std::acos(cosine) * 57.29578f;
    }
    // The part of the vector that lies in the plane with that normal.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
        const float squared = planeNormal.SqrMagnitude();
        if (squared < 1e-15f) return vector;
        return vector - planeNormal * (Dot(vector, planeNormal) / squared);
    }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector in the same direction; zero for a vector too short to
    // have one.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : Vector3{};
    }
};

}  // namespace platform::engine
