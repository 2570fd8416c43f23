/*
 * Sends each feature event through the metric facade on a test rig and checks the event's name,
 * its parameter keys in order with their type letters, and selected values. One parameterized test
 * covers events whose data the caller passes in, while a table loop covers request and spend-more
 * events that read the running hero's records. Both build a new rig per case, fire one send,
 * require exactly one recorded event and only then look at its parameters. A last test checks the
 * bounds of the anniversary name lookups.
 */
#include "services/analytics/features/FeatureEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "support/services/CoreloopKeys.h"
#include "support/services/ProgressionRig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;
using test_support::Keys;
using test_support::KeysOf;
using test_support::operator+;
using services::MetricName;

// Wraps the literal in a std::string first, so the expected value is built from text and not from
// a character pointer.
Rig::Value T(const char* text) { return Rig::Value(std::string(text)); }
// The int64_t parameter widens plain int literals, so every expected whole number is built from
// the same integer type.
Rig::Value I(int64_t number) { return Rig::Value(number); }

// Order matters here, because the whole list is compared with what was sent. The letter is the
// value's type: 't' for text, 'i' for whole numbers and 'r' for reals. Level is text in this
// family, as in "Level_12".
const Keys kFeatureBag{{"heroName", 't'},    {"level", 't'},          {"highestNodeId", 't'},
                       {"currentGold", 'i'}, {"currentCrystal", 'i'}, {"playingTime", 'r'}};
const Keys kWarBag{{"heroName", 't'}, {"level", 't'}};
// Built from kWarBag, so it must stay below it: constants in one source file are initialized from
// top to bottom.
const Keys kCampaignBag = kWarBag + Keys{{"characterId", 't'}, {"questId", 'i'}};

// Uses Dorav while the rig's hero is a Daz, so an expected heroName of "Dorav" proves that the
// event takes its name from this data and not from the running hero.
services::FeatureData Mission() { return {config::CharacterName::Dorav, "Level_12", "2_4", 300, 25, 61.5f}; }

struct Expected {
    std::string key;
    Rig::Value value;
};

// One feature event from the facade: its name, ordered keys and the values
// that matter; the rig's hero is a Daz of level 1.
struct FeatureCase {
    // Printed by operator<< to identify the case; it plays no part in the checks.
    const char* label;
    // Receives both the rig and the hero's base data; cases that need only the rig leave the
    // second argument unnamed.
    std::function<void(Rig&, const services::BaseData&)> send;
    const char* event;
    Keys keys;
    // May be empty, in which case only the event name and the keys are checked.
    std::vector<Expected> values;
};

// GoogleTest uses this to print the parameter; without it a failing case would show up as raw
// bytes. It has to live in FeatureCase's namespace to be found.
std::ostream& operator<<(std::ostream& out, const FeatureCase& c) { return out << c.label; }

class FeatureFamily : public testing::TestWithParam<FeatureCase> {};

TEST_P(FeatureFamily, SendsItsEventWithItsKeysAndValues) {
    const FeatureCase& c = GetParam();
    Rig rig;
    // Taken before the send, from the rig's own hero, which is why the war and campaign cases
    // expect "Daz" and "Level_1".
    const services::BaseData hero = services::BaseData::OfRunningGame(*rig.hero);
    c.send(rig, hero);
    // Comparing the whole list also catches an extra or repeated event. It is an ASSERT because
    // the next line dereferences the parameters looked up under this name.
    ASSERT_EQ(rig.Names(), std::vector<std::string>{c.event});
    EXPECT_EQ(KeysOf(*rig.ParamsOf(c.event)), c.keys);
    // Checks just the listed keys; the key is streamed so a failure tells which value differed.
    for (const Expected& value : c.values) EXPECT_EQ(rig.ParamOf(c.event, value.key), value.value) << value.key;
}

// The battle result for the challenge end case: round 4 arrives as "round", 37 defeated enemies as
// "kill", and the whole number 185 as the real "playingTime" 185.0.
userdata::DailyChallengeRecord Record() {
    userdata::DailyChallengeRecord record;
    record.round = 4;
    record.enemiesDefeated = 37;
    record.battleTime = 185;
    return record;
}

