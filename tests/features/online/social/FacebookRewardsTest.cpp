/*
 * Runs the Facebook reward commands against a real hero record and checks what they grant, say and
 * save. A fixture hands every command the same hero, clock and signals, and its listeners turn the
 * dispatched signals into plain lists the tests can compare. Like and join are paid once,
 * invitations up to a maximum, and shares by tiers read from configuration. A refused action must
 * leave the record untouched, so the tests check the saved counts and times as well as the grants.
 */
#include "features/online/social/FacebookRewardCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/OnlineServiceRecords.h"

namespace GAME_FILE_LOCAL {

using features::FacebookRewardServices;
using userdata::ItemType;
using userdata::RewardReason;

// One entry for each item, not for each signal: a parameter carrying two items would give two
// entries with the same source, reason and popup flag.
struct Grant {
    ItemType type;
    int32_t value;
    std::string source;
    RewardReason reason;
    bool showPopup;
};

// One hero, the grants and tooltips the commands asked for, and the success
// signals they raised.
class SocialRewards : public testing::Test {
protected:
    SocialRewards() {
        addReward->AddListener([this](const std::shared_ptr<app::AddRewardParameter>& p) {
            for (const auto& item : p->ItemInfos) grants.push_back({item->type, item->value, p->source, p->rewardReason, p->showPopup});
        });
        tooltip->AddListener([this](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
    }

    FacebookRewardServices Services() {
        // The hero and the time are passed as functions, so a command built once still sees a
        // later change to now. The share test relies on this when it advances the clock between
        // calls.
        return {[this] { return &hero; }, addReward, tooltip, [this] { return now; }};
    }
    // The listener keeps a reference to count, so the counter has to outlive the signal. The tests
    // declare their counters before the commands that hold the signal.
    template <class Done>
    std::shared_ptr<Done> Counted(int& count) {
        auto done = std::make_shared<Done>();
        done->AddListener([&count] { ++count; });
        return done;
    }
    userdata::FacebookRewardData& Record() { return hero.GetFacebookRewardData(); }

    userdata::MainCharacterData hero{3};
    int32_t now = 1'700'000'000;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
    std::vector<Grant> grants;
    std::vector<std::string> tooltips;
};

// The first round grants both rewards. In the second the like is ignored silently and the join
// only shows the "received" tooltip, which leaves two grants, one tooltip and one success signal
// each.
TEST_F(SocialRewards, LikeAndJoinAreGrantedOnceAndOnlyARepeatedJoinSaysSo) {
    int liked = 0, joined = 0;
    features::SendLikeFacebookCmd like(Services(), Counted<features::OnLikedFacebookSuccessSignal>(liked));
    features::SendJoinFacebookCmd join(Services(), Counted<features::OnJoinFacebookSuccessSignal>(joined));
    for (int i = 0; i < 2; ++i) {
        like.Execute(std::make_shared<const userdata::ItemInfo>(ItemType::Soul, 100, 1));
        join.Execute(std::make_shared<const userdata::ItemInfo>(ItemType::Crystal, 20, 1));
    }
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[0].type, ItemType::Soul);
    EXPECT_EQ(grants[0].source, "Reward.FacebookLike");
    EXPECT_EQ(grants[0].reason, RewardReason::FacebookLike);
    EXPECT_TRUE(grants[0].showPopup);
    EXPECT_EQ(grants[1].source, "Reward.FacebookJoin");
    EXPECT_EQ(grants[1].reason, RewardReason::FacebookJoin);
    EXPECT_EQ(tooltips, std::vector<std::string>{FacebookRewardServices::kReceivedKey});
    EXPECT_EQ(liked, 1);
    EXPECT_EQ(joined, 1);
    EXPECT_TRUE(Record().HasLike());
    EXPECT_TRUE(Record().HasJoin());
}

TEST_F(SocialRewards, InvitationsArePaidPerFriendUpToTheMostAndAllAreCounted) {
    int invited = 0;
    features::SendInviteFacebookCmd invite(Services(), Counted<features::OnInviteFacebookSuccessSignal>(invited));
    config::FacebookInviteRewardInfo reward;
    reward.rewardType = "Crystal";
    reward.value = 10;
    reward.maxInvite = 10;
    // Eight friends already saved against a maximum of ten leave room for two paid invitations.
    Record().AddUserInvited({"a", "b", "c", "d", "e", "f", "g", "h"}, "s");
    struct Step {
        std::vector<std::string> ids;
        int32_t paid;  // 0: nothing granted
        int32_t savedAfter;
        std::size_t tooltipsAfter;
    };
    // The second step pays min(5, 10 - 8) = 2 friends at 10 each, so 20, but saves all five ids: 8
    // + 5 = 13. The third starts at 13, already past 10, so it pays and saves nothing and shows
    // the limit tooltip.
    const Step steps[] = {
        {{}, 0, 8, 0},                        // nobody reached: nothing at all
        {{"1", "2", "3", "4", "5"}, 20, 13, 0},  // two within the most, all five counted
        {{"6"}, 0, 13, 1},                    // the limit
    };
    for (const Step& step : steps) {
        // Grants pile up over the steps, so each step is measured against the count before it.
        const std::size_t before = grants.size();
        invite.Execute(reward, step.ids);
        if (step.paid == 0) {
            EXPECT_EQ(grants.size(), before);
        } else {
            ASSERT_EQ(grants.size(), before + 1);
            EXPECT_EQ(grants.back().value, step.paid);
            EXPECT_EQ(grants.back().reason, RewardReason::FacebookInvite);
        }
        EXPECT_EQ(Record().GetNumOfUserInvited(), step.savedAfter);
        EXPECT_EQ(tooltips.size(), step.tooltipsAfter);
    }
    // Only the paid step raises the success signal; reaching nobody and hitting the limit do not.
    EXPECT_EQ(invited, 1);
    EXPECT_EQ(tooltips.back(), FacebookRewardServices::kLimitKey);
}

// The same id with the same salt gives the same hash, and repeats are not merged, so three
// additions count as three. The id itself must not be readable in what is kept.
TEST(SocialRewardRecord, InvitedFriendsAreKeptAsSaltedHashesRepeatsIncluded) {
    userdata::FacebookRewardData record;
    record.AddUserInvited({"friend", "friend"}, "hero1");
    record.AddUserInvited({"friend"}, "hero2");
    ASSERT_EQ(record.GetNumOfUserInvited(), 3);
    EXPECT_EQ(record.facebookIdInvited[0], record.facebookIdInvited[1]);
    EXPECT_NE(record.facebookIdInvited[0], record.facebookIdInvited[2]) << "another salt, another hash";
    for (const auto& kept : record.facebookIdInvited) {
        EXPECT_EQ(kept.size(), 64u);
        EXPECT_EQ(kept.find("friend"), std::string::npos);
    }
}

TEST_F(SocialRewards, SharesArePaidByTierUntilTheLastAndCountedWithTheirTime) {
    // The loader function returns no text for any name, so the tiers used here are the ones in the
    // JSON given to MapConfig.
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::FacebookRewardConfig>(R"({"share": {
        "a": {"rewardType": "Soul", "times": 1, "value": 10},
        "b": {"rewardType": "Soul", "times": 3, "value": 30},
        "c": {"rewardType": "Crystal", "times": 5, "value": 5}}})");
    int shared = 0;
    features::ShareFacebookSuccessCmd share(Services(), Counted<features::OnShareFacebookSuccessSignal>(shared), nullptr, configs);
    // A tier holds from its "times" until the next tier starts: shares 1 and 2 pay 10, shares 3
    // and 4 pay 30, and share 5 pays 5. The sixth lies past the last tier and is refused.
    const int32_t expected[] = {10, 10, 30, 30, 5};
    for (int32_t value : expected) {
        // Moving the clock before every share gives each one its own time, so a stale saved time
        // would show.
        ++now;
        share.Execute();
        // Stops the test here if nothing was granted, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(grants.empty());
        EXPECT_EQ(grants.back().value, value);
        EXPECT_EQ(grants.back().source, "Reward.FacebookShare");
        EXPECT_EQ(Record().GetLastTimeShare(), now);
    }
    // Kept because now moves on once more, and the refused share must leave the earlier time in
    // the record.
    const int32_t lastShare = now;
    ++now;
    share.Execute();
    EXPECT_EQ(grants.size(), 5u);
    EXPECT_EQ(tooltips, std::vector<std::string>{FacebookRewardServices::kLimitKey});
    EXPECT_EQ(Record().GetToDayShareCount(), 5) << "a share beyond the tiers counts nothing";
    EXPECT_EQ(Record().GetLastTimeShare(), lastShare);
    EXPECT_EQ(shared, 5);
}

// With the only tier starting at 3, share number 1 is below it and gets a tooltip instead of a
// reward. The count stays at 0, so the refused share brings the player no nearer to the tier.
TEST_F(SocialRewards, AFirstTierAboveOneFindsNoTierForTheFirstShare) {
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::FacebookRewardConfig>(R"({"share": {"a": {"rewardType": "Soul", "times": 3, "value": 10}}})");
    int shared = 0;
    features::ShareFacebookSuccessCmd share(Services(), Counted<features::OnShareFacebookSuccessSignal>(shared), nullptr, configs);
    share.Execute();
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(Record().GetToDayShareCount(), 0);
    EXPECT_EQ(tooltips.size(), 1u);
}

}  // namespace GAME_FILE_LOCAL
