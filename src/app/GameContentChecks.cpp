#include "app/GameContentChecks.h"

#include <fmt/format.h>

#include "app/assets/ToolAssetData.h"
#include "app/scenes/SceneContentCheck.h"
#include "features/dailychallenge/screens/ChallengeScreenContentCheck.h"
#include "features/dailychallenge/DailyChallengeContentCheck.h"
#include "features/worldmap/ScreenContentCheck.h"
#include "platform/engine/resources/ContentFolder.h"
#include "ui/dialogs/ShellContentChecks.h"

namespace app {

std::vector<config::AssetCheck> GameContentChecks(const std::optional<std::string>& dataFolder,
                                                  const std::filesystem::path& executable) {
    std::vector<config::AssetCheck> checks = ui::ShellContentChecks(dataFolder, executable);
    std::filesystem::path folder;
    if (dataFolder) {
        folder = *dataFolder;
    } else if (auto found = platform::engine::FindContentFolder(executable); found.Ok()) {
        folder = found.Value();
    }
    checks.push_back(SceneContentCheck(folder));
    checks.push_back(features::ChallengeScreenContentCheck(folder));
    checks.push_back(features::ScreenContentCheck(std::move(folder)));
    checks.push_back(features::DailyChallengeContentCheck());
    // Every tool asset is there and reads (a fault that does not read is logged).
    checks.push_back({"tools", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                          ToolAssetData::Init(assets);
                          for (const std::string& path : ToolAssetData::Missing())
                              findings.push_back({"tools", fmt::format("Missing the tool asset '{0}'", path)});
                          ToolAssetData::Clear();
                      }});
    return checks;
}

}  // namespace app
