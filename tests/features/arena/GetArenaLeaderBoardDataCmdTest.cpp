/*
 * Runs GetArenaLeaderBoardDataCmd against scripted replies and checks which requests go out, how
 * many rows reach each cache tab and whether the update signal fires. A test sets the hero's tier,
 * scripts the replies and calls Run, which executes the command and ticks until the answers are
 * in. Replies are handed out in the order the requests are sent, so the script has to follow the
 * interleaving of the division requests with the one for the season boards.
 */
#include "features/arena/GetArenaLeaderBoardDataCmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaSignals.h"
#include "support/features/ArenaCloudFixture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::ArenaPreparationTabType;

std::string LeaderboardEnvelope(const std::string& result) {
    return R"({"statusCode":1,"message":"ok","result":)" + result + "}";
}

// A board of `count` players named after `prefix`, ranked from 1.
std::string BoardOf(const std::string& prefix, int count) {
    // Row i has the id d_, prefix, i, _1 and the rank i + 1, so BoardOf("One", 2) holds d_One0_1
    // at rank 1 and d_One1_1 at rank 2. The doubled braces are fmt's escape for literal ones. A
    // count of 0 gives an empty data object.
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += fmt::format(R"({0}"d_{1}{2}_1":{{"r":{3},"d":{{"dn":"{1}{2}"}}}})", i ? "," : "", prefix, i, i + 1);
    return R"({"existed":true,"data":{)" + rows + "}}";
}

std::string DivisionReply(const std::string& prefix, int count) { return LeaderboardEnvelope(BoardOf(prefix, count)); }

// Two boards sit under their own keys here, while a division reply has its board directly as the
// result.
std::string SeasonsReply(int current, int previous) {
    return LeaderboardEnvelope(R"({"current":)" + BoardOf("Cur", current) + R"(,"previous":)" + BoardOf("Pre", previous) + "}");
}

class GetArenaLeaderBoardDataCmdTest : public test_support::ArenaCloudFixture {
protected:
    void SetUp() override {
        ArenaCloudFixture::SetUp();
        services->endPoints = [] { return EndPoints(); };
        // The lambdas read the fixture's members when they are called, so a tier set by PlayerAt
        // after SetUp is still seen by the command.
        services->hero = [this] { return hero; };
        services->cache = [this] { return &cache; };
        services->showTooltip = [this](const std::string& text) { tooltips.push_back(text); };
        updated->AddListener([this] { ++updates; });
    }

    // The tier is what steers the command: it picks the divisions to ask for, or none for a grand
    // champion.
    void PlayerAt(userdata::TierName tier) {
        hero->GetDuelArenaData().LoadSeasonProgress(userdata::UserSeasonProgress(0, 0, 1000, 10, tier, 0, 0), 0);
    }
    void Run() {
        // The command is a temporary that is gone before the first tick, so its pending work must
        // not depend on it. Divisions are asked for one after another, which is why a single tick
        // is not enough.
        features::GetArenaLeaderBoardDataCmd(services, updated).Execute();
        Tick(8);
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const auto& request : http.Sent()) urls.push_back(request.url);
        return urls;
    }
    std::size_t Rows(ArenaPreparationTabType tab) const { return cache.GetRowDatas(tab).size(); }

    std::shared_ptr<features::ArenaOnlineServices> services = std::make_shared<features::ArenaOnlineServices>();
    std::shared_ptr<features::OnUpdateArenaLeaderBoardSignal> updated = std::make_shared<features::OnUpdateArenaLeaderBoardSignal>();
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    features::ArenaLeaderBoardCacheData cache{time, std::make_shared<features::GetArenaLeaderBoardDataSignal>()};
    std::vector<std::string> tooltips;
    int updates = 0;
};

TEST_F(GetArenaLeaderBoardDataCmdTest, ALeagueStopsAtFiftyRowsAndTheSeasonsComeInOneRequest) {
    PlayerAt(userdata::TierName::Gold);
    // The season request goes out right after the first division, before its answer is in, so its
    // reply is scripted second.
    http.Script({200, DivisionReply("One", 20)});
    http.Script({200, SeasonsReply(7, 3)});
    http.Script({200, DivisionReply("Two", 20)});
    http.Script({200, DivisionReply("Three", 20)});
    Run();
    EXPECT_EQ(Urls(), (std::vector<std::string>{
                          "local://cloud/arena-getDivisionLeaderboard?tier=Gold&division=1",
                          "local://cloud/arena-getLeaderboard?seasons=current%2Cprevious",
                          "local://cloud/arena-getDivisionLeaderboard?tier=Gold&division=2",
                          "local://cloud/arena-getDivisionLeaderboard?tier=Gold&division=3",
                      }))
        << "divisions four and five are not asked for";
    const auto league = cache.GetRowDatas(ArenaPreparationTabType::LEAGUE);
    // Twenty rows from each of the first two divisions leave room for ten of the third, which
    // makes Three9 the last row.
    ASSERT_EQ(league.size(), 50u);
    EXPECT_EQ(league.front().displayName, "One0");
    EXPECT_EQ(league.back().displayName, "Three9");
    EXPECT_EQ(Rows(ArenaPreparationTabType::LEADER), 7u);
    EXPECT_EQ(Rows(ArenaPreparationTabType::PREVIOUS), 3u);
    EXPECT_TRUE(cache.HasGetArenaLeaderBoardDataFromServer());
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(tooltips.empty());
}

TEST_F(GetArenaLeaderBoardDataCmdTest, AShortTierTakesAllFiveDivisionsAndAGrandChampionsLeagueIsTheSeasonBoard) {
    PlayerAt(userdata::TierName::Bronze);
    http.Script({200, DivisionReply("One", 4)});
    http.Script({200, SeasonsReply(2, 0)});
    // Four rows from the first division and one from each of the other four make 8, far below the
    // limit, so the league runs through to division five. With the season boards that is six
    // requests.
    for (const char* division : {"Two", "Three", "Four", "Five"}) http.Script({200, DivisionReply(division, 1)});
    Run();
    EXPECT_EQ(http.Sent().size(), 6u);
    EXPECT_EQ(Rows(ArenaPreparationTabType::LEAGUE), 8u);
    EXPECT_EQ(updates, 1);

    // The second run shares the fixture with the first, so sent requests and updates add up: 6 + 1
    // and 1 + 1. The league's 8 rows are replaced by the 12 of the current season.
    PlayerAt(userdata::TierName::GrandChampion);
    http.Script({200, SeasonsReply(12, 5)});
    Run();
    EXPECT_EQ(http.Sent().size(), 7u) << "only the season boards";
    EXPECT_EQ(Rows(ArenaPreparationTabType::LEAGUE), 12u);
    EXPECT_EQ(updates, 2);
}

TEST_F(GetArenaLeaderBoardDataCmdTest, AFailedRequestShowsTheErrorAndAnnouncesNothing) {
    PlayerAt(userdata::TierName::Silver);
    // The HTTP status is 200, so the failure lies in the envelope's statusCode alone. The season
    // boards still arrive, but one failed half is enough to withhold the signal and the cache's
    // loaded mark.
    http.Script({200, R"({"statusCode":103,"message":"down","result":null})"});
    http.Script({200, SeasonsReply(7, 3)});
    Run();
    EXPECT_EQ(http.Sent().size(), 2u) << "the league stops at the failed division";
    EXPECT_EQ(tooltips.size(), 1u);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(cache.HasGetArenaLeaderBoardDataFromServer());
}

}  // namespace GAME_FILE_LOCAL
