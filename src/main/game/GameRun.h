#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

#include "main/game/GameOptions.h"

namespace platform::engine {
class Scene;
}

namespace app_main {

// Looks at the game's scene after every frame (tests watching a run).
using FrameWatch = std::function<void(platform::engine::Scene&)>;

// The version the game reports.
inline constexpr const char* kGameVersion = "0.1.0";

// One run of the game as the options ask, after they were parsed: the
// platform, the log file, the sub-systems, the account, then from the hub
// either the world-map node or floor asked for (WorldMapNodeRun) or the
// road the player, the script or (headless, with nothing asked) the
// demonstration walks through the screens, until a stop or its end; a
// clean shut-down with the account saved. What the player should read goes
// to `out` (the screens passed, the result blocks); everything else to the
// log. Returns the exit status: 0 after a clean stop, 1 when the game could
// not start, the node was refused, its battle could not be set up, a line
// of the script failed, or the screenshot asked for could not be written.
int RunGame(const GameOptions& options, const std::filesystem::path& contentFolder, std::ostream& out,
            const FrameWatch& afterFrame = {});

}  // namespace app_main
