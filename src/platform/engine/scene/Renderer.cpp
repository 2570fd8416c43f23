/*
 * Swaps a renderer's material list, or one slot's material, without touching the materials other
 * renderers hold.
 */
#include "platform/engine/scene/Renderer.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ThreadSpares.h"

namespace platform::engine {

void Renderer::SetSharedMaterials(Materials materials) {
    // After the swap the parameter holds the old list, which is what goes back to the spares.
    std::swap(materials_, materials);
    memory::GiveBackList(materials);
}

Material* Renderer::OwnMaterial(std::size_t slot) {
    if (slot >= materials_.size() || !materials_[slot]) return nullptr;
    // Each call copies again, even a material already its own.
    materials_[slot] = std::make_shared<Material>(*materials_[slot]);
    return materials_[slot].get();
}

void Renderer::CopyTo(SceneObject& copy) const { copy.AddComponent<Renderer>(materials_).SetEnabled(Enabled()); }

}  // namespace platform::engine
