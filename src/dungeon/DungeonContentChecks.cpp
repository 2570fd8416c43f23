/*
 * Builds the combined list of asset checks by taking the battle's list and appending the dungeon's
 * own. The checks that need no folder are added first, then those that read from a content folder.
 * That folder is resolved once, between the two groups, and the same path goes to each check of
 * the second group.
 */
#include "dungeon/DungeonContentChecks.h"

#include "battle/BattleContentChecks.h"
#include "dungeon/looks/LookTemplateCheck.h"
#include "dungeon/map/MapEnvironmentCheck.h"
#include "dungeon/mode/interface/AdventureTextsCheck.h"
#include "dungeon/spawn/NodePreloadCheck.h"
#include "dungeon/stage/DungeonStageAssetCheck.h"
#include "dungeon/ui/InterfaceTemplateCheck.h"
#include "dungeon/ui/corpse/CorpseContentCheck.h"
#include "dungeon/ui/death/DeathScreensCheck.h"
#include "dungeon/ui/inventory/InventoryContentCheck.h"
#include "dungeon/ui/controls/ControllerLayoutCheck.h"
#include "dungeon/ui/hud/HUDConfigCheck.h"
#include "dungeon/win/WinContentCheck.h"
#include "dungeon/ui/screen/FighterNameTextsCheck.h"
#include "dungeon/ui/screen/ItemIconCheck.h"
#include "platform/engine/resources/ContentFolder.h"

#include <utility>

namespace dungeon {

std::vector<config::AssetCheck> DungeonContentChecks(const std::optional<std::string>& dataFolder,
                                                     const std::filesystem::path& executable,
                                                     MoreInterfaceComponents moreComponents) {
    std::vector<config::AssetCheck> checks = battle::BattleContentChecks(dataFolder, executable);
    checks.push_back(MapEnvironmentAssetCheck());
    checks.push_back(DungeonStageAssetCheck());
    checks.push_back(NodePreloadAssetCheck());
    checks.push_back(HUDConfigAssetCheck());
    checks.push_back(WinContentAssetCheck());
    checks.push_back(LookTemplateAssetCheck());
    // Stays an empty path when no folder is given and none is found. The folder checks are added
    // all the same, so the list has the same entries whether or not a folder was found.
    std::filesystem::path folder;
    // A given folder wins, and the search from the executable runs only without one.
    if (dataFolder) {
        folder = *dataFolder;
    } else if (auto found = platform::engine::FindContentFolder(executable); found.Ok()) {
        folder = found.Value();
    }
    // `moreComponents` is moved from here and must not be used further down; the other checks take
    // only the folder.
    checks.push_back(InterfaceTemplateAssetCheck(folder, std::move(moreComponents)));
    checks.push_back(AdventureTextsAssetCheck(folder));
    checks.push_back(FighterNameTextsAssetCheck(folder));
    checks.push_back(ControllerLayoutAssetCheck(folder));
    checks.push_back(ItemIconAssetCheck(folder));
    checks.push_back(DeathScreensAssetCheck(folder));
    checks.push_back(CorpseContentAssetCheck(folder));
    checks.push_back(InventoryContentAssetCheck(folder));
    return checks;
}

}  // namespace dungeon
