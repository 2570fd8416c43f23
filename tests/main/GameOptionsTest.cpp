#include <gtest/gtest.h>

#include "main/game/GameOptions.h"
#include "platform/engine/loop/MainLoop.h"

namespace GAME_FILE_LOCAL {

using app_main::ParseGameOptions;

TEST(GameOptions, ReadsEveryOption) {
    const auto parsed = ParseGameOptions(
        {"--headless", "--fast", "--data-dir", "/tmp/x", "--frames", "12", "--seconds", "2.5", "--version",
         "--check-content", "--screenshot", "shot.png"});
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
    EXPECT_EQ(o.screenshot, "shot.png");
}

TEST(GameOptions, TheLongestStopsTheClocksCountAreAccepted) {
    const auto parsed = ParseGameOptions({"--frames", "450359962737", "--seconds", "9007199254.74"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.frames, platform::engine::MainLoop::kMaxTicks);
    EXPECT_EQ(platform::engine::MainLoop::TicksFor(*parsed.options.seconds), platform::engine::MainLoop::kMaxTicks);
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
        // Stops the loop's clocks cannot count to.
        {{"--seconds", "1e20"}, "option --seconds accepts at most 450359962737 frames (9007199254.74 seconds), not '1e20'"},
        {{"--seconds", "1e400"}, "option --seconds accepts at most 450359962737 frames (9007199254.74 seconds), not '1e400'"},
        {{"--seconds", "inf"}, "option --seconds accepts at most 450359962737 frames (9007199254.74 seconds), not 'inf'"},
        {{"--frames", "450359962738"}, "option --frames accepts at most 450359962737 frames (9007199254.74 seconds), not '450359962738'"},
        {{"--frames", "99999999999999999999"}, "option --frames accepts at most 450359962737 frames (9007199254.74 seconds), not '99999999999999999999'"},
        {{"--frames", "-99999999999999999999"}, "option --frames needs a whole number of frames, 0 or more, not '-99999999999999999999'"},
        {{"--data-dir"}, "option --data-dir needs a value"},
        {{"--screenshot"}, "option --screenshot needs a value"},
        {{"--screenshot", ""}, "option --screenshot needs a file"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseGameOptions(c.args);
        EXPECT_EQ(parsed.error, c.error) << c.args.front();
    }
}

TEST(GameOptions, ReadsTheInputScript) {
    const auto parsed = ParseGameOptions({"--headless", "--script", "taps.jsonl"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.script, "taps.jsonl");
    EXPECT_EQ(ParseGameOptions({"--script"}).error, "option --script needs a value");
    EXPECT_EQ(ParseGameOptions({"--script", ""}).error, "option --script needs a file");
}

TEST(GameOptions, ReadsTheInputRecord) {
    const auto parsed = ParseGameOptions({"--headless", "--record", "run.jsonl"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.record, "run.jsonl");
    EXPECT_EQ(ParseGameOptions({"--record"}).error, "option --record needs a value");
    EXPECT_EQ(ParseGameOptions({"--record", ""}).error, "option --record needs a file");
}

}  // namespace
