/*
 * Drives the war event through its signals and reads the outcome back from the hero's record, the
 * reward and tooltip signals, and the popup's views. The fixture gives each test a new world, and
 * inside a test the steps build on one another because they share one record. The daily popup is
 * tested at two levels: the notice that decides whether to open it, and the date comparison on a
 * saved time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/liveevents/EventWarBindingConfig.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/liveevents/screens/EventWarPopup.h"
#include "helpers/DateTimeText.h"
#include "platform/ui/TestDriver.h"
#include "services/liveevents/EventSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/features/LiveEventsWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace GAME_FILE_LOCAL {

using features::EventWarUtils;

// The shipped war event on 2026-06-01, its milestones at 0, 50, 100 and 200
// tokens (1000 souls, 30 crystals, a random weapon, a random pet), the
// hero's record for it made on first read, the tooltips heard.
class EventWarTest : public testing::Test {
protected:
    // Listens before the test body runs, so a refusal's message is caught from the first claim on.
    // Messages pile up in order until a test clears them.
    void SetUp() override {
        World().Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tip) { tooltips.push_back(tip.message); });
    }
    ui_test::ShellWorld& World() { return events.world; }
    // Hands out the record itself, so a write through it, such as setting the token balance, is
    // seen by later claims. The pointer is not checked, so call it only where a record can be had.
    userdata::EventWarData& Data() { return *EventWarUtils::GetEventData(World().Binder()); }
    // Runs two frames after the signal, so the checks that follow see the claim's result.
    void Claim(int32_t id) {
        World().Get<features::ClaimEventWarRewardSignal>().Dispatch(id);
        World().Frames(2);
    }
    // Null while no popup is bound, so callers assert on it before use.
    features::EventWarPopup* Popup() {
        const auto bound = World().Binder().TryGet<dungeon::PopupBinding<features::EventWarPopup>>("");
        return bound ? bound->Get() : nullptr;
    }

    test_support::LiveEventsWorld events;
    std::vector<std::string> tooltips;
};

// A milestone within the balance is granted once; a second claim and one
// above the balance are refused with their tooltips, an unknown id silently.
TEST_F(EventWarTest, MilestonesAgainstTheBalance) {
    World().Hero().RemoveOldEventWarData();
    EXPECT_EQ(Data().eventId, "1") << "made for the current event on first read";
    // Two reads must give the same object; a record remade at each read would lose its claims and
    // tokens.
    EXPECT_EQ(&Data(), &Data());
    EXPECT_TRUE(EventWarUtils::Of(World().Binder()).HasClaimableReward(Data())) << "the 0 milestone on a new record";
    int successes = 0;
    World().Get<features::OnClaimEventWarRewardSuccessSignal>().AddListener([&successes] { ++successes; });
    // Keeps item values only, not kinds or quantities.
    std::vector<int32_t> grants;
    World().Get<app::AddRewardFromItemInfoSignal>().AddListener([&grants](const std::shared_ptr<app::AddRewardParameter>& reward) {
        for (const auto& item : reward->ItemInfos) grants.push_back(item->value);
    });
    // claimed is the whole list expected after the step, not what the step adds; a null tooltip
    // means no message at all.
    struct Step {
        int32_t id;
        std::vector<int32_t> claimed;
        const char* tooltip;
    };
    // The order matters: the second claim of 1 is refused only because the first went through.
    // Milestone 2 needs 50 tokens against a balance of 0.
    const Step steps[] = {
        {1, {1}, nullptr},
        {1, {1}, "This reward was already claimed"},
        {2, {1}, "Not enough tokens yet"},
        {99, {1}, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        // Without this, step three would also hold step two's message and the comparison of whole
        // lists would fail.
        tooltips.clear();
        Claim(step.id);
        EXPECT_EQ(Data().rewardData.claimedRewards, step.claimed);
        EXPECT_EQ(tooltips, step.tooltip ? std::vector<std::string>{step.tooltip} : std::vector<std::string>{});
    }
    EXPECT_EQ(grants, std::vector<int32_t>{1000}) << "1000 souls, once";
    EXPECT_EQ(successes, 1);
    // With the 0 milestone claimed and no tokens, the next threshold is 50, so nothing is left to
    // claim.
    EXPECT_FALSE(EventWarUtils::Of(World().Binder()).HasClaimableReward(Data()));
    // Exactly the threshold, to show that a balance equal to it is enough.
    Data().tokenData.token = 50;
    EXPECT_TRUE(EventWarUtils::Of(World().Binder()).HasClaimableReward(Data()));
    Claim(2);
    EXPECT_EQ(Data().rewardData.claimedRewards, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Data().Token(), 50) << "claims spend no tokens";
}

// On a zero balance the 0 milestone glows and can be tapped, the 50 one is
// the next (tappable, unmasked), the later ones masked and not tappable; a
// claim redraws the views.
TEST_F(EventWarTest, ThePopupMarksTheClaimableTheNextAndTheMaskedMilestones) {
    World().Get<ui::ShowEventWarPopupSignal>().Dispatch(ui::ShowPopupNotifyParameter{nullptr, nullptr});
    World().Opened();
    features::EventWarPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Must stop the test on a mismatch, since the rows below index the views unchecked.
    ASSERT_EQ(popup->Views().size(), 4u);
    struct Row {
        bool clickable, glowing, mask1, mask2, tick;
    };
    // Checks as many milestones as it is given rows, from the first. Views count from 0 but scene
    // names from 1, so row 0 reads Milestone1.
    const auto expectRows = [&](const std::vector<Row>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const std::string view = "UI_Camera2/EventWarPopup/Panel/Milestones/Grid/Milestone" + std::to_string(i + 1) + "/";
            EXPECT_EQ(popup->Views()[i]->IsClickable(), rows[i].clickable);
            EXPECT_EQ(popup->Views()[i]->IsGlowing(), rows[i].glowing);
            EXPECT_EQ(World().Driver().IsShown(view + "Mask1"), rows[i].mask1);
            EXPECT_EQ(World().Driver().IsShown(view + "Mask2"), rows[i].mask2);
            EXPECT_EQ(World().Driver().IsShown(view + "Tick"), rows[i].tick);
        }
    };
    expectRows({{true, true, false, false, false},
                {true, false, false, false, false},
                {false, false, true, true, false},
                {false, false, true, true, false}});
    EXPECT_EQ(World().Driver().Text("UI_Camera2/EventWarPopup/Panel/Token/Value"), "0");
    ASSERT_TRUE(World().Driver().Tap("UI_Camera2/EventWarPopup/Panel/Milestones/Grid/Milestone1/Box"));
    World().Frames(3);
    // A claimed milestone wears Mask1 and the tick without Mask2, while one out of reach wears
    // both masks. The second row is unchanged because the balance is still 0; the last two
    // milestones are not checked here.
    expectRows({{false, false, true, false, true}, {true, false, false, false, false}});
    EXPECT_EQ(Data().rewardData.claimedRewards, (std::vector<int32_t>{1}));
}

// The popup opens by itself once per UTC date while the event runs: at
// 23:59 and again after midnight, not twice in a date; a fresh install at
// once.
TEST_F(EventWarTest, TheDailyPopupOncePerUtcDate) {
    ui::NoticeSources sources;
    sources.signals = &World().Binder();
    sources.currentHero = [this] { return &World().Hero(); };
    features::EventWarAutoNotify notice(sources);
    int opened = 0;
    World().Get<ui::ShowEventWarPopupSignal>().AddListener([&opened](const ui::ShowPopupNotifyParameter&) { ++opened; });
    struct Step {
        const char* now;
        bool shows;
    };
    // The last step falls on a date without a showing, yet is refused because the event's window
    // has ended.
    const Step steps[] = {{"2026-06-01T23:59:00", true},
                          {"2026-06-01T23:59:30", false},
                          {"2026-06-02T00:00:10", true},
                          {"2026-06-02T18:00:00", false},
                          {"2026-06-16T00:00:00", false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.now);
        events.clock.Set(step.now);
        EXPECT_EQ(notice.IsNotify("Main"), step.shows);
        if (!step.shows) continue;
        // Showing must leave its time behind, or the step thirty seconds later would be offered
        // again.
        notice.Process([] {}, [] {});
        notice.Show();
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(notice.SceneActive(), (std::vector<std::string>{"Main"}));
}

// Dates are compared, not elapsed time: 60 seconds across midnight count as a new day, while 23
// hours inside one date do not.
TEST(EventWarUtilsTest, TheLastShowingDecidesTheUtcDate) {
    struct Case {
        const char* last;
        const char* now;
        bool shownToday;
    };
    const Case cases[] = {{"2026-06-01T23:59:00", "2026-06-01T23:59:59", true},
                          {"2026-06-01T23:59:00", "2026-06-02T00:00:00", false},
                          {"2026-06-01T00:00:00", "2026-06-01T23:00:00", true}};
    test_support::ManualClockScope clock{"2026-06-01T00:00:00"};
    ui_test::ShellWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const int64_t last = helpers::DateTimeText::ParseGeneral(c.last).SecondsSince1970();
        const int64_t now = helpers::DateTimeText::ParseGeneral(c.now).SecondsSince1970();
        // Replaces the time saved by the case before, so the cases do not lean on each other.
        EventWarUtils::SaveCurrentTimeShowPopup(last);
        EXPECT_EQ(EventWarUtils::TodayHasShowPopup(now), c.shownToday);
    }
}

}  // namespace GAME_FILE_LOCAL
