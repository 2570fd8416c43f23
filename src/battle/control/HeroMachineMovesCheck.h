#pragma once

#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace battle {

// The content check of the heroes' moves: every hero of the hero table's
// basic rows must have, on its template, the skill records of the moves its
// machine equips: the dash, the jump, the dash attack, two jump attacks and
// three combo steps; hero 3's first form also its second jump, its arcane
// form only the dash. Hero 2's jump record must have a jump event frame.
// Each missing move is a finding naming the template file, the hero and the
// move, with the error the machine's making would raise.
void CheckHeroMachineMoves(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                           std::vector<config::ContentFinding>& findings);

// The check with the game's template components registered.
config::AssetCheck HeroMachineMovesAssetCheck();

}  // namespace battle
