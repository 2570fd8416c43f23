/*
 * Plays the entry into an arena season against a local cloud, from the server time and the
 * snapshot upload through the join to the popups. The fixture fills ArenaOnlineServices with
 * lambdas over its own members, so the commands work on the state the tests inspect, and what a
 * screen would show becomes a line in shown. Enter() starts the entry and turns the loop, Pass()
 * moves the time of cloud and device, and NewRun() replaces what lives for one run while the hero,
 * the cache and the cloud stay. The later tests use the same wiring for the upload timer, the
 * end-season claim and the refresh of the season time.
 */
#include "features/arena/ArenaSeasonEntry.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "features/arena/ArenaAnalytics.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaRewardCommands.h"
#include "av/localization/LocalizationText.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/AutoSaveArenaCharacterData.h"
#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/ArenaDatabase.h"
#include "features/arena/api/CharacterId.h"
#include "features/arena/api/HttpEndPoints.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/arena/ui/UpdateSeasonEndTimeCmd.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/Metric.h"
#include "support/features/LocalCloudClientFixture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using namespace features;
using test_support::CloudFunctionsWorld;

// 28 days in milliseconds, the unit of world.now and Pass(). The LL makes the product 64-bit, as
// 2,419,200,000 does not fit a signed 32-bit integer.
constexpr int64_t kSeasonMs = 28LL * 24 * CloudFunctionsWorld::kHour;

// Uploads a hero's snapshot into the world's database as its owner would,
// or refuses when told.
class WorldStorage final : public MainCharacterDataStorage {
public:
    // Holds only a reference, so the world has to outlive the storage.
    explicit WorldStorage(CloudFunctionsWorld& world) : world_(world) {}
    // While this is false, Save() leaves the database untouched and reports a failure.
    bool succeed = true;
    int uploads = 0;

    // Refused uploads are counted too, since the counter goes up before the outcome is decided.
    // The callback runs before Save() returns, so the caller has to be ready for an immediate
    // answer. Level 10 and power 1000 match what the fixture's services report for the hero.
    void Save(const userdata::MainCharacterData& hero, SaveCallback callback) override {
        ++uploads;
        if (succeed) world_.PutSnapshot("arena", CharacterId::Of(hero).Obtain(), hero.GetDisplayName(), 10, 1000);
        callback(succeed, succeed ? "" : "Faulted, exception: no network");
    }

private:
    CloudFunctionsWorld& world_;
};

// One run of the game against the local cloud: its own season manager,
// duel records and snapshot upload, the hero of the account, and what the
// screens were asked to show.
class ArenaSeasonEntry : public test_support::LocalCloudClientFixture {
protected:
    // The base fixture comes first because it provides the world used below. The hero's name and
    // creation time are set before NewRun(), so the character id taken from the hero is settled
    // before an entry uses it.
    void SetUp() override {
        LocalCloudClientFixture::SetUp();
        CharacterId::SetDeviceUniqueId("dev");
        ArenaDatabase::Use([this] { return &world.cloud->Database(platform::cloud::CloudService::kDefaultDatabaseUrl); });
        world.SignIn();
        hero->SetDisplayName("Ann");
        hero->SetTimeCreateCharacter(1);
        NewRun();
    }
    // The duel id and the database accessor are static and would carry over into the next test.
    // The accessor also captures this fixture, so it has to be taken back before the fixture is
    // gone.
    void TearDown() override {
        FindOpponent::DUEL_ID.clear();
        ArenaDatabase::Use(nullptr);
        LocalCloudClientFixture::TearDown();
    }

