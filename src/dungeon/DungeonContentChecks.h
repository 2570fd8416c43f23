#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "dungeon/ui/InterfaceTemplateCheck.h"

namespace dungeon {

// Every content check of the battle's assets (battle::BattleContentChecks)
// followed by the dungeon's own: the one list the content-check tool and
// `game --check-content` run. `dataFolder` is the folder checked, or none
// for the game's content folder found from `executable`; the interface
// templates may carry the components `moreComponents` registers.
std::vector<config::AssetCheck> DungeonContentChecks(const std::optional<std::string>& dataFolder,
                                                     const std::filesystem::path& executable,
                                                     MoreInterfaceComponents moreComponents = {});

}  // namespace dungeon
