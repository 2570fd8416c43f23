#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/app/SavedAccount.h"
#include "support/main/ChallengeAccount.h"
#include "support/main/GameExecutable.h"
#include "support/main/GameInProcess.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ScreenCensus.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kClock = "clock.startUtc=2026-06-01T09:00:00Z";
const std::filesystem::path kScript =
    std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "e2e" / "daily-challenge.jsonl";

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* kResult = "UI_Camera2/ChallengeWinPopup";

// The result as the player sees it once it has been up half a second: the
// screen census, the reward cells shown and whether a camera draws the
// mode's challenge button.
struct ResultSeen {
    int framesUp = 0;
    std::optional<std::vector<std::string>> census;
    int rewardCells = 0;
    bool challengeButtonDrawn = false;

    void AfterFrame(platform::engine::Scene& scene) {
        const platform::engine::SceneObject* lobby =
            platform::ui::FindByPath(scene, std::string(kResult) + "/CommonButtons/Lobby");
        if (census || lobby == nullptr || !lobby->ActiveInHierarchy() || ++framesUp < 25) return;
        census = ui_test::TakeScreenCensus(scene, *platform::ui::FindByPath(scene, kResult));
        if (const auto* table = platform::ui::FindByPath(scene, std::string(kResult) + "/Rewards/Table")) {
            for (int i = 0; i < table->ChildCount(); ++i) rewardCells += table->GetChild(i)->ActiveInHierarchy() ? 1 : 0;
        }
        const platform::engine::SceneObject* challenge = platform::ui::FindByPath(
            scene, std::string(kResult) + "/RightBottom/ChallengeWinButtonContainer/Row/Challenge");
        challengeButtonDrawn = challenge != nullptr && challenge->ActiveInHierarchy() &&
                               platform::ui::ScreenPointOf(scene, *challenge).has_value();
    }
};

// One play of the script on a copy of the challenge account, from inside a
// folder of its own where its pictures land.
struct ChallengeRun {
    test_support::TempFolder data;
    test_support::TempFolder pictures;
    test_support::GamePlayed played;

    std::filesystem::path Hashes() const { return pictures.Path() / "state.hash"; }

    // Inside this process.
    void Play() {
        const std::string made = test_support::CopyChallengeAccount(data.Path());
        ASSERT_TRUE(made.empty()) << made;
        const std::filesystem::path before = std::filesystem::current_path();
        std::filesystem::current_path(pictures.Path());
        played = test_support::PlayGame(data.Path(),
                                        {"--script", kScript.string(), "--seed", "20261228", "--set", kClock,
                                         "--state-hash", Hashes().string()},
                                        [this](platform::engine::Scene& scene) { result.AfterFrame(scene); });
        std::filesystem::current_path(before);
        status = played.status;
    }
    void PlayAsAProcess() {
        const std::string made = test_support::CopyChallengeAccount(data.Path());
        ASSERT_TRUE(made.empty()) << made;
        const std::filesystem::path before = std::filesystem::current_path();
        std::filesystem::current_path(pictures.Path());
        const test_support::ProcessRun run = test_support::RunGameExecutable(
            "--headless --fast --seed 20261228 --set " + std::string(kClock) + " --script '" + kScript.string() +
            "' --state-hash '" + Hashes().string() + "' --data-dir '" + data.Path().string() + "'");
        std::filesystem::current_path(before);
        status = run.status;
        played.out = run.output;
    }

    int status = -1;
    ResultSeen result;
};

