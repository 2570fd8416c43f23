/*
 * Starts the application's context on a hand-moved clock and checks the arena and raid services it
 * registers. The fixture starts the context before each test and takes it down afterwards; the
 * tests reach the managers through the static service locator and dispatch signals or run commands
 * through the context's injection. They cover the registration itself, the periods taken from the
 * tables once the configuration check finishes, and the emptying of cached leaderboards at login.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/context/EntryContext.h"
#include "app/context/StartCommand.h"
#include "app/startup/FinishValidateUserDataCmd.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/AutoSaveArenaCharacterData.h"
#include "features/arena/CacheMainCharacterDataManager.h"
#include "features/arena/DuelArenaStaticData.h"
#include "features/raidboss/AutoSaveRaidCharacterData.h"
#include "features/raidboss/RaidBossSignalManager.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "services/startup/StartUpSignals.h"
#include "support/app/ShippedEntrySources.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

// The application's context started over the shipped tables and a data
// folder of its own, as the game starts it.
class ArenaAndRaidStartUp : public ::testing::Test {
protected:
    // A fatal gtest assertion cannot be used in a constructor, so a failed start is not reported
    // here; each test asserts on StartFailure first.
    ArenaAndRaidStartUp() {
        // The coroutine host gets the manual time before the context starts, so routines begun
        // during the start already run on it.
        core::KRELCoroutiner::UseTime(time);
        context = std::make_unique<app::EntryContext>(app_test::ShippedEntrySources(time, queue, folder.get()));
        context->Start();
    }
    ~ArenaAndRaidStartUp() override {
        // Reset by hand because members are destroyed only after this body: without it the context
        // would outlive the coroutine host destroyed on the next line.
        context.reset();
        core::KRELCoroutiner::DestroyHost();
    }

    // Declared first, so it is in place before the context starts and is destroyed after the other
    // members.
    test_support::LogCapture log;
    // The time source below is built on this clock, and the persistent folder on the temporary
    // one, so the declaration order of these members matters.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    platform::engine::MainThreadQueue queue;
    test_support::TempFolder dataFolder;
    std::unique_ptr<platform::engine::PersistentFolder> folder =
        platform::engine::PersistentFolder::Open(dataFolder.Path()).Value();
    std::unique_ptr<app::EntryContext> context;
};

// The arena's and the raid's managers are in the service locator from the
// start, the raid's signal registry being the context's own.
TEST_F(ArenaAndRaidStartUp, TheManagersAreRegisteredWithTheRaidRegistryOfTheContext) {
    ASSERT_TRUE(context->StartFailure().empty()) << context->StartFailure();
    EXPECT_TRUE(core::Service::IsSet<features::ArenaLeaderBoardCacheData>());
    EXPECT_TRUE(core::Service::IsSet<features::ArenaCurrentSeasonDataManager>());
    EXPECT_TRUE(core::Service::IsSet<features::CacheMainCharacterDataManager>());
    EXPECT_TRUE(core::Service::IsSet<features::DuelArenaStaticData>());
    EXPECT_TRUE(core::Service::IsSet<features::RaidCurrentSeasonDataManager>());
    EXPECT_TRUE(core::Service::IsSet<features::RaidLeaderboardCacheData>());
    EXPECT_TRUE(core::Service::IsSet<features::RaidDataManager>());
    EXPECT_TRUE(core::Service::IsSet<features::AutoSaveArenaCharacterData>());
    EXPECT_TRUE(core::Service::IsSet<features::AutoSaveRaidCharacterData>());
    const auto raidSignals = core::Service::Get<features::RaidBossSignalManager>();
    ASSERT_NE(raidSignals, nullptr);
    // Compares pointers: the locator and the injection must hand out the same registry.
    EXPECT_EQ(raidSignals, context->Injection().Get<features::RaidBossSignalManager>());
    // The registry's signal is also the injected one, so a dispatch through either reaches the
    // same listeners.
    EXPECT_EQ(raidSignals->CheckShowRaidPopupSignal, context->Injection().Get<features::CheckShowRaidPopupSignal>());
}

// Once the configuration check has finished, the uploads and the
// leaderboards' refreshes take their periods from the arena's and the
// raid's tables (the shipped ones: arena 600 s and 300 s, raid 2400 s for
// both).
TEST_F(ArenaAndRaidStartUp, TheConfigurationCheckGivesTheTimersTheTablesPeriods) {
    ASSERT_TRUE(context->StartFailure().empty()) << context->StartFailure();
    const auto arenaUpload = core::Service::Get<features::AutoSaveArenaCharacterData>();
    const auto raidUpload = core::Service::Get<features::AutoSaveRaidCharacterData>();
    // Pins the value held before the signal, so that the 600 s read afterwards can only come from
    // the dispatch.
    EXPECT_FLOAT_EQ(arenaUpload->Delay(), 3600.0f) << "before the check";
    // The delays are read straight after this with no frame stepped, so the listeners must have
    // applied the tables by the time it returns.
    context->Injection().Get<app::FinishCheckConfigSignal>()->Dispatch();
    EXPECT_FLOAT_EQ(arenaUpload->Delay(), 600.0f);
    EXPECT_FLOAT_EQ(raidUpload->Delay(), 2400.0f);

    // Moves the clock off its start so that the checks tell a point in time from a bare period: 10
    // + 300 = 310 for the arena and 10 + 2400 = 2410 for the raid.
    clock.Advance(10.0);
    const auto arenaBoards = core::Service::Get<features::ArenaLeaderBoardCacheData>();
    // An empty list is enough to set the time of the next refresh.
    arenaBoards->UpdateCurrentLeague({});
    EXPECT_FLOAT_EQ(arenaBoards->TimeRefreshLeaderBoard(), 310.0f);
    const auto raidBoards = core::Service::Get<features::RaidLeaderboardCacheData>();
    raidBoards->UpdateLeaderboard(userdata::RaidDifficulty::Hard, {});
    EXPECT_FLOAT_EQ(raidBoards->TimeRefreshLeaderBoard(), 2410.0f);
}

// The login's step after the repair empties the season leaderboards of both
// features; the arena keeps its league board.
TEST_F(ArenaAndRaidStartUp, TheLoginEmptiesTheCachedLeaderboards) {
    ASSERT_TRUE(context->StartFailure().empty()) << context->StartFailure();
    const auto arenaBoards = core::Service::Get<features::ArenaLeaderBoardCacheData>();
    features::UserAndRank row;
    row.userId = "d_Ann_77";
    // The same row goes into the league board and the season board, so the different sizes found
    // after the login come from the step itself and not from the data.
    arenaBoards->UpdateCurrentLeague({row});
    arenaBoards->UpdateCurrentSeasonLeaderBoard({row});
    // Raised here, as for the raid below, so that the checks at the end can see the flag fall.
    arenaBoards->SetHasGetArenaLeaderBoardDataFromServer(true);
    const auto raidBoards = core::Service::Get<features::RaidLeaderboardCacheData>();
    raidBoards->UpdateLeaderboard(userdata::RaidDifficulty::Hell, {features::raid::UserInfo{}});
    raidBoards->SetHasGetLeaderboardDataFromServer(userdata::RaidDifficulty::Hell, true);

    // A small account for the command to work on: initialised data and one selected hero.
    auto account = std::make_shared<userdata::UserData>();
    account->InitData();
    auto hero = std::make_unique<userdata::MainCharacterData>();
    hero->groupId = 1;
    hero->subId = 1;
    // AddCharacter takes over the hero, so the local pointer is empty from here on; the id of the
    // character it returns makes the selection.
    account->SetSelectCharacter(account->AddCharacter(std::move(hero)).id);
    // Runs the step directly on the account, without going through a login.
    std::make_shared<app::FinishValidateUserDataCmd>(context->Injection())->Execute(account);

    EXPECT_EQ(arenaBoards->GetRowDatas(features::ArenaPreparationTabType::LEAGUE).size(), 1u);
    EXPECT_TRUE(arenaBoards->GetRowDatas(features::ArenaPreparationTabType::LEADER).empty());
    // The flag has to fall together with the rows, for the arena here and for the raid's Hell
    // board below.
    EXPECT_FALSE(arenaBoards->HasGetArenaLeaderBoardDataFromServer());
    EXPECT_TRUE(raidBoards->GetRowDatas(userdata::RaidDifficulty::Hell).empty());
    EXPECT_FALSE(raidBoards->HasGetLeaderboardDataFromServer(userdata::RaidDifficulty::Hell));
}

}  // namespace GAME_FILE_LOCAL
