#pragma once

#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace battle {

// The content check of the heroes' moves: every hero of the hero table's
// basic rows whose machine builds the generic states (groups 1, 2 and 4;
// group 3's machines have states of their own) must have, on its template,
// the skill records of the moves the machine equips: the dash, the jump, the
// dash attack, two jump attacks and three combo steps. Each missing move is
// a finding naming the template file, the hero and the move, with the error
// the machine's making would raise.
void CheckHeroMachineMoves(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                           std::vector<config::ContentFinding>& findings);

// The check with the game's template components registered.
config::AssetCheck HeroMachineMovesAssetCheck();

}  // namespace battle