// The generated tests are numbered by position, so inserting a case in the middle shifts the names
// of those after it.
INSTANTIATE_TEST_SUITE_P(
    Features, FeatureFamily,
    testing::Values(
        FeatureCase{"daily missions shown", [](Rig& r, const auto&) { r.metric.SendFeatureDailyMissionShow(Mission()); },
                    "Feature.DailyMissionShow", kFeatureBag,
                    {{"heroName", T("Dorav")}, {"level", T("Level_12")}, {"highestNodeId", T("2_4")}}},
        FeatureCase{"master quest",
                    [](Rig& r, const auto&) { r.metric.SendFeatureDailyMissionMasterQuestCompleted(Mission()); },
                    "Feature.DailyMissionMasterQuestCompleted", kFeatureBag, {}},
        FeatureCase{"a daily quest",
                    [](Rig& r, const auto&) { r.metric.SendFeatureDailyMissionMinorQuestCompleted(Mission()); },
                    "Feature.DailyMissionMinorQuestCompleted", kFeatureBag, {{"currentGold", I(300)}}},
        FeatureCase{"anniversary day 7",
                    [](Rig& r, const auto&) {
                        // Day 7 is the last login day that has a name. The level argument 9 is
                        // sent as the text "Level_9", and 3 as the day count.
                        r.metric.SendFeatureAnni(services::Anniversary::GetMetricNameForAnniversaryLoginOfDay(7), 9, 3);
                    },
                    "Feature.AnniLoginDay7", Keys{{"level", 't'}, {"continuousDayCount", 'i'}},
                    {{"level", T("Level_9")}, {"continuousDayCount", I(3)}}},
        FeatureCase{"anniversary quest 12",
                    [](Rig& r, const auto&) {
                        // The argument is the quest milestone itself, not an index: 12 yields the
                        // name ending in 12.
                        r.metric.SendFeatureAnni(services::Anniversary::GetMetricNameForAnniversaryQuest(12), 9, 3);
                    },
                    "Feature.AnniQuest12", Keys{{"level", 't'}, {"continuousDayCount", 'i'}}, {}},
        FeatureCase{"snow war", [](Rig& r, const auto&) { r.metric.SendFeatureXmas(MetricName::FeatureXmasWar, 9, 2); },
                    "Feature.SnowWar", Keys{{"level", 't'}, {"mile", 'i'}}, {{"mile", I(2)}}},
        FeatureCase{"winter login",
                    [](Rig& r, const auto&) { r.metric.SendFeatureXmasLogin(MetricName::FeatureXmasLogin, 9, 2, 5); },
                    "Feature.LoginEvent", Keys{{"level", 't'}, {"dayLeft", 'i'}, {"mile", 'i'}},
                    {{"dayLeft", I(5)}, {"mile", I(2)}}},
        FeatureCase{"campaign quest", [](Rig& r, const auto& h) { r.metric.SendCampaignClaim(h, 12, 40); },
                    "Feature.Campaign", kCampaignBag + Keys{{"mile", 'i'}},
                    {{"heroName", T("Daz")}, {"characterId", T("Daz")}, {"questId", I(12)}, {"mile", I(40)}}},
        FeatureCase{"campaign master quest",
                    [](Rig& r, const auto& h) { r.metric.SendCampaignClaimMaster(h, 7, "CAMPAIGN_PET_NAME"); },
                    "Feature.CampaignPet", kCampaignBag + Keys{{"visualName", 't'}},
                    {{"visualName", T("CAMPAIGN_PET_NAME")}}},
        FeatureCase{"event-war claim", [](Rig& r, const auto& h) { r.metric.SendEventWarClaim(h, 4, 900); },
                    "Feature.EventWarClaim", kWarBag + Keys{{"rewardId", 'i'}, {"token", 'i'}},
                    {{"level", T("Level_1")}, {"token", I(900)}}},
        FeatureCase{"event-war tokens", [](Rig& r, const auto& h) { r.metric.SendEventWarTokenIn(h, 950, 50, "EventWar"); },
                    "Feature.EventWarTokenIn", kWarBag + Keys{{"token", 'i'}, {"quantity", 'i'}, {"source", 't'}}, {}},
        FeatureCase{"challenge start",
                    [](Rig& r, const auto& h) {
                        // The difficulty enum is expected as its name in text, "HELL", not as a
                        // number.
                        r.metric.SendEventWarStartChallenge(h, config::ScenarioDifficulty::HELL, 2);
                    },
                    "Feature.EventWarStartChallenge", kWarBag + Keys{{"difficulty", 't'}, {"battleCount", 'i'}},
                    {{"difficulty", T("HELL")}}},
        FeatureCase{"challenge end",
                    [](Rig& r, const auto& h) {
                        // The battle count of 3 differs from the record's round of 4, so the round
                        // check would fail if the two were swapped. The win flag is expected as
                        // the text "True".
                        r.metric.SendEventWarEndChallenge(h, config::ScenarioDifficulty::HARD, true, 3, Record());
                    },
                    "Feature.EventWarEndChallenge",
                    kWarBag + Keys{{"difficulty", 't'},
                                   {"isWin", 't'},
                                   {"battleCount", 'i'},
                                   {"playingTime", 'r'},
                                   {"round", 'i'},
                                   {"kill", 'i'}},
                    {{"isWin", T("True")}, {"playingTime", Rig::Value(185.0)}, {"round", I(4)}, {"kill", I(37)}}},
        FeatureCase{"round start",
                    [](Rig& r, const auto& h) { r.metric.SendEventWarStartRound(h, config::ScenarioDifficulty::NORMAL, 3); },
                    "Feature.EventWarStartRound", kWarBag + Keys{{"round", 'i'}, {"difficulty", 't'}}, {{"round", I(3)}}},
        FeatureCase{"round passed through the battle's port",
                    [](Rig& r, const auto&) { r.metric.SendEventWarPassRound(*r.hero, config::ScenarioDifficulty::NORMAL, 3); },
                    "Feature.EventWarPassRound", kWarBag + Keys{{"round", 'i'}, {"difficulty", 't'}},
                    {{"difficulty", T("NORMAL")}}}));