    // A new start of the game: what lives for a run starts again; the
    // hero's saved record and the duel records on the device stay.
    void NewRun() {
        // Without loaded progress the next entry has to ask the server for it again.
        hero->GetDuelArenaData().hasLoadSeasonProgress = false;
        // The reward starts out as claimed, so it becomes due only through what a later entry
        // learns.
        hero->GetDuelArenaData().hasClaimEndSeasonReward = true;
        hero->GetDuelArenaData().newSeasonProgress.reset();
        // A new manager knows no server time yet, so the next entry has to fetch it.
        season = std::make_unique<ArenaCurrentSeasonDataManager>(time);
        upload = std::make_unique<AutoSaveArenaCharacterData>(storage, nullptr);
        upload->UpdateCooldown(60.0f);
        auto online = std::make_shared<ArenaOnlineServices>();
        online->endPoints = [this] { return std::make_shared<ConstantConfigHttpEndPoints>(constants); };
        online->hero = [this] { return hero; };
        // Season and upload are looked up on each call, so the services hand out the objects of
        // the newest run. A raw pointer taken earlier dangles after NewRun().
        online->season = [this] { return season.get(); };
        online->cache = [this] { return &cache; };
        online->upload = [this] { return upload.get(); };
        online->storage = [this] { return storage.get(); };
        online->level = [](const userdata::MainCharacterData&) { return 10; };
        online->power = [](userdata::MainCharacterData&) -> int64_t { return 1000; };
        online->clientVersion = [] { return std::string("1.4.0"); };
        // The wait is a flag and not a counter: one release ends it however often it was raised.
        online->wait = [this] { awaiting = true; };
        online->release = [this] { awaiting = false; };
        // The click handler is kept instead of run, so a test decides when the popup is closed.
        online->showError = [this](const std::string& text, std::function<void()> onClick) {
            shown.push_back("error " + text);
            errorButton = std::move(onClick);
        };
        online->showTooltip = [this](const std::string& text) { shown.push_back("tooltip " + text); };
        online->challengeMapShown = [this] { return mapShown; };
        online->showChallengeMap = [this] { shown.push_back("challenge map"); };
        online->suspendTutorial = [this] { ++suspended; };
        online->blockInput = [this] { shown.push_back("block"); };
        online->unblockInput = [this] { shown.push_back("unblock"); };
        online->updateArenaQuest = [this] { ++questUpdates; };
        online->metric = std::make_shared<ArenaAnalytics>([this] { return facade; });
        services = online;
        join = std::make_shared<ArenaJoinNewSeasonSignal>();
        join->AddListener([this](std::function<void(const ArenaJoinNewSeasonCallBack&)> callBack) {
            ++joins;
            // The command is made shared rather than on the stack, because the listener can return
            // before the server has answered the join.
            auto command = std::make_shared<ArenaJoinNewSeasonCmd>(services);
            command->Execute(std::move(callBack));
        });
        preparation = std::make_shared<ShowArenaPreparationPopupSignal>();
        preparation->AddListener([this] { shown.push_back("preparation"); });
        newSeason = std::make_shared<ShowStartNewSeasonPopupSignal>();
        newSeason->AddListener([this](const ShowStartNewSeasonParameter& p) {
            // A previous rank is what tells a hero who played the season before from one who is
            // new, and the two texts keep the cases apart.
            shown.push_back(p.previousRank ? "new season after one" : "new season");
        });
        shown.clear();
    }

    // Opens the arena and runs the loop until the flow is done: nothing
    // awaited and the half second of blocked input over.
    void Enter() {
        // Only the popups of this entry are kept, so each expected list covers a single Enter().
        shown.clear();
        std::make_shared<CheckShowArenaPopupCmd>(services, join, preparation, newSeason)->Execute();
        // The loop has a fixed length of 40 steps of 0.25 s, or 10 s, instead of an end condition.
        // A flow that takes longer is cut off, and shows up as a wait still pending or as lines
        // missing from shown.
        for (int i = 0; i < 40; ++i) {
            time.Advance(0.25f);
            client.Poll();
            world.queue.Drain();
            core::KRELCoroutiner::Host().ResumeFrame();
        }
        EXPECT_FALSE(awaiting) << "an arena wait was left pending";
    }

