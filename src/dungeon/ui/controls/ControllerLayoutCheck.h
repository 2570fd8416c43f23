#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// What the battle pad reads must be there: the controller layout asset
// with layouts of distinct ids, one for the default id and one for every
// form and style; each layout's template with a SkillInputLayoutTemplate
// whose every part is there; and, in the atlases of data/ui/atlases/, the
// icon of every hero and relic skill a button can show.
std::vector<std::string> ControllerLayoutProblems(const std::filesystem::path& dataFolder,
                                                  platform::engine::AssetStore& assets);

// The content check of the above.
config::AssetCheck ControllerLayoutAssetCheck(std::filesystem::path dataFolder);

}  // namespace dungeon
