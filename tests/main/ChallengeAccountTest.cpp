#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/main/ChallengeAccount.h"
#include "support/main/GameInProcess.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// The script's screenshots land in the folder the game runs from: a test's
// own, not the build's.
class RunningIn {
public:
    explicit RunningIn(const std::filesystem::path& folder) : before_(std::filesystem::current_path()) {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~RunningIn() { std::filesystem::current_path(before_); }
    RunningIn(const RunningIn&) = delete;
    RunningIn& operator=(const RunningIn&) = delete;

private:
    std::filesystem::path before_;
};

// The account the tower's and the daily challenge's scripts start from,
// made by playing the game: a level-10 hero at the hub, through the two
// unlock notices, finds both open on the challenge map, and nothing of the
// copy is shared with the next one.
TEST(ChallengeAccount, ACopyOpensOnALevelTenHeroWithTheTowerAndTheDailyChallengeOpen) {
    const std::filesystem::path script =
        std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "e2e" / "challenge-unlocked.jsonl";
    for (const char* copy : {"first copy", "second copy"}) {
        SCOPED_TRACE(copy);
        test_support::TempFolder data;
        ASSERT_EQ(test_support::CopyChallengeAccount(data.Path() / "save"), "");
        const RunningIn screenshots(data.Path() / "pictures");
        const test_support::GamePlayed run = test_support::PlayGame(
            data.Path() / "save", {"--script", script.string(), "--seed", "20261228", "--set", "clock.startUtc=2026-06-01T09:00:00Z"});
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("Hub: level 10,"), std::string::npos) << run.out;
        EXPECT_TRUE(std::filesystem::is_regular_file(data.Path() / "pictures" / "challenge-unlocked.png"));
    }
}

}  // namespace GAME_FILE_LOCAL
