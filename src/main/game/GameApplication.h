#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "main/game/GameOptions.h"

namespace app {
class EntryContext;
struct AssetBundleSetUp;
}  // namespace app
namespace config {
class ConfigSubSystem;
}
namespace core {
class GameLoopSubSytem;
}
namespace dungeon {
class BattleStateHashWriter;
}

namespace app_main {

struct GameContent;
class GameEngine;
class GameHost;
struct GamePlatform;

// The application of one run of the game: the game's components registered
// for the scenes, and, once the boot scene asks for it, the application
// context started on the game-init object with the battle's bindings (and
// the stand-ins still bound), the asset bundles of the build and the
// battle's state hash. Until the start is done it can fail; the game then
// stops.
class GameApplication {
public:
    // Every phase before outlives it; `out` too.
    GameApplication(const GameOptions& options, const std::filesystem::path& contentFolder, std::ostream& out,
                    GamePlatform& platform, GameEngine& engine, GameHost& host, GameContent& content);
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // The application context; null until it has started.
    app::EntryContext* Context() const { return context_; }
    config::ConfigSubSystem& Configs() const { return *configs_; }
    // The simulation's steps so far; 0 before the context has started.
    int64_t StepCount() const;
    // The engine's ticks since the simulation's clock started, paused ones
    // too: what --frames and --seconds count, so that a minute is 3000 steps
    // when nothing pauses or slows the game; 0 before the context has started.
    int64_t ClockTickCount() const;
    // The main scene's hub has shown: the player is through the title.
    bool MainShown() const { return mainShown_; }

    // Why the game could not start; empty while nothing stopped it.
    const std::string& StartFailure() const { return startFailure_; }
    // The game cannot start for this reason: the loop stops after the frame.
    void FailStart(std::string reason);

    // Writes the end of the battle's state hash, when one is asked for;
    // false when it could not be written.
    bool EndStateHash();

private:
    // The boot scene's start of the application context.
    void StartContext();

    const GameOptions& options_;
    const std::filesystem::path contentFolder_;
    std::ostream& out_;
    GamePlatform& platform_;
    GameEngine& engine_;
    GameHost& host_;
    GameContent& content_;

    app::EntryContext* context_ = nullptr;
    config::ConfigSubSystem* configs_ = nullptr;
    core::GameLoopSubSytem* clocks_ = nullptr;
    // The engine's tick on which the simulation's clock stepped first.
    int64_t firstClockTick_ = 0;
    std::unique_ptr<dungeon::BattleStateHashWriter> stateHash_;
    std::unique_ptr<app::AssetBundleSetUp> bundles_;
    std::string startFailure_;
    bool mainShown_ = false;
};

}  // namespace app_main
