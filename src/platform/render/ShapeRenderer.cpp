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

engine::Color ShapeRenderer::DrawnColor() const {
    engine::Color drawn = color;
    for (const auto& material : SharedMaterials()) {
        if (!material) continue;
        if (material->HasProperty(kMainColor)) drawn = MultiplyColor(drawn, material->GetColor(kMainColor));
        if (material->HasProperty(kFlashValue) && material->HasProperty(kFlashColor)) {
            const engine::Color flash = material->GetColor(kFlashColor);
            // The flash changes the hue, never how opaque the shape is.
            const float amount = std::clamp(material->GetFloat(kFlashValue), 0.0f, 1.0f);
            drawn = LerpColor(drawn, {flash.r, flash.g, flash.b, drawn.a}, amount);
        }
    }
    return drawn;
}

void ShapeRenderer::CopyTo(engine::SceneObject& copy) const {
    auto& made = copy.AddComponent<ShapeRenderer>();
    made.SetSharedMaterials(SharedMaterials());
    made.shape = shape;
    made.size = size;
    made.color = color;
    made.sortingOrder = sortingOrder;
    made.label = label;
    made.labelSize = labelSize;
    made.SetEnabled(Enabled());
}

}  // namespace platform::render
