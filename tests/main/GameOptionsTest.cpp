/*
 * Checks how a list of command-line words turns into game options, or into one error text that
 * says why it cannot. The tests pass ParseGameOptions the words without a program name, then read
 * the result's options when ok() holds and compare its error when the words are bad. Stops, seed,
 * node and play mode stay empty when not given, which keeps "not given" apart from a real zero or
 * false. The longest stop is tied to MainLoop::kMaxTicks, so parser and loop have to agree on it.
 * No game is started here and the files named need not exist.
 */
#include <gtest/gtest.h>

#include "main/game/GameOptions.h"
#include "platform/engine/loop/MainLoop.h"

namespace GAME_FILE_LOCAL {

using app_main::ParseGameOptions;

TEST(GameOptions, ReadsEveryOption) {
    // A word after an option that takes a value is read as that value even when it starts with a
    // dash, as "-7" does here. `--set` is given twice to show that it collects its values, and
    // "key=a=b" has a second '=' that must survive in the setting.
    const auto parsed = ParseGameOptions(
        {"--headless", "--fast", "--data-dir", "/tmp/x", "--frames", "12", "--seconds", "2.5", "--version",
         "--check-content", "--screenshot", "shot.png", "--screenshot-at", "12.5", "--node", "3", "--seed", "-7",
         "--manual", "--set", "probe=local://probe", "--set", "key=a=b", "--window", "1170x540"});
    // An assertion rather than an expectation: the option values mean nothing once parsing has
    // failed.
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fast);
    EXPECT_TRUE(o.version);
    EXPECT_TRUE(o.checkContent);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.frames, 12);
    // Exact comparison of doubles works here because 2.5 and 12.5 have exact binary forms.
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.screenshotAt, 12.5);
    EXPECT_EQ(o.node, 3);
    EXPECT_EQ(o.seed, -7);
    // An empty optional is not equal to false, so this holds only when `--manual` really set the
    // value; EXPECT_FALSE on the optional itself would ask a different question.
    EXPECT_EQ(o.autoPlay, false);
    // Settings keep the order of the command line and stay whole "key=value" texts. The outer
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(o.settings, (std::vector<std::string>{"probe=local://probe", "key=a=b"}));
    EXPECT_EQ(o.window.width, 1170);
    EXPECT_EQ(o.window.height, 540);
    // The same play mode given twice is accepted; the contradiction of `--auto` with `--manual` is
    // refused in BadInputIsExplained.
    EXPECT_EQ(ParseGameOptions({"--auto", "--auto"}).options.autoPlay, true);
}

