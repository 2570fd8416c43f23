#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace av {
class TermTable;
}
namespace config {
class DungeonConfig;
}

namespace dungeon {

// The texts the adventure's battle screen shows by key, each held by the
// term table: every node's name and difficulty, every map's name and the
// stage word. One finding a missing key, naming the row that needs it.
std::vector<config::ContentFinding> AdventureTextProblems(const config::DungeonConfig& dungeons,
                                                          const av::TermTable& texts);

// The check above over the content's tables and its i18n folder.
config::AssetCheck AdventureTextsAssetCheck(std::filesystem::path contentFolder);

}  // namespace dungeon
