#pragma once

#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace battle {

struct AIClassFamilies;

// The content check of the AI asset: it reads; every class-name row names a
// registered class; every action record's kind, condition kinds and trigger
// kinds can be built; every float pair holds two values; every AI tag of the
// monster table and every hero tab has records.
void CheckAIAsset(platform::engine::AssetStore& assets, const AIClassFamilies& classes,
                  std::vector<config::ContentFinding>& findings);

// The check with the shipped AI classes.
config::AssetCheck AIAssetCheck();

}  // namespace battle
