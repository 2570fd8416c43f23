#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace dungeon {

// Every sprite the battle screen may give a hero's pet or a picked-up piece
// of equipment is in an atlas of data/ui/atlases/: the icons the pet looks,
// the pets' skills and the equipment looks (for every hero) name, and the
// pet rarity frames and equipment rarity backgrounds. A finding names the
// table and the sprite.
std::vector<config::ContentFinding> CheckItemIcons(const std::filesystem::path& dataFolder);

// The content check of those icons.
config::AssetCheck ItemIconAssetCheck(std::filesystem::path dataFolder);

}  // namespace dungeon