    // Moves both clocks: the cloud's and this device's real time.
    void Pass(int64_t ms) {
        // Both clocks have to move by the same amount, here in milliseconds and below in seconds.
        // If only one moved, the season manager and the cloud would disagree about which season is
        // running.
        world.now += ms;
        realClock.Advance(static_cast<double>(ms) / 1000.0);
    }

    std::string Id() const { return CharacterId::Of(*hero).Obtain(); }
    // The engine service's analytics events: name and, where it has one,
    // the arena season they carry.
    std::vector<std::string> Analytics() const {
        std::vector<std::string> sent;
        for (const auto& event : analytics->Events()) {
            // Only events marked custom are listed; the others are skipped.
            if (!event.custom) continue;
            std::string line = event.name;
            // Two parameter names carry the season code, and either one is appended to the event
            // name. std::get throws if such a parameter holds another type than int64_t.
            for (const auto& param : event.params)
                if (param.name == "pvpSeasonalCode" || param.name == "pvp_season_code")
                    line += " " + std::to_string(std::get<int64_t>(param.value));
            sent.push_back(line);
        }
        return sent;
    }
    // Sends the join without the commands and signals, so neither joins nor the hero's local state
    // changes. The tests read the status as 1 for joined, 102 for already in the season and 110
    // for no snapshot. It is not a mere query: where the server accepts it, the character has
    // joined.
    int32_t JoinDirectly(const std::string& id) {
        return Call<JoinSeasonResult>([&](auto callback) {
                   JoinSeason(std::make_shared<ConstantConfigHttpEndPoints>(constants), id, 10, 1000, "1.4.0").Join(callback);
               })
            .first;
    }
    // Builds the text the way showError records it, so the tests compare status codes and not
    // literal messages.
    static std::string ErrorOf(int32_t status) {
        return "error " + ArenaUtilities::GetArenaErrorMessage(static_cast<StatusCode>(status), "");
    }

    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    std::shared_ptr<platform::cloud::RecordingSink> analytics = std::make_shared<platform::cloud::RecordingSink>();
    std::shared_ptr<services::Metric> facade = std::make_shared<services::Metric>(analytics);
    std::shared_ptr<WorldStorage> storage = std::make_shared<WorldStorage>(world);
    // NewRun() does not rebuild the cache, which is how the stored opponent of an interrupted duel
    // survives a restart.
    ArenaLeaderBoardCacheData cache{time, nullptr, {nullptr, [this] { return Id(); }, [](const userdata::MainCharacterData&) -> int64_t { return 900; }}};
    std::unique_ptr<ArenaCurrentSeasonDataManager> season;
    std::unique_ptr<AutoSaveArenaCharacterData> upload;
    std::shared_ptr<const ArenaOnlineServices> services;
    std::shared_ptr<ArenaJoinNewSeasonSignal> join;
    std::shared_ptr<ShowArenaPreparationPopupSignal> preparation;
    std::shared_ptr<ShowStartNewSeasonPopupSignal> newSeason;
    std::vector<std::string> shown;
    // Empty until an error has been shown. Calling an empty std::function throws, so a test checks
    // it first.
    std::function<void()> errorButton;
    bool awaiting = false;
    bool mapShown = true;
    // The counters run through the whole test; unlike shown, they are reset by neither Enter() nor
    // NewRun().
    int joins = 0;
    int suspended = 0;
    int questUpdates = 0;
};

