/*
 * Picks one (u, v) pair at the wake and adds it to the texture offset of each material slot, so
 * all slots shift alike.
 */
#include "battle/effects/ShiftUV.h"

#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

void ShiftUV::Awake() {
    // Drawn before the renderer is looked up, u before v, so the generator advances equally with
    // or without a renderer.
    const float u = Draw(shift.random_U, shift.U_Offset);
    const float v = Draw(shift.random_V, shift.V_Offset);
    auto* renderer = Owner().GetComponent<platform::engine::Renderer>();
    if (!renderer) return;
    for (std::size_t slot = 0; slot < renderer->SharedMaterials().size(); ++slot) {
        platform::engine::Material* material = renderer->OwnMaterial(slot);
        if (!material) continue;
        const platform::engine::Vector2 offset = material->GetTextureOffset(kTextureProperty);
        material->SetTextureOffset(kTextureProperty, {offset.x + u, offset.y + v});
    }
}

void ShiftUV::CopyTo(platform::engine::SceneObject& copy) const {
    // looks_ pointing at own_ marks a seeded component. Its generator dies with it, so the copy
    // gets a fresh seed instead of a reference.
    if (looks_ != &own_) {
        copy.AddComponent<ShiftUV>(shift, *looks_);
    } else {
        // The draw advances this component's own generator, which is no part of its settings.
        copy.AddComponent<ShiftUV>(shift, static_cast<int32_t>(looks_->NextUInt()));
    }
}

float ShiftUV::Draw(bool random, float fixed) {
    // A draw of 37 gives 0.37; a fixed offset leaves the generator untouched.
    return random ? static_cast<float>(looks_->Range(0, 100)) / 100.0f : fixed;
}

}  // namespace battle
