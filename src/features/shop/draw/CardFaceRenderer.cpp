/*
 * Copies the picture for the first material's main texture to the widget on the same object,
 * looking it up only when the texture path changes.
 */
#include "features/shop/draw/CardFaceRenderer.h"

#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

void CardFaceRenderer::SetPictures(Pictures source) {
    pictures = std::move(source);
    // Forgetting the last path makes Refresh ask the new source even for an unchanged texture.
    shown.clear();
    Refresh();
}

void CardFaceRenderer::Refresh() {
    if (!pictures || SharedMaterials().empty() || !SharedMaterials().front()) return;
    const std::string texture = SharedMaterials().front()->GetTexture(platform::engine::Material::kMainTexture);
    if (texture == shown) return;
    // Recorded before the lookup, so a path without a picture is not asked for again each frame.
    shown = texture;
    if (auto* face = Owner().GetComponent<platform::ui::Texture>()) face->mainTexture = pictures(texture);
}

}  // namespace features
