/*
 * Drives the new season popup from its show signal through its steps to its closing, using the
 * start button, the back key, the close button and the answers to a reward claim. The fixture
 * registers a season manager as a global service before a popup opens and removes it afterwards.
 * With the ended season's rank in the parameter the popup walks four steps, without it two.
 * Expected season names and icons come from ArenaUtilities, so the tests check which season or
 * tier is chosen, not how its name is spelled.
 */
#include "features/arena/ui/StartNewSeasonPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Service.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using features::ArenaUtilities;
using features::StartNewSeasonPopup;
using platform::ui::parts::TextOf;
using Step = StartNewSeasonPopup::Step;

// Scene path of the popup. Tap and StartText append the path of a part to it, so "Frame/Start"
// becomes UI_Camera2/StartNewSeasonPopup/Frame/Start.
constexpr const char* kNewSeason = "UI_Camera2/StartNewSeasonPopup";
// The season that begins; the one that ended is then 5, which is where kSeason - 1 comes from in
// the icon check.
constexpr int32_t kSeason = 6;

// The rank number matters to the champion test, which passes 42; elsewhere it stays 0.
userdata::RankData RankOf(userdata::ArenaTier tier, userdata::ArenaDivision division, int32_t rank = 0) {
    userdata::RankData data;
    data.ArenaTier = tier;
    data.Division = division;
    data.rank = rank;
    return data;
}

// A handle without an object counts as not shown, so a check for a hidden part says more when the
// same part is also seen shown at another step, as with wgSeason and wgTier.
bool Shown(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveSelf();
}

// A part without a Sprite gives an empty name, so the comparison fails with a readable message
// instead of reading through a null pointer.
std::string SpriteOf(const platform::engine::ObjectHandle& part) {
    const auto* sprite = platform::ui::parts::ComponentOf<platform::ui::Sprite>(part);
    return sprite ? sprite->spriteName : "";
}

class StartNewSeasonPopupTest : public testing::Test {
protected:
    void SetUp() override {
        const auto clock = world.Binder().TryGet<platform::engine::TimeSource>();
        ASSERT_NE(clock, nullptr);
        // The manager runs on the world's own time source and must be registered before a popup
        // opens, because the popup's texts and icons depend on the current season set here.
        auto season = std::make_shared<features::ArenaCurrentSeasonDataManager>(*clock);
        season->SetSeasonInfo(0, 1, kSeason);
        core::Service::Set(season);
    }
    // The service registry is global and outlives the fixture, so the manager must be taken out or
    // the next test would find this one.
    void TearDown() override { core::Service::Unset<features::ArenaCurrentSeasonDataManager>(); }

    // Opens the popup through its signal, so the binding from signal to popup is exercised too.
    // The returned reference belongs to the scene; the claim test asks for a new one on each
    // opening.
    StartNewSeasonPopup& Open(const features::ShowStartNewSeasonParameter& parameter) {
        world.Get<features::ShowStartNewSeasonPopupSignal>().Dispatch(parameter);
        world.Opened();
        EXPECT_TRUE(world.IsShown(kNewSeason));
        return *platform::ui::FindByPath(world.Scene(), kNewSeason)->GetComponent<StartNewSeasonPopup>();
    }
    // The frame after the tap lets the popup react before the checks. A failed ASSERT leaves this
    // helper alone, and the calling test carries on with its next line.
    void Tap(const char* part) {
        ASSERT_TRUE(world.Driver().Tap(std::string(kNewSeason) + "/" + part));
        world.Frames(1);
    }
    std::string StartText() { return world.Driver().Text(std::string(kNewSeason) + "/Frame/Start/Label"); }

    ui_test::ShellWorld world;
    // First the rank the new season starts with, then the best rank of the ended one. The two
    // differ in tier and division, so a step that reads the wrong one shows "Silver" where "Gold"
    // is expected.
    const features::ShowStartNewSeasonParameter returning{
        RankOf(userdata::ArenaTier::SILVER, userdata::ArenaDivision::TWO),
        RankOf(userdata::ArenaTier::GOLD, userdata::ArenaDivision::FOUR)};
};

