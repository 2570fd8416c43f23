/*
 * Plays one duel end to end through the arena's calls on the local cloud: joining, searching,
 * reporting the result and reading the leaderboard. The steps depend on two pieces of shared
 * state, the current sign-in and the static duel id that a search leaves behind. One player must
 * therefore have joined before the other one searches, and the result is reported after the search
 * that sets the id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/HttpEndPoints.h"
#include "support/features/LocalCloudClientFixture.h"

namespace GAME_FILE_LOCAL {

using namespace features;

// The arena's calls against the local cloud's functions: the scrambled
// search and report included.
class ArenaThroughTheCloud : public test_support::LocalCloudClientFixture {
protected:
    void SetUp() override {
        LocalCloudClientFixture::SetUp();
        endPoints = std::make_shared<ConstantConfigHttpEndPoints>(constants);
    }
    void TearDown() override {
        // The duel id is static, so without this line it would outlive the test and be seen by the
        // next one in the process.
        FindOpponent::DUEL_ID.clear();
        LocalCloudClientFixture::TearDown();
    }

    // Signs in before storing the snapshot, so the calls that follow run under the latest sign-in.
    // Bo's join therefore comes before Ann is created.
    std::string Player(const std::string& name) {
        world.SignIn();
        const std::string id = "dev_" + name + "_1";
        world.PutSnapshot("arena", id, name, 10, 1000);
        return id;
    }
    int32_t Join(const std::string& id) {
        return Call<JoinSeasonResult>([&](auto callback) { JoinSeason(endPoints, id, 10, 1000, "1.4.0").Join(callback); }).first;
    }

    std::shared_ptr<const HttpEndPoints> endPoints;
};

TEST_F(ArenaThroughTheCloud, ADuelFromSearchToTheBoard) {
    const std::string bo = Player("Bo");
    ASSERT_EQ(Join(bo), 1);
    const std::string ann = Player("Ann");
    // Ann has a snapshot but has not joined, which gives 105. The same search succeeds after her
    // join, and joining twice gives 102.
    EXPECT_EQ(Call<FindOpponentResult>([&](auto callback) { FindOpponent(endPoints, ann, "1.4.0").Find(callback); }).first, 105);
    ASSERT_EQ(Join(ann), 1);
    EXPECT_EQ(Join(ann), 102);

    const auto found = Call<FindOpponentResult>([&](auto callback) { FindOpponent(endPoints, ann, "1.4.0").Find(callback); });
    ASSERT_TRUE(found.second);
    EXPECT_EQ(found.second->userId, bo);
    EXPECT_FALSE(FindOpponent::DUEL_ID.empty());

    const auto won = Call<UpdateDuelResultData>(
        [&](auto callback) { UpdateDuelResult(endPoints, ann, bo, DuelResult::Win, 11, 1100).Update(callback); });
    ASSERT_TRUE(won.second);
    EXPECT_EQ(won.second->s, 1);
    EXPECT_EQ(won.second->m, 1000) << "only a champion's MMR moves";
    EXPECT_EQ(won.second->ShowTier(), TierName::Bronze);
    EXPECT_EQ(Call<UpdateDuelResultData>(
                  [&](auto callback) { UpdateDuelResult(endPoints, ann, bo, DuelResult::Win, 11, 1100).Update(callback); })
                  .first,
              101)
        << "a duel takes one result";

    const auto boards = Call<GetLeaderboardResult>([&](auto callback) { GetLeaderboard(endPoints, {Seasons::current}).Get(callback); });
    ASSERT_TRUE(boards.second);
    ASSERT_EQ(boards.second->leaderboards.size(), 1u);
    const auto& rows = boards.second->leaderboards[0].userAndRankList;
    ASSERT_EQ(rows.size(), 2u);
    // Ann's one star puts her above Bo, although Bo joined first.
    EXPECT_EQ(rows[0].userId, ann);
    EXPECT_EQ(rows[0].displayName, "Ann");
    EXPECT_EQ(rows[0].stars, 1);
}

}  // namespace GAME_FILE_LOCAL
