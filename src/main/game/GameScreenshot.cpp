/*
 * Checks a screenshot path before the run and saves the one picture the options ask for.
 * AfterFrame asks Due and takes it during the run; AfterRun makes up for it with the last frame.
 * Both go through Take, and taken_ keeps the second from repeating the first.
 */
#include "main/game/GameScreenshot.h"

#include <fmt/format.h>

#include <optional>
#include <system_error>

#include "app/run/WorldMapNodeRun.h"
#include "core/DLog.h"
#include "main/game/GameEngine.h"

namespace app_main {

std::string ScreenshotPathProblem(const std::filesystem::path& file) {
    // With the error_code overload a path that cannot be examined answers false instead of
    // throwing.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return fmt::format("the screenshot '{0}' is a folder", file.string());
    // A bare name such as "shot.png" has no parent path, so the current folder is the one checked.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, error)) {
        return fmt::format("the screenshot '{0}' cannot be written: there is no folder '{1}'", file.string(),
                           folder.string());
    }
    return {};
}

AskedScreenshot::AskedScreenshot(const GameOptions& options, GameEngine& engine) : options_(options), engine_(engine) {}

void AskedScreenshot::AfterFrame(const app::WorldMapNodeRun* run) {
    if (!taken_ && Due(run)) {
        // Set before the attempt, so a save that fails is not tried again on the next frame or in
        // AfterRun.
        taken_ = true;
        Take();
    }
}

void AskedScreenshot::AfterRun(bool entryRefused) {
    if (!options_.screenshot || taken_ || entryRefused) return;
    if (options_.screenshotAt)
        core::DLog::Log(fmt::format("The battle did not reach second {0}; the screenshot shows the last frame",
                                    *options_.screenshotAt));
    Take();
}

bool AskedScreenshot::Due(const app::WorldMapNodeRun* run) const {
    if (!options_.screenshot || run == nullptr) return false;
    if (!options_.screenshotAt) return EndsWithTheRun(options_) && run->ResultShown();
    // Empty seconds are never due. With 2.5 asked for, a frame at 2.4 is passed over and one at
    // 2.6 is taken.
    const std::optional<float> seconds = run->BattleSeconds();
    return seconds && static_cast<double>(*seconds) >= *options_.screenshotAt;
}

void AskedScreenshot::Take() {
    const std::string problem = engine_.SaveScreenshot(*options_.screenshot);
    if (!problem.empty()) core::DLog::LogError(problem);
    failed_ = !problem.empty();
}

}  // namespace app_main
