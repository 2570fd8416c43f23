#pragma once

#include <vector>

#include "config/check/ContentCheck.h"

namespace devtools {

// Every content check of the layers above the tables (effects, skill
// records, hit rules, the heroes' machine moves), as the content checker and
// `game --check-content` run them.
std::vector<config::AssetCheck> GameAssetChecks();

}  // namespace devtools
