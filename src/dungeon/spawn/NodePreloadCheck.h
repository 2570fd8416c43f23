#pragma once

#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// The content check of what a battle preloads before it starts: the models
// of the monsters each node spawns. For every row of the mode tables that
// names a stage layout (the dungeon table's dungeons and tutorial dungeons,
// the tower floors, the challenge samples, the raid rooms), every monster
// its stages spawn, and every monster their skills summon (the preload goes
// one level deep), must have a model at its template path that builds and
// carries its active skill records, and every skill record on the model
// must have its stats row in the monster table. The models of the playable
// heroes (1_1, 2_1, 3_1 with its arcane form 3_2, 4_1) must build the same
// way. Each finding names the row, the monster and the path.
void CheckNodePreloads(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings);

config::AssetCheck NodePreloadAssetCheck();

}  // namespace dungeon
