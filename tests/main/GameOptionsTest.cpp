#include <gtest/gtest.h>

#include "main/game/GameOptions.h"

namespace {

using app_main::ParseGameOptions;

TEST(GameOptions, ReadsEveryOption) {
    const auto parsed = ParseGameOptions(
        {"--headless", "--fast", "--data-dir", "/tmp/x", "--frames", "12", "--seconds", "2.5", "--version",
         "--check-content"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fast);
    EXPECT_TRUE(o.version);
    EXPECT_TRUE(o.checkContent);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.seconds, 2.5);
}

TEST(GameOptions, NoArgumentsMeansDefaults) {
    const auto parsed = ParseGameOptions({});
    ASSERT_TRUE(parsed.ok());
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.frames.has_value());
    EXPECT_FALSE(parsed.options.seconds.has_value());
    EXPECT_FALSE(parsed.options.dataDir.has_value());
}

TEST(GameOptions, BadInputIsExplained) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "ten"}, "option --frames needs a whole number of frames, 0 or more, not 'ten'"},
        {{"--frames", "-3"}, "option --frames needs a whole number of frames, 0 or more, not '-3'"},
        {{"--frames", "5x"}, "option --frames needs a whole number of frames, 0 or more, not '5x'"},
        {{"--seconds", "nan"}, "option --seconds needs a number of seconds, 0 or more, not 'nan'"},
        {{"--seconds", "-1"}, "option --seconds needs a number of seconds, 0 or more, not '-1'"},
        {{"--seconds", ""}, "option --seconds needs a number of seconds, 0 or more, not ''"},
        {{"--data-dir", ""}, "option --data-dir needs a folder"},
        {{"--data-dir"}, "option --data-dir needs a value"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseGameOptions(c.args);
        EXPECT_EQ(parsed.error, c.error) << c.args.front();
    }
}

}  // namespace
