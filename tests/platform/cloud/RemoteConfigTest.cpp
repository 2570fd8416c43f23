#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/cloud/RemoteConfig.h"

namespace platform::cloud {
namespace GAME_FILE_LOCAL {

TEST(RemoteConfigTextRules, EachReadingOfATextFollowsTheTextRules) {
    struct Case {
        std::string text;
        bool boolean;
        int64_t number;
    };
    const Case cases[] = {
        {"true", true, 0},
        {"TRUE", true, 0},
        {"tRuE", true, 0},
        {"1", true, 1},
        {"false", false, 0},
        {"yes", false, 0},
        {"0", false, 0},
        {"10", false, 10},
        {"-3", false, -3},
        {"9223372036854775807", false, INT64_MAX},
        {"9223372036854775808", false, 0},  // past the range
        {"10 ", false, 0},                  // not the whole text
        {" 10", false, 0},
        {"+10", false, 0},
        {"1.5", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const ConfigValue value(c.text);
        EXPECT_EQ(value.BooleanValue(), c.boolean);
        EXPECT_EQ(value.LongValue(), c.number);
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

TEST(RemoteConfigDefaults, AKeyAnswersItsDefaultAndAnUnknownKeyTheEmptyText) {
    RemoteConfig remote;
    remote.SetDefaults({{"mode", int64_t{10}}, {"enabled", true}, {"off", false}, {"name", std::string("zip")}});

    EXPECT_EQ(remote.GetValue("mode").LongValue(), 10);
    EXPECT_EQ(remote.GetValue("mode").StringValue(), "10");
    EXPECT_TRUE(remote.GetValue("enabled").BooleanValue());
    EXPECT_EQ(remote.GetValue("enabled").StringValue(), "true");
    EXPECT_FALSE(remote.GetValue("off").BooleanValue());
    EXPECT_EQ(remote.GetValue("name").StringValue(), "zip");

    const ConfigValue unknown = remote.GetValue("missing");
    EXPECT_FALSE(unknown.BooleanValue());
    EXPECT_EQ(unknown.LongValue(), 0);
    EXPECT_EQ(unknown.StringValue(), "");
}

TEST(RemoteConfigDefaults, NewDefaultsReplaceTheOldOnes) {
    RemoteConfig remote;
    remote.SetDefaults({{"mode", int64_t{10}}, {"enabled", true}});
    remote.SetDefaults({{"mode", int64_t{2}}});

    EXPECT_EQ(remote.GetValue("mode").LongValue(), 2);
    EXPECT_FALSE(remote.GetValue("enabled").BooleanValue()) << "a key left out of the new defaults has none";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::cloud
