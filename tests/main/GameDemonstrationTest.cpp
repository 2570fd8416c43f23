#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/resources/ContentFolder.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

struct DemonstrationRun {
    int status = -1;
    std::string output;  // standard output only: the log goes to standard error
};

DemonstrationRun RunDemonstration(const std::filesystem::path& dataDir, const std::string& extra = {}) {
    const auto game = platform::engine::ThisExecutable().parent_path().parent_path() / "bin" / "game";
    const std::string command =
        "'" + game.string() + "' --headless --fast --data-dir '" + dataDir.string() + "' " + extra + " 2>/dev/null";
    DemonstrationRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}

// The demonstration's summary: from its seed line to the line that says how
// the battle stands.
std::string SummaryOf(const std::string& output) {
    const auto begin = output.find("Demonstration seed: ");
    if (begin == std::string::npos) return {};
    const auto monsters = output.find("Monsters spawned: ", begin);
    if (monsters == std::string::npos) return {};
    const auto end = output.find('\n', output.find('\n', monsters) + 1);
    return output.substr(begin, end == std::string::npos ? std::string::npos : end - begin + 1);
}

TEST(GameDemonstration, AHeadlessRunSetsUpNodeOneStartsStageOneAndSaysSoTheSameWayEachTime) {
    test_support::TempFolder first;
    const DemonstrationRun run = RunDemonstration(first.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string summary = SummaryOf(run.output);
    EXPECT_NE(summary.find("Demonstration seed: 20261228\n"), std::string::npos) << run.output;
    EXPECT_NE(summary.find("World-map node: 1\n"), std::string::npos) << run.output;
    EXPECT_NE(summary.find("Hero: 1_1\n"), std::string::npos) << run.output;
    EXPECT_EQ(summary.find("Monsters pooled: 0 kinds"), std::string::npos) << "node 1's monsters are pooled\n"
                                                                           << run.output;
    EXPECT_NE(summary.find("Node 1 set up; stage 1 started\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Battle pointers: next-stage effect, off-screen arrows, kill-target indicators\n"),
              std::string::npos)
        << run.output;
    // The run ends on its own once the battle has started, saving as any run.
    EXPECT_NE(run.output.find("Account saved\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Simulation steps: 0\n"), std::string::npos) << run.output;

    test_support::TempFolder second;
    const DemonstrationRun again = RunDemonstration(second.Path());
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(SummaryOf(again.output), summary);
}

// Whether some pixel of the picture is within a few steps of the colour.
bool Shows(const test_support::PngPicture& picture, int red, int green, int blue) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const auto pixel = picture.At(x, y);
            if (std::abs(pixel[0] - red) <= 3 && std::abs(pixel[1] - green) <= 3 && std::abs(pixel[2] - blue) <= 3)
                return true;
        }
    }
    return false;
}

TEST(GameDemonstration, AScreenshotOfARunWithAStopShowsTheBattleItEntered) {
    test_support::TempFolder data;
    const auto png = data.Path() / "out.png";
    const DemonstrationRun run = RunDemonstration(data.Path(), "--frames 200 --screenshot '" + png.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Simulation steps: 200\n"), std::string::npos) << run.output;
    EXPECT_NE(SummaryOf(run.output).find("stage 1 started"), std::string::npos) << run.output;
    std::string error;
    const std::optional<test_support::PngPicture> picture = test_support::PngPicture::Read(png, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_TRUE(Shows(*picture, 0x30, 0x70, 0xE0)) << "the hero is drawn in blue";
    EXPECT_TRUE(Shows(*picture, 0x6B, 0x4A, 0x2B)) << "the ground is drawn in brown";
}

}  // namespace GAME_FILE_LOCAL
