/*
 * Puts together the list of content checks by passing one vector through the owners of the game's
 * screens, features and scenes. The dungeon's checks start the list, the other owners add theirs
 * behind them, and the caller receives the whole of it. The data folder is settled once, from the
 * argument or from a search, and handed on to nearly all of them. The tool asset check made here
 * does its reading later, when its function is called with an asset store.
 */
#include "app/GameContentChecks.h"

#include <fmt/format.h>

#include "app/GameComponents.h"
#include "app/art/ArtContentCheck.h"
#include "app/assets/ToolAssetData.h"
#include "app/census/ContentCensus.h"
#include "app/hub/MainSceneComponents.h"
#include "app/hub/challengemap/ChallengeMapComponents.h"
#include "app/levelup/CharacterLevelUpPopup.h"
#include "app/scenes/SceneContentCheck.h"
#include "dungeon/DungeonContentChecks.h"
#include "features/dailychallenge/DailyChallengeApplication.h"
#include "features/arena/ui/ArenaDuelScreenComponents.h"
#include "features/arena/ui/ArenaScreenContentCheck.h"
#include "features/tutorial/TutorialContentCheck.h"
#include "features/crafting/ui/CraftingScreenContentCheck.h"
#include "features/companions/memoryshards/MemoryShardContentCheck.h"
#include "features/raidboss/ui/RaidScreenContentCheck.h"
#include "features/shop/draw/CardDrawScreens.h"
#include "features/shop/previews/PackagePreviewScreens.h"
#include "features/companions/mastery/MasteryScreenContentCheck.h"
#include "features/crafting/ui/RuneScreenContentCheck.h"
#include "features/heroroster/skills/ui/SkillScreenContentCheck.h"
#include "features/raidboss/CloudSeedContentCheck.h"
#include "features/shop/bundles/BundleOfferContentCheck.h"
#include "features/shop/purchase/StoreCatalogueContentCheck.h"
#include "features/shop/ui/ShopScreenComponents.h"
#include "features/worldmap/WorldMapApplication.h"
#include "platform/engine/resources/ContentFolder.h"
#include "ui/dialogs/ShellContentChecks.h"

namespace app {

namespace {

// Every tool asset is there and reads (a fault that does not read is logged).
config::AssetCheck ToolAssetCheck() {
    // Init, Missing and Clear are static calls on ToolAssetData, so the check works on state
    // shared with the rest of the program. Their order matters: Missing is asked after Init has
    // had its try at loading, and Clear comes last.
    return {"tools", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                ToolAssetData::Init(assets);
                for (const std::string& path : ToolAssetData::Missing())
                    findings.push_back({"tools", fmt::format("Missing the tool asset '{0}'", path)});
                ToolAssetData::Clear();
            }};
}

}  // namespace

std::vector<config::AssetCheck> GameContentChecks(const std::optional<std::string>& dataFolder,
                                                  const std::filesystem::path& executable) {
    // The dungeon's checks take the caller's optional folder and the executable as they came, not
    // the folder worked out below, and a function with which to register the components their
    // templates name.
    std::vector<config::AssetCheck> checks =
        dungeon::DungeonContentChecks(dataFolder, executable, &RegisterCheckedTemplateComponents);
    std::filesystem::path folder;
    // A folder given by the caller wins and no search is made. Without one the search starts from
    // the executable; if it fails, nothing is reported here and the folder stays an empty path.
    if (dataFolder) {
        folder = *dataFolder;
    } else if (auto found = platform::engine::FindContentFolder(executable); found.Ok()) {
        folder = found.Value();
    }
    ui::AddShellContentChecks(checks, folder);
    ui::AddMainSceneContentChecks(checks, folder);
    AddLevelUpContentChecks(checks, folder);
    features::AddSkillScreenContentChecks(checks, folder);
    features::AddArenaScreenContentChecks(checks, folder);
    features::AddArenaDuelScreenContentChecks(checks, folder);
    features::AddRaidScreenContentChecks(checks, folder);
    features::AddRuneScreenContentChecks(checks, folder);
    features::AddCraftingScreenContentChecks(checks, folder);
    features::AddMasteryScreenContentChecks(checks, folder);
    features::AddTutorialContentChecks(checks, folder);
    features::AddMemoryShardContentChecks(checks, folder);
    ui::AddChallengeMapContentChecks(checks, folder);
    checks.push_back(SceneContentCheck(folder));
    checks.push_back(ArtContentCheck(folder));
    features::AddWorldMapContentChecks(checks, folder);
    features::AddDailyChallengeContentChecks(checks, folder);
    checks.push_back(features::StoreCatalogueContentCheck(folder));
    checks.push_back(features::BundleOfferContentCheck());
    features::AddShopScreenContentChecks(checks, folder);
    features::AddPackagePreviewContentChecks(checks, folder);
    features::AddCardDrawContentChecks(checks, folder);
    checks.push_back(features::CloudSeedContentCheck(folder));
    checks.push_back(ToolAssetCheck());
    // The census is left out when no folder was found. The checks above are added even then, and
    // those that take a folder receive the empty path.
    if (!folder.empty()) checks.push_back(ContentCensusCheck(folder));
    return checks;
}

}  // namespace app
