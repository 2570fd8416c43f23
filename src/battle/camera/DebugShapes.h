#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Color.h"

namespace battle {

inline constexpr platform::engine::Color kGizmoGreen{0.0f, 1.0f, 0.0f, 1.0f};

// A debug shape a skill shows for a while: its hit boxes and ranges.
// Rotations are degrees about z, 0 being none.
class IShape {
public:
    virtual ~IShape() = default;
    virtual platform::engine::Vector3 GetPos() const = 0;
    virtual platform::engine::Color GetColor() const = 0;
    virtual void SetPos(platform::engine::Vector3 newPos) = 0;
    virtual void SetRotation(float rotate) = 0;
};

class CubeShape final : public IShape {
public:
    CubeShape(platform::engine::Vector3 pos, platform::engine::Vector3 size, platform::engine::Color color = kGizmoGreen,
              float rotate = 0.0f)
        : size(size), pos(pos), color(color), rotate(rotate) {}

    platform::engine::Vector3 GetPos() const override { return pos; }
    platform::engine::Color GetColor() const override { return color; }
    void SetPos(platform::engine::Vector3 newPos) override { pos = newPos; }
    void SetRotation(float newRotate) override { rotate = newRotate; }
    float GetRotate() const { return rotate; }
    CubeShape& SetRotate(float newRotate) {
        rotate = newRotate;
        return *this;
    }
    CubeShape& SetColor(platform::engine::Color newColor) {
        color = newColor;
        return *this;
    }
    void SetSize(platform::engine::Vector2 newSize) { size = {newSize.x, newSize.y, 0.0f}; }
    int32_t HitboxId() const { return hitboxId; }
    void SetHitboxId(int32_t id) { hitboxId = id; }

    platform::engine::Vector3 size;
    platform::engine::Vector3 pos;
    platform::engine::Color color;
    float rotate;
    int32_t hitboxId = -1;
};

class SphereShape final : public IShape {
public:
    SphereShape(platform::engine::Vector3 pos, float radius, platform::engine::Color color = kGizmoGreen)
        : radius(radius), pos(pos), color(color) {}

    platform::engine::Vector3 GetPos() const override { return pos; }
    platform::engine::Color GetColor() const override { return color; }
    void SetPos(platform::engine::Vector3 newPos) override { pos = newPos; }
    void SetRotation(float) override {}
    int32_t HitboxId() const { return hitboxId; }
    void SetHitboxId(int32_t id) { hitboxId = id; }

    float radius;
    platform::engine::Vector3 pos;
    platform::engine::Color color;
    int32_t hitboxId = -1;
};

class LineShape final : public IShape {
public:
    LineShape(platform::engine::Vector3 from, platform::engine::Vector3 to) : from(from), to(to) {}

    platform::engine::Vector3 GetPos() const override { return from; }
    platform::engine::Color GetColor() const override { return color; }
    // A line keeps its ends.
    void SetPos(platform::engine::Vector3) override {}
    // Throws skills::NotImplementedError.
    void SetRotation(float) override;
    platform::engine::Vector3 To() const { return to; }
    LineShape& SetColor(platform::engine::Color newColor) {
        color = newColor;
        return *this;
    }

    platform::engine::Vector3 from;
    platform::engine::Vector3 to;
    platform::engine::Color color = kGizmoGreen;
};

// One drawing of a shape: what a screen would show, kept so tests and the
// developer tools can read it.
struct GizmoDrawing {
    enum class Kind { Box, Sphere, Line };
    Kind kind = Kind::Box;
    platform::engine::Vector3 pos;
    // A box's size, or a line's end; a sphere's radius in x.
    platform::engine::Vector3 extent;
    platform::engine::Color color;
    float rotate = 0.0f;
    bool solid = false;
};

class IShapeRenderer {
public:
    virtual ~IShapeRenderer() = default;
    virtual void render(const IShape& shape, std::vector<GizmoDrawing>& out) = 0;
};

// Boxes tagged with a hit box show solid at 30 % opacity, the others as a
// wire frame in their own colour.
class CubeRenderer final : public IShapeRenderer {
public:
    void render(const IShape& shape, std::vector<GizmoDrawing>& out) override;
};

class SphereRenderer final : public IShapeRenderer {
public:
    void render(const IShape& shape, std::vector<GizmoDrawing>& out) override;
};

class LineRenderer final : public IShapeRenderer {
public:
    void render(const IShape& shape, std::vector<GizmoDrawing>& out) override;
};

}  // namespace battle
