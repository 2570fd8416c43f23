#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/main/GameInProcess.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

#ifdef GAME_DEVELOPER_TOOLS

// From the developer scene into the raid test and its raid.
constexpr const char* kEnterTheRaid =
    "{\"until\": \"UI_Camera/DevScene/Buttons/Raid\", \"within\": 3000}\n"
    "{\"after\": 25, \"tap\": \"UI_Camera/DevScene/Buttons/Raid\"}\n"
    "{\"until\": \"UI_Camera/TestRaid/btn_start\", \"within\": 1500}\n"
    "{\"after\": 10, \"tap\": \"UI_Camera/TestRaid/btn_start\"}\n";
// The raid won on auto-play, its lobby tapped back to the raid test.
constexpr const char* kWinAndComeBack =
    "{\"until\": \"UI_Camera2/RaidWinPopup/CommonButtons/Lobby\", \"within\": 6000}\n"
    "{\"after\": 50, \"tap\": \"UI_Camera2/RaidWinPopup/CommonButtons/Lobby\"}\n"
    "{\"until\": \"UI_Camera/TestRaid/btn_start\", \"within\": 1500}\n";

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A script that ends while a test raid is fought leaves the rest to the
// player who declines: the raid is won on auto-play, its win popup's lobby
// leads back to the raid test and the run ends there, whether the raid is
// the first one of the run or one entered again after coming back. The test
// account was never signed in: the raid service is not asked to take the
// result, so no refusal reaches the developer.
TEST(RaidTestInTheRunningGameTest, AScriptEndingInsideATestRaidEndsTheRunBackAtTheRaidTest) {
    struct Case {
        const char* name;
        std::string script;
        std::size_t raids;
        std::size_t lobbiesTheScriptTaps;
    };
    const std::vector<Case> cases{
        {"inside the first raid", kEnterTheRaid, 1, 0},
        {"inside a second raid", std::string(kEnterTheRaid) + kWinAndComeBack + "{\"after\": 10, \"tap\": \"UI_Camera/TestRaid/btn_start\"}\n", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempFolder folder;
        const std::filesystem::path script = folder.Path() / "raid.jsonl";
        std::ofstream(script) << c.script;
        const test_support::GamePlayed run = test_support::PlayGame(
            folder.Path() / "data",
            {"--seed", "20261228", "--set", "dev.startScene=DevScene", "--script", script.string()});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(Count(run.out, "Result: won: the boss fell\n"), c.raids) << run.out;
        EXPECT_EQ(Count(run.out, "The player is at the screen the battle leads to\n"), c.raids) << run.out;
        EXPECT_EQ(Count(run.log, "The player taps the raid win popup's lobby"), c.raids - c.lobbiesTheScriptTaps) << run.log;
        EXPECT_EQ(Count(run.log, "UpdateBattleResult not sent"), c.raids) << run.log;
        EXPECT_EQ(Count(run.log, "Not signed in"), 0u) << run.log;
    }
}

#endif

}  // namespace GAME_FILE_LOCAL
