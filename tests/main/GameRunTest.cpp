#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "main/game/GameRun.h"
#include "platform/engine/resources/ContentFolder.h"
#include "support/platform/TempFolder.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";

TEST(RunGame, RunsTheLoopUntilItsStopAndShutsDownCleanly) {
    struct Case {
        const char* label;
        std::optional<int64_t> frames;
        std::optional<double> seconds;
        const char* expected;
    };
    const Case cases[] = {
        {"simulated seconds", std::nullopt, 1.0, "Simulation steps: 50\n"},
        {"frames", 7, std::nullopt, "Simulation steps: 7\n"},
        {"headless without a stop boots and shuts down", std::nullopt, std::nullopt, "Simulation steps: 0\n"},
    };
    for (const Case& c : cases) {
        test_support::TempFolder data;
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        options.dataDir = data.Path().string();
        options.frames = c.frames;
        options.seconds = c.seconds;
        std::ostringstream out;
        testing::internal::CaptureStderr();
        const int status = app_main::RunGame(options, kContent, out);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << c.label;
        EXPECT_NE(out.str().find(c.expected), std::string::npos) << c.label << "\n" << out.str();
        const std::string log = ReadFile(data.Path() / "game.log");
        EXPECT_NE(log.find("Game 0.1.0 started"), std::string::npos) << c.label << "\n" << log;
        EXPECT_NE(log.find("Game stopped cleanly after"), std::string::npos) << c.label << "\n" << log;
    }
}

TEST(RunGame, AGameThatCannotStartSaysWhyAndFails) {
    test_support::TempFolder data;
    const auto notAFolder = data.Path() / "file";
    std::ofstream(notAFolder) << "x";
    app_main::GameOptions options;
    options.headless = true;
    options.dataDir = notAFolder.string();
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, kContent, out);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("The game cannot start"), std::string::npos) << err;
    EXPECT_TRUE(out.str().empty());
}

// The built game, as a player starts it: build/bin/game beside build/tests/.
struct ProcessRun {
    int status;
    std::string output;
};

ProcessRun RunExecutable(const std::string& arguments) {
    const auto game = platform::engine::ThisExecutable().parent_path().parent_path() / "bin" / "game";
    const std::string command = "'" + game.string() + "' " + arguments + " 2>&1";
    ProcessRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}

TEST(GameExecutable, AHeadlessFastMinuteIs3000Steps) {
    test_support::TempFolder data;
    const ProcessRun run = RunExecutable("--headless --fast --seconds 60 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Simulation steps: 3000\n"), std::string::npos) << run.output;
}

TEST(GameExecutable, VersionAndBadOptions) {
    const ProcessRun version = RunExecutable("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "game 0.1.0\n");
    const ProcessRun bad = RunExecutable("--frames ten");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("Usage:"), std::string::npos) << bad.output;
}

}  // namespace
