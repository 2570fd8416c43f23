#pragma once

#include <filesystem>

#include "config/check/ContentCheck.h"

namespace app {

// The content check of the scenes: every scene of data/scenes/ is built
// with the game's components, and what its views log as missing (a part
// they name, a component they need) is a finding of that scene, as is a
// scene that does not read or build. The scenes the game loads by name must
// be there, and the loading scene must hold its screen.
config::AssetCheck SceneContentCheck(std::filesystem::path dataFolder);

}  // namespace app