TEST_F(ArenaSeasonEntry, AFirstEntryJoinsAndShowsTheNewSeasonOverTheArena) {
    Enter();
    EXPECT_EQ(joins, 1);
    // The order matters: the arena opens first, then input is blocked for a while, and the popup
    // comes only after it is released.
    EXPECT_EQ(shown, (std::vector<std::string>{"preparation", "block", "unblock", "new season"}));
    const userdata::DuelArenaData& arena = hero->GetDuelArenaData();
    EXPECT_TRUE(arena.hasLoadSeasonProgress);
    EXPECT_TRUE(arena.HasClaimEndSeasonReward()) << "no earlier season, nothing to claim";
    EXPECT_TRUE(upload->IsEnabled());
    // A character unknown to the season would get 1 here, so 102 proves that the entry's own join
    // reached the server.
    EXPECT_EQ(JoinDirectly(Id()), 102) << "the cloud holds the hero in the season";
    EXPECT_EQ(questUpdates, 1);
    EXPECT_TRUE(season->HasLoadServerTime());
    EXPECT_EQ(Analytics(), (std::vector<std::string>{fmt::format("Coreloop.JoinArena {0}", season->GetSeasonalCode())}));

    // The second entry of the run asks nothing and shows the arena.
    Enter();
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(Analytics().size(), 1u) << "no second join";
    EXPECT_EQ(shown, (std::vector<std::string>{"preparation"}));
}

TEST_F(ArenaSeasonEntry, BeforeTheSeasonStartsTheEntryEndsInTheTransitionError) {
    // One hour before the first start the server can tell the time but no season is running, so
    // the entry stops before it asks for progress or joins.
    world.now = CloudFunctionsWorld::kFirstStart - CloudFunctionsWorld::kHour;
    Enter();
    EXPECT_EQ(shown, (std::vector<std::string>{ErrorOf(111)}));
    EXPECT_FALSE(hero->GetDuelArenaData().hasLoadSeasonProgress) << "the progress is never asked";
    EXPECT_EQ(joins, 0);
    EXPECT_EQ(suspended, 1) << "the arena's tutorial waits";
}

TEST_F(ArenaSeasonEntry, AnEndedSeasonJoinsTheNextWithoutAskingTheProgressAndItsRankBecomesClaimable) {
    Enter();
    ASSERT_EQ(joins, 1);
    const int32_t firstSeason = season->GetSeasonalCode();
    // Taken before time moves on, because the next join replaces the progress this rank is
    // computed from.
    const userdata::RankData finalRank = ArenaUtilities::ParseToRankData(*hero->GetDuelArenaData().GetUserSeasonProgress(), 0);
    // A full season length plus two hours lands inside the following season.
    Pass(kSeasonMs + 2 * CloudFunctionsWorld::kHour);
    Enter();
    EXPECT_EQ(joins, 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"preparation", "block", "unblock", "new season after one"}));
    const userdata::DuelArenaData& arena = hero->GetDuelArenaData();
    EXPECT_FALSE(arena.HasClaimEndSeasonReward());
    ASSERT_NE(arena.PreviousRanKdata(), nullptr);
    EXPECT_EQ(arena.PreviousRanKdata()->ArenaTier, finalRank.ArenaTier);
    EXPECT_EQ(arena.PreviousRanKdata()->Division, finalRank.Division);
    EXPECT_EQ(season->GetSeasonalCode(), firstSeason + 1) << "the join refreshed the season";
}

