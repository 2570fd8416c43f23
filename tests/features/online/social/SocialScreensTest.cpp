/*
 * Checks the decisions behind the social screens: share tier titles, when the rating panel opens,
 * when the Facebook badge shows, and which picture a hero gets. Titles, badge and picture are
 * tested through static functions that need no scene. The rating panel runs as a component on real
 * scene objects and keeps its answers in preferences, so its fixture supplies a store in memory.
 * Those stored answers carry over from one Show to the next, which makes the order of calls within
 * a test matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "features/online/social/FacebookCommunityPopup.h"
#include "features/online/social/RatingPopUpView.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/ui/ShellWorld.h"
#include "userdata/records/OnlineServiceRecords.h"

namespace GAME_FILE_LOCAL {

using features::FacebookShareRewardRow;
using features::RatingPopUpView;
using helpers::PlayerPrefsX;

TEST(FacebookShareRows, TitlesNameTheirTierBoundsWithOrdinalSuffixes) {
    const struct {
        int32_t min, max;
        std::string title;
    } cases[] = {
        {1, 4, "1 - 4th time"},  {5, 9, "5 - 9th time"}, {10, 10, "10th time"},
        {1, 1, "1st time"},      {1, 2, "1st time"},     {10, 9999998, "Over 10th time"},
        {2, 3, "2nd time"},      {3, 3, "3rd time"},     {11, 21, "11 - 21th time"},
    };
    for (const auto& c : cases) EXPECT_EQ(FacebookShareRewardRow::GetLbTitle(c.min, c.max), c.title) << c.min << " " << c.max;
    for (const int n : {11, 12, 13, 21, 22, 0}) EXPECT_EQ(FacebookShareRewardRow::GetRank(n), "th") << n;
}

// The rating panel on an object of its own, with the two panels it
// switches, over a preference store of the test's.
class RatingPanel : public testing::Test {
protected:
    RatingPanel() {
        PlayerPrefsX::SetStore(&preferences);
        panel.BG = bg.Handle();
        panel.ThankYouPopUp = thanks.Handle();
        // Starting hidden means that a visible root after Show was opened by Show.
        root.SetActive(false);
        thanks.SetActive(false);
    }
    // The store is a member of this fixture, so the global pointer to it is cleared before the
    // member is destroyed.
    ~RatingPanel() override { PlayerPrefsX::SetStore(nullptr); }

    // Members are initialised in the order they are declared: the world has to exist before its
    // objects, and root before its children and the panel component.
    ui_test::ShellWorld world;
    test_support::MemoryPreferenceStore preferences;
    platform::engine::SceneObject& root = world.Scene().CreateObject("RatingPopUpView");
    platform::engine::SceneObject& bg = world.Scene().CreateObject("BG", &root);
    platform::engine::SceneObject& thanks = world.Scene().CreateObject("ThankYou", &root);
    RatingPopUpView& panel = root.AddComponent<RatingPopUpView>();
};

TEST_F(RatingPanel, OpensOnEveryTenthNodeUntilTheLastAnswer) {
    // Node 0 opens the panel too, being a multiple of ten.
    for (const auto& [node, opens] : {std::pair{15, false}, {21, false}, {10, true}, {20, true}, {0, true}}) {
        // Hides the panel again so that one node's opening cannot pass for the next one's.
        root.SetActive(false);
        panel.Show(node, 1);
        EXPECT_EQ(root.ActiveSelf(), opens) << node;
    }
    // Two stored declines are still under the limit. Closing the panel adds the third, and after
    // that Show no longer opens it, even on node 10.
    PlayerPrefsX::SetInt(RatingPopUpView::kOneStarKey, 2);
    panel.Show(10, 1);
    EXPECT_TRUE(root.ActiveSelf()) << "two declines still ask";
    panel.ClosePopUp();
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(PlayerPrefsX::GetInt(RatingPopUpView::kOneStarKey), 3);
    panel.Show(10, 1);
    EXPECT_FALSE(root.ActiveSelf()) << "the third decline ends the asking";
}

TEST_F(RatingPanel, FiveStarsEndTheAskingAndOneStarThanksThePlayer) {
    panel.Show(10, 2);
    panel.RespondTo1StarVote();
    EXPECT_TRUE(thanks.ActiveSelf());
    EXPECT_FALSE(bg.ActiveSelf());
    panel.ClosePopUp();
    EXPECT_EQ(PlayerPrefsX::GetInt(RatingPopUpView::kOneStarKey), 2) << "a one-star vote and its OK count twice";

    // The stored count is 2 at this point, so the panel can still open and take the five-star
    // answer.
    panel.Show(20, 2);
    panel.RespondTo5StarsVote();
    EXPECT_TRUE(root.ActiveSelf()) << "a five-star answer leaves the panel as it is";
    // The five-star answer leaves the panel open, so it is hidden by hand to show that the next
    // call, on another tenth node, does not reopen it.
    root.SetActive(false);
    panel.Show(30, 2);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST(FacebookBadge, ShowsUntilEveryRewardIsTakenTheLoginIncluded) {
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::FacebookRewardConfig>(R"({"invite": {"1": {"rewardType": "Crystal", "value": 5, "maxInvite": 2}},
        "share": {"a": {"rewardType": "Soul", "times": 1, "value": 1}, "b": {"rewardType": "Soul", "times": 3, "value": 1}}})");
    const auto rewards = configs->GetConfig<config::FacebookRewardConfig>();
    userdata::FacebookRewardData record;
    record.SetLiked();
    record.SetJoinGroup();
    record.AddUserInvited({"a", "b"}, "s");
    // Three shares reach the start of the last tier, and the two invited friends fill maxInvite,
    // so only the login is left open.
    record.todayShareCount = 3;
    EXPECT_TRUE(features::FacebookButtonNotify::HasOpenReward(record, *rewards)) << "the login flag is still false";
    record.SetLoginFacebook();
    EXPECT_FALSE(features::FacebookButtonNotify::HasOpenReward(record, *rewards));
    const std::function<void(userdata::FacebookRewardData&)> undo[] = {
        [](auto& r) { r.hasLike = false; }, [](auto& r) { r.hasJoinGroup = false; },
        [](auto& r) { r.facebookIdInvited.pop_back(); }, [](auto& r) { r.todayShareCount = 2; }};
    for (std::size_t i = 0; i < std::size(undo); ++i) {
        // Each undo works on a fresh copy of the finished record, so exactly one reward is open
        // each time. A share count of 2 falls short of the tier at 3, and dropping one friend
        // leaves 1 of 2.
        userdata::FacebookRewardData open = record;
        undo[i](open);
        EXPECT_TRUE(features::FacebookButtonNotify::HasOpenReward(open, *rewards)) << i;
    }
}

TEST(RatingAvatar, TheHerosSubIdPicksItsPicture) {
    // Only 1 to 4 have pictures of their own; values on either side, negative ones included, fall
    // back to "arrow".
    const std::pair<int32_t, std::string> cases[] = {{1, "quality_1"}, {2, "quality_2"}, {3, "quality_3"}, {4, "quality_4"},
                                                     {0, "arrow"},     {5, "arrow"},     {-1, "arrow"}};
    for (const auto& [sub, sprite] : cases) EXPECT_EQ(RatingPopUpView::AvatarSprite(sub), sprite) << sub;
}

}  // namespace GAME_FILE_LOCAL
