#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "support/main/GameInProcess.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(GAME_SOURCE_DIR) / "data";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Two seconds of the game on a copy of the shipped content whose hero table
// is replaced by `heroTable` (removed when null).
test_support::GamePlayed StartOnContent(const char* heroTable) {
    test_support::TempFolder folder;
    const fs::path content = folder.Path() / "data";
    fs::copy(kContent, content, fs::copy_options::recursive);
    const fs::path table = content / "config" / "HeroConfig.json";
    if (heroTable) {
        std::ofstream(table, std::ios::trunc) << heroTable;
    } else {
        fs::remove(table);
    }
    const app_main::ParsedOptions parsed =
        app_main::ParseGameOptions({"--headless", "--fast", "--frames", "100", "--data-dir", (folder.Path() / "save").string()});
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    std::ostringstream out;
    testing::internal::CaptureStderr();
    test_support::GamePlayed played;
    played.status = app_main::RunGame(parsed.options, content, out);
    played.err = testing::internal::GetCapturedStderr();
    played.out = out.str();
    return played;
}

// A required table that is missing or does not load stops the start with
// its name and status 1 (it used to reach the hub and crash there).
TEST(StartAndExitFaultsInTheRunningGame, ATableThatDoesNotLoadStopsTheStartNamingIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "The game cannot start: The table HeroConfig cannot be read: "},
        {nullptr, "The game cannot start: The table HeroConfig is missing"},
    };
    for (const auto& [table, says] : cases) {
        SCOPED_TRACE(says);
        const auto run = StartOnContent(table);
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_TRUE(Has(run.out, says)) << run.out;
        EXPECT_FALSE(Has(run.out, "Account")) << "nothing after the failure ran\n" << run.out;
    }
}

// A script that is a folder and a server-wait time-out that would never end
// are refused before the start, with the reason and status 1; a time-out in
// range plays.
TEST(StartAndExitFaultsInTheRunningGame, AFolderAsScriptOrAWaitThatNeverEndsIsRefused) {
    test_support::TempFolder data;
    const std::string timeoutRefused =
        "The game cannot start: the setting ui.waitResponseTimeout needs a number of seconds above 0 and at most 3600";
    struct Case {
        std::vector<std::string> arguments;
        const char* says;  // null: the game plays
    };
    const Case cases[] = {
        {{"--script", data.Path().string()}, "is a folder, not a file"},
        {{"--set", "ui.waitResponseTimeout=nan"}, timeoutRefused.c_str()},
        {{"--set", "ui.waitResponseTimeout=-5"}, timeoutRefused.c_str()},
        {{"--set", "ui.waitResponseTimeout=inf"}, timeoutRefused.c_str()},
        {{"--set", "ui.waitResponseTimeout=0"}, timeoutRefused.c_str()},
        {{"--set", "ui.waitResponseTimeout=3601"}, timeoutRefused.c_str()},
        {{"--set", "ui.waitResponseTimeout=soon"}, timeoutRefused.c_str()},
        {{"--set", "ui.waitResponseTimeout=12.5"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        test_support::TempFolder save;
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--frames", "50"});
        const auto run = test_support::PlayGame(save.Path(), arguments);
        EXPECT_EQ(run.status, c.says ? 1 : 0) << run.out << run.err;
        if (c.says) {
            EXPECT_TRUE(Has(run.err, c.says)) << run.err;
        }
    }
}

// A data folder that refuses every save (its "data" folder is a file): the
// game plays, then ends with status 1 and says why on standard error.
TEST(StartAndExitFaultsInTheRunningGame, AnAccountThatCannotBeSavedEndsTheRunWithOne) {
    test_support::TempFolder data;
    std::ofstream(data.Path() / "data") << "not a folder";
    const auto run = test_support::PlayGame(data.Path(), {"--frames", "200"});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_TRUE(Has(run.out, "The account could not be saved\n")) << run.out;
    EXPECT_FALSE(Has(run.out, "Account saved")) << run.out;
    EXPECT_TRUE(Has(run.err, "[error] The account could not be saved: ")) << run.err;
}

}  // namespace GAME_FILE_LOCAL
