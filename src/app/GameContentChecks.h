#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace app {

// Every content check of the game, one line per owner: the battle's and the
// dungeon's (their interface templates built with RegisterMenuComponents),
// the shell's dialogs, the hub, the challenge map, the scenes, the art, each
// feature's, then the tool assets. The one list the content-check tool and
// `game --check-content` run; `dataFolder` is the folder checked, or none
// for the game's content folder found from `executable`.
std::vector<config::AssetCheck> GameContentChecks(const std::optional<std::string>& dataFolder,
                                                  const std::filesystem::path& executable);

}  // namespace app
