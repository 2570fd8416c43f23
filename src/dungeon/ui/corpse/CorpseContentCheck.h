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

// What the player corpses need of the content: the popup's template with
// its view on the root, the tomb and its curse effect, the corpse AI tab of
// every hero group and the texts the popup shows.
std::vector<config::ContentFinding> CorpseContentProblems(platform::engine::AssetStore& assets,
                                                          const av::TermTable& texts);

config::AssetCheck CorpseContentAssetCheck(std::filesystem::path contentFolder);

}  // namespace dungeon
