#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/main/GameExecutable.h"
#include "support/platform/PngPicture.h"
#include "support/platform/ScopedEnvironment.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using test_support::ProcessRun;

// The built game over the data folder, fast, its log in the output;
// headless, or windowed on SDL's dummy video driver.
ProcessRun RunGame(const std::filesystem::path& dataDir, const std::string& extra, bool windowed = false) {
    test_support::ScopedEnvironment environment;
    if (windowed) {
        environment.Set("DISPLAY", ":windowed-test");
        environment.Set("SDL_VIDEODRIVER", "dummy");
        environment.Set("SDL_AUDIODRIVER", "dummy");
    }
    return test_support::RunGameExecutable(std::string(windowed ? "" : "--headless ") + "--fast --data-dir '" +
                                           dataDir.string() + "' " + extra + " 2>&1");
}

std::vector<std::string> ErrorLines(const std::string& output) {
    std::vector<std::string> errors;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("[error]", 0) == 0) errors.push_back(line);
    return errors;
}

// A player's road through the game logs its progress as information: a run
// that goes well prints no error line, from a fresh folder (a new account)
// and from a saved one.
TEST(ErrorFreeRun, TheRoadThroughTheGameLogsNoError) {
    struct Case {
        const char* name;
        std::vector<std::string> runs;  // one after the other over one data folder
    };
    const std::vector<Case> cases{
        {"node 1 on a new account, then node 2 on the saved one", {"", "--node 2"}},
        {"the tower's first floor on a new account", {"--floor 1"}},
    };
    for (const Case& c : cases) {
        test_support::TempFolder data;
        for (const std::string& options : c.runs) {
            SCOPED_TRACE(std::string(c.name) + ": " + (options.empty() ? "a plain run" : options));
            const ProcessRun run = RunGame(data.Path(), options);
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("Account saved"), std::string::npos) << run.output;
            EXPECT_EQ(ErrorLines(run.output), std::vector<std::string>{});
        }
    }
}

// The pixels of the meter's white text in the corner where it shows, above
// the hero's portrait (yellow) and left of the hero's name.
int WhitePixelsAtTheTopLeft(const test_support::PngPicture& picture) {
    int white = 0;
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 100; ++x) {
            const auto [r, g, b, a] = picture.At(x, y);
            if (r > 220 && g > 220 && b > 220) ++white;
        }
    }
    return white;
}

// A screenshot 200 frames in, with the meter's stored switch on or off:
// headless, in the node's battle (the demonstration taps the title);
// windowed, on the title, which waits for the player's tap.
std::optional<test_support::PngPicture> ShotAt200(bool meterOn, bool windowed, std::string& output) {
    test_support::TempFolder data;
    if (meterOn) std::ofstream(data.Path() / "prefs.json") << R"({"Fps": 1})";
    const auto png = data.Path() / "shot.png";
    const ProcessRun run = RunGame(data.Path(), "--frames 200 --screenshot '" + png.string() + "'", windowed);
    output = run.output;
    if (run.status != 0 || run.output.find("running headless") != std::string::npos) return std::nullopt;
    return test_support::PngPicture::Read(png);
}

// The stored frame-rate switch is applied as the title gets ready, and the
// meter stays through the scene loads into the battle; headless and
// windowed alike.
TEST(FrameRateMeterAtStart, TheStoredSwitchShowsTheMeterFromTheStart) {
    for (const bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "windowed" : "headless");
        std::string onOutput;
        std::string offOutput;
        const auto on = ShotAt200(true, windowed, onOutput);
        const auto off = ShotAt200(false, windowed, offOutput);
        ASSERT_TRUE(on) << onOutput;
        ASSERT_TRUE(off) << offOutput;
        EXPECT_GT(WhitePixelsAtTheTopLeft(*on), WhitePixelsAtTheTopLeft(*off)) << "the meter's white text";
    }
}

}  // namespace GAME_FILE_LOCAL
