#pragma once

#include <filesystem>

#include "config/check/ContentCheck.h"

namespace features {

// The world-map and tower screens' content: every screen template with its
// component on its root; the dungeon table's nodes consecutive by id, ten
// per map and difficulty, the example node "1_10_HELL" there; every sprite
// the node views and chests compose by name (backgrounds per difficulty,
// a boss icon per map, tombs up to hellModeMaxTombstone, chests per index
// and state) in the world-map atlas; the node texts; the tower's floors 1
// to highestFloorPlayable with their three star rewards, floor 1 at the
// tower's unlock level.
config::AssetCheck ScreenContentCheck(std::filesystem::path dataFolder);

}  // namespace features
