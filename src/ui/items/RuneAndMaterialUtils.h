#pragma once

#include <string>

#include "config/enums/EquipmentEnums.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/RuneAndMaterial.h"

// The texts and sprites that show a rune stack or a crafting material stack
// on the menus' screens. The label and sprite forms write into the part
// given and do nothing when it is missing.
namespace features::Utils {

// The equipment rarity of the same rank, whose frame and text style a rune
// of that rarity borrows.
config::Rarity RuneRarityLook(userdata::RuneRarity rarity);

// The key of a rune's name: its type and its rarity ("OFFENSE_COMMON").
std::string RuneNameKey(userdata::RuneType type, userdata::RuneRarity rarity);
std::string GetRuneName(userdata::RuneType type, userdata::RuneRarity rarity);
// The name in the label, in the text style of the rarity's rank.
void GetRuneName(userdata::RuneType type, userdata::RuneRarity rarity, const platform::engine::ObjectHandle& label);

// A rune's icon: "rune_", the type and the rarity in lower case
// ("rune_offense_common").
std::string RuneIconSprite(userdata::RuneType type, userdata::RuneRarity rarity);
void GetRuneIcon(userdata::RuneType type, userdata::RuneRarity rarity, const platform::engine::ObjectHandle& sprite);
void GetRuneIcon(const userdata::Rune& rune, const platform::engine::ObjectHandle& sprite);
// The frame behind a rune: the equipment frame of the rarity's rank.
void GetRuneBgRarity(userdata::RuneRarity rarity, const platform::engine::ObjectHandle& sprite);

// The key of a material's name: its type and its rarity ("POWDER_RARE").
std::string MaterialNameKey(userdata::CraftingMaterialType type, config::Rarity rarity);
void GetMaterialName(userdata::CraftingMaterialType type, config::Rarity rarity,
                     const platform::engine::ObjectHandle& label);
// A material's icon: "material_", the type and the rarity in lower case
// ("material_powder_magic").
std::string MaterialIconSprite(userdata::CraftingMaterialType type, config::Rarity rarity);
void GetMaterialIcon(userdata::CraftingMaterialType type, config::Rarity rarity,
                     const platform::engine::ObjectHandle& sprite);
// The frame behind a material: the equipment frame of its rarity.
void GetMaterialBgRarity(config::Rarity rarity, const platform::engine::ObjectHandle& sprite);

}  // namespace features::Utils