// Between two seasons the join is refused with 111. With the challenge map
// hidden the refusal only opens the map; with it shown the season is asked
// again and the error shows, and once the next season runs the entry joins
// at once.
TEST_F(ArenaSeasonEntry, AJoinRefusedInTheGapReopensTheMapOrRefreshesTheSeason) {
    Enter();
    ASSERT_EQ(joins, 1);
    const int32_t firstSeason = season->GetSeasonalCode();
    // 28 days less 50 minutes falls into the gap before the next season. The further hour passed
    // at the end of the test makes it 28 days and 10 minutes, when the next season runs.
    Pass(kSeasonMs - CloudFunctionsWorld::kHour + 10 * 60 * 1000);

    mapShown = false;
    Enter();
    EXPECT_EQ(joins, 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"challenge map"}));
    // With the map hidden the refusal leaves the season data as it was, so the manager still does
    // not know of the coming season.
    EXPECT_FALSE(season->IsAnotherSeasonStart());
    EXPECT_EQ(suspended, 0);

    mapShown = true;
    Enter();
    // The season data is still the old one, so this entry tries the join again instead of stopping
    // earlier. This time the refusal refreshes the data.
    EXPECT_EQ(joins, 3);
    EXPECT_EQ(shown, (std::vector<std::string>{ErrorOf(111)}));
    EXPECT_TRUE(season->IsAnotherSeasonStart());
    EXPECT_EQ(season->GetSeasonalCode(), firstSeason + 1) << "the coming season";
    EXPECT_EQ(suspended, 1);

    Pass(CloudFunctionsWorld::kHour);
    Enter();
    // The refresh had left the manager at the coming season, which has now started, so the entry
    // joins and clears that mark.
    EXPECT_EQ(joins, 4);
    EXPECT_EQ(shown.front(), "preparation");
    EXPECT_FALSE(season->IsAnotherSeasonStart());
}

TEST_F(ArenaSeasonEntry, ARefusedSnapshotUploadShowsTheTooltipAndSendsNoJoin) {
    storage->succeed = false;
    Enter();
    // This counts the signal and not a request to the server: the command stops at the refused
    // upload, as the 110 below confirms.
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"tooltip " + ArenaUtilities::GetArenaErrorMessage(StatusCode::ERROR_MAIN_CHARACTER_DATA_NOT_EXISTED, "")}));
    EXPECT_EQ(JoinDirectly(Id()), 110) << "no snapshot, no join";
    // The second try is in the same run, without NewRun(), so the failed upload must not leave
    // anything behind that blocks it.
    storage->succeed = true;
    Enter();
    EXPECT_EQ(shown.front(), "preparation") << "the player may try again";
}

// A duel whose result never reached the server is sent once as a loss on
// the next run's entry: a lost record, one more duel today, and the notice
// after the arena shows.
TEST_F(ArenaSeasonEntry, AnInterruptedDuelIsSentOnceAsALoss) {
    const std::string bo = "dev_Bo_1";
    // The snapshot has to be there before the join, which is otherwise refused with 110. Bo is
    // needed as an opponent who can be found in the season.
    world.PutSnapshot("arena", bo, "Bo", 10, 1000);
    ASSERT_EQ(JoinDirectly(bo), 1);
    Enter();
    // Finding an opponent opens a duel on the server and leaves its id in the static DUEL_ID,
    // which is used below.
    const auto found = Call<FindOpponentResult>([&](auto callback) {
        FindOpponent(std::make_shared<ConstantConfigHttpEndPoints>(constants), Id(), "1.4.0").Find(callback);
    });
    ASSERT_TRUE(found.second);
    ArenaOpponentInfo opponent;
    opponent.opponentId = found.second->userId;
    opponent.MainCharacterData = std::make_shared<userdata::MainCharacterData>();
    // Records the opponent and the duel id on the device, but no result is sent, as if the game
    // had stopped during the duel.
    cache.SetOpponentInfo(opponent, FindOpponent::DUEL_ID);
    // A restarted game would not have the id in memory, so the resend can take it only from the
    // cache.
    FindOpponent::DUEL_ID.clear();

    NewRun();
    Enter();
    // The hero has already joined this season, so the notice of the lost duel stands where the new
    // season popup would be.
    EXPECT_EQ(shown, (std::vector<std::string>{"preparation", "block", "unblock",
                                               "error " + av::LocalizationText::GetString("LOST_ARENA_DUE_DISCONECT", true)}));
    EXPECT_EQ(cache.GetLastOpponentInfo(), nullptr);
    const auto records = cache.GetRowDatas(ArenaPreparationTabType::RECORD);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].isWin);
    EXPECT_EQ(records[0].userId, bo);
    EXPECT_EQ(hero->GetDuelArenaData().GetTodayData().GetParticipate(), 1);
    ASSERT_NE(hero->GetDuelArenaData().GetUserSeasonProgress(), nullptr);
    EXPECT_EQ(hero->GetDuelArenaData().GetUserSeasonProgress()->l, 1);

    // The opponent was dropped from the cache after the first resend, so another restart finds
    // nothing to send.
    NewRun();
    Enter();
    EXPECT_EQ(shown, (std::vector<std::string>{"preparation"})) << "sent once only";
}

