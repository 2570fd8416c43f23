#pragma once

#include <memory>

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/render/TextStyle.h"

namespace platform::render {

struct ShapeArt;

// What a visible object looks like: a coloured rectangle or circle centred
// on the object, with an optional label written across it. Its material
// slots tint it: "_MainColor" multiplies the colour, and "_flashValue"
// (0 to 1) moves it towards "_flashColor" (a hit flash). With art whose
// pictures are there, the art is drawn in place of the shape and its label.
class ShapeRenderer : public engine::Renderer {
public:
    enum class Shape { Rect, Circle };

    Shape shape = Shape::Rect;
    // In world units, before the object's scale; a circle's diameter is the width.
    engine::Vector2 size{1.0f, 1.0f};
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Among shapes at the same depth, higher orders are drawn over lower ones.
    int sortingOrder = 0;
    // Not drawn when its text is empty; the materials leave it as it is.
    TextRun label;
    int labelSize = 16;
    // Shared by the copies; null for a shape with no art.
    std::shared_ptr<const ShapeArt> art;

    // What the materials do to a colour: multiply it, then move it towards
    // the flash colour by the flash amount.
    struct Tint {
        engine::Color multiply{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color flash{1.0f, 1.0f, 1.0f, 1.0f};
        float flashAmount = 0.0f;
    };
    Tint MaterialTint() const;
    // The colour after the materials' tint.
    engine::Color DrawnColor() const;

    void CopyTo(engine::SceneObject& copy) const override;
};

}  // namespace platform::render
