#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/main/GameExecutable.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

std::string ReadLog(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "game.log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The analytics events the run wrote, by name, oldest first.
std::vector<std::string> Events(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::ifstream in(folder / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find(R"("event":")");
        if (at == std::string::npos || line.find(R"("custom":true)") == std::string::npos) continue;
        const std::size_t start = at + 9;
        names.push_back(line.substr(start, line.find('"', start) - start));
    }
    return names;
}

bool InOrder(const std::vector<std::string>& sent, const std::vector<std::string>& wanted) {
    auto at = sent.begin();
    for (const std::string& name : wanted) {
        at = std::find(at, sent.end(), name);
        if (at == sent.end()) return false;
        ++at;
    }
    return true;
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
    for (const char* line : {"EnterMainScene: StartTrack@", "EnterWorldMap: StartTrack@"}) {
        const std::size_t next = first.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << first;
        at = next;
    }
    const std::vector<std::string> firstEvents = Events(data.Path());
    EXPECT_TRUE(InOrder(firstEvents, {"General.InitData", "PlayerProgression.UnlockDungeonNode",
                                       "PlayerProgression.UnlockDungeonNode", "General.StartGame"}))
        << testing::PrintToString(firstEvents);

    std::filesystem::remove(data.Path() / "game.log");
    std::filesystem::remove(data.Path() / "analytics.jsonl");
    ASSERT_EQ(test_support::RunGameExecutable(run).status, 0);
    const std::vector<std::string> secondEvents = Events(data.Path());
    EXPECT_EQ(std::count(secondEvents.begin(), secondEvents.end(), "General.InitData"), 0);
    EXPECT_EQ(std::count(secondEvents.begin(), secondEvents.end(), "PlayerProgression.UnlockDungeonNode"), 0);
    EXPECT_EQ(std::count(secondEvents.begin(), secondEvents.end(), "General.StartGame"), 1);
}

}  // namespace GAME_FILE_LOCAL
