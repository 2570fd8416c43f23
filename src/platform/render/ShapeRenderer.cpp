/*
 * Works out how a shape's materials colour it, and copies the component to another object.
 * MaterialTint folds the material slots into one Tint, which DrawnColor applies to the shape's own
 * colour, while ShapeArtDrawer takes the Tint itself and applies it to pictures.
 */
#include "platform/render/ShapeRenderer.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"

namespace platform::render {
namespace {

constexpr const char* kMainColor = "_MainColor";
constexpr const char* kFlashColor = "_flashColor";
constexpr const char* kFlashValue = "_flashValue";

engine::Color MultiplyColor(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

engine::Color LerpColor(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

ShapeRenderer::Tint ShapeRenderer::MaterialTint() const {
    Tint tint;
    // Main colours multiply across the slots, so two of 0.5 give 0.25, but the flash is replaced:
    // the last material with both flash properties decides it, even if its value is 0.
    for (const auto& material : SharedMaterials()) {
        if (!material) continue;
        if (material->HasProperty(kMainColor)) tint.multiply = MultiplyColor(tint.multiply, material->GetColor(kMainColor));
        if (material->HasProperty(kFlashValue) && material->HasProperty(kFlashColor)) {
            tint.flash = material->GetColor(kFlashColor);
            tint.flashAmount = std::clamp(material->GetFloat(kFlashValue), 0.0f, 1.0f);
        }
    }
    return tint;
}

engine::Color ShapeRenderer::DrawnColor() const {
    const Tint tint = MaterialTint();
    const engine::Color drawn = MultiplyColor(color, tint.multiply);
    // The flash changes the hue, never how opaque the shape is.
    return LerpColor(drawn, {tint.flash.r, tint.flash.g, tint.flash.b, drawn.a}, tint.flashAmount);
}

// The copy shares the materials and the art with this one. A new field has to be added here too,
// or copies will keep its default.
void ShapeRenderer::CopyTo(engine::SceneObject& copy) const {
    auto& made = copy.AddComponent<ShapeRenderer>();
    made.SetSharedMaterials(SharedMaterials());
    made.shape = shape;
    made.size = size;
    made.color = color;
    made.sortingOrder = sortingOrder;
    made.label = label;
    made.labelSize = labelSize;
    made.art = art;
    made.SetEnabled(Enabled());
}

}  // namespace platform::render