TEST_F(ArenaSeasonEntry, AFailedResendStillForgetsTheDuelAndOpensTheArena) {
    Enter();
    ArenaOpponentInfo opponent;
    opponent.opponentId = "dev_Nobody_1";
    opponent.MainCharacterData = std::make_shared<userdata::MainCharacterData>();
    // The server knows no duel with this id, so the resend fails. The entry has to drop the
    // opponent all the same, or each later start would try it again.
    cache.SetOpponentInfo(opponent, "no-such-duel");
    NewRun();
    Enter();
    EXPECT_EQ(shown, (std::vector<std::string>{"preparation"}));
    EXPECT_EQ(cache.GetLastOpponentInfo(), nullptr);
    EXPECT_TRUE(cache.GetRowDatas(ArenaPreparationTabType::RECORD).empty());
}

TEST_F(ArenaSeasonEntry, TheSnapshotUploadStartsOneSecondAfterTheEntryThenFollowsItsPeriod) {
    Enter();
    // The join has already uploaded a snapshot, so the timer's uploads are counted from here.
    const int afterJoin = storage->uploads;
    // 49 ticks of 20 ms make 980 ms, just short of the first second. The two ticks that follow
    // bring it to 1020 ms and cause one upload.
    for (int i = 0; i < 49; ++i) upload->OnSimTime(20);
    EXPECT_EQ(storage->uploads, afterJoin);
    for (int i = 0; i < 2; ++i) upload->OnSimTime(20);
    EXPECT_EQ(storage->uploads, afterJoin + 1);
    // 3000 ticks of 20 ms are 60 s, the period set in NewRun(), so exactly one more upload falls
    // due.
    for (int i = 0; i < 3000; ++i) upload->OnSimTime(20);
    EXPECT_EQ(storage->uploads, afterJoin + 2) << "one a minute";
}

