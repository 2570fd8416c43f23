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

// The cosmetic wings and weapons of the visual table whose template is
// missing for a hero: one line per hero folder and rarity the row offers
// ("Cosmetic wing 101 (RARE) of hero 1_1: the template
// 'Equipment/Char1/CosmeticWing/cosmetic_wing_101_rare' is missing").
std::vector<std::string> MissingCosmeticLooks(const config::EquipmentVisualConfig& visuals,
                                              platform::engine::AssetStore& assets);

config::AssetCheck CosmeticLookAssetCheck();

}  // namespace dungeon
