#include "features/liveevents/MainSceneEventBadges.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/MainScenePopupSignals.h"
#include "config/liveops/EventWarConfig.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "userdata/records/EventRecords.h"
#include "helpers/DateTimeText.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "services/liveevents/EventSignals.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace GAME_FILE_LOCAL {

using Switches = features::FirstAnniversaryEventUtilities::Switches;

constexpr const char* kEventDot = "UI_Camera1/MainScenePopup/EventColumn/Event/Badge/Dot";
constexpr const char* kMasteryDot = "UI_Camera1/MainScenePopup/FeatureColumn/Mastery/Badge/Dot";

// The hub over the shipped tables on a Saturday (the double-value event
// off) in the login event's shipped window, the anniversary switchboard
// bound with the switches given. With `loginEvent` the hero has unlocked the
// login event and its record is of that window.
struct BadgeWorld {
    test_support::ManualClockScope clock{"2026-06-06T09:00:00"};
    ui_test::ShellWorld world;

    BadgeWorld(Switches switches, bool loginEvent) {
        world.Binder().Unbind<features::FirstAnniversaryEventUtilities>();
        world.Binder().Bind<features::FirstAnniversaryEventUtilities>().ToValue(
            std::make_shared<features::FirstAnniversaryEventUtilities>(switches));
        if (loginEvent) {
            world.Hero().SetExp(100000000);
            world.Hero().GetEventLoginData().timeGenerate =
                static_cast<int32_t>(helpers::DateTimeText::ParseGeneral("2026-05-25T00:00:00").SecondsSince1970());
            // The war milestones a balance of 0 reaches are claimed: only the
            // login event waits.
            userdata::EventWarData* war = features::EventWarUtils::GetEventData(world.Binder());
            const auto table = features::EventWarUtils::Of(world.Binder()).GetConfig();
            if (war != nullptr && table)
                for (const auto& [key, reward] : table->rewards)
                    if (reward.token <= 0) war->rewardData.ClaimReward(reward.id);
        }
    }
    void ShowHub() {
        world.Get<dungeon::ShowMainScenePopupSignal>().Dispatch();
        world.Opened();
    }
    features::MainSceneBtnEventNotify& Badge() {
        platform::engine::SceneObject* badge = world.Driver().Find("UI_Camera1/MainScenePopup/EventColumn/Event/Badge");
        return *badge->GetComponent<features::MainSceneBtnEventNotify>();
    }
};

Switches LoginClaimable() {
    Switches on;
    on.loginEvent = true;
    on.loginClaimable = true;
    return on;
}

// The event button's mark asks the anniversary calendar, the anniversary
// quests, the war rewards and the login event's day; the campaign's answer
// stands apart and is no part of the mark.
TEST(MainSceneBtnEventNotifyTest, TheMarkFollowsEachEventsAnswer) {
    struct Case {
        const char* name;
        Switches switches;
        bool loginEvent;
        bool reachedQuest;
        bool anniversaryLogin, anniversaryQuest, eventLogin, mark;
    };
    Switches questOn;
    questOn.questEvent = true;
    const std::vector<Case> cases{
        {"the login event's day waits", Switches{}, true, false, false, false, true, true},
        {"the anniversary calendar forced claimable", LoginClaimable(), false, false, true, false, false, true},
        {"an anniversary quest reached", questOn, false, true, false, true, false, true},
        {"the anniversary quests on, nothing reached", questOn, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BadgeWorld badges(c.switches, c.loginEvent);
        if (c.reachedQuest) {
            auto& quests = badges.world.Hero().GetFirstAnniversaryQuestData();
            quests.questInfos = {{1, "PLAY_TOWER", 1, 100}};
            quests.progresses = {{1, 1, false}};
        }
        badges.ShowHub();
        ASSERT_TRUE(badges.world.IsShown("UI_Camera1/MainScenePopup/EventColumn/Event"));
        features::MainSceneBtnEventNotify& badge = badges.Badge();
        EXPECT_EQ(badge.AnniversaryLogin(), c.anniversaryLogin);
        EXPECT_EQ(badge.AnniversaryQuest(), c.anniversaryQuest);
        EXPECT_FALSE(badge.EventWar()) << "no war tokens";
        EXPECT_EQ(badge.EventLogin(), c.eventLogin);
        EXPECT_FALSE(badge.Campaign()) << "no campaign before a login";
        EXPECT_FALSE(badge.XmasLogin());
        EXPECT_FALSE(badge.XmasWar());
        EXPECT_EQ(badges.world.IsShown(kEventDot), c.mark);
        EXPECT_FALSE(badges.world.IsShown(kMasteryDot)) << "the mastery mark stays off";
    }
}

// With the login event's day claimable the mark is on; after the claim it
// goes within a tenth of a second.
TEST(MainSceneBtnEventNotifyTest, TheMarkGoesWithinATenthOfASecondOfTheClaim) {
    BadgeWorld badges(Switches{}, true);
    badges.ShowHub();
    ASSERT_TRUE(badges.world.IsShown(kEventDot));
    badges.world.Get<features::ClaimEventLoginRewardSignal>().Dispatch(1);
    badges.world.Seconds(0.12f);
    EXPECT_FALSE(badges.world.IsShown(kEventDot));
}

// This release's answers on a Saturday without the login event: the event
// button does not stand, nor do the seasonal buttons.
TEST(MainSceneBtnEventNotifyTest, ThisReleaseShowsNoSeasonalButton) {
    BadgeWorld badges(Switches{}, false);
    badges.ShowHub();
    EXPECT_FALSE(badges.world.IsShown("UI_Camera1/MainScenePopup/EventColumn/Event"));
    EXPECT_FALSE(badges.world.IsShown("UI_Camera1/MainScenePopup/EventColumn/XmasOnline"));
}

}  // namespace GAME_FILE_LOCAL
