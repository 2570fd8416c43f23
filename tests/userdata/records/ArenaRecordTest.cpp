/*
 * Checks the arena ladder arithmetic and the records built on it, using small builders and tables
 * of expected values. A star count becomes a tier, division and star, these become a rank id, and
 * DuelArenaData keeps the highest id it has loaded as a mark. The other tests cover the combined
 * values of a season progress, what survives a save and load, and the daily, play time, key and
 * reward bookkeeping.
 */
#include <gtest/gtest.h>

#include <string>

#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"
#include "userdata/records/ArenaAndRaidRecords.h"
#include "userdata/records/ArenaRankRules.h"
#include "userdata/records/UserSeasonProgress.h"

namespace GAME_FILE_LOCAL {

using userdata::ArenaDivision;
using userdata::ArenaTier;
using userdata::DuelArenaData;
using userdata::RankData;
using userdata::TierName;
using userdata::UserSeasonProgress;

// Division is taken as a plain number so that a table row can also pass 0; rank stays 0 except in
// the CHAMPION rows, where it is the place.
RankData Rank(ArenaTier tier, int32_t division, int32_t rank = 0) {
    RankData data;
    data.ArenaTier = tier;
    data.Division = static_cast<ArenaDivision>(division);
    data.rank = rank;
    return data;
}

UserSeasonProgress Stars(int64_t stars) {
    UserSeasonProgress progress;
    progress.s = stars;
    return progress;
}

// Five stars make a division and five divisions a tier, with divisions counting down from 5 to 1.
// For 26 stars, 25 lie below, so the tier is 25 / 25 = 1 and the position is the first star of
// division 5. Zero stars land one step below BRONZE: tier -1, division 1, star 5.
TEST(ArenaLadder, StarsToTierDivisionAndStarsShown) {
    const struct {
        int64_t stars;
        int64_t tier;
        int32_t division;
        int32_t star;
    } cases[] = {
        {0, -1, 1, 5},  {1, 0, 5, 1},  {5, 0, 5, 5},  {6, 0, 4, 1},   {21, 0, 1, 1},  {25, 0, 1, 5},
        {26, 1, 5, 1},  {50, 1, 1, 5}, {101, 4, 5, 1}, {125, 4, 1, 5}, {126, 5, 5, 1}, {151, 6, 5, 1},
    };
    for (const auto& c : cases) {
        const userdata::LadderPosition position = userdata::LadderPositionOf(c.stars);
        EXPECT_EQ(position.tier, c.tier) << c.stars;
        EXPECT_EQ(position.division, c.division) << c.stars;
        EXPECT_EQ(position.star, c.star) << c.stars;
    }
}

// An id is ten times the tier plus 6 minus the division, so SILVER 3 gives 10 + 3 = 13. In
// CHAMPION the first three places give 48, 47 and 46, and other places stay at 45. Division 0 adds
// nothing, so GOLD gives 20, and the undefined tier counts as -1, which gives -10 + 5 = -5.
TEST(ArenaLadder, RankIds) {
    const struct {
        RankData rank;
        int32_t id;
    } cases[] = {
        {Rank(ArenaTier::BRONZE, 5), 1},       {Rank(ArenaTier::BRONZE, 1), 5},       {Rank(ArenaTier::SILVER, 5), 11},
        {Rank(ArenaTier::SILVER, 3), 13},      {Rank(ArenaTier::DIAMOND, 1), 45},     {Rank(ArenaTier::CHAMPION, 1, 1), 48},
        {Rank(ArenaTier::CHAMPION, 1, 2), 47}, {Rank(ArenaTier::CHAMPION, 1, 3), 46}, {Rank(ArenaTier::CHAMPION, 1, 0), 45},
        {Rank(ArenaTier::CHAMPION, 1, 57), 45}, {Rank(ArenaTier::GOLD, 0), 20},       {Rank(ArenaTier::UNDIFINED, 1), -5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userdata::RankIdOf(c.rank), c.id) << static_cast<int>(c.rank.ArenaTier) << " " << static_cast<int>(c.rank.Division);
    EXPECT_EQ(userdata::RankIdOf(userdata::RankOf(Stars(0), 0)), -5);
}

TEST(ArenaLadder, RankOrder) {
    using userdata::RankDataExtends;
    // A smaller division number is the higher rank, and so is a smaller place within CHAMPION.
    EXPECT_LT(RankDataExtends::CompareTo(Rank(ArenaTier::SILVER, 2), Rank(ArenaTier::SILVER, 1)), 0);
    EXPECT_GT(RankDataExtends::CompareTo(Rank(ArenaTier::GOLD, 5), Rank(ArenaTier::SILVER, 1)), 0);
    EXPECT_GT(RankDataExtends::CompareTo(Rank(ArenaTier::CHAMPION, 1, 1), Rank(ArenaTier::CHAMPION, 1, 2)), 0);
    EXPECT_EQ(RankDataExtends::CompareTo(Rank(ArenaTier::GOLD, 3), Rank(ArenaTier::GOLD, 3)), 0);
}

TEST(UserSeasonProgressRecord, CombinedValuesAndTier) {
    // The combined values hold a leading figure in the thousands and the win rate 66 below it:
    // 1500 * 1000 + 66, 130 * 1000 + 66 and 5 * 1000 + 66. t_m_wr is m_wr with 100000000 added.
    const UserSeasonProgress champion(1, 0, 1500, 130, TierName::GrandChampion, 2, 2);
    EXPECT_EQ(champion.t, "GrandChampion");
    EXPECT_EQ(champion.wr, 66);
    EXPECT_EQ(champion.m_wr, 1500066);
    EXPECT_EQ(champion.t_m_wr, 101500066);
    EXPECT_EQ(champion.s_wr, 130066);
    EXPECT_EQ(champion.t_wr, 5066);
    EXPECT_EQ(champion.ShowTier(), TierName::GrandChampion);
    EXPECT_FLOAT_EQ(champion.ShowWinRate(), 0.66f);

    // Without any games the win rate is 0 rather than a division by zero, and the undefined tier
    // enters t_wr as -1 * 1000 + 0.
    const UserSeasonProgress newcomer(0, 0, 0, 0, TierName::Undefined, 0, 0);
    EXPECT_EQ(newcomer.wr, 0);
    EXPECT_EQ(newcomer.m_wr, 0) << "below the top tier the MMR values stay 0";
    EXPECT_EQ(newcomer.t_wr, -1000);
    EXPECT_EQ(UserSeasonProgress().ShowTier(), TierName::Undefined);
    UserSeasonProgress unknown;
    unknown.t = "Wood";
    EXPECT_EQ(unknown.ShowTier(), TierName::Undefined);
}

TEST(DuelArenaRecord, NewAndLoadedRecords) {
    const DuelArenaData fresh;
    EXPECT_EQ(fresh.GetHighestRankID(), 1);
    EXPECT_TRUE(fresh.GetCanClaimPromotionReward());
    EXPECT_TRUE(fresh.GetPromotionRewardDataDict().Empty());
    EXPECT_TRUE(fresh.HasClaimEndSeasonReward());
    EXPECT_EQ(fresh.GetMMrRank(), -1);
    EXPECT_EQ(fresh.GetUserSeasonProgress(), nullptr);

    DuelArenaData played;
    played.LoadSeasonProgress(Stars(40), 3);
    // Set to the opposite of its default, so the true read after loading shows that the field was
    // left out of the save and took its default again.
    played.hasClaimEndSeasonReward = false;
    const std::string saved = platform::json::Write(played);
    EXPECT_EQ(saved.find("hasClaimEndSeasonReward"), std::string::npos) << "memory-only fields are not saved";
    EXPECT_EQ(saved.find("newSeasonProgress"), std::string::npos);
    const auto loaded = platform::json::Read<DuelArenaData>(saved);
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    EXPECT_TRUE(loaded.Value().HasClaimEndSeasonReward());
    EXPECT_EQ(loaded.Value().GetMMrRank(), -1);
    EXPECT_FALSE(loaded.Value().hasLoadSeasonProgress);
    // 40 stars are SILVER 3, so the mark 13 is saved even though the progress it came from is not.
    EXPECT_EQ(loaded.Value().GetHighestRankID(), 13);

    // Keys absent from the saved text keep the values of a new record.
    const auto partial = platform::json::Read<DuelArenaData>(R"({"playTimeOfTotal":9})");
    ASSERT_TRUE(partial.Ok());
    EXPECT_EQ(partial.Value().GetHighestRankID(), 1);
    EXPECT_EQ(partial.Value().ReadPlayTimeOfTotal(), 9);
}

TEST(DuelArenaRecord, LoadingProgressRaisesTheMarksOnlyUpward) {
    DuelArenaData record;
    // Cleared first, so the true checked below must come from the load raising the mark.
    record.SetCanClaimPromotionReward(false);
    record.LoadSeasonProgress(Stars(38), -1);  // SILVER 3: id 13
    EXPECT_TRUE(record.hasLoadSeasonProgress);
    EXPECT_EQ(record.GetHighestRankID(), 13);
    EXPECT_TRUE(record.GetCanClaimPromotionReward());
    ASSERT_NE(record.GetHighestRankData(), nullptr);
    EXPECT_EQ(record.GetHighestRankData()->ArenaTier, ArenaTier::SILVER);

    record.SetCanClaimPromotionReward(false);
    record.LoadSeasonProgress(Stars(6), 5);  // BRONZE 4: id 2, lower
    EXPECT_EQ(record.GetHighestRankID(), 13);
    EXPECT_FALSE(record.GetCanClaimPromotionReward());
    EXPECT_EQ(record.GetHighestRankData()->ArenaTier, ArenaTier::SILVER);
    EXPECT_EQ(record.GetMMrRank(), 5);
    EXPECT_EQ(record.GetUserSeasonProgress()->s, 6);

    EXPECT_FALSE(record.TrySetHighestRankData(*record.GetHighestRankData())) << "an equal rank is not stored again";
    // GOLD 5 replaces the rank data alone: the id checked at the end of the test is still 13, so
    // the two marks can differ.
    EXPECT_TRUE(record.TrySetHighestRankData(Rank(ArenaTier::GOLD, 5)));

    record.UpdateUserSeasonProgress(Stars(99), 2);
    EXPECT_EQ(record.GetUserSeasonProgress()->s, 99);
    EXPECT_EQ(record.GetHighestRankID(), 13) << "a duel result updates the progress only";
}

TEST(DuelArenaRecord, DailyPlayTimeKeysAndRewards) {
    DuelArenaData record;
    for (int i = 0; i < 3; ++i) {
        record.GetTodayData().Participate();
        record.GetTodayData().ClaimedReward(i + 1);
    }
    record.ThroughNewDay();
    EXPECT_EQ(record.GetTodayData().GetParticipate(), 0);
    EXPECT_TRUE(record.GetTodayData().GetParticipateRewardClaimed().empty());

    record.AddToPlayTime(30);
    record.AddToPlayTime(-10);
    EXPECT_EQ(record.ReadPlayTimeOfCurrentSeason(), 30);
    EXPECT_EQ(record.ReadPlayTimeOfTotal(), 30);
    record.ResetPlayTimeOfCurrentSeason();
    EXPECT_EQ(record.ReadPlayTimeOfCurrentSeason(), 0);
    EXPECT_EQ(record.ReadPlayTimeOfTotal(), 30);

    record.SetEntryConfig(5, 3600);
    // Keys are held as a fraction and read rounded down: 2.7 reads as 2, one more makes 3.7 and
    // reads as 3, and entering the arena takes one away again.
    record.entryData.SetCurrentKey(2.7f);
    // Counted from now: the next key is an hour away.
    record.entryData.lastTimeRecovery = std::to_string(helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_EQ(record.EntryRemaining(), 2);
    EXPECT_EQ(record.MaxEntry(), 5);
    record.AddKey(1);
    EXPECT_EQ(record.EntryRemaining(), 3);
    record.OnEnterArena();
    EXPECT_EQ(record.EntryRemaining(), 2);
    EXPECT_EQ(record.TotalBattle(), 1);
    EXPECT_GE(record.LastTimePlay(), 0);

    // An id without an entry reads as false. Entries are keyed by the id written as text.
    EXPECT_FALSE(record.GetValueFromPromotionRewardDataDict(12));
    record.AddToPromotionRewardDataDict(12, true);
    EXPECT_TRUE(record.GetValueFromPromotionRewardDataDict(12));
    EXPECT_TRUE(record.GetPromotionRewardDataDict().Contains("12"));
}

}  // namespace GAME_FILE_LOCAL
