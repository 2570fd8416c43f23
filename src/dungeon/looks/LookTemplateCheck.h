#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace config {
class EquipmentVisualConfig;
}
namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// The looks the heroes' models put on (worn weapons; cosmetic weapons, chest
// armour, helmets and wings) whose template is missing for a hero: one
// line per hero folder and rarity the row offers ("Cosmetic wing 101 (RARE)
// of hero 1_1: the template 'Equipment/Char1/CosmeticWing/cosmetic_wing_101_rare'
// is missing"). A path "null" is no look on purpose.
std::vector<std::string> MissingLookTemplates(const config::EquipmentVisualConfig& visuals,
                                              platform::engine::AssetStore& assets);

config::AssetCheck LookTemplateAssetCheck();

}  // namespace dungeon
