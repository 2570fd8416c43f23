#pragma once

#include <filesystem>

#include "config/check/ContentCheck.h"

namespace features {

// The local cloud's content: every cloud-function address of the game
// configuration's constants ("local://cloud/<key>") names the key it is kept
// under and a function the cloud answers, every function has its address,
// and the operator's seed (cloud/seed.json of the data folder) holds
// character ids and hero snapshots that read back as heroes of the hero
// tables.
config::AssetCheck CloudSeedContentCheck(const std::filesystem::path& dataFolder);

}  // namespace features