// Unlike kFeatureBag, this head uses snake case keys and sends level and playing time as whole
// numbers.
const Keys kRequestHead{{"hero_name", 't'},    {"level", 'i'},        {"highest_node", 't'},
                        {"playing_time", 'i'}, {"current_gold", 'i'}, {"current_crystal", 'i'}};

struct RequestCase {
    const char* event;
    // Gets only the metric facade, so whatever is not an argument of the call must come from the
    // hero's records.
    std::function<void(services::Metric&)> send;
    Keys keys;
    std::vector<Expected> values;
};

// The request and spend-more events of the current hero read its records
// at the send: packs 3, 5 and 3 bought, rewards of 100 and 500 claimed.
TEST(FeatureEventsTest, TheRequestAndSpendMoreEventsReadTheHerosRecords) {
    // The expected values follow from the records filled in the loop below; change the two
    // together.
    const RequestCase cases[] = {
        {"feature_quinnrequest_awareness", [](services::Metric& m) { m.SendDoravRequestAwareness(); },
         kRequestHead + Keys{{"view_count", 'i'}, {"current_coins", 'i'}, {"total_free_coins", 'i'},
                             {"total_exchange_times", 'i'}, {"daily_count", 'i'}},
         {{"view_count", I(2)}, {"current_coins", I(40)}, {"total_exchange_times", I(3)}}},
        {"feature_quinnrequest_complete", [](services::Metric& m) { m.SendDoravRequestComplete(8, 15); },
         kRequestHead + Keys{{"daily_count", 'i'}, {"coins_value", 'i'}, {"questId", 'i'}, {"total_daily_quest", 'i'},
                             {"total_quest", 'i'}, {"current_coins", 'i'}, {"total_free_coins", 'i'}},
         {{"questId", I(8)}, {"coins_value", I(15)}}},
        {"feature_quinnrequest_exchange", [](services::Metric& m) { m.SendDoravRequestExchange(3, 30); },
         kRequestHead + Keys{{"daily_count", 'i'}, {"current_coins", 'i'}, {"coins_value", 'i'}, {"gift_id", 'i'},
                             {"exchange_times", 'i'}, {"total_exchange_times", 'i'}, {"total_free_coins", 'i'}},
         {{"exchange_times", I(2)}, {"gift_id", I(3)}}},
        {"feature_quinnrequest_previous_coins", [](services::Metric& m) { m.SendDoravRequestPreviousCoins(); },
         kRequestHead + Keys{{"daily_count", 'i'}, {"current_coins", 'i'}, {"total_free_coins", 'i'},
                             {"total_exchange_times", 'i'}, {"total_gift_id", 't'}, {"previous_earn_coins", 'i'},
                             {"previous_spend_coins", 'i'}, {"previous_exchange_times", 'i'}},
         {{"total_gift_id", T("3_5_3")}, {"previous_spend_coins", I(60)}}},
        {"feature_morethancrystals_awareness", [](services::Metric& m) { m.SendMoreThanCrystalsAwareness(); },
         kRequestHead + Keys{{"daily_count", 'i'}, {"exchange_times", 'i'}, {"exchange_value", 'i'}},
         {{"daily_count", I(4)}, {"exchange_times", I(2)}, {"exchange_value", I(600)}}},
        {"feature_morethancrystals_exchange", [](services::Metric& m) { m.SendMoreThanCrystalsExchange(500); },
         kRequestHead + Keys{{"daily_count", 'i'}, {"exchange_times", 'i'}, {"exchange_value", 'i'}},
         {{"exchange_value", I(500)}}},
        {"feature_morethansouls_awareness", [](services::Metric& m) { m.SendMoreThanSoulsAwareness(); },
         kRequestHead + Keys{{"daily_count", 'i'}, {"exchange_times", 'i'}, {"exchange_value", 'i'}},
         {{"exchange_times", I(0)}, {"exchange_value", I(0)}}},
        {"feature_morethansouls_exchange", [](services::Metric& m) { m.SendMoreThanSoulsExchange(2000); },
         kRequestHead + Keys{{"daily_count", 'i'}, {"exchange_times", 'i'}, {"exchange_value", 'i'}},
         {{"exchange_value", I(2000)}}},
    };
    for (const RequestCase& c : cases) {
        // All cases share one test, so the trace names the event in any failure.
        SCOPED_TRACE(c.event);
        // A new rig per case keeps earlier events and record changes out of the name check.
        Rig rig;
        // Held by reference, so the assignments below change the rig's hero itself; a copy would
        // leave the events without this data.
        userdata::DoravRequestEventData& request = rig.hero->GetDoravRequestEventData();
        request.viewCount = 2;
        request.eventCoin = 40;
        request.totalEventCoin = 120;
        request.previousSpendCoins = 60;
        // Three purchases give total_exchange_times 3 and total_gift_id "3_5_3". Pack 3 occurs
        // twice, so exchanging gift 3 reports exchange_times 2; the send adds no purchase of its
        // own.
        request.packsData = {3, 5, 3};
        // Only the crystal record is filled. The souls record stays as the rig made it, hence the
        // zeros expected in the souls awareness case.
        userdata::MoreThanCrystalEventData& crystals = rig.hero->GetMoreThanCrystalEventData();
        crystals.dailyCount = 4;
        crystals.rewardClaimed.Set("1", 100);
        // With the entry above, two claims make exchange_times 2 and 100 + 500 = 600 the awareness
        // exchange_value. The exchange event reports its own argument, 500, instead of that sum.
        crystals.rewardClaimed.Set("2", 500);
        // Must come after the records are filled, since they are read during this call.
        c.send(rig.metric);
        // A failure here leaves the whole test, so the remaining cases in the table do not run.
        ASSERT_EQ(rig.Names(), std::vector<std::string>{c.event});
        EXPECT_EQ(KeysOf(*rig.ParamsOf(c.event)), c.keys);
        EXPECT_EQ(rig.ParamOf(c.event, "hero_name"), T("Daz"));
        // For this hero the key is still sent, holding the literal text "null".
        EXPECT_EQ(rig.ParamOf(c.event, "highest_node"), T("null"));
        for (const Expected& value : c.values) EXPECT_EQ(rig.ParamOf(c.event, value.key), value.value) << value.key;
    }
}

// Only the anniversary's seven login days and three quest milestones have
// a name.
TEST(FeatureEventsTest, AnAnniversaryDayOrQuestOutsideTheTablesHasNoName) {
    // 0 and 8 lie just outside days 1 to 7. Any other exception type, or none, fails the check.
    for (int32_t day : {0, 8}) EXPECT_THROW(services::Anniversary::GetMetricNameForAnniversaryLoginOfDay(day), std::out_of_range);
    // 7 is a valid login day but no quest milestone, so the two lookups do not share their range.
    for (int32_t quests : {7, 24}) EXPECT_THROW(services::Anniversary::GetMetricNameForAnniversaryQuest(quests), std::out_of_range);
    // Covers the lowest day; the highest, 7, is covered by the parameterized case above.
    EXPECT_EQ(services::Anniversary::GetMetricNameForAnniversaryLoginOfDay(1), MetricName::FeatureAnniLoginDay1);
    EXPECT_EQ(services::Anniversary::GetMetricNameForAnniversaryQuest(18), MetricName::FeatureAnniQuest18);
}

}  // namespace GAME_FILE_LOCAL
