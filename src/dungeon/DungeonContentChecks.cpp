#include "dungeon/DungeonContentChecks.h"

#include "battle/BattleContentChecks.h"
#include "dungeon/map/MapEnvironmentCheck.h"
#include "dungeon/spawn/NodePreloadCheck.h"
#include "dungeon/stage/DungeonStageAssetCheck.h"
#include "dungeon/ui/hud/HUDConfigCheck.h"

namespace dungeon {

std::vector<config::AssetCheck> DungeonContentChecks(const std::optional<std::string>& dataFolder,
                                                     const std::filesystem::path& executable) {
    std::vector<config::AssetCheck> checks = battle::BattleContentChecks(dataFolder, executable);
    checks.push_back(MapEnvironmentAssetCheck());
    checks.push_back(DungeonStageAssetCheck());
    checks.push_back(NodePreloadAssetCheck());
    checks.push_back(HUDConfigAssetCheck());
    return checks;
}

}  // namespace dungeon
