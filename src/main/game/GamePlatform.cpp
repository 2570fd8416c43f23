#include "main/game/GamePlatform.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "core/BattleLog.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/run/BattleStateHashWriter.h"
#include "features/tutorial/groups/TutorialGroup0.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/ScreenUtils.h"
#include "main/game/ClockSetting.h"
#include "main/game/DevStartScene.h"
#include "main/game/GameRun.h"
#include "main/game/GameScreenshot.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/Platform.h"
#include "platform/settings/Settings.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/TutorialData.h"
#include "ui/dialogs/ShellDialogServices.h"

namespace app_main {
namespace {

using platform::engine::Platform;

// Whether the current hero of the account saved in the data folder has
// played the first battle's lesson; no account, or none readable, has not.
bool FirstBattleLessonDone(const std::optional<std::string>& dataDir) {
    const auto folder = platform::engine::ResolveDataFolder(dataDir);
    if (!folder.Ok() || !std::filesystem::exists(folder.Value() / userdata::SaveAndLoadDataController::fileName2))
        return false;
    auto opened = platform::engine::PersistentFolder::Open(folder.Value());
    if (!opened.Ok()) return false;
    userdata::SaveAndLoadDataController saves(*opened.Value(), [] { return std::string(); });
    const auto account = saves.LoadUserData();
    if (!account.Ok()) return false;
    userdata::MainCharacterData* hero = account.Value()->GetCurrentCharacterData();
    return hero != nullptr && hero->GetTutorialData().HasCompletetTutorial(features::TutorialGroup0::kId);
}

// The road the demonstration walks, headless without a stop, a script or a
// node: from the title through the hub and the world map into node 1's
// battle and back to the hub. A hero who has not played the first battle's
// lesson yet (a new one, or one whose account a direct entry made) plays it
// at the title's tap first; one who has walks the road without it.
std::filesystem::path DemonstrationRoad(const std::filesystem::path& contentFolder,
                                        const std::optional<std::string>& dataDir) {
    return contentFolder / "scripts" / (FirstBattleLessonDone(dataDir) ? "road-again.jsonl" : "road.jsonl");
}

// The script the run plays: the one asked for; headless with nothing asked,
// the demonstration's road.
std::optional<std::string> PlayedScript(const GameOptions& options, const std::filesystem::path& contentFolder) {
    if (options.script || AsksForDirectEntry(options) || !options.headless || !EndsWithTheRun(options))
        return options.script;
    return DemonstrationRoad(contentFolder, options.dataDir).string();
}

}  // namespace

std::string CannotStartMessage(std::string_view problem) { return fmt::format("The game cannot start: {0}", problem); }

void LogCannotStart(std::string_view problem) {
    core::DLog::LogError(CannotStartMessage(problem));
    core::DLog::CloseLogFile();
}

RegisteredSettings::RegisteredSettings(platform::Settings settings)
    : settings_(std::make_shared<platform::Settings>(std::move(settings))) {
    core::Service::Set<platform::Settings>(settings_);
}

RegisteredSettings::~RegisteredSettings() { core::Service::Unset<platform::Settings>(); }

PlatformHelpers::PlatformHelpers(Platform& platform) {
    helpers::TimeUtils::SetClocks(&platform.GetWallClock(), &platform.GetMonotonicClock());
    helpers::PlayerPrefsX::SetStore(&platform.GetPreferences());
    helpers::Utils::SetScreen(&platform.GetWindow());
}

PlatformHelpers::~PlatformHelpers() {
    helpers::Utils::SetScreen(nullptr);
    helpers::PlayerPrefsX::SetStore(nullptr);
    helpers::TimeUtils::SetClocks(nullptr, nullptr);
}

GamePlatform::GamePlatform(std::ofstream openedStateHashFile, std::unique_ptr<app::RunInput> runInput,
                           std::unique_ptr<Platform> created, platform::Settings readSettings)
    : stateHashFile(std::move(openedStateHashFile)),
      input(std::move(runInput)),
      device(std::move(created)),
      settings(std::move(readSettings)),
      helpers(*device) {}

GamePlatform::~GamePlatform() = default;

std::unique_ptr<GamePlatform> GamePlatform::Start(const GameOptions& options, const std::filesystem::path& contentFolder) {
    if (options.screenshot) {
        if (const std::string problem = ScreenshotPathProblem(*options.screenshot); !problem.empty()) {
            LogCannotStart(problem);
            return nullptr;
        }
    }
    std::ofstream stateHashFile;
    if (options.stateHash) {
        try {
            stateHashFile = dungeon::BattleStateHashWriter::OpenFile(*options.stateHash);
        } catch (const std::exception& error) {
            LogCannotStart(error.what());
            return nullptr;
        }
    }
    if (options.headless) core::DLog::Log("Running headless");
    auto input = std::make_unique<app::RunInput>(options.record);
    auto created = Platform::Create(platform::engine::PlatformOptions{
        options.headless, options.fast, options.dataDir, PlayedScript(options, contentFolder), input->ScriptLines(),
        options.window});
    if (!created.Ok()) {
        LogCannotStart(created.ErrorMessage());
        return nullptr;
    }
    std::unique_ptr<Platform> device = std::move(created).Value();
    core::DLog::OpenLogFile(device->GetFolder().Root() / "game.log");
    // The game tells its fights in its log; battles run elsewhere (tests,
    // tools) stay quiet and allocate nothing for it.
    core::BattleLog::SetOn(true);
    core::DLog::Log(fmt::format("Game {0} started", kGameVersion));

    platform::Settings settings;
    try {
        settings = platform::Settings::Load(device->GetFolder().Root(), options.settings);
    } catch (const std::exception& error) {
        LogCannotStart(error.what());
        return nullptr;
    }
    // The keys only: the values may be secret.
    if (const auto given = settings.Keys(); !given.empty())
        core::DLog::Log(fmt::format("Settings given: {0}", fmt::join(given, ", ")));
    if (const std::string problem = StartClocksAsSet(*device, settings); !problem.empty()) {
        LogCannotStart(problem);
        return nullptr;
    }
    if (const std::string problem = CheckDevStartScene(settings); !problem.empty()) {
        LogCannotStart(problem);
        return nullptr;
    }
    // Read again when the dialogs are bound; a bad value stops the start
    // here, before anything is played.
    try {
        ui::WaitResponseTimeout(settings);
    } catch (const std::exception& error) {
        LogCannotStart(error.what());
        return nullptr;
    }
    return std::make_unique<GamePlatform>(std::move(stateHashFile), std::move(input), std::move(device),
                                          std::move(settings));
}

}  // namespace app_main
