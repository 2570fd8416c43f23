#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";

struct StartRun {
    int status;
    std::string output;
    std::string log;
    // analytics.jsonl of the data folder.
    std::string analytics;
};

// Two seconds of frames: the boot scene, the title and its start-up.
StartRun StartGame(bool failStartUp) {
    test_support::TempFolder data;
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    options.frames = 100;
    options.dataDir = data.Path().string();
    options.failStartUp = failStartUp;
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, kContent, out);
    testing::internal::GetCapturedStderr();
    std::ifstream in(data.Path() / "game.log");
    std::ostringstream log;
    log << in.rdbuf();
    std::ifstream events(data.Path() / "analytics.jsonl");
    std::ostringstream analytics;
    analytics << events.rdbuf();
    return StartRun{status, out.str(), log.str(), analytics.str()};
}

// The game starts through the application context: its start command fills
// the sub-system container in its order and starts it.
TEST(GameStart, GoesThroughTheStartCommandAndTheFiveSubSystemsInOrder) {
    const StartRun run = StartGame(false);
    ASSERT_EQ(run.status, 0) << run.output;
    std::size_t at = run.log.find("StartCommand::Execute\n");
    ASSERT_NE(at, std::string::npos) << run.log;
    for (const char* line : {"RoutineRunnerSubSystem started\n", "ResourcesSubSystem started\n",
                             "GameLoopSubSytem started\n", "ConfigSubSystem started\n", "SceneLoaderSubSystem started\n",
                             "Game stopped cleanly after"}) {
        const std::size_t next = run.log.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << run.log;
        at = next;
    }
}

// The start-up from an empty data folder, as its log tells it: the chain
// makes the managers and the clock's observers, waits a frame for the cloud,
// makes the guest account (sending the analytics' initial data), lets the
// title go on and, after the configuration check and the chain that follows
// it, invites the tap.
TEST(GameStart, FromAnEmptyFolderTheChainRunsInItsOrderUpToTheTitlesInvitation) {
    const StartRun run = StartGame(false);
    ASSERT_EQ(run.status, 0) << run.output;
    std::size_t at = 0;
    for (const char* line : {"StartCommand::Execute\n", "SceneLoaderSubSystem started\n",
                             "Managers registered: GameStaticData, PackagePlayTestData, SignalManager, "
                             "RaidBossSignalManager, DailyChallengeSignalManager, CharacterLevelUpCacheData, "
                             "NewSkillUnlockDataManager, SaveAndLoadDataController, NewSkillUnlockNotifyData, "
                             "TutorialManager, BundlePackageOneProductNotifyManager, MemoryShardSignalManager, "
                             "RuneSignalManager, RuneDataManager, CosmeticGalleryPopupDataManager, "
                             "AwakenEquipmentMaterialData, ArenaLeaderBoardCacheData, ArenaCurrentSeasonDataManager, "
                             "CacheMainCharacterDataManager, TrainMasteryDataManager, DuelArenaStaticData, "
                             "CraftingSignalManager, CraftingDataManager, RaidCurrentSeasonDataManager, "
                             "RaidLeaderboardCacheData, RaidDataManager, AncientEnhanceMaterialData, SoulLinkDataManager, "
                             "MarketingMetricManager, LevelDesignTestSignalManager, EventWarSignalManager, "
                             "EventLoginSignalManager, EventShopSignalManager, DemonInvasionSignalManager, LiveEventIds, "
                             "CheckNewDayManager, LoginDataManager, AutoSaveCloudManager, AutoSaveArenaCharacterData, "
                             "AutoSaveRaidCharacterData, XmasOnlineTimer, PlayTimeManager\n",
                             "Clock observers in order: CheckNewDayManager, AutoSaveCloudManager, "
                             "AutoSaveArenaCharacterData, ArenaLeaderBoardCacheData, SaveAndLoadDataController, "
                             "AutoSaveRaidCharacterData, RaidLeaderboardCacheData, XmasOnlineTimer, PlayTimeManager\n",
                             "Account created: a guest with one hero\n", "Check init or load\n",
                             "GeneralScene: StartTrack@", "finish\n", "Game stopped cleanly after"}) {
        const std::size_t next = run.log.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << run.log;
        at = next;
    }
    // The new account's first data, then the title's loading screen.
    const std::size_t initData = run.analytics.find(R"("event":"General.InitData")");
    ASSERT_NE(initData, std::string::npos) << run.analytics;
    EXPECT_NE(run.analytics.find(R"("event":"general_loading_screen")", initData), std::string::npos) << run.analytics;
}

TEST(GameStart, ASubSystemThatFailsToStartEndsTheGameWithItsMessage) {
    const StartRun run = StartGame(true);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("The game cannot start: SceneLoaderSubSystem failed to start: asked to fail"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.log.find("SceneLoaderSubSystem failed to start: asked to fail"), std::string::npos) << run.log;
    // Nothing after the failure ran: no account, no battle.
    EXPECT_EQ(run.output.find("Account"), std::string::npos) << run.output;
    EXPECT_EQ(run.log.find("InitDataManagerCmd"), std::string::npos) << run.log;
}

TEST(GameStart, TheFailingStartIsASwitchOfTheCommandLine) {
    EXPECT_FALSE(app_main::ParseGameOptions({}).options.failStartUp);
    EXPECT_TRUE(app_main::ParseGameOptions({"--fail-start-up"}).options.failStartUp);
}

}  // namespace GAME_FILE_LOCAL