TEST_F(StartNewSeasonPopupTest, AReturningPlayerSeesTheEndedSeasonAndItsRankThenTheNewOnesWhicheverWayItMovesOn) {
    StartNewSeasonPopup& popup = Open(returning);
    EXPECT_EQ(popup.Steps(), (std::vector<Step>{Step::OldSeason, Step::OldRank, Step::NewSeason, Step::NewRank}));

    // The season that ended, with its own icon.
    EXPECT_EQ(TextOf(popup.lb_title), ArenaUtilities::GetPreviousSeasonName(kSeason));
    EXPECT_EQ(TextOf(popup.lb_welcome), "The season " + ArenaUtilities::GetPreviousSeasonName(kSeason) + " has ended");
    EXPECT_TRUE(Shown(popup.wgSeason));
    EXPECT_FALSE(Shown(popup.wgTier));
    EXPECT_EQ(SpriteOf(popup.sp_season), ArenaUtilities::SeasonIconName(kSeason - 1));
    EXPECT_EQ(StartText(), "Next");
    // The count goes 0, 1, 2, 3 over the four steps: showing the ended season plays nothing, and
    // each later step adds one.
    EXPECT_EQ(popup.RankUpPlays(), 0);

    Tap("Frame/Start");  // the rank reached in it
    EXPECT_FALSE(Shown(popup.wgSeason));
    EXPECT_TRUE(Shown(popup.wgTier));
    EXPECT_EQ(TextOf(popup.lb_welcome), "Your best rank last season");
    EXPECT_EQ(TextOf(popup.lb_end), "Gold");
    EXPECT_EQ(SpriteOf(popup.sp_icon), ArenaUtilities::ArenaTierIconName(userdata::ArenaTier::GOLD));
    EXPECT_EQ(SpriteOf(popup.sp_division), ArenaUtilities::DivisionBadgeName(userdata::ArenaDivision::FOUR));
    EXPECT_EQ(popup.RankUpPlays(), 1);

    // The back key moves on one step here, as the start button does, and does not close the popup.
    // Tap runs a frame by itself, while a back press needs the one below.
    world.PressBack();  // the new season
    world.Frames(1);
    EXPECT_TRUE(Shown(popup.wgSeason));
    EXPECT_EQ(TextOf(popup.lb_title), "Welcome");
    EXPECT_EQ(TextOf(popup.lb_welcome), "The season " + ArenaUtilities::GetCurrentSeasonName(kSeason) + " begins");
    EXPECT_EQ(SpriteOf(popup.sp_season), ArenaUtilities::SeasonIconName(kSeason));
    EXPECT_EQ(TextOf(popup.lb_end), "");
    EXPECT_EQ(popup.RankUpPlays(), 2) << "a returning player's new season celebrates too";

    // With a step still to come, the close button moves on as well. The popup closes from the last
    // step, where the button reads "Got it".
    Tap("Frame/Close");  // the rank it starts with
    EXPECT_TRUE(Shown(popup.wgTier));
    EXPECT_EQ(TextOf(popup.lb_title), ArenaUtilities::GetCurrentSeasonName(kSeason));
    EXPECT_EQ(TextOf(popup.lb_welcome), "Your best rank this season");
    EXPECT_EQ(TextOf(popup.lb_end), "Silver");
    EXPECT_EQ(StartText(), "Got it");
    EXPECT_EQ(popup.RankUpPlays(), 3);

    Tap("Frame/Start");
    EXPECT_FALSE(world.IsShown(kNewSeason));
}

TEST_F(StartNewSeasonPopupTest, APlayerNewToTheArenaSeesTheNewSeasonThenTheStartingRank) {
    // Without an ended season's rank both old steps are left out, so the popup opens at once on
    // the new season.
    StartNewSeasonPopup& popup = Open({RankOf(userdata::ArenaTier::CHAMPION, userdata::ArenaDivision::ONE, 42), std::nullopt});
    EXPECT_EQ(popup.Steps(), (std::vector<Step>{Step::NewSeason, Step::NewRank}));
    EXPECT_EQ(TextOf(popup.lb_title), "Welcome");
    EXPECT_EQ(popup.RankUpPlays(), 0) << "nothing ended to celebrate";
    Tap("Frame/Start");
    EXPECT_EQ(TextOf(popup.lb_inIcon), "[b]42") << "a champion's rank in bold digits";
    EXPECT_EQ(StartText(), "Got it");
    Tap("Frame/Start");
    EXPECT_FALSE(world.IsShown(kNewSeason));
}

TEST_F(StartNewSeasonPopupTest, AClaimAnsweredWhileItShowsMovesItOnOneStep) {
    // Both answers must have the same effect, so a failed claim cannot leave the player stuck on
    // the ended season's rank.
    for (const bool succeeded : {true, false}) {
        SCOPED_TRACE(succeeded ? "claimed" : "claim failed");
        StartNewSeasonPopup& popup = Open(returning);
        Tap("Frame/Start");
        ASSERT_TRUE(Shown(popup.wgTier)) << "the ended season's rank";
        if (succeeded)
            world.Get<features::OnClaimEndSeasonRewardSuccessSignal>().Dispatch();
        else
            world.Get<features::OnClaimEndSeasonRewardFailedSignal>().Dispatch();
        // No frame is run after the dispatch, so the step has to change while the signal is being
        // handled.
        EXPECT_TRUE(Shown(popup.wgSeason));
        EXPECT_EQ(TextOf(popup.lb_title), "Welcome");
        // The first tap goes to the new rank and the second closes the popup, so the next round
        // opens it afresh.
        Tap("Frame/Start");
        Tap("Frame/Start");
        ASSERT_FALSE(world.IsShown(kNewSeason));
    }
}

TEST_F(StartNewSeasonPopupTest, ClaimingTheRewardAsksForTheEndedSeasonsRank) {
    std::vector<userdata::RankData> claims;
    world.Get<features::ClaimEndSeasonRewardSignal>().AddListener(
        [&claims](userdata::RankData rank) { claims.push_back(rank); });
    StartNewSeasonPopup& popup = Open(returning);
    // Must send the second rank of the parameter, Gold four, and not the Silver two the new season
    // starts with.
    popup.ClaimReward();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].ArenaTier, userdata::ArenaTier::GOLD);
    EXPECT_EQ(claims[0].Division, userdata::ArenaDivision::FOUR);
}

}  // namespace GAME_FILE_LOCAL
