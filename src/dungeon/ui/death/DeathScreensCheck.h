#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace av {
class TermTable;
}
namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// What the lose, resurrection, pause and pickup popups and the soul
// flights need of the content: each template, carrying its view on its
// root, and the texts the popups show.
std::vector<config::ContentFinding> DeathScreenProblems(platform::engine::AssetStore& assets,
                                                        const av::TermTable& texts);

config::AssetCheck DeathScreensAssetCheck(std::filesystem::path contentFolder);

}  // namespace dungeon
