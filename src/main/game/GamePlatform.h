#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/input/RunInput.h"
#include "main/game/BattleClockFault.h"
#include "main/game/GameOptions.h"
#include "main/game/OpeningDrawFault.h"
#include "main/game/ScreenDrawFault.h"

namespace platform {
class Settings;
}
namespace platform::engine {
class Platform;
}

namespace app_main {

// What the player and the log read when the game cannot start.
std::string CannotStartMessage(std::string_view problem);
// Logs, as an error, why the game cannot start, and closes the log file (when
// one is open): nothing of the run follows.
void LogCannotStart(std::string_view problem);

// The settings of this run, read from the data folder and the command line,
// reach game code through the service locator while the game runs.
class RegisteredSettings {
public:
    explicit RegisteredSettings(platform::Settings settings);
    ~RegisteredSettings();
    RegisteredSettings(const RegisteredSettings&) = delete;
    RegisteredSettings& operator=(const RegisteredSettings&) = delete;

    const platform::Settings& Get() const { return *settings_; }

private:
    std::shared_ptr<platform::Settings> settings_;
};

// The helpers that read the device (clocks, preferences, screen) read this
// platform's parts while the game runs.
class PlatformHelpers {
public:
    explicit PlatformHelpers(platform::engine::Platform& platform);
    ~PlatformHelpers();
    PlatformHelpers(const PlatformHelpers&) = delete;
    PlatformHelpers& operator=(const PlatformHelpers&) = delete;
};

// The platform one run of the game starts on: the files the options write
// (the state hash), the run's scripted and recorded input, the device with
// its clocks started as the settings ask, the log file in its data folder,
// the settings, and the faults a developer build can be asked to show.
struct GamePlatform {
    // Checks what the options ask to write, reads the script (headless with
    // nothing asked, the demonstration's road), creates the device, opens
    // the log file, reads the settings and starts the clocks. Null, with the
    // reason logged, when the game cannot start.
    static std::unique_ptr<GamePlatform> Start(const GameOptions& options, const std::filesystem::path& contentFolder);

    GamePlatform(std::ofstream openedStateHashFile, std::unique_ptr<app::RunInput> runInput,
                 std::unique_ptr<platform::engine::Platform> created, platform::Settings readSettings);
    ~GamePlatform();
    GamePlatform(const GamePlatform&) = delete;
    GamePlatform& operator=(const GamePlatform&) = delete;

    // Handed to the battle's state hash writer once the application starts.
    std::ofstream stateHashFile;
    // Made before the device, which reads the script's game lines through it.
    std::unique_ptr<app::RunInput> input;
    std::unique_ptr<platform::engine::Platform> device;
    RegisteredSettings settings;
    PlatformHelpers helpers;
    const BattleClockFault clockFault;
    ScreenDrawFault screenFault;
    OpeningDrawFault openingFault;
};

}  // namespace app_main
