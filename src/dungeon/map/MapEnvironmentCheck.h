#pragma once

#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// The content check of every battle map the mode tables name (the dungeon
// table's dungeons and tutorial dungeons, the tower floors, the challenge
// maps, the raid rooms), through each mode's own paths: the main camera has
// a Camera, the terrain builds, the terrain collider has its
// MapColliderBoundariesConfig with ground boxes under its bottom, the stage
// layout has its DungeonConfigInspector, the stage cameras have "Stage<n>"
// with "Left" and "Right" for every stage the row plays, the ground
// influence has its MovementInfluenceByEnvironmentConfig. Each finding names
// the row and the path.
void CheckMapEnvironments(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings);

config::AssetCheck MapEnvironmentAssetCheck();

}  // namespace dungeon