// From the hub the challenge map's daily-challenge button (the war event
// runs on the clock) opens the lobby; its start enters a run of the preset
// hero, whose level-up round offers the buff choice and takes a card when
// the player does not; the result's lobby leads back to the hub. The entry
// and the finished run are in the saved account, one seed plays one run,
// and the lobby, the choice and the result are pictured.
TEST(DailyChallengeInTheRunningGame, TheLobbyStartsARunWhoseResultIsSavedAndRepeatsFromItsSeed) {
    ChallengeRun first;
    first.Play();
    ASSERT_EQ(first.played.status, 0) << first.played.out << first.played.log;
    const char* const screens[] = {"Screen: Hub\n", "Screen: Battle\n", "Screen: Hub\n"};
    std::size_t at = 0;
    for (const char* screen : screens) {
        at = first.played.out.find(screen, at);
        ASSERT_NE(at, std::string::npos) << screen << " in order\n" << first.played.out;
    }
    EXPECT_NE(first.played.out.find("Account saved\n"), std::string::npos) << first.played.out;
    EXPECT_NE(first.played.log.find("Daily challenge 701: seed "), std::string::npos) << "the entry drew its rounds";
    // The rounds' bosses summon their minions at their own levels, which the
    // challenge's monster table holds.
    EXPECT_EQ(first.played.log.find("[error]"), std::string::npos) << first.played.log;

    const auto account = app_test::ReadSavedAccount(first.data.Path());
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    ASSERT_NE(hero, nullptr);
    userdata::DailyChalllengeData& record = hero->GetDailyChalllengeData();
    EXPECT_EQ(record.EntryCount(), 1) << "the day's free entry";
    EXPECT_GE(record.LastTimePlay(), 1780304400) << "entered on the run's clock, 2026-06-01T09:00:00Z";
    const userdata::DailyChallengeProgress& normal = record.GetProgress(config::ScenarioDifficulty::NORMAL);
    EXPECT_EQ(normal.battleCount, 1);
    EXPECT_GE(normal.highestRecord.Round(), 2) << "past the level-up round";
    EXPECT_EQ(normal.roundPassed, normal.highestRecord.Round());
    EXPECT_GT(normal.totalPlayTime, 0);
    // The run's block names the challenge, the run's seed, which its rounds
    // are drawn from, and the round it ended in, as saved.
    const std::size_t blockAt = first.played.out.find("Daily challenge: 701\nSeed: 20261228\n");
    ASSERT_NE(blockAt, std::string::npos) << first.played.out;
    const std::size_t resultAt = first.played.out.find("Result: ", blockAt);
    ASSERT_NE(resultAt, std::string::npos) << first.played.out;
    const std::string result = first.played.out.substr(resultAt, first.played.out.find('\n', resultAt) - resultAt);
    EXPECT_TRUE(result == fmt::format("Result: ended in round {0}", normal.highestRecord.Round()) ||
                result == fmt::format("Result: won in round {0}", normal.highestRecord.Round()))
        << result;

    // The result lists the round rewards collected and the mode's own
    // button, each drawn by the result's camera, inside its panel.
    ASSERT_TRUE(first.result.census) << "the result never showed";
    EXPECT_EQ(*first.result.census, std::vector<std::string>{});
    EXPECT_GT(first.result.rewardCells, 0) << "the rounds' rewards";
    EXPECT_TRUE(first.result.challengeButtonDrawn);

    struct Picture {
        const char* file;
        int red, green, blue;
        const char* what;
    };
    const Picture pictures[] = {
        {"daily-challenge-lobby.png", 0x16, 0xA3, 0x4A, "the lobby's green start button"},
        {"daily-challenge-buff.png", 0x31, 0x2E, 0x81, "the choice's violet cards"},
        {"daily-challenge-result.png", 0x25, 0x63, 0xEB, "the result's blue lobby button"},
    };
    for (const Picture& p : pictures) {
        std::string error;
        const auto picture = test_support::PngPicture::Read(first.pictures.Path() / p.file, &error);
        ASSERT_TRUE(picture) << p.file << ": " << error;
        EXPECT_TRUE(picture->Shows(p.red, p.green, p.blue)) << p.what;
    }

    // The same again as a player starts the game, in a process of its own.
    ChallengeRun second;
    second.PlayAsAProcess();
    ASSERT_EQ(second.status, 0) << second.played.out;
    const std::string hashes = ReadBytes(first.Hashes());
    EXPECT_FALSE(hashes.empty());
    EXPECT_EQ(hashes, ReadBytes(second.Hashes())) << "one seed, one run, step by step";
    EXPECT_EQ(ReadBytes(first.data.Path() / "data" / "playerInfo2.data"),
              ReadBytes(second.data.Path() / "data" / "playerInfo2.data"));
}

}  // namespace GAME_FILE_LOCAL
