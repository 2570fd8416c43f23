#pragma once

#include <filesystem>

#include "config/check/ContentCheck.h"

namespace features {

// The daily challenge's screens' content: every screen template with its
// component on its root, a text for every key the screens compose, and,
// for every buff row, its name and description texts and its icon in the
// skill-icon atlas.
config::AssetCheck ChallengeScreenContentCheck(std::filesystem::path dataFolder);

}  // namespace features
