#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace av {
class TermTable;
}
namespace config {
class MonsterConfig;
}

namespace dungeon {

// The monsters' names the battle shows by key (the boss's health bar and
// name popup), each held by the term table. One finding a missing key,
// naming the monster row that needs it.
std::vector<config::ContentFinding> FighterNameTextProblems(const config::MonsterConfig& monsters,
                                                            const av::TermTable& texts);

// The check above over the content's monster table and its i18n folder.
config::AssetCheck FighterNameTextsAssetCheck(std::filesystem::path contentFolder);

}  // namespace dungeon
