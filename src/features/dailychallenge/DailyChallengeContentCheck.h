#pragma once

#include "config/check/ContentCheck.h"

namespace features {

// The daily challenge's preset heroes: the presets file is there, holds the
// four heroes, and each reads as a hero of its group 1 to 4.
config::AssetCheck DailyChallengeContentCheck();

}  // namespace features
