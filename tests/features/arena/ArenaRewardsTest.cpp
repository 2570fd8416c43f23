/*
 * Runs the arena's reward commands on a hero and a reward table built in memory, then compares the
 * rewards they emit, the claim records left on the hero and the signals they raise. Each case
 * builds its own RewardPlace, whose Services() gives the command access to that same place, so
 * what a command writes is what the test reads back. Emitted rewards arrive through the addReward
 * listener in granted, and LastItems() turns the newest one into plain tuples for comparison. The
 * tests cover promotion rewards, the merging of items, the daily reward and the season-end reward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "config/TableFixtures.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "features/arena/ArenaRewardCommands.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemType;
// Type, value, quantity.
using Item = std::tuple<ItemType, int32_t, int32_t>;

// The listener and the service lambdas capture this, so a place has to stay where it was built and
// outlive the command that uses it. A copy would share the signal but leave the granted rewards in
// the original.
struct RewardPlace {
    std::shared_ptr<const config::ArenaConfig> table;
    userdata::MainCharacterData hero;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
    std::vector<std::shared_ptr<app::AddRewardParameter>> granted;
    // Read through a lambda when the command asks for it, so a test may change it any time before
    // Execute().
    int32_t seasonalCode = 1;

    explicit RewardPlace(const std::string& tableText) : table(config_test::LoadTable<config::ArenaConfig>(tableText)) {
        addReward->AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) { granted.push_back(std::move(reward)); });
    }
    // Table, hero and season code are passed as callables and looked up on use, while the signal
    // is shared directly.
    features::ArenaRewardServices Services() {
        return {[this] { return table; }, [this] { return &hero; }, addReward, [this] { return seasonalCode; }};
    }
    // Needs at least one granted reward, because back() on an empty vector is undefined. Callers
    // check the size of granted first.
    std::vector<Item> LastItems() const {
        std::vector<Item> items;
        for (const auto& item : granted.back()->ItemInfos) items.emplace_back(item->type, item->value, item->quantity);
        return items;
    }
};

// Rank ids 6 to 10 have no rows, 11 and 12 share a random rune; both pay
// crystals too.
constexpr const char* kPromotionTable = R"({"PromotionArenaRankReward": {
    "a": {"RankID": 1, "equipmentID": 4, "equipmentQ": 1},
    "b": {"RankID": 11, "runeID": 7, "runeQ": 1, "crystalID": 50, "petID": 3, "petQ": 1},
    "c": {"RankID": 12, "crystalID": 60, "runeID": 7, "runeQ": 1, "equipmentID": 5, "equipmentQ": 2}}})";

// Promotion rewards pay each rank id once, rows missing pay nothing but
// count, and one reward merges and orders the items.
TEST(ArenaPromotionRewards, PayEachRankIdOnceInOneMergedReward) {
    // paidAfter lists the whole set of ids expected to be marked afterwards, including those from
    // paidBefore, not only the new ones.
    struct Case {
        const char* name;
        std::vector<int32_t> paidBefore;
        int32_t rankId;
        std::vector<Item> items;
        std::vector<int32_t> paidAfter;
        bool missingRowLogged;
    };
    // In the jump from 5 to 12, row 11 gives rune 7, crystal 50 and pet 3, and row 12 gives
    // crystal 60, rune 7 and equipment 5 twice. The runes merge to a quantity of 2, the items are
    // ordered equipment, pet, rune, crystal, and the grant then splits quantities into ones: 2 + 1
    // + 2 + 1 + 1 = 7 entries.
    const Case cases[] = {
        {"a new hero", {}, 1, {{ItemType::RandomEquipment, 4, 1}}, {1}, false},
        {"rising from 5 to 12",
         {1, 2, 3, 4, 5},
         12,
         // The grant hands out the merged quantities one by one.
         {{ItemType::RandomEquipment, 5, 1}, {ItemType::RandomEquipment, 5, 1}, {ItemType::RandomPet, 3, 1}, {ItemType::RandomRune, 7, 1},
          {ItemType::RandomRune, 7, 1}, {ItemType::Crystal, 50, 1}, {ItemType::Crystal, 60, 1}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         true},
        {"a second claim at the same rank id", {1}, 1, {}, {1}, false},
        {"a rank id below 1", {}, 0, {}, {}, false},
    };
    for (const Case& c : cases) {
        // Created anew in each case and before the command runs, so an error logged by one case
        // cannot count for the next.
        test_support::LogCapture log;
        RewardPlace place(kPromotionTable);
        // Writes the earlier payments straight into the hero's record, without running the command
        // for them.
        for (const int32_t id : c.paidBefore) place.hero.GetDuelArenaData().AddToPromotionRewardDataDict(id, true);
        auto success = std::make_shared<features::OnClaimPromotionArenaRankRewardSuccessSignal>();
        int succeeded = 0;
        success->AddListener([&succeeded] { ++succeeded; });
        features::AddRewardFromArenaPromotionReward(place.Services(), success).Execute(c.rankId);
        ASSERT_EQ(place.granted.size(), 1u) << c.name << ": an empty reward is still granted";
        EXPECT_EQ(place.LastItems(), c.items) << c.name;
        EXPECT_EQ(place.granted.back()->rewardReason, userdata::RewardReason::PromotionRankReward) << c.name;
        EXPECT_TRUE(place.granted.back()->showPopup) << c.name;
        // Walks all twelve ids instead of only the expected ones, so an id marked by mistake fails
        // as well.
        for (int32_t id = 1; id <= 12; ++id) {
            const bool paid = std::find(c.paidAfter.begin(), c.paidAfter.end(), id) != c.paidAfter.end();
            EXPECT_EQ(place.hero.GetDuelArenaData().GetValueFromPromotionRewardDataDict(id), paid) << c.name << ": rank id " << id;
        }
        // The claim flag ends up false even in the cases that paid nothing.
        EXPECT_FALSE(place.hero.GetDuelArenaData().GetCanClaimPromotionReward()) << c.name;
        EXPECT_EQ(succeeded, 1) << c.name;
        // Only the jump crosses the ids 6 to 10, which have no rows, so it is the only case that
        // expects an error in the log.
        EXPECT_EQ(!log.Errors().empty(), c.missingRowLogged) << c.name << "\n" << log.Text();
    }
}

// Items of equal priority keep their order; only type and value together merge.
TEST(ArenaPromotionRewards, MergingKeepsDistinctValuesAndTheOrderOfEquals) {
    // Rune 7 comes in twice with 1 and 3 and leaves as 4 in the place of its first entry, while
    // rune 8 stays separate. Crystal 60 stays ahead of 50 because it was added first, so values
    // are not sorted. The soul with quantity 0 is dropped.
    std::vector<userdata::ItemInfo> items;
    items.emplace_back(ItemType::Crystal, 60, 1);
    items.emplace_back(ItemType::RandomRune, 7, 1);
    items.emplace_back(ItemType::Crystal, 50, 1);
    items.emplace_back(ItemType::RandomRune, 8, 1);
    items.emplace_back(ItemType::RandomRune, 7, 3);
    items.emplace_back(ItemType::Soul, 9, 0);
    std::vector<Item> merged;
    for (const auto& item : features::MergePromotionItems(std::move(items))) merged.emplace_back(item.type, item.value, item.quantity);
    EXPECT_EQ(merged, (std::vector<Item>{{ItemType::RandomRune, 7, 4}, {ItemType::RandomRune, 8, 1}, {ItemType::Crystal, 60, 1},
                                         {ItemType::Crystal, 50, 1}}));
}

// The daily reward of a count pays its row and records the claim; a count
// without a row changes nothing.
TEST(ArenaDailyReward, PaysTheRowOfTheCountOrNothing) {
    struct Case {
        int32_t participate;
        std::vector<Item> items;
        std::vector<int32_t> claimed;
    };
    const Case cases[] = {
        {3, {{ItemType::Soul, 2000, 1}}, {3}},
        {4, {}, {}},
    };
    for (const Case& c : cases) {
        // The second item type names no known type, and the row is still expected to pay its first
        // item alone.
        RewardPlace place(R"({"dailyRewards": {"1": {"participate": 3, "itemType1": "Soul", "itemValue1": 2000, "itemType2": "NotAType"}}})");
        auto claimed = std::make_shared<features::OnClaimDuelArenaParticipateRewardSignal>();
        int claims = 0;
        claimed->AddListener([&claims] { ++claims; });
        features::ClaimDuelArenaParticipateRewardCmd(place.Services(), claimed).Execute(c.participate);
        EXPECT_EQ(place.hero.GetDuelArenaData().GetTodayData().GetParticipateRewardClaimed(), c.claimed) << c.participate;
        EXPECT_EQ(claims, c.claimed.empty() ? 0 : 1) << c.participate;
        // A count without a row grants nothing at all, unlike a promotion, which grants a reward
        // even when it is empty.
        ASSERT_EQ(place.granted.size(), c.claimed.empty() ? 0u : 1u) << c.participate;
        // LastItems() and back() below need a granted reward.
        if (place.granted.empty()) continue;
        EXPECT_EQ(place.LastItems(), c.items) << c.participate;
        EXPECT_EQ(place.granted.back()->rewardReason, userdata::RewardReason::ArenaParticipate);
    }
}

// The season-end reward is paid from the rows of the season that ended, the
// one before the current season.
TEST(ArenaEndSeasonRewards, PayTheRowsOfTheSeasonBeforeTheCurrentOne) {
    // The two seasons differ only in their crystals, 60 and 70, so the value paid tells which
    // season's rows were read.
    RewardPlace place(R"({
        "seasonalRewardsValue_6": {"g1": {"tier": "GOLD", "rank": 1, "crystal": 60}},
        "seasonalRewardsId_6": {"g1": {"tier": "GOLD", "rank": 1}},
        "seasonalRewardsValue_7": {"g1": {"tier": "GOLD", "rank": 1, "crystal": 70}},
        "seasonalRewardsId_7": {"g1": {"tier": "GOLD", "rank": 1}}})");
    // With 7 as the current season the command has to read the rows of 7 - 1 = 6, which pay
    // crystal 60.
    place.seasonalCode = 7;
    features::AddRewardFromClaimArenaEndSeasonCmd(place.Services()).Execute(userdata::ArenaTier::GOLD, userdata::ArenaDivision::ONE, 0);
    ASSERT_EQ(place.granted.size(), 1u);
    EXPECT_EQ(place.LastItems(), (std::vector<Item>{{ItemType::Crystal, 60, 1}}));
    EXPECT_EQ(place.granted.back()->rewardReason, userdata::RewardReason::ArenaEndSeason);
}

}  // namespace GAME_FILE_LOCAL
