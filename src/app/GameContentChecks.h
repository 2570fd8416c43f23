#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace app {

// Every content check of the game: the menus' and the battle's
// (ui::ShellContentChecks), then the scenes'. The one list the
// content-check tool and `game --check-content` run; `dataFolder` is the
// folder checked, or none for the game's content folder found from
// `executable`.
std::vector<config::AssetCheck> GameContentChecks(const std::optional<std::string>& dataFolder,
                                                  const std::filesystem::path& executable);

}  // namespace app
