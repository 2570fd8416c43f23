#pragma once

#include "platform/engine/Vector2.h"

namespace platform::engine {

// An axis-aligned rectangle: its corner with the smallest coordinates and
// its size, in single precision. On screen the corner is the top left (y
// grows downwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const Rect&, const Rect&) = default;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The edges with the smallest coordinates count as inside, the others not.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }

    static Rect Centered(Vector2 center, Vector2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
};

}  // namespace platform::engine