TEST(GameOptions, TheLongestStopsTheClocksCountAreAccepted) {
    // Both stops name the same end at 50 frames a second: 9007199254.74 s * 50 = 450359962737
    // frames. One frame more is refused below, so this pair marks the inclusive edge.
    const auto parsed = ParseGameOptions({"--frames", "450359962737", "--seconds", "9007199254.74"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.frames, platform::engine::MainLoop::kMaxTicks);
    // The seconds go through the loop's own conversion, so a rounding error that lost or added a
    // tick at this size would show here.
    EXPECT_EQ(platform::engine::MainLoop::TicksFor(*parsed.options.seconds), platform::engine::MainLoop::kMaxTicks);
}

TEST(GameOptions, NoArgumentsMeansDefaults) {
    const auto parsed = ParseGameOptions({});
    ASSERT_TRUE(parsed.ok());
    EXPECT_FALSE(parsed.options.headless);
    // Empty and 0 differ: `--frames 0` is within the accepted range and asks for a stop, while an
    // empty value leaves the run without one.
    EXPECT_FALSE(parsed.options.frames.has_value());
    EXPECT_FALSE(parsed.options.seconds.has_value());
    EXPECT_FALSE(parsed.options.dataDir.has_value());
    EXPECT_FALSE(parsed.options.node.has_value()) << "node 1 unless a script's record names another";
    EXPECT_FALSE(parsed.options.seed.has_value());
    EXPECT_FALSE(parsed.options.autoPlay.has_value()) << "auto-play headless, the player in a window";
    EXPECT_FALSE(parsed.options.screenshotAt.has_value());
    // The window has plain numbers instead of an empty state, and its default is the smallest size
    // that `--window` accepts.
    EXPECT_EQ(parsed.options.window.width, 960) << "the smallest window";
    EXPECT_EQ(parsed.options.window.height, 540);
}

TEST(GameOptions, BadInputIsExplained) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Which message wins matters as much as the refusal. "1e400" and "inf" are reported as too
    // long, while "nan" is no number of seconds at all. A huge negative frame count gets the "0 or
    // more" message, not the one about the maximum. A node number too large for the option shares
    // the message of a bad one. For the window, 1280 wide allows a height of 1280 * 9 / 16 = 720,
    // so 721 is one row too tall.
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
        {{"--node"}, "option --node needs a value"},
        {{"--node", "0"}, "option --node needs a world-map node number, 1 or more, not '0'"},
        {{"--node", "two"}, "option --node needs a world-map node number, 1 or more, not 'two'"},
        {{"--node", "99999999999"}, "option --node needs a world-map node number, 1 or more, not '99999999999'"},
        {{"--seed", "1.5"}, "option --seed needs a whole number from -2147483648 to 2147483647, not '1.5'"},
        {{"--seed", "2147483648"}, "option --seed needs a whole number from -2147483648 to 2147483647, not '2147483648'"},
        {{"--seed", ""}, "option --seed needs a whole number from -2147483648 to 2147483647, not ''"},
        {{"--auto", "--manual"}, "options --auto and --manual cannot be given together"},
        {{"--manual", "--auto"}, "options --auto and --manual cannot be given together"},
        {{"--screenshot", "a.png", "--screenshot-at", "-1"},
         "option --screenshot-at needs a battle time in seconds, 0 or more, not '-1'"},
        {{"--screenshot", "a.png", "--screenshot-at", "nan"},
         "option --screenshot-at needs a battle time in seconds, 0 or more, not 'nan'"},
        {{"--screenshot", "a.png", "--screenshot-at", "soon"},
         "option --screenshot-at needs a battle time in seconds, 0 or more, not 'soon'"},
        {{"--screenshot-at", "3"}, "option --screenshot-at needs --screenshot"},
        // Smaller than the smallest window, narrower than 16:9, or no size.
        {{"--window", "959x540"}, "option --window needs a size WIDTHxHEIGHT of at least 960x540 and at least as "
                                  "wide as 16:9, not '959x540'"},
        {{"--window", "1280x721"}, "option --window needs a size WIDTHxHEIGHT of at least 960x540 and at least as "
                                   "wide as 16:9, not '1280x721'"},
        {{"--window", "1280"}, "option --window needs a size WIDTHxHEIGHT of at least 960x540 and at least as "
                               "wide as 16:9, not '1280'"},
        {{"--set"}, "option --set needs a value"},
        {{"--set", "probe"}, "option --set needs a setting as key=value, not 'probe'"},
        {{"--set", "=local://probe"}, "option --set needs a setting as key=value, not '=local://probe'"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseGameOptions(c.args);
        // The whole text is compared, so a change of wording in the parser has to be made here
        // too. The first word labels a failure, which means a case needs at least one word:
        // front() on an empty list is undefined.
        EXPECT_EQ(parsed.error, c.error) << c.args.front();
    }
}

TEST(GameOptions, ReadsTheInputScript) {
    const auto parsed = ParseGameOptions({"--headless", "--script", "taps.jsonl"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.script, "taps.jsonl");
    // A missing value and an empty one are told apart: with no word after it the option "needs a
    // value", with an empty word it "needs a file".
    EXPECT_EQ(ParseGameOptions({"--script"}).error, "option --script needs a value");
    EXPECT_EQ(ParseGameOptions({"--script", ""}).error, "option --script needs a file");
}

TEST(GameOptions, ReadsTheInputRecord) {
    const auto parsed = ParseGameOptions({"--headless", "--record", "run.jsonl"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.record, "run.jsonl");
    // Recording follows the same two refusals as the script option, with its own name in the text.
    EXPECT_EQ(ParseGameOptions({"--record"}).error, "option --record needs a value");
    EXPECT_EQ(ParseGameOptions({"--record", ""}).error, "option --record needs a file");
}

}  // namespace
