/*
 * The 3D counterpart of Vector2, with the same component-wise arithmetic plus interpolation and a
 * turn about z; a Vector2 converts into it silently, while the way back has to be spelled out with
 * xy().
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the 2D/3D mix of scene code

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    // Drops z, so a round trip through Vector2 comes back with z at 0.
    constexpr Vector2 xy() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is not clamped: from 0 to 10, t = 0.5 gives 5 and t = 1.5 runs past the end to 15.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Turned about the z axis, counter-clockwise in degrees.
    static Vector3 RotateZ(Vector3 v, float degrees) {
        if (degrees == 0.0f) return v;  // most transforms are not turned: no sine and cosine for them
        const float a = degrees * 3.14159265358979f / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        // Turning (1, 0, 5) by 90 degrees gives about (0, 1, 5): z passes through, and rounding
        // leaves x near 0 rather than exactly on it.
        return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
    }
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
