/*
 * Runs the raid's calls and database operations together against a simulated cloud, so that what
 * one step writes is what later steps read. The fixture builds the HTTP endpoints and the database
 * source from the same constants. Call starts a request and returns its status code with the
 * decoded result, while RunUntil keeps the world going until a callback has stored its answer.
 * Time moves with world.now, which the tests push forward by hand. Steps within a test depend on
 * those before them, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "features/arena/api/RaidHttpEndPoints.h"
#include "features/arena/api/ServerCurrentTimeInMillis.h"
#include "features/raidboss/api/RaidCalls.h"
#include "features/raidboss/api/RaidDatabase.h"
#include "support/features/LocalCloudClientFixture.h"

namespace GAME_FILE_LOCAL {

using namespace features::raid;
using features::StatusCode;
using platform::cloud::CloudService;
using test_support::CloudFunctionsWorld;
using userdata::RaidDifficulty;

class RaidThroughTheCloud : public test_support::LocalCloudClientFixture {
protected:
    // The base set-up has to run first, since the lines after it use the constants and the world
    // that the base fixture holds.
    void SetUp() override {
        LocalCloudClientFixture::SetUp();
        endPoints = std::make_shared<ConstantConfigHttpEndPoints>(constants);
        // The lambda looks the cloud up when it is called and captures this, so the source must
        // not outlive the fixture.
        database = RaidDatabase::Obtain([this] { return world.cloud.get(); }, *constants);
    }

    std::shared_ptr<const HttpEndPoints> endPoints;
    features::DatabaseSource database;
};

TEST_F(RaidThroughTheCloud, ABattleFromSearchToTheGlobalCount) {
    const std::string ann = "dev_Ann_1";
    world.SignIn();
    // The name and the 12 come back later as Ann's display name and level on the leaderboard.
    world.PutSnapshot("raid", ann, "Ann", 12, 2000);

    std::optional<int64_t> serverTime;
    ServerCurrentTimeInMillis(endPoints).Request([&](bool, StatusCode, const std::string&, int64_t millis) { serverTime = millis; });
    RunUntil([&] { return serverTime.has_value(); });
    // The server's time is the test's own clock, which is what lets the jump of 75000 below show
    // up as play time.
    EXPECT_EQ(*serverTime, world.now);

    const auto season = Call<GetSeasonDataResult>([&](auto callback) { GetSeasonData(endPoints).Get(callback); });
    ASSERT_TRUE(season.second);
    EXPECT_FALSE(season.second->IsPreviousSeasonExisted());
    EXPECT_EQ(Call<NoResult>([&](auto callback) { JoinSeason(endPoints, ann, "1.4.0").Join(callback); }).first, 1);
    // Joining twice is not repeated silently: the second call gets status 102.
    EXPECT_EQ(Call<NoResult>([&](auto callback) { JoinSeason(endPoints, ann, "1.4.0").Join(callback); }).first, 102);

    const auto party = Call<FindPartyResult>(
        [&](auto callback) { FindParty(endPoints, RaidDifficulty::Hard, 1, 2000, ann, false, "1.4.0").Find(callback); });
    ASSERT_TRUE(party.second);
    // Finding no companion is still a success, with a record whose user id is empty.
    EXPECT_EQ(party.second->userId, "") << "nobody else and no bot";
    // The party search starts the battle's clock, so the time added between it and the result
    // becomes the total play time of 75000.
    world.now += 75000;
    const auto result =
        Call<UpdateBattleResultResponse>([&](auto callback) { UpdateBattleResult(endPoints, RaidDifficulty::Hard, ann, true).Update(callback); });
    ASSERT_TRUE(result.second);
    EXPECT_EQ(result.second->totalPlayTime, 75000);
    EXPECT_EQ(result.second->bossKill, 1);
    EXPECT_EQ(result.second->rank, 1);

    std::optional<int32_t> kills;
    // Reads the count straight from the database, which shows that the battle result was added at
    // the same path this reader uses.
    GlobalProgress(database, endPoints).ReadCurrentSeasonKill(RaidDifficulty::Hard, [&](bool ok, const std::string&, int32_t count) {
        EXPECT_TRUE(ok);
        kills = count;
    });
    RunUntil([&] { return kills.has_value(); });
    EXPECT_EQ(*kills, 1);

    const auto board = Call<GetLeaderboardResponse>([&](auto callback) { GetLeaderboard(endPoints, 2).Get(callback); });
    ASSERT_TRUE(board.second);
    ASSERT_EQ(board.second->leaderboard.size(), 1u);
    EXPECT_EQ(board.second->leaderboard[0].displayName, "Ann");
    EXPECT_EQ(board.second->leaderboard[0].level, 12);
    EXPECT_EQ(board.second->leaderboard[0].totalPlayTime, 75000);

    const auto progress = Call<GetUserProgressResult>(
        [&](auto callback) { GetUserProgress(endPoints, {Season::Current, Season::Previous}, ann).Get(callback); });
    ASSERT_TRUE(progress.second);
    EXPECT_EQ(progress.second->seasonProgressBySeason.at(Season::Current).progressByDifficulty.at(RaidDifficulty::Hard).bossKill, 1);
    // A season that never existed still gets its entry, marked as not joined.
    EXPECT_FALSE(progress.second->seasonProgressBySeason.at(Season::Previous).joined);

    const auto ranks = Call<GetRankingResponse>([&](auto callback) { GetRanking(endPoints, Season::Current, ann).Get(callback); });
    ASSERT_TRUE(ranks.second);
    EXPECT_TRUE(ranks.second->rankByDifficulty.at(RaidDifficulty::Hard).isAvailable);
    // Ann fought only on Hard, so Normal has no rank to show.
    EXPECT_FALSE(ranks.second->rankByDifficulty.at(RaidDifficulty::Normal).isAvailable);

    // Another user acting for Ann's character is refused.
    world.SignIn();
    // The new sign-in replaces Ann's user while her character id stays the same, hence status 109.
    // It comes last because further calls for Ann would be refused as well.
    EXPECT_EQ(Call<FindPartyResult>([&](auto callback) {
                  FindParty(endPoints, RaidDifficulty::Hard, 1, 2000, ann, false, "1.4.0").Find(callback);
              }).first,
              109);
}

TEST_F(RaidThroughTheCloud, TheSeasonalFlagIsWrittenOnce) {
    const std::string ann = "dev_Ann_1";
    world.SignIn();
    world.PutSnapshot("raid", ann, "Ann", 12, 2000);
    world.now += 29 * 24 * CloudFunctionsWorld::kHour;  // season 1: season 0 is the previous one
    std::vector<std::string> answers;
    // Each pass waits for its answer before the next claim starts, so the second one finds the
    // flag already written. The wait also keeps message alive for as long as the callback may
    // write to it.
    for (int i = 0; i < 2; ++i) {
        std::optional<std::string> message;
        EndSeasonReward(database, endPoints).Claim(RaidDifficulty::Normal, ann, [&](bool, const std::string& text) { message = text; });
        RunUntil([&] { return message.has_value(); });
        answers.push_back(*message);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"Success", "Already claimed"}));
    // Reads the record itself under season 0, the previous season, and expects the bare true that
    // marks a claimed reward.
    EXPECT_EQ(world.Read(CloudService::kRaidDatabaseUrl, EndSeasonReward::PathOf(0, RaidDifficulty::Normal, ann)), "true");
}

}  // namespace GAME_FILE_LOCAL
