/*
 * Builds localization keys and sprite names from a type and a rarity, and writes the resulting
 * text, icon or frame into a given part. Rune rarities are first mapped onto equipment rarities,
 * so runes and materials share the same text style and frame helpers. The string builders keep no
 * state, and the label and sprite functions go through them, so a change of key or sprite format
 * is made in one place per kind.
 */
#include "ui/items/RuneAndMaterialUtils.h"

#include "av/localization/LocalizationText.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "platform/ui/Parts.h"
#include "ui/items/EquipmentUtils.h"

namespace features::Utils {

namespace {

// Sprite names use the lowered enumerator name while text keys keep its case, so renaming an
// enumerator changes both the key and the sprite that are looked up.
template <class E>
std::string LowerName(E value) {
    return helpers::Utils::LowerCase(helpers::EnumToString(value));
}

}  // namespace

config::Rarity RuneRarityLook(userdata::RuneRarity rarity) {
    using R = userdata::RuneRarity;
    switch (rarity) {
        case R::DAMAGED: return config::Rarity::DAMAGED;
        case R::COMMON: return config::Rarity::COMMON;
        case R::MAGIC: return config::Rarity::MAGIC;
        case R::RARE: return config::Rarity::RARE;
        case R::LEGENDARY: return config::Rarity::LEGENDARY;
    }
    // Reached by a value outside the named enumerators, such as a number cast to the enum; it gets
    // the common look.
    return config::Rarity::COMMON;
}

std::string RuneNameKey(userdata::RuneType type, userdata::RuneRarity rarity) {
    return helpers::EnumToString(type) + "_" + helpers::EnumToString(rarity);
}

std::string GetRuneName(userdata::RuneType type, userdata::RuneRarity rarity) {
    return av::LocalizationText::GetString(RuneNameKey(type, rarity), true);
}

// The style helper takes an equipment rarity, hence the mapping, while the text itself is built
// from the rune's own rarity.
void GetRuneName(userdata::RuneType type, userdata::RuneRarity rarity, const platform::engine::ObjectHandle& label) {
    platform::ui::parts::SetText(label, GetRuneName(type, rarity));
    ApplyRarityTextStyle(RuneRarityLook(rarity), label);
}

std::string RuneIconSprite(userdata::RuneType type, userdata::RuneRarity rarity) {
    return "rune_" + LowerName(type) + "_" + LowerName(rarity);
}

void GetRuneIcon(userdata::RuneType type, userdata::RuneRarity rarity, const platform::engine::ObjectHandle& sprite) {
    platform::ui::parts::SetSprite(sprite, RuneIconSprite(type, rarity));
}

void GetRuneIcon(const userdata::Rune& rune, const platform::engine::ObjectHandle& sprite) {
    GetRuneIcon(rune.type, rune.rarity, sprite);
}

void GetRuneBgRarity(userdata::RuneRarity rarity, const platform::engine::ObjectHandle& sprite) {
    GetEquipmentBgRarity(RuneRarityLook(rarity), sprite);
}

// Takes the equipment rarity directly, so materials need no mapping before styling or framing.
std::string MaterialNameKey(userdata::CraftingMaterialType type, config::Rarity rarity) {
    return helpers::EnumToString(type) + "_" + helpers::EnumToString(rarity);
}

void GetMaterialName(userdata::CraftingMaterialType type, config::Rarity rarity,
                     const platform::engine::ObjectHandle& label) {
    platform::ui::parts::SetText(label, av::LocalizationText::GetString(MaterialNameKey(type, rarity), true));
    ApplyRarityTextStyle(rarity, label);
}

std::string MaterialIconSprite(userdata::CraftingMaterialType type, config::Rarity rarity) {
    return "material_" + LowerName(type) + "_" + LowerName(rarity);
}

void GetMaterialIcon(userdata::CraftingMaterialType type, config::Rarity rarity,
                     const platform::engine::ObjectHandle& sprite) {
    platform::ui::parts::SetSprite(sprite, MaterialIconSprite(type, rarity));
}

void GetMaterialBgRarity(config::Rarity rarity, const platform::engine::ObjectHandle& sprite) {
    GetEquipmentBgRarity(rarity, sprite);
}

}  // namespace features::Utils
