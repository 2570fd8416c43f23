#pragma once

#include <filesystem>
#include <string>

#include "main/game/GameOptions.h"

namespace app {
class WorldMapNodeRun;
}

namespace app_main {

class GameEngine;

// Why a screenshot could not be written there, before the game runs for it;
// empty when it can be.
std::string ScreenshotPathProblem(const std::filesystem::path& file);

// The screenshot the options ask for (--screenshot): taken during the run at
// its battle second (--screenshot-at), else, in a run that ends with the run
// of the world map, when the result popup opens; a run with a stop shows the
// frame it stopped on. A failure is logged and fails the run.
class AskedScreenshot {
public:
    // `options` and `engine` outlive it.
    AskedScreenshot(const GameOptions& options, GameEngine& engine);

    // Once a frame, with the world map's run once it is made: taken when due.
    void AfterFrame(const app::WorldMapNodeRun* run);
    // After the loop: the last frame, when none was taken and an entry was not
    // refused.
    void AfterRun(bool entryRefused);
    bool Failed() const { return failed_; }

private:
    bool Due(const app::WorldMapNodeRun* run) const;
    void Take();

    const GameOptions& options_;
    GameEngine& engine_;
    bool taken_ = false;
    bool failed_ = false;
};

}  // namespace app_main
