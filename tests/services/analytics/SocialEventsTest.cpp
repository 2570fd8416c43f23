/*
 * Checks the social events by running each call on a fresh rig and comparing names, keys and
 * chosen values with a table. Some calls send a first-generation event, some a second-generation
 * one and some both, first generation first. A separate test shows that the location in the rating
 * events comes from the scene the metric is timing at that moment, not from the data passed in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/analytics/Metric.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/social/SocialEvents.h"
#include "support/services/CoreloopKeys.h"
#include "support/services/ProgressionRig.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;
using test_support::Keys;
using test_support::KeysOf;
using test_support::operator+;

// The letters give the value types: t text, i whole number, r real. The two generations differ in
// more than spelling: "level" is text here and a whole number in the second, so one list cannot be
// derived from the other by renaming.
const Keys kFirst{{"heroName", 't'},    {"level", 't'},          {"highestNodeId", 't'},
                  {"currentGold", 'i'}, {"currentCrystal", 'i'}, {"playingTime", 'r'}};
// The second generation keeps two camelCase keys.
const Keys kSecond{{"hero_name", 't'},    {"level", 'i'},           {"highestNodeId", 't'},
                   {"current_gold", 'i'}, {"current_crystal", 'i'}, {"playingTime", 'r'}};

// The events of one call over the rig's hero, in order, and values that
// matter.
TEST(SocialEvents, SendTheirGenerationsInOrder) {
    struct Expected {
        std::string event;
        std::string key;
        Rig::Value value;
    };
    struct Case {
        const char* label;
        std::function<void(services::Metric&, const services::SocialData&)> send;
        // Name and keys in sending order. The list must be complete, since it is compared with all
        // that the rig recorded.
        std::vector<std::pair<std::string, Keys>> events;
        std::vector<Expected> values;
    };
    const auto text = [](const char* t) { return Rig::Value(std::string(t)); };
    // The rating rows rest on a rig where no scene has been timed, which is why the location is
    // "title". The node goes in as the number 102 and is expected as the text "102".
    const Case cases[] = {
        {"login", [](services::Metric& m, const services::SocialData& d) { m.SendSocialLogin(d); },
         {{"Social.Login", kFirst}},
         {{"Social.Login", "currentGold", Rig::Value(int64_t{120})}}},
        {"join group", [](services::Metric& m, const services::SocialData& d) { m.SendSocialJoinGroup(d); },
         {{"Social.JoinGroup", kFirst}},
         {}},
        {"share",
         [](services::Metric& m, const services::SocialData& d) { m.SendSocialShare(d, services::SharingSource::Link); },
         {{"Social.Share", kFirst + Keys{{"source", 't'}}}},
         {{"Social.Share", "source", text("Link")}}},
        {"prompt shown", [](services::Metric& m, const services::SocialData& d) { m.SendSocialAskForRateShow(d, 102); },
         {{"Social.AskForRate.Show", kFirst + Keys{{"nodeId", 't'}}},
          {"social_ask_rate_show", kSecond + Keys{{"location", 't'}}}},
         {{"Social.AskForRate.Show", "nodeId", text("102")}, {"social_ask_rate_show", "location", text("title")}}},
        {"five stars",
         [](services::Metric& m, const services::SocialData& d) {
             // Two calls, three events: the five-star call sends its first-generation event and
             // "social_ask_rate_show", and the completion adds "social_ask_rate_complete" with the
             // result. The next row shows the completion alone sending just that one.
             m.SendSocialAskForRateRate5Star(d, 102);
             m.SendSocialAskForRateRateComplete(d, services::VoteResult::rate_5);
         },
         {{"Social.AskForRate.Rate5Star", kFirst + Keys{{"nodeId", 't'}}},
          {"social_ask_rate_show", kSecond + Keys{{"location", 't'}}},
          {"social_ask_rate_complete", kSecond + Keys{{"location", 't'}, {"result", 't'}}}},
         {{"social_ask_rate_complete", "result", text("rate_5")}}},
        {"closed",
         [](services::Metric& m, const services::SocialData& d) {
             // Closing the prompt still counts as a completion, with its own result text and no
             // first-generation event.
             m.SendSocialAskForRateRateComplete(d, services::VoteResult::rate_close);
         },
         {{"social_ask_rate_complete", kSecond + Keys{{"location", 't'}, {"result", 't'}}}},
         {{"social_ask_rate_complete", "result", text("rate_close")}}},
    };
    for (const Case& c : cases) {
        // The rig is made anew for every case, before the data that refers to its hero, so names
        // from one case cannot appear in the next.
        Rig rig;
        const services::DefaultSocialData data = services::DefaultSocialData::OfRunningGame(*rig.hero);
        c.send(rig.metric, data);
        std::vector<std::string> names;
        for (const auto& [name, keys] : c.events) names.push_back(name);
        // Stops the test on a mismatch, because the next loop dereferences the parameters of each
        // expected event.
        ASSERT_EQ(rig.Names(), names) << c.label;
        for (const auto& [name, keys] : c.events) EXPECT_EQ(KeysOf(*rig.ParamsOf(name)), keys) << c.label << " " << name;
        for (const Expected& value : c.values)
            EXPECT_EQ(rig.ParamOf(value.event, value.key), value.value) << c.label << " " << value.key;
    }
}

// The rating events name the screen being timed.
TEST(SocialEvents, TheRatingLocationIsTheScreenBeingTimed) {
    Rig rig;
    // The scene is started and never ended, so it is still the one being timed when the rating is
    // sent. Without this line the location would be "title", as in the table above.
    rig.metric.StartTrackGeneralScene(dungeon::SceneLocation::main, 1.0);
    rig.metric.SendSocialAskForRateRateComplete(services::DefaultSocialData::OfRunningGame(*rig.hero),
                                                services::VoteResult::rate_1_4);
    EXPECT_EQ(rig.ParamOf("social_ask_rate_complete", "location"), Rig::Value(std::string("main")));
    EXPECT_EQ(rig.ParamOf("social_ask_rate_complete", "result"), Rig::Value(std::string("rate_1_4")));
}

}  // namespace GAME_FILE_LOCAL
