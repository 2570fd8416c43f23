/*
 * Swaps the main texture of marked card materials below an object to the variant for a card kind.
 * SetEquipmentCategory finds the materials, and ReplaceTexture derives the new path from the
 * current texture name through VariantName and Suffix. The swap needs pictureExists to be set and
 * to accept the path, so it must be in place before the category is set.
 */
#include "features/shop/draw/DrawCardChangeTexture.h"

#include <memory>

#include "features/shop/draw/DrawCardType.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"

namespace features {

using platform::engine::Material;

// Several kinds share one suffix, and a value outside the switch gives an empty one. The views
// point at string literals, so they stay valid.
std::string_view DrawCardChangeTexture::Suffix(int32_t category) {
    switch (static_cast<DrawCardType>(category)) {
        case DrawCardType::WEAPON: return "weapon";
        case DrawCardType::CHEST_ARMOR:
        case DrawCardType::HELMET:
        case DrawCardType::PANT: return "armor";
        case DrawCardType::AMULET:
        case DrawCardType::RING: return "accessory";
        case DrawCardType::COSMETIC_WEAPON: return "cosmeticWeapon";
        case DrawCardType::COSMETIC_HELMET:
        case DrawCardType::COSMETIC_CHEST_ARMOR: return "cosmeticArmor";
        case DrawCardType::COSMETIC_WING: return "cosmeticWing";
        case DrawCardType::RUNE: return "rune";
        case DrawCardType::PET: return "pet";
        case DrawCardType::ORE_RUNE: return "oreRune";
        case DrawCardType::ANCIENT: return "ancient";
    }
    return {};
}

// "card_front_rune" for PET keeps "card_" and "front_" and ends in "pet". A name without "_"
// becomes the suffix alone. As no suffix contains "_", a variant name can be converted again to
// another kind.
std::string DrawCardChangeTexture::VariantName(std::string_view textureName, int32_t category) {
    std::string name;
    // Every part but the last, each followed by its "_".
    for (std::size_t start = 0, end = textureName.find('_'); end != std::string_view::npos;
         start = end + 1, end = textureName.find('_', start))
        name.append(textureName.substr(start, end + 1 - start));
    name.append(Suffix(category));
    return name;
}

DrawCardChangeTexture& DrawCardChangeTexture::SetEquipmentCategory(int32_t equipmentType) {
    EquipmentType = equipmentType;
    for (const auto& renderer : platform::engine::ComponentsInChildren<platform::engine::Renderer>(Owner())) {
        const auto& materials = renderer->SharedMaterials();
        for (std::size_t slot = 0; slot < materials.size(); ++slot) {
            if (!materials[slot] || materials[slot]->Name().find(kCardMaterialMark) == std::string::npos) continue;
            // The mark is tested on the shared material, but the change goes to the one
            // OwnMaterial returns; a null result skips the slot.
            if (Material* own = renderer->OwnMaterial(slot)) ReplaceTexture(*own);
        }
    }
    return *this;
}

void DrawCardChangeTexture::ReplaceTexture(Material& material) const {
    const std::string texture = material.GetTexture(Material::kMainTexture);
    if (texture.empty()) return;
    const std::size_t slash = texture.rfind('/');
    const std::string_view name = std::string_view(texture).substr(slash == std::string::npos ? 0 : slash + 1);
    const std::string path = folder + VariantName(name, EquipmentType);
    // When the variant is not found the material keeps its present texture.
    if (pictureExists && pictureExists(path)) material.SetTexture(Material::kMainTexture, path);
}

}  // namespace features