// The end-season claim is stored on the server before the reward is paid;
// a second claim answers 108, which marks the reward claimed too; a claim
// that cannot reach the flag leaves the reward due.
TEST_F(ArenaSeasonEntry, TheEndSeasonClaimPaysOnceTheServerStoredIt) {
    // A reward becomes due only when a joined season has ended and the next one is entered, hence
    // the two entries with the pass of time between them.
    Enter();
    Pass(kSeasonMs + 2 * CloudFunctionsWorld::kHour);
    Enter();
    userdata::DuelArenaData& arena = hero->GetDuelArenaData();
    ASSERT_FALSE(arena.HasClaimEndSeasonReward());
    // A copy, so that the claims below all use the same rank whatever happens to the stored one.
    const userdata::RankData rank = *arena.PreviousRanKdata();

    ClaimEndSeasonRewardCmd::Signals signals{std::make_shared<AddRewardFromClaimArenaEndSeasonSignal>(),
                                            std::make_shared<OnClaimEndSeasonRewardSuccessSignal>(),
                                            std::make_shared<UpdateArenaTimeLeftViewSignal>(),
                                            std::make_shared<OnClaimEndSeasonRewardFailedSignal>()};
    // The listeners write into one list, so the order between different signals is checked as
    // well.
    std::vector<std::string> heard;
    signals.addReward->AddListener([&](userdata::ArenaTier tier, userdata::ArenaDivision division, int32_t mmrRank) {
        heard.push_back(fmt::format("reward {0} {1} {2}", static_cast<int>(tier), static_cast<int>(division), mmrRank));
    });
    signals.success->AddListener([&] { heard.push_back("success"); });
    signals.updateTimeLeft->AddListener([&] { heard.push_back("time left"); });
    signals.failed->AddListener([&] { heard.push_back("failed"); });
    // Clears both lists first, so each check sees one claim only, and then turns the loop until
    // the wait is released.
    const auto claim = [&] {
        heard.clear();
        shown.clear();
        std::make_shared<ClaimEndSeasonRewardCmd>(services, signals)->Execute(rank);
        RunUntil([&] { return !awaiting; });
    };

    // The entries have already sent events of their own, so only those after this point belong to
    // the claim.
    const std::size_t before = Analytics().size();
    claim();
    EXPECT_EQ(heard, (std::vector<std::string>{fmt::format("reward {0} {1} {2}", static_cast<int>(rank.ArenaTier),
                                                           static_cast<int>(rank.Division), rank.rank),
                                               "success", "time left"}));
    EXPECT_TRUE(arena.HasClaimEndSeasonReward());
    EXPECT_TRUE(shown.empty());
    // Both events carry the code of the season now running, although the reward is for the one
    // before it.
    const int32_t code = season->GetSeasonalCode();
    const std::vector<std::string> sent = Analytics();
    EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()),
              (std::vector<std::string>{fmt::format("Coreloop.ClaimSeasonalReward {0}", code),
                                        fmt::format("core_claim_pvpseason_reward {0}", code)}));

    // Only the hero's local flag is taken back. The server still holds the claim, so it answers
    // 108.
    arena.hasClaimEndSeasonReward = false;
    claim();
    EXPECT_EQ(shown, (std::vector<std::string>{ErrorOf(108)}));
    EXPECT_EQ(heard, (std::vector<std::string>{"time left"})) << "no second reward";
    EXPECT_EQ(Analytics().size(), before + 2) << "a refused claim reports nothing";
    EXPECT_TRUE(arena.HasClaimEndSeasonReward());
    ASSERT_TRUE(errorButton);
    // Stands for the player's click. Until then only the time left has been updated, and the
    // failed signal comes from this handler.
    errorButton();
    EXPECT_EQ(heard.back(), "failed") << "the failure is told when the popup closes";

    arena.hasClaimEndSeasonReward = false;
    // Without a database the claim flag cannot be reached, so the error is another one than 108,
    // no signal is raised and the reward stays claimable.
    ArenaDatabase::Use(nullptr);
    claim();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0], ErrorOf(108));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(arena.HasClaimEndSeasonReward()) << "still due";
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

TEST_F(ArenaSeasonEntry, TheSeasonTimeIsAskedAgainAndOnlyAnAnswerIsHeard) {
    auto updated = std::make_shared<OnUpdateSeasonEndTimeSuccessSignal>();
    int heard = 0;
    updated->AddListener([&heard] { ++heard; });

    // A copy of the services, so that taking away the addresses does not touch those the second
    // half of the test uses.
    auto noAddresses = std::make_shared<ArenaOnlineServices>(*services);
    noAddresses->endPoints = [] { return std::shared_ptr<const HttpEndPoints>(); };
    // With no addresses there is nothing to ask, so the command ends without a signal and the
    // server time stays unknown.
    UpdateSeasonEndTimeCmd(noAddresses, updated).Execute();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(season->HasLoadServerTime());

    // The command is a temporary and is gone before the loop delivers the answer, so nothing the
    // answer needs may live only inside it.
    UpdateSeasonEndTimeCmd(services, updated).Execute();
    RunUntil([&] { return heard > 0; });
    EXPECT_EQ(heard, 1);
    ASSERT_TRUE(season->HasLoadServerTime());
    // The tolerance of one second leaves room for the time that passes while the answer is
    // awaited.
    EXPECT_NEAR(static_cast<double>(season->GetCurrentTime()), static_cast<double>(world.now), 1000.0);
}

}  // namespace GAME_FILE_LOCAL
