#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace battle {

// The content checks of the battle's own assets: the effect tool asset, the
// effect pool's templates and the skill records. `dataFolder` is the folder
// checked, or none for the game's content folder found from `executable`.
std::vector<config::AssetCheck> BattleContentChecks(const std::optional<std::string>& dataFolder,
                                                    const std::filesystem::path& executable);

}  // namespace battle
