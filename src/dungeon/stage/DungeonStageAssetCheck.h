#pragma once

#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// The content check of the dungeon definitions the battle modes build from
// their tables and level templates (adventure, tower, the daily challenge's
// maps, raid rooms, level-design tests), as the stage parts read them:
// - every stage has a goal (a stage without one never completes);
// - every goal and losing condition builds from its text;
// - a goal counting a type of monster names "Normal" (every dead monster is
//   recorded as Normal, so any other type is never killed);
// - every trigger's cookies parse and its draw has a value to take;
// - each stage lists its waves by ascending order.
// Findings name the template and the dungeon. Faults of the tables and
// templates themselves (unknown names, trees that do not build) are their
// own checks' findings.
void CheckDungeonStages(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings);

config::AssetCheck DungeonStageAssetCheck();

}  // namespace dungeon
