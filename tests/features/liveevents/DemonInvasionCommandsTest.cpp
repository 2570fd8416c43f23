#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "services/liveevents/EventSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/RewardReason.h"
#include "ui/ports/LiveEventsPort.h"
#include "support/features/LiveEventsWorld.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace GAME_FILE_LOCAL {

// Day 2 of the invasion (from 2026-06-01), its record made for the event,
// the tooltips and successes heard. The shipped calendar gives 1000 souls
// free and 20 crystals with the pass each day; milestone 10 (100 tokens)
// 5000 souls free and a random weapon with the pass.
class DemonInvasionCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        events.OpenInvasion("2026-06-01T00:00:00|2026-06-15T00:00:00");
        World().Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tip) { tooltips.push_back(tip.message); });
        World().Get<features::OnClaimDailySuccessSignal>().AddListener([this] { ++dailySuccesses; });
        World().Get<features::OnClaimRewardSuccessSignal>().AddListener([this] { ++rewardSuccesses; });
        World().Get<features::UnlockDemonPassSuccessSignal>().AddListener([this] { ++unlocks; });
        World().Get<features::AddEventDemonTokenSuccessSignal>().AddListener([this] { ++tokenAdds; });
        World().Get<app::AddRewardFromItemInfoSignal>().AddListener([this](const std::shared_ptr<app::AddRewardParameter>& reward) {
            for (const auto& item : reward->ItemInfos) grants.push_back(item->value);
        });
    }
    ui_test::ShellWorld& World() { return events.world; }
    userdata::DemonInvasionData& Data() { return World().Hero().GetDemonInvasionData(); }
    void ClaimDaily(int32_t day, bool demon) {
        World().Get<features::OnClaimDailySignal>().Dispatch(day, demon);
        World().Frames(2);
    }
    void ClaimReward(int32_t id, bool demon) {
        World().Get<features::OnClaimRewardSignal>().Dispatch(id, demon);
        World().Frames(2);
    }

    test_support::LiveEventsWorld events{true, "2026-06-02T10:00:00"};
    std::vector<std::string> tooltips;
    int dailySuccesses = 0;
    int rewardSuccesses = 0;
    int unlocks = 0;
    int tokenAdds = 0;
    // The values of the items granted, in order.
    std::vector<int32_t> grants;
};

// Days up to today are claimable once per side, the pass side only with the
// pass; a later day or a day without a gift does nothing, silently.
TEST_F(DemonInvasionCommandsTest, DailyGiftsUpToTodayOncePerSideThePassSideWithThePass) {
    struct Step {
        const char* name;
        int32_t day;
        bool demon;
        bool passFirst;
        std::vector<int32_t> free;
        std::vector<int32_t> pass;
        int successes;
        std::vector<std::string> tooltips;
    };
    const std::vector<Step> steps = {
        {"a day still to come", 3, false, false, {}, {}, 0, {}},
        {"a day without a gift", 9, false, false, {}, {}, 0, {}},
        {"today's free gift", 2, false, false, {2}, {}, 1, {}},
        {"again", 2, false, false, {2}, {}, 1, {}},
        {"an earlier day", 1, false, false, {2, 1}, {}, 2, {}},
        {"the pass side without the pass", 1, true, false, {2, 1}, {}, 2, {"Unlock the Demon Pass to claim this gift"}},
        {"the pass side with it", 1, true, true, {2, 1}, {1}, 3, {"Unlock the Demon Pass to claim this gift"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.passFirst) Data().isUnlockDemonPass = true;
        grants.clear();
        const std::size_t claimed = Data().dailyGiftData.claimedRewardsFree.size() + Data().dailyGiftData.claimedRewardsDemon.size();
        ClaimDaily(step.day, step.demon);
        EXPECT_EQ(Data().dailyGiftData.claimedRewardsFree, step.free);
        EXPECT_EQ(Data().dailyGiftData.claimedRewardsDemon, step.pass);
        EXPECT_EQ(dailySuccesses, step.successes);
        EXPECT_EQ(tooltips, step.tooltips);
        const bool granted = Data().dailyGiftData.claimedRewardsFree.size() + Data().dailyGiftData.claimedRewardsDemon.size() > claimed;
        EXPECT_EQ(grants, granted ? std::vector<int32_t>{step.demon ? 20 : 1000} : std::vector<int32_t>{});
    }
}

// A milestone is claimable from exactly its threshold, once per side; the
// pass side without the pass is refused with no tooltip; tokens are not spent.
TEST_F(DemonInvasionCommandsTest, MilestonesFromTheirThresholdOncePerSideWithoutSpendingTokens) {
    Data().tokenData.token = 99;
    ClaimReward(10, false);
    EXPECT_TRUE(Data().rewardData.claimedRewardsFree.empty()) << "one token short";
    Data().tokenData.token = 100;
    ClaimReward(10, false);
    ClaimReward(10, false);
    EXPECT_EQ(Data().rewardData.claimedRewardsFree, (std::vector<int32_t>{10}));
    EXPECT_EQ(grants, std::vector<int32_t>{5000}) << "granted once";
    ClaimReward(10, true);
    EXPECT_TRUE(Data().rewardData.claimedRewardsDemon.empty());
    EXPECT_TRUE(tooltips.empty()) << "the track's refusals are silent";
    ClaimReward(99, false);
    EXPECT_EQ(rewardSuccesses, 1);
    Data().isUnlockDemonPass = true;
    ClaimReward(1, true);
    ClaimReward(10, true);
    EXPECT_EQ(Data().rewardData.claimedRewardsDemon, (std::vector<int32_t>{1, 10})) << "earlier milestones too, once bought";
    EXPECT_EQ(Data().Token(), 100);
    EXPECT_EQ(rewardSuccesses, 3);
}

// Tokens and the unlock change the record whether or not the event runs.
TEST_F(DemonInvasionCommandsTest, TokensAndTheUnlockChangeTheRecordEvenOutsideTheEvent) {
    events.clock.Set("2026-07-01T00:00:00");
    World().Get<features::AddEventDemonTokenSignal>().Dispatch(features::AddDemonTokenParams{-30, 1});
    EXPECT_EQ(Data().Token(), 30);
    EXPECT_EQ(tokenAdds, 1);
    World().Get<features::UnlockDemonPassSignal>().Dispatch();
    World().Get<features::UnlockDemonPassSignal>().Dispatch();
    EXPECT_TRUE(Data().GetUnlockDemonPass());
    EXPECT_EQ(unlocks, 1) << "a second unlock is no news";
}

// The shared reward command hands every token item to the live events,
// which add it to the invasion's balance.
TEST_F(DemonInvasionCommandsTest, ATokenItemHandedToTheLiveEventsReachesTheBalance) {
    Data().tokenData.token = 10;
    World().Get<ui::LiveEventsPort>().AddEventDemonToken(25, userdata::RewardReason::Challenge);
    EXPECT_EQ(Data().Token(), 35);
    EXPECT_EQ(tokenAdds, 1);
}

}  // namespace GAME_FILE_LOCAL
