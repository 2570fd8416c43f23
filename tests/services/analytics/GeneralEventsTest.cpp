/*
 * Drives the general analytics events of services::Metric into a recording sink and checks which
 * events come out, in what order and with which parameters. The fixture puts an account with one
 * hero in the service locator; each test calls the facade and then reads the sink's list, where
 * the custom flag tells the engine service's events from the hosted ones. Timed events go through
 * start, end and send, with the times passed in as plain numbers, so no test waits on a clock. The
 * later tests break that order, make a target throw and switch the sender off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Service.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using SinkValue = std::variant<int64_t, double, std::string>;
using Params = std::vector<std::pair<std::string, SinkValue>>;

// The facade over a recording sink, with an account of one hero (group 1,
// 30 seconds played, 4.99 spent) in the service locator.
class GeneralEvents : public testing::Test {
protected:
    // The hero has to be in the account before it can be selected, because the selection goes by
    // its id. The move hands the character to the account, so hero only borrows it.
    void SetUp() override {
        account->InitData();
        auto made = std::make_unique<userdata::MainCharacterData>();
        made->groupId = 1;
        made->subId = 1;
        hero = &account->AddCharacter(std::move(made));
        account->SetSelectCharacter(hero->id);
        hero->AddTimePlayed(30);
        hero->AddRealMoneySpent(4.99);
        core::Service::Set<userdata::UserData>(account);
    }
    // The locator is shared by the whole process, so without this step later tests would still
    // find this account.
    void TearDown() override { core::Service::Unset<userdata::UserData>(); }

    // The hosted events' names, oldest first.
    std::vector<std::string> Hosted() const {
        std::vector<std::string> names;
        // An event can be recorded once for each service; leaving out the custom ones keeps a
        // single name per send.
        for (const auto& event : sink->Events())
            if (!event.custom) names.push_back(event.name);
        return names;
    }
    // Gives the parameters of the first hosted event with this name, so a second event of the same
    // name can't be reached through it. A missing event marks the test as failed but does not stop
    // it.
    Params ParamsOf(std::string_view hostedName) const {
        for (const auto& event : sink->Events())
            if (!event.custom && event.name == hostedName) {
                Params params;
                for (const auto& param : event.params) params.emplace_back(param.name, param.value);
                return params;
            }
        ADD_FAILURE() << "no event " << hostedName;
        return {};
    }

    // The sink is declared before the metric because members are built in declaration order and
    // the metric takes the sink in its initializer.
    std::shared_ptr<platform::cloud::RecordingSink> sink = std::make_shared<platform::cloud::RecordingSink>();
    services::Metric metric{sink};
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    userdata::MainCharacterData* hero = nullptr;
};

TEST_F(GeneralEvents, EachEventReachesTheHostedServiceAndThenTheEngineService) {
    metric.SendGeneralInitData("1.0");
    // The fatal form stops the test here if an event is missing, before the indexing below would
    // run past the end.
    ASSERT_EQ(sink->Events().size(), 2u);
    EXPECT_EQ(sink->Events()[0].name, "General_InitData");
    EXPECT_FALSE(sink->Events()[0].custom);
    EXPECT_EQ(sink->Events()[1].name, "General.InitData");
    EXPECT_TRUE(sink->Events()[1].custom);
    EXPECT_EQ(ParamsOf("General_InitData"), (Params{{"version", std::string("Version_1.0")}}));
}

TEST_F(GeneralEvents, TheGameStartNamesTheHeroItsLevelPlayTimeAndSource) {
    metric.SendStartGameMetric(*hero, dungeon::StartGameSources::Notification);
    EXPECT_EQ(ParamsOf("General_StartGame"), (Params{{"heroName", std::string("Daz")},
                                                     {"level", std::string("Level_1")},
                                                     {"playingTime", 30.0},
                                                     {"source", std::string("Notification")}}));
}

TEST_F(GeneralEvents, TheLoadingScreenCarriesTheHeroesProgress) {
    metric.SendGeneralLoadingScene();
    // Level is the number 1 here, not the text Level_1 that the game start sends, and the 4.99
    // spent goes out as 4, cut and not rounded. The types count too: a variant holding int64_t 1
    // is not equal to one holding the double 1.0.
    EXPECT_EQ(ParamsOf("general_loading_screen"), (Params{{"hero_name", std::string("Daz")},
                                                          {"level", int64_t{1}},
                                                          {"highest_node", std::string("null")},
                                                          {"playingTime", 30.0},
                                                          {"real_money_spent", int64_t{4}},
                                                          {"daily_login_count", int64_t{0}},
                                                          {"arena", std::string("null")}}));
}

// One screen timed at a time: each showing sends the time on the screen
// left, then starts timing the new one.
TEST_F(GeneralEvents, ScreenTimingReportsTheScreenLeftAndTheScreenEntered) {
    metric.SendGeneralScene(dungeon::SceneLocation::main, 5.0);
    EXPECT_TRUE(sink->Events().empty()) << "nothing is timed before the title screen";
    // Title is the answer even before any timing starts, and the call for main above has not
    // changed it.
    EXPECT_EQ(metric.GetCurrentSceneLocation(), "title");

    metric.StartTrackGeneralScene(dungeon::SceneLocation::title, 10.0);
    // The first pass leaves title after 12.9 - 10.0 = 2.9 seconds, sent as 2; the second leaves
    // store after 0 seconds. The send comes before the start because the start makes the new
    // screen the one being timed.
    for (const auto location : {dungeon::SceneLocation::store, dungeon::SceneLocation::store}) {
        metric.SendGeneralScene(location, 12.9);
        metric.StartTrackGeneralScene(location, 12.9);
    }
    EXPECT_EQ(metric.GetCurrentSceneLocation(), "store");
    ASSERT_EQ(Hosted(), (std::vector<std::string>{"general_screen", "general_screen"}));
    // Both events share one name, so they are picked by position. The counter moves only on hosted
    // events, since the custom check cuts the condition short, and index 1 is therefore the second
    // hosted event.
    const auto screen = [this](std::size_t index) {
        std::vector<std::pair<std::string, SinkValue>> params;
        std::size_t seen = 0;
        for (const auto& event : sink->Events())
            if (!event.custom && seen++ == index)
                for (const auto& param : event.params) params.emplace_back(param.name, param.value);
        return params;
    };
    EXPECT_EQ(screen(0), (Params{{"hero_name", std::string("Daz")},
                                 {"level", int64_t{1}},
                                 {"playingTime", 30.0},
                                 {"real_money_spent", int64_t{4}},
                                 {"arena", std::string("null")},
                                 {"previous_screen_time", int64_t{2}},
                                 {"previous_location", std::string("title")},
                                 {"location", std::string("store")}}));
    // Re-entering the screen shown reports it as both ends.
    EXPECT_EQ(screen(1)[5], (std::pair<std::string, SinkValue>{"previous_screen_time", int64_t{0}}));
    EXPECT_EQ(screen(1)[6].second, SinkValue(std::string("store")));
    EXPECT_EQ(screen(1)[7].second, SinkValue(std::string("store")));
}

// The callers end and send only while the timing runs, so each start gives
// at most one event.
TEST_F(GeneralEvents, EachLoadingTimeGoesOutOncePerStart) {
    metric.StartTrackEnterMainScene(1.0);
    // The first pass ends the timing at 3.0 and sends 3.0 - 1.0 = 2.0. By the second pass tracking
    // is off, so 4.0 is never used and no second event goes out.
    for (const double now : {3.0, 4.0}) {
        if (!metric.IsTrackingOfEnterMainScene()) continue;
        metric.EndTrackEnterMainScene(now);
        metric.SendEnterMainScene();
    }
    EXPECT_EQ(Hosted(), (std::vector<std::string>{"General_EnterMainScene"}));
    EXPECT_EQ(ParamsOf("General_EnterMainScene").back(),
              (std::pair<std::string, SinkValue>{"enterMainSceneLoadingTime", 2.0}));
}

TEST_F(GeneralEvents, ASecondStartDropsTheFirstTiming) {
    metric.StartTrackEnterDungeonMode(1.0);
    metric.StartTrackEnterDungeonMode(5.0);
    metric.EndTrackEnterDungeonMode(6.5);
    metric.SendEnterDungeonMode();
    // The time runs from the second start: 6.5 - 5.0 = 1.5. Had the first start been kept, it
    // would be 5.5.
    EXPECT_EQ(ParamsOf("General_EnterDungeonMode").back(),
              (std::pair<std::string, SinkValue>{"enterDungeonModeLoadingTime", 1.5}));
}

// A tracker ended before it starts, or sent unfinished, logs its error and
// sends nothing; the caller never sees it.
TEST_F(GeneralEvents, TrackerMisuseIsLoggedAndSendsNothing) {
    test_support::LogCapture log;
    // No start has been made yet; the call must return quietly and must not leave the tracker
    // running.
    EXPECT_NO_THROW(metric.EndTrackEnterWorldMap(2.0));
    EXPECT_FALSE(metric.IsTrackingEnterWorldMap());
    metric.StartTrackEnterWorldMap(3.0);
    metric.SendEnterWorldMap();
    EXPECT_TRUE(log.HasError("EnterWorldMap hasnot been finished. May be EndTrack() has not been called."));
    // An end at 2.0 lies before the start at 3.0, so it is refused and the tracker keeps running,
    // as the check on IsTrackingEnterWorldMap shows.
    metric.EndTrackEnterWorldMap(2.0);
    EXPECT_TRUE(log.HasError("End time is less than start time"));
    EXPECT_TRUE(metric.IsTrackingEnterWorldMap());
    EXPECT_TRUE(sink->Events().empty());
    // The start is logged with its time, and a count of one shows that the failed send and end did
    // not start it again.
    EXPECT_EQ(log.Count("EnterWorldMap: StartTrack@3"), 1);
}

TEST_F(GeneralEvents, NamingTheHeroSendsBothGenerationsInOrder) {
    metric.StartTrackSetCharacterName(10.0);
    ASSERT_TRUE(metric.IsTrackingSetCharacterName());
    metric.EndTrackSetCharacterName(13.7);
    // One call sends both events, so the timing must have ended before it for the second event to
    // carry its time.
    metric.SendGeneralSetCharacterName(*hero, "Nova");
    EXPECT_EQ(Hosted(), (std::vector<std::string>{"General_SetCharacterName", "progress_set_character_name"}));
    EXPECT_EQ(ParamsOf("General_SetCharacterName").back(), (std::pair<std::string, SinkValue>{"name", std::string("Nova")}));
    // The 13.7 - 10.0 = 3.7 seconds are cut to 3. The playing time is the integer 30 here, while
    // General_StartGame sends it as the double 30.0.
    EXPECT_EQ(ParamsOf("progress_set_character_name"),
              (Params{{"set_name_time", int64_t{3}}, {"playing_time", int64_t{30}}}));
}

// A target that throws stops that event; the facade logs it and goes on.
class ThrowingTarget final : public services::Target {
public:
    void Receive(std::string_view, const services::CustomEventData&) override { throw std::runtime_error("target down"); }
};

TEST_F(GeneralEvents, TheGuardLogsAFailureAndTheCallReturns) {
    test_support::LogCapture log;
    // Clearing first leaves the throwing target as the only one, so the recording sink gets
    // nothing from this call and is still empty for the check at the end.
    metric.GetSender().ClearTargets();
    metric.GetSender().AddTarget(std::make_unique<ThrowingTarget>());
    EXPECT_NO_THROW(metric.SendGeneralInitData("1.0"));
    EXPECT_TRUE(log.HasError("target down\n"));

    // Switched off, nothing is sent at all.
    metric.GetSender().ClearTargets();
    // With a working target back in place, an empty sink can only come from the switch, not from
    // having nowhere to send.
    metric.GetSender().AddTarget(std::make_unique<services::CloudAnalyticsTarget>(sink));
    metric.GetSender().SetEnabled(false);
    metric.SendGeneralInitData("1.0");
    EXPECT_TRUE(sink->Events().empty());
}

}  // namespace GAME_FILE_LOCAL
