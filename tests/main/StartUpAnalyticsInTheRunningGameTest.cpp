#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/main/GameExecutable.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

std::string ReadLog(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "game.log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A first launch tells the analytics, in this order: the new account's first
// data, then at the login the nodes a new game starts with (0 and 1), the
// game start and the entry timings; a second launch loads the account and
// sends neither the first data nor the start nodes.
TEST(StartUpAnalytics, AFirstLaunchReportsTheNewAccountAndTheLoginASecondOnlyTheLogin) {
    test_support::TempFolder data;
    const std::string run = "--headless --fast --seed 7 --data-dir '" + data.Path().string() + "' 2>/dev/null";
    ASSERT_EQ(test_support::RunGameExecutable(run).status, 0);
    const std::string first = ReadLog(data.Path());
    std::size_t at = 0;
    for (const char* line : {"Analytics: General.InitData ", "Analytics: PlayerProgression.UnlockDungeonNode node 0\n",
                             "Analytics: PlayerProgression.UnlockDungeonNode node 1\n",
                             "Analytics: General.StartGame hero 1 from Icon\n", "Analytics: General.StartTrackEnterMainScene at ",
                             "Analytics: General.StartTrackEnterWorldMap at "}) {
        const std::size_t next = first.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << first;
        at = next;
    }

    std::filesystem::remove(data.Path() / "game.log");
    ASSERT_EQ(test_support::RunGameExecutable(run).status, 0);
    const std::string second = ReadLog(data.Path());
    EXPECT_EQ(second.find("Analytics: General.InitData "), std::string::npos) << second;
    EXPECT_EQ(second.find("Analytics: PlayerProgression.UnlockDungeonNode node 0\n"), std::string::npos) << second;
    EXPECT_NE(second.find("Analytics: General.StartGame hero 1 from Icon\n"), std::string::npos) << second;
}

}  // namespace GAME_FILE_LOCAL
