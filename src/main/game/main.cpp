/*
 * Turns the command line into one of the program's jobs and the job's result into the exit status.
 * Parsing comes first, then the answers that need no content folder from here (help, version,
 * content check), then the search for that folder, then the developer commands and the game. Each
 * job returns at once, so the order of the tests decides which runs when several options are set.
 */
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "app/GameComponents.h"
#include "app/GameContentChecks.h"
#include "core/DLog.h"
#include "devtools/DropSampleCommand.h"
#include "devtools/GiftCodeImportCommand.h"
#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "platform/engine/resources/ContentFolder.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "devtools/preview/SkillPreviewComponents.h"
#endif

int main(int argc, char** argv) {
#ifdef GAME_DEVELOPER_TOOLS
    app::BindDeveloperToolComponents(&devtools::preview::RegisterSkillPreviewComponents);
#endif
    const std::string program = argc > 0 ? argv[0] : "game";
    const auto parsed = app_main::ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        // For a wrong call the usage goes to standard error with status 2; when help was asked for
        // it goes to standard output with status 0.
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), app_main::GameUsage(program).c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app_main::GameUsage(program).c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("game %s\n", app_main::kGameVersion);
        return 0;
    }
    // Runs ahead of the folder search below, so a failed search there cannot end it with status 1;
    // the check is handed the executable's path instead.
    if (parsed.options.checkContent) {
        const std::filesystem::path executable = platform::engine::ThisExecutable();
        return config::RunContentCheck(std::nullopt, executable, std::cout, std::cerr,
                                       app::GameContentChecks(std::nullopt, executable));
    }
    auto content = platform::engine::FindContentFolder(platform::engine::ThisExecutable());
    if (!content.Ok()) {
        core::DLog::LogError(content.ErrorMessage());
        return 1;
    }
#ifdef GAME_DEVELOPER_TOOLS
    // Without a seed the sample runs on 0, not on a random one.
    if (parsed.options.dropSample) {
        return devtools::RunDropSample(*parsed.options.dropSample, parsed.options.dropSampleCount,
                                       parsed.options.seed.value_or(0), content.Value(), std::cout, std::cerr);
    }
    if (parsed.options.importGiftCodes) {
        // The data folder has no default here, so leaving it out counts as a wrong call.
        if (!parsed.options.dataDir) {
            std::fprintf(stderr, "%s: --import-gift-codes needs --data-dir\n", program.c_str());
            return 2;
        }
        return devtools::RunGiftCodeImport(*parsed.options.importGiftCodes, *parsed.options.dataDir, std::cout, std::cerr);
    }
#endif
    return app_main::RunGame(parsed.options, content.Value(), std::cout);
}
