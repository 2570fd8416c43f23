#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace platform::engine {

// The name of this game's folder inside the user's data directory.
inline constexpr std::string_view kGameFolderName = "sideview-rpg";

// Where the game keeps its saves, preferences and credentials:
// - the explicit folder when one is given (made absolute against the working
//   directory);
// - else $XDG_DATA_HOME/<game>/ when XDG_DATA_HOME is an absolute path
//   (an empty or relative value is ignored, as the XDG rules ask);
// - else $HOME/.local/share/<game>/.
// Fails when none of these can be found. Nothing is created here.
Result<std::filesystem::path> ResolveDataFolder(const std::optional<std::string>& explicitFolder);

}  // namespace platform::engine
