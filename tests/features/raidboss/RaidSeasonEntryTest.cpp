/*
 * Plays the raid's signals from dispatch to outcome against a local cloud whose clock and queue
 * the tests drive by hand. The fixture builds a hero, a raid table and services made of lambdas
 * over its own members, then binds the raid's commands on them. What the player would see lands in
 * `seen` and the analytics in `sent`; a test dispatches a signal, runs the loop a few steps and
 * compares those lists, clearing `seen` first where one action is judged alone. Battles go
 * straight to the cloud functions, past the commands and the hero's own memory.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/RaidMetric.h"
#include "features/arena/api/RaidHttpEndPoints.h"
#include "features/raidboss/RaidBossBindingConfig.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/api/RaidCalls.h"
#include "features/raidboss/api/RaidDatabase.h"
#include "helpers/EnumNames.h"
#include "platform/inject/Context.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "support/features/LocalCloudClientFixture.h"
#include "ui/screens/ChallengeMapSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::raid::Season;
using test_support::CloudFunctionsWorld;
using userdata::RaidDifficulty;

// Spells the hero's device id, name and creation time as SetUp sets them (dev, Ann, 1), joined by
// underscores. The snapshot and the battles are filed under this key, so a change to one of the
// three parts must be made here too.
constexpr const char* kAnn = "dev_Ann_1";
// In milliseconds, the unit PassTime and the server clock take.
constexpr int64_t kDay = 24 * CloudFunctionsWorld::kHour;

constexpr const char* kRaidTable = R"({
    "constants": {"0": {"highestDifficulty": "HARD", "currentLabId": 1, "maxDailyEntry": 5}},
    "rooms": {"601": {"id": 601, "mapId": 1, "difficulty": "NORMAL", "limitTryPerDay": 3},
              "602": {"id": 602, "mapId": 1, "difficulty": "HARD", "limitTryPerDay": 2}},
    "globalKillRewards": {
        "a": {"rewardId": 1, "difficulty": "NORMAL", "killThreshold": 0, "rewardScale": 1.0,
              "checkpointRewardQuantity": 1, "checkpointRewardScale": 1.0},
        "b": {"rewardId": 2, "difficulty": "NORMAL", "killThreshold": 1, "minRequireKill": 1, "rewardScale": 2.0,
              "checkpointRewardQuantity": 1, "checkpointRewardScale": 2.0}},
    "rewards_NORMAL": {"x": {"rank": 1, "id": 1, "rewardType": "Crystal", "configId": 0, "quantity": 10}},
    "seasonalRewardsValue_0": {"n1": {"difficulty": "NORMAL", "lowestRank": 1, "crystal": 40},
                               "nLast": {"difficulty": "NORMAL", "lowestRank": -1, "crystal": 2}},
    "seasonalRewardsId_0": {"n1": {"difficulty": "NORMAL", "lowestRank": 1}, "nLast": {"difficulty": "NORMAL", "lowestRank": -1}}})";

// The raid's analytics events, written down as "join <seasonal code>" and
// "claim <seasonal code>" for the hero they name.
class RecordingRaidMetric final : public dungeon::RaidMetric {
public:
    // Keeps a reference to the caller's list, which must outlive the recorder.
    explicit RecordingRaidMetric(std::vector<std::string>& sent) : sent(sent) {}
    void SendCoreLoopJoinRaid(const userdata::MainCharacterData& hero, int32_t seasonalCode) override {
        sent.push_back(fmt::format("join {0} {1}", hero.GetDisplayName(), seasonalCode));
    }
    void SendCoreLoopClaimRaidSeasonalReward(const userdata::MainCharacterData& hero, int32_t seasonalCode) override {
        sent.push_back(fmt::format("claim {0} {1}", hero.GetDisplayName(), seasonalCode));
    }
    // Battle events leave a bare word without hero or season. That is enough to make a test fail
    // when one turns up, because `sent` is compared whole.
    void SendCoreLoopEnterRaid(const userdata::MainCharacterData&, const dungeon::RaidBattleFacts&, const std::string&,
                               const dungeon::AncientEquipmentMetric&, const dungeon::AncientEquipmentMetric&) override {
        sent.push_back("enter");
    }
    void SendCoreLoopWinRaid(const userdata::MainCharacterData&, const dungeon::RaidBattleFacts&, int32_t) override {
        sent.push_back("win");
    }
    void SendCoreLoopLoseRaid(const userdata::MainCharacterData&, const dungeon::RaidBattleFacts&, int32_t, int32_t) override {
        sent.push_back("lose");
    }
    std::vector<std::string>& sent;
};

// The raid's commands as the game binds them, on the local cloud's raid
// functions and database, for the hero Ann. What the player would see is
// written down as it happens.
class RaidOnTheLocalCloud : public test_support::LocalCloudClientFixture {
protected:
    void SetUp() override {
        LocalCloudClientFixture::SetUp();
        hero.SetDeviceId("dev");
        hero.SetDisplayName("Ann");
        hero.SetTimeCreateCharacter(1);
        world.SignIn();
        world.PutSnapshot("raid", kAnn, "Ann", 12, 2000);
        const std::string text = kRaidTable;
        // The cast is unchecked and holds because the creator comes from RaidBossConfig's own
        // type. The table gets its content in two steps: the parsed JSON at creation, then the raw
        // text through OnMapValue.
        table = std::static_pointer_cast<config::RaidBossConfig>(config::RaidBossConfig::Type().create(platform::json::Parse(text)));
        table->OnMapValue(text);
        StartRun();

        features::RaidServices services;
        services.table = [this] { return std::shared_ptr<const config::RaidBossConfig>(table); };
        services.hero = [this] { return &hero; };
        // New end points are made on each call over the shared constants, so a test can change an
        // address halfway and the next request uses it.
        services.endPoints = [this]() -> std::shared_ptr<const features::raid::HttpEndPoints> {
            return std::make_shared<features::raid::ConstantConfigHttpEndPoints>(constants);
        };
        // The flag is read at each call, so a test can take the database away after a successful
        // opening. The commands then get a null database while the cloud functions go on
        // answering.
        services.database = [this]() -> platform::cloud::Database* {
            return databaseAvailable ? features::raid::RaidDatabase::Obtain([this] { return world.cloud.get(); }, *constants)() : nullptr;
        };
        // Reads the member when called instead of capturing the pointer. StartRun replaces both
        // `season` and `boards`, and the commands bound here must see the new objects.
        services.season = [this] { return season; };
        services.leaderboards = [this] { return boards; };
        services.startSnapshotUploads = [this] { ++uploadsStarted; };
        services.clientVersion = [] { return std::string("1.4.0"); };
        services.save = [this] { ++saves; };
        // `waiting` is a plain flag, not a depth: one hide ends any number of shows. `waits`
        // counts the shows, so a test can prove that none happened in between.
        services.showWaiting = [this] {
            waiting = true;
            ++waits;
        };
        services.hideWaiting = [this] { waiting = false; };
        services.isChallengeMapShown = [this] { return challengeMapShown; };
        // Writes one line per item and prints its value, not its quantity; for crystals the value
        // is the amount.
        services.grant = [this](std::vector<userdata::ItemInfo> items, userdata::RewardReason reason) {
            for (const auto& item : items)
                seen.push_back(fmt::format("grant {0} x{1} for {2}", helpers::EnumToString(item.type), item.value,
                                           helpers::EnumToString(reason)));
        };
        // Runs the action at once, so "input blocked" stands directly before whatever the action
        // makes visible.
        services.afterInputBlock = [this](std::function<void()> action) {
            seen.push_back("input blocked");
            action();
        };
        services.metric = [this] { return metric; };
        auto& injection = context.Injection();
        injection.Bind<features::RaidServices>().ToValue(std::make_shared<features::RaidServices>(services));
        Listen<services::ShowErrorPopupSignal>([this](services::ShowErrorPopupParameter popup) { seen.push_back("error " + popup.content); });
        Listen<ui::ShowChallengeMapPopupSignal>([this] { seen.push_back("challenge map"); });
        // The raid's screens are still to come and say so; the rest is written down.
        Listen<dungeon::ShowTooltipPopupSignal>([this](dungeon::ShowTooltipParameter tip) {
            if (tip.message != "COMING_SOON") seen.push_back("tooltip " + tip.message);
        });
        features::RaidBossBindingConfig().MapBindings(injection, context.Commands(), context.Mediation());
        // These two signals are not bound by Listen but fetched from the injection, so the lines
        // must stay after MapBindings.
        injection.Get<features::ShowRaidPreparationPopupSignal>()->AddListener([this] { seen.push_back("preparation"); });
        injection.Get<features::ShowRaidStartNewSeasonPopupSignal>()->AddListener([this](features::ShowRaidStartNewSeasonParameter ranks) {
            // 0 stands for a hero without previous rank data; real ranks start at 1.
            const auto previous = ranks.previousRank ? ranks.previousRank->GetHighestRank().rank : 0;
            seen.push_back(fmt::format("new season, previous rank {0}", previous));
        });
    }

    // Binds the very instance the listener sits on, so a command that is injected with S
    // dispatches to the test. Used above before MapBindings, for signals that belong to other
    // features.
    template <class S, class F>
    void Listen(F listener) {
        auto signal = std::make_shared<S>();
        signal->AddListener(std::move(listener));
        context.Injection().Bind<S>().ToValue(signal);
    }

    // A new run of the game: the raid's memory and the hero's raid memory
    // start afresh; the saved part stays.
    void StartRun() {
        season = std::make_shared<features::RaidCurrentSeasonDataManager>(time);
        boards = std::make_shared<features::RaidLeaderboardCacheData>(time, nullptr);
        // A reference into the hero, not a copy: the three saved fields must be read before the
        // assignment below overwrites them. Everything else, such as the joined season, the loaded
        // ranks and the reward status, falls back to its default.
        const userdata::RaidData& old = hero.GetRaidData();
        userdata::RaidData fresh;
        fresh.entries = old.entries;
        fresh.dailyEntry = old.dailyEntry;
        fresh.lastTimePlay = old.lastTimePlay;
        hero.GetRaidData() = std::move(fresh);
    }

    template <class S, class... Args>
    void Dispatch(Args... args) {
        context.Injection().Get<S>()->Dispatch(args...);
    }

    // Opens the raid and runs the loop until the player sees something.
    void Open() {
        const std::size_t before = seen.size();
        Dispatch<features::CheckShowRaidPopupSignal>();
        RunUntil([&] { return seen.size() > before; });
        // Whatever follows within the answers' time.
        for (int i = 0; i < 8; ++i) Step();
    }
    // One turn of the loop: game time, the client, the cloud's queue, then the coroutines. An
    // answer may take several turns to reach its command. The server's clock stands still here;
    // PassTime moves that one.
    void Step() {
        time.Advance(0.25f);
        client.Poll();
        world.queue.Drain();
        core::KRELCoroutiner::Host().ResumeFrame();
    }
    // 16 x 0.25 = 4 seconds of game time. It waits for no visible sign, so it also suits actions
    // that should show nothing.
    void Settle() {
        for (int i = 0; i < 16; ++i) Step();
    }

    // Time passes on the server and on the device alike.
    void PassTime(int64_t milliseconds) {
        world.now += milliseconds;
        realClock.Advance(static_cast<double>(milliseconds) / 1000.0);
    }

    // Ann fights one battle of the difficulty and kills the boss.
    void KillBoss(RaidDifficulty difficulty) {
        const auto endPoints = std::make_shared<features::raid::ConstantConfigHttpEndPoints>(constants);
        const auto party = Call<features::raid::FindPartyResult>(
            [&](auto callback) { features::raid::FindParty(endPoints, difficulty, 1, 2000, kAnn, false, "1.4.0").Find(callback); });
        ASSERT_TRUE(party.second.has_value());
        PassTime(60000);
        const auto answer = Call<features::raid::UpdateBattleResultResponse>([&](auto callback) {
            features::raid::UpdateBattleResult(std::make_shared<features::raid::ConstantConfigHttpEndPoints>(constants), difficulty, kAnn,
                                               true)
                .Update(callback);
        });
        ASSERT_TRUE(answer.second.has_value());
    }

    userdata::MainCharacterData hero;
    std::shared_ptr<config::RaidBossConfig> table;
    std::shared_ptr<features::RaidCurrentSeasonDataManager> season;
    std::shared_ptr<features::RaidLeaderboardCacheData> boards;
    platform::inject::Context context{&core::DLog::LogException};
    // Compared whole in most tests, so an extra line or a changed order fails as surely as a
    // missing one.
    std::vector<std::string> seen;
    // The analytics events sent.
    std::vector<std::string> sent;
    // Declared after `sent`, whose reference it takes.
    std::shared_ptr<RecordingRaidMetric> metric = std::make_shared<RecordingRaidMetric>(sent);
    bool waiting = false;
    int waits = 0;
    int uploadsStarted = 0;
    int saves = 0;
    bool challengeMapShown = true;
    bool databaseAvailable = true;
};

TEST_F(RaidOnTheLocalCloud, TheFirstOpeningJoinsAndTheSecondMakesNoCall) {
    Open();
    EXPECT_EQ(seen, (std::vector<std::string>{"preparation", "input blocked", "new season, previous rank 0"}));
    EXPECT_FALSE(waiting);
    const userdata::RaidData& raid = hero.GetRaidData();
    EXPECT_TRUE(raid.HasJoinedSeason());
    EXPECT_TRUE(raid.IsLoadedCurrentRank());
    EXPECT_TRUE(raid.IsLoadedPreviousRank());
    EXPECT_FALSE(raid.GetPreviousSeasonRankData().has_value()) << "no previous season";
    EXPECT_EQ(uploadsStarted, 1);
    // The table's maxDailyEntry.
    EXPECT_EQ(hero.GetRaidData().DailyEntryRemaining(), 5) << "the counters are validated after the join";
    EXPECT_EQ(sent, (std::vector<std::string>{"join Ann 0"}));

    seen.clear();
    const int waitsBefore = waits;
    // Dispatched without a single step of the loop, so a line that had to wait for the cloud could
    // not be in `seen` yet.
    Dispatch<features::CheckShowRaidPopupSignal>();
    EXPECT_EQ(seen, (std::vector<std::string>{"preparation"})) << "at once, with no call";
    EXPECT_EQ(waits, waitsBefore);
    EXPECT_EQ(sent.size(), 1u) << "joined once";
}

TEST_F(RaidOnTheLocalCloud, AHeroWhoJoinedInAnEarlierRunGoesStraightToTheScreen) {
    Open();
    // Forgets that the season was joined, so the next opening has to ask the cloud again. `sent`
    // is kept across the runs: the one join in it is the first run's, and a second would show.
    StartRun();
    seen.clear();
    Open();
    EXPECT_EQ(seen, (std::vector<std::string>{"preparation"})) << "no new-season popup";
    EXPECT_EQ(sent, (std::vector<std::string>{"join Ann 0"})) << "the season was joined in the earlier run";
    EXPECT_TRUE(hero.GetRaidData().HasJoinedSeason());
    EXPECT_EQ(uploadsStarted, 2);
    EXPECT_FALSE(waiting);
}

TEST_F(RaidOnTheLocalCloud, TheGapBetweenSeasonsShowsTheTransitionErrorAndJoinsNothing) {
    // Half an hour past the 28th day lies between seasons 0 and 1, whereas the tests that let 29
    // days pass land in season 1. Only the server's clock is set.
    world.now = CloudFunctionsWorld::kFirstStart + 28 * kDay + CloudFunctionsWorld::kHour / 2;
    Open();
    EXPECT_EQ(seen, (std::vector<std::string>{"error ARENA_REQUEST_ERROR_SEASON_UNDER_TRANSITION (111)"}));
    EXPECT_FALSE(hero.GetRaidData().HasJoinedSeason());
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(waiting);
}

TEST_F(RaidOnTheLocalCloud, AnEndedSeasonIsFetchedAfreshAndARankedHeroMayClaimItsRewardOnce) {
    Open();
    KillBoss(RaidDifficulty::Normal);
    // The season ends while the game runs; the next opening is in season 1.
    PassTime(29 * kDay);
    seen.clear();
    Open();
    EXPECT_EQ(seen, (std::vector<std::string>{"preparation", "input blocked", "new season, previous rank 1"}));
    EXPECT_EQ(season->GetSeasonalCode(), 1);
    userdata::RaidData& raid = hero.GetRaidData();
    EXPECT_FALSE(raid.IsClaimedEndSeasonReward(RaidDifficulty::Normal)) << "read as yet to be claimed";
    EXPECT_TRUE(raid.IsClaimedEndSeasonReward(RaidDifficulty::Hard)) << "unranked: nothing read";

    seen.clear();
    Dispatch<features::ClaimRaidEndSeasonRewardSignal>(userdata::RaidLeagueRankData{RaidDifficulty::Normal, 1});
    Settle();
    // Rank 1 falls in the first bracket, and the one kill brings the scale to 2.0 / 2.0, so the 40
    // crystals are paid in full.
    EXPECT_EQ(seen, (std::vector<std::string>{"grant Crystal x40 for RaidEndSeason"})) << "one kill reaches the top milestone";
    EXPECT_TRUE(raid.IsClaimedEndSeasonReward(RaidDifficulty::Normal));
    EXPECT_FALSE(waiting);
    // The claim event carries the running season's code, 1, though the reward was earned in season
    // 0.
    EXPECT_EQ(sent, (std::vector<std::string>{"join Ann 0", "join Ann 1", "claim Ann 1"}));

    seen.clear();
    Dispatch<features::ClaimRaidEndSeasonRewardSignal>(userdata::RaidLeagueRankData{RaidDifficulty::Normal, 1});
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"error Already claimed"}));
    EXPECT_FALSE(waiting);
    EXPECT_EQ(sent.size(), 3u) << "a refused claim sends nothing";
}

TEST_F(RaidOnTheLocalCloud, AFailedRewardReadStillOpensTheScreenWithTheRewardCountedClaimed) {
    Open();
    KillBoss(RaidDifficulty::Normal);
    PassTime(29 * kDay);
    // Clears the reward status, so it must be read again, this time without a database. The
    // previous rank still arrives as 1 and so does not depend on the database.
    StartRun();
    databaseAvailable = false;
    seen.clear();
    Open();
    EXPECT_EQ(seen, (std::vector<std::string>{"preparation", "input blocked", "new season, previous rank 1"}));
    // An unread status counts as claimed, which keeps a reward from being offered on a guess.
    // IsLoadedRewardStatus tells the two apart.
    EXPECT_TRUE(hero.GetRaidData().IsClaimedEndSeasonReward(RaidDifficulty::Normal));
    EXPECT_FALSE(hero.GetRaidData().IsLoadedRewardStatus(RaidDifficulty::Normal));
    EXPECT_FALSE(waiting);
}

TEST_F(RaidOnTheLocalCloud, ARefusedJoinShowsItsErrorOrBringsBackTheMap) {
    // The cloud's functions are opened anew for 9.0.0 while the client reports 1.4.0, so the join
    // is refused. They must be attached to the client to take the place of the old ones.
    world.functions = world.OpenFunctions("9.0.0").Value();
    world.functions->Attach(client);
    // One hero serves both rounds: a refused join leaves nothing behind, so the second opening
    // asks again. With the map shown the player gets an error; without it, the map itself.
    for (const bool mapShown : {true, false}) {
        challengeMapShown = mapShown;
        seen.clear();
        Open();
        ASSERT_EQ(seen.size(), 1u);
        if (mapShown) {
            EXPECT_TRUE(seen[0].starts_with("error ARENA_REQUEST_")) << seen[0];
        } else {
            EXPECT_EQ(seen[0], "challenge map");
        }
        EXPECT_FALSE(hero.GetRaidData().HasJoinedSeason());
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(waiting);
    }
}

TEST_F(RaidOnTheLocalCloud, MilestonesNeedTheKillsAndAreClaimedOnce) {
    Open();
    struct Claim {
        int32_t rewardId;
        const char* seen;
    };
    // The order matters, as the claims share one hero. Milestone 2 is refused for want of kills,
    // milestone 1 needs none and pays 5 crystals, and its second claim is turned down.
    for (const Claim& c : {Claim{2, "error RAID_CANNOT_CLAIM_GLOBAL_REWARD"}, Claim{1, "grant Crystal x5 for RaidGlobalReward"},
                           Claim{1, "error Already claimed"}}) {
        seen.clear();
        Dispatch<features::ClaimRaidGlobalRewardSignal>(features::ClaimRaidGlobalRewardParameter{RaidDifficulty::Normal, c.rewardId, nullptr});
        Settle();
        EXPECT_EQ(seen, (std::vector<std::string>{c.seen})) << "milestone " << c.rewardId;
        EXPECT_FALSE(waiting);
    }
    EXPECT_TRUE(hero.GetRaidData().IsGlobalRewardClaimed(RaidDifficulty::Normal, 1));

    // One kill of Ann's own reaches milestone 2.
    KillBoss(RaidDifficulty::Normal);
    // KillBoss reached only the cloud, so Ann's own count is raised by hand. Milestone 2 asks for
    // both: 1 global kill (killThreshold) and 1 of her own (minRequireKill).
    hero.GetRaidData().GetProgress(RaidDifficulty::Normal).BossKilled(1);
    seen.clear();
    Dispatch<features::ClaimRaidGlobalRewardSignal>(features::ClaimRaidGlobalRewardParameter{RaidDifficulty::Normal, 2, nullptr});
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"grant Crystal x10 for RaidGlobalReward"}));
    EXPECT_EQ(hero.GetRaidData().GetGlobalKill(RaidDifficulty::Normal), 1);
}

TEST_F(RaidOnTheLocalCloud, RanksLoadOnceAndTheCallbackRunsOnce) {
    Open();
    KillBoss(RaidDifficulty::Hard);
    userdata::RaidData& raid = hero.GetRaidData();
    raid.GetProgress(RaidDifficulty::Hard);
    // Opening the raid has loaded the ranks from before the kill. Taking the flag down makes the
    // command ask for the current set once more.
    raid.SetLoadedCurrentRank(false);
    int callbacks = 0;
    Dispatch<features::LoadRaidRankDataSignal>(features::LoadRaidRankDataParameter{[&] { ++callbacks; }});
    Settle();
    EXPECT_EQ(callbacks, 1) << "the previous ranks were in already";
    EXPECT_EQ(raid.GetProgress(RaidDifficulty::Hard).GetRank(), 1);
    EXPECT_EQ(raid.GetProgress(RaidDifficulty::Normal).GetRank(), -1);

    Dispatch<features::LoadRaidRankDataSignal>(features::LoadRaidRankDataParameter{[&] { ++callbacks; }});
    Settle();
    // The callback does not run when nothing is asked, so a caller cannot wait on it once the
    // ranks are in.
    EXPECT_EQ(callbacks, 1) << "both sets loaded: nothing is asked";
}

TEST_F(RaidOnTheLocalCloud, LeaderboardsFillTheCacheAndAFailureOnlyShowsATooltip) {
    Open();
    KillBoss(RaidDifficulty::Hard);
    seen.clear();
    Dispatch<features::GetRaidLeaderboardDataSignal>(RaidDifficulty::Hard);
    Settle();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(boards->HasGetLeaderboardDataFromServer(RaidDifficulty::Hard));
    EXPECT_TRUE(boards->HasRequestedLeaderboard(RaidDifficulty::Hard));

    // Spoils the address after Hard has loaded, so only the next request fails.
    constants->config->raidGetLeaderboard = "local://cloud/nowhere";
    Dispatch<features::GetRaidLeaderboardDataSignal>(RaidDifficulty::Normal);
    Settle();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].starts_with("tooltip ARENA_REQUEST_")) << seen[0];
    // A request counts as made even when it fails; only the second flag says that data came.
    // Hard's board survives Normal's failure.
    EXPECT_TRUE(boards->HasRequestedLeaderboard(RaidDifficulty::Normal));
    EXPECT_FALSE(boards->HasGetLeaderboardDataFromServer(RaidDifficulty::Normal));
    EXPECT_TRUE(boards->HasGetLeaderboardDataFromServer(RaidDifficulty::Hard));
}

TEST_F(RaidOnTheLocalCloud, GrantedEntriesGoPastTheMaximumAndAreSaved) {
    Open();
    Dispatch<features::AddCharacterRaidEntrySignal>(1);
    // The grant raises two counters past their limits: the day's total from 5 to 6, and Normal's
    // own from room 601's 3 to 4.
    EXPECT_EQ(hero.GetRaidData().DailyEntryRemaining(), 6);
    EXPECT_EQ(static_cast<int32_t>(hero.GetRaidData().GetEntryData(RaidDifficulty::Normal, 3).CurrentKeyNow()), 4);
    // Counted from the start of the test, so the opening itself saved nothing.
    EXPECT_EQ(saves, 1);
}

}  // namespace GAME_FILE_LOCAL
