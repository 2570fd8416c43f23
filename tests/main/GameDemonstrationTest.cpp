#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>

#include "support/main/GameExecutable.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// The run's standard output only: the log goes to standard error.
using DemonstrationRun = test_support::ProcessRun;

DemonstrationRun RunDemonstration(const std::filesystem::path& dataDir, const std::string& extra = {}) {
    return test_support::RunGameExecutable("--headless --fast --data-dir '" + dataDir.string() + "' " + extra +
                                           " 2>/dev/null");
}

// The result block of the battle: from its node line to the line of what
// the account gained.
std::string BlockOf(const std::string& output) {
    const auto begin = output.find("World-map node: ");
    if (begin == std::string::npos) return {};
    const auto gained = output.find("Gained: ", begin);
    if (gained == std::string::npos) return {};
    const auto end = output.find('\n', gained);
    return output.substr(begin, end == std::string::npos ? std::string::npos : end - begin + 1);
}

std::string ReadLog(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "game.log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `game --headless --fast` walks from the title through the hub and the
// world map into node 1, plays it on auto-play to its win, taps the win
// popup's lobby back to the hub, prints the screens, the block and saves;
// with the same seed it plays the same battle.
TEST(GameDemonstration, AHeadlessRunPlaysNodeOneToItsEndAndSaysSoTheSameWayEachTime) {
    test_support::TempFolder first;
    const DemonstrationRun run = RunDemonstration(first.Path(), "--seed 20261228");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string block = BlockOf(run.output);
    EXPECT_EQ(block.rfind("World-map node: 1\nSeed: 20261228\nHero: 1_1\nResult: ", 0), 0u) << run.output;
    for (const char* line : {"\nBattle time: ", "\nKills: ", "\nDamage taken: ", "\nGained: "})
        EXPECT_NE(block.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(block.find("Result: not "), std::string::npos) << "the battle ended\n" << run.output;
    EXPECT_NE(ReadLog(first.Path()).find("battle pointers: next-stage effect, off-screen arrows, kill-target indicators\n"),
              std::string::npos);
    // The run ends on its own once the battle is left, saving as any run.
    EXPECT_NE(run.output.find("Account saved\n"), std::string::npos) << run.output;
    // A new hero's tap on the title plays the first battle's lesson first.
    EXPECT_NE(run.output.find("Screen: Title\nScreen: Battle\nAccount created: a guest with one hero\nScreen: Hub\nHub: "),
              std::string::npos)
        << run.output;
    for (const char* screen : {"\nScreen: World map\nScreen: Node info\nScreen: Battle\n", "\nScreen: Win popup\nScreen: Hub\n"})
        EXPECT_NE(run.output.find(screen), std::string::npos) << screen << "\n" << run.output;

    test_support::TempFolder second;
    const DemonstrationRun again = RunDemonstration(second.Path(), "--seed 20261228");
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(BlockOf(again.output), block);
}

// A direct entry leaves the first battle's lesson for the next start: the
// demonstration on that folder plays it at the title's tap, then the road.
TEST(GameDemonstration, AfterADirectEntryTheNextRunPlaysTheFirstBattlesLessonFirst) {
    test_support::TempFolder folder;
    const DemonstrationRun entry = RunDemonstration(folder.Path(), "--seed 20261228 --node 1");
    ASSERT_EQ(entry.status, 0) << entry.output;
    const DemonstrationRun run = RunDemonstration(folder.Path(), "--seed 20261228");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Screen: Title\nScreen: Battle\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nScreen: Win popup\nScreen: Hub\n"), std::string::npos) << run.output;
}

TEST(GameDemonstration, AScreenshotOfARunWithAStopShowsTheBattleItEntered) {
    test_support::TempFolder data;
    const auto png = data.Path() / "out.png";
    const DemonstrationRun run = RunDemonstration(data.Path(), "--node 1 --frames 200 --screenshot '" + png.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    // The stop counts the simulation's steps, from its clock's start with the
    // title's start-up a few frames in.
    EXPECT_NE(run.output.find("Simulation steps: 200\n"), std::string::npos) << run.output;
    EXPECT_NE(BlockOf(run.output).find("Result: not over when the game stopped\n"), std::string::npos) << run.output;
    std::string error;
    const std::optional<test_support::PngPicture> picture = test_support::PngPicture::Read(png, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_TRUE(picture->Shows(0x3A, 0x6F, 0xD8)) << "the hero is drawn in blue";
    EXPECT_TRUE(picture->Shows(0x6B, 0x4F, 0x2A)) << "the ground is drawn in brown";
}

// Without a display the screenshot is drawn by the software renderer: at
// the battle second asked for, else when the result popup opens; the run
// goes on to its end either way.
TEST(GameDemonstration, AScreenshotIsTakenAtTheBattleSecondAskedForOrWhenTheResultOpens) {
    struct Case {
        const char* label;
        std::string options;
        // What the log says just before the screenshot, and just after.
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"at second 2", "--screenshot-at 2", "Node 1 started", "The player taps the resurrection offer's give-up"},
        {"at the result", "", "The player taps the resurrection offer's give-up", "The player taps the lose popup's exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::TempFolder data;
        const auto png = data.Path() / "shot.png";
        const DemonstrationRun run = RunDemonstration(data.Path(), "--node 1 --manual --screenshot '" + png.string() + "' " + c.options);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(BlockOf(run.output).find("Result: lost: the hero fell\n"), std::string::npos) << run.output;
        const std::string log = ReadLog(data.Path());
        const auto written = log.find("Screenshot written to '" + png.string() + "'");
        ASSERT_NE(written, std::string::npos) << log;
        EXPECT_LT(log.find(c.before), written) << log;
        EXPECT_GT(log.find(c.after), written) << log;
        std::string error;
        const std::optional<test_support::PngPicture> picture = test_support::PngPicture::Read(png, &error);
        ASSERT_TRUE(picture) << error;
        EXPECT_TRUE(picture->Shows(0x6B, 0x4F, 0x2A)) << "the ground is drawn in brown";
    }
}

}  // namespace GAME_FILE_LOCAL
