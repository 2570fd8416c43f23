/*
 * Pins the event names and value lists that analytics sends, so that renaming, renumbering, adding
 * or removing a member shows up as a failed test. The first generation gets its names from
 * MetricNameMethods, while the second and the value lists use the enum member's own name as text.
 * Uniqueness is checked over the whole first generation, exact spelling on chosen samples.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dungeon/ports/Metric.h"
#include "helpers/EnumNames.h"
#include "services/analytics/MetricNames.h"

namespace GAME_FILE_LOCAL {

using services::MetricName;
using services::MetricNameMethods;
using services::NewMetricName;

TEST(MetricNames, EveryFirstGenerationMemberHasItsOwnEventName) {
    std::set<std::string> names;
    for (const auto& member : helpers::EnumMembers<MetricName>()) {
        const std::string name(MetricNameMethods::Value(member.value));
        EXPECT_FALSE(name.empty()) << member.name;
        // The insert reports false when the name is already in the set, which is how two members
        // sharing one event name are caught.
        EXPECT_TRUE(names.insert(name).second) << "two members send " << name;
    }
    // The set holds distinct names, so a new member with its own name makes this count fail until
    // it is raised.
    EXPECT_EQ(names.size(), 124u);
}

// The names are sent as they stand, irregular ones included.
TEST(MetricNames, TheEventNamesAsSent) {
    struct Case {
        MetricName member;
        const char* name;
    };
    // Several of these can't be worked out from the member: CoreLoop is sent as Coreloop, and
    // FeatureXmasOnline as Feature.OnlineGift. Tidying the spelling would change the event that is
    // sent.
    const Case cases[] = {
        {MetricName::GeneralStartGame, "General.StartGame"},
        {MetricName::PlayerProgressionLevelUpDetail, "PlayerProgression.LevelUp.Detail"},
        {MetricName::PlayerProgressionRessurectInDungeonMode, "PlayerProgression.RessurectInDungeonMode"},
        {MetricName::CoreLoopArenaHighestRank, "Coreloop.ArenaHighestRank"},
        {MetricName::ShopAndIapShowPackageBundle, "ShopAndIap.ShopAndIapShowPackageBundle"},
        {MetricName::FeatureDailyMissionMinorQuestCompleted, "Feature.DailyMissionMinorQuestCompleted"},
        {MetricName::FeatureXmasOnline, "Feature.OnlineGift"},
        {MetricName::FeatureXmasWar, "Feature.SnowWar"},
        {MetricName::MarketingLevelUp, "Marketing.LevelUp"},
    };
    for (const Case& c : cases) EXPECT_EQ(MetricNameMethods::Value(c.member), c.name);
}

TEST(MetricNames, TheSecondGenerationAndTheValueListsByNumber) {
    EXPECT_EQ(helpers::EnumToString(NewMetricName::none), "none");
    // Casting from a number ties each name to its value, so a member inserted earlier in the list
    // that shifts the later ones fails here, even if every name is still present.
    EXPECT_EQ(helpers::EnumToString(static_cast<NewMetricName>(42)), "general_loading_screen");
    EXPECT_EQ(helpers::EnumToString(static_cast<NewMetricName>(67)), "feature_morethansouls_awareness");
    EXPECT_EQ(helpers::EnumMembers<NewMetricName>().size(), 68u);
    // The text comes from the member's name, so correcting the spelling of raid_bos in the enum
    // would change the value sent.
    EXPECT_EQ(helpers::EnumToString(static_cast<dungeon::SceneLocation>(16)), "raid_bos");
    EXPECT_EQ(helpers::EnumToString(static_cast<dungeon::SceneLocation>(22)), "black_friday_sale");
    EXPECT_EQ(helpers::EnumMembers<dungeon::SceneLocation>().size(), 23u);
    EXPECT_EQ(helpers::EnumToString(services::VoteResult::rate_1_4), "rate_1_4");
    EXPECT_EQ(helpers::EnumToString(services::SharingSource::Open10), "Open10");
    EXPECT_EQ(helpers::EnumToString(dungeon::StartGameSources::Notification), "Notification");
}

}  // namespace GAME_FILE_LOCAL
