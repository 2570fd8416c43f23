#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace config {
class ConfigManager;
}

namespace dungeon {

// What the wins and their popups would read past: a tower floor whose star
// rewards are of a kind that does not parse, or roll from a random
// equipment recipe or a random rune row the tables lack; an empty
// watch-video rate list of the win popup's experience or soul offer (its
// multiplier would stay 1).
std::vector<std::string> WinContentProblems(config::ConfigManager& configs);

// The content check of those tables.
config::AssetCheck WinContentAssetCheck();

}  // namespace dungeon
