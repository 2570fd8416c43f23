#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Material;
}

namespace features {

// Swaps the generic face of every card material under its object for the
// variant of the drawn item's card kind (a DrawCardType number): a material
// whose name contains "card_texture" and whose main texture is named
// card_base_weapon gets "Effect/UI/Card/Materials/card_base_" followed by
// the kind's suffix, when the content has that picture. Other materials,
// and a material whose variant is missing, keep what they had. Each
// renderer gets its own copy of the material it changes, so the template's
// shared material stays generic.
class DrawCardChangeTexture final : public platform::engine::Component {
public:
    // Whether the content holds a picture at the resource path.
    using PictureExists = std::function<bool(const std::string& path)>;

    static constexpr const char* kFolder = "Effect/UI/Card/Materials/";
    static constexpr std::string_view kCardMaterialMark = "card_texture";

    explicit DrawCardChangeTexture(PictureExists pictureExists) : pictureExists(std::move(pictureExists)) {}

    // The card kind, as a DrawCardType number (not an equipment type).
    int32_t EquipmentType = 0;
    std::string folder = kFolder;

    // Keeps the kind and swaps the faces of every renderer under the object.
    DrawCardChangeTexture& SetEquipmentCategory(int32_t equipmentType);

    // "weapon", "armor", "accessory", "cosmeticWeapon", "cosmeticArmor",
    // "cosmeticWing", "rune", "pet", "oreRune", "ancient"; empty for a
    // number that is no card kind.
    static std::string_view Suffix(int32_t category);
    // The texture name with its last "_" part replaced by the kind's suffix:
    // card_base_weapon and ANCIENT give card_base_ancient.
    static std::string VariantName(std::string_view textureName, int32_t category);

private:
    void ReplaceTexture(platform::engine::Material& material) const;

    PictureExists pictureExists;
};

}  // namespace features
