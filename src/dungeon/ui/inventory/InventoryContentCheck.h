#pragma once

#include <filesystem>

#include "config/check/ContentCheck.h"

namespace dungeon {

// What the inventory grids need of the content: the awaken badge's, the
// generic cell's and the equipment popup's templates (with its row) with
// their components on the root, the popup's texts, and no
// template under the equipment screens whose recycling rows are 0 high (the
// window's row count divides by the row height).
config::AssetCheck InventoryContentAssetCheck(std::filesystem::path contentFolder);

}  // namespace dungeon
