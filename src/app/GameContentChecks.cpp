#include "app/GameContentChecks.h"

#include "app/scenes/SceneContentCheck.h"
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
    checks.push_back(features::ScreenContentCheck(std::move(folder)));
    return checks;
}

}  // namespace app
