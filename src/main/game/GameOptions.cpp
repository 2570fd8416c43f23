/*
 * Turns the words of the command line into a GameOptions, or into one message that says what is
 * wrong with them. The parser walks the words once from left to right, and a word or value it
 * cannot accept ends the walk at once with the error set. Numeric values go through one shared
 * reader, after which each option applies its own range. Rules between two options are checked
 * after the walk, so their order on the command line does not matter. The small predicates then
 * read which options were given, and the usage text describes the same options by hand.
 */
#include "main/game/GameOptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <fmt/format.h>

#include "platform/engine/loop/MainLoop.h"
#include "platform/settings/Settings.h"

namespace app_main {
namespace {

// TooLarge is kept apart from NotANumber so that --frames and --seconds can name the loop's limit;
// the other numeric options treat everything but Read alike.
enum class Number { Read, TooLarge, NotANumber };

// A number written in full, or whether it is too large to hold.
template <class T>
Number ParseNumber(const std::string& text, T& out) {
    // from_chars takes no leading space or plus sign, so " 5" and "+5" are refused.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12x" stops at the x and is no number, although 12 was read.
    // This comes before the range check, so a number with a tail is never called too large.
    if (text.empty() || ptr != end) return Number::NotANumber;
    // On a range error from_chars still moves past all the digits but leaves out untouched. A
    // negative text is answered as NotANumber, so a huge negative frame count gets the "0 or more"
    // message and not the one about the upper limit.
    if (ec == std::errc::result_out_of_range) return text.front() == '-' ? Number::NotANumber : Number::TooLarge;
    return ec == std::errc() ? Number::Read : Number::NotANumber;
}

// A stop later than the loop counts to would never come.
std::string TooLong(const std::string& option, const std::string& text) {
    // Both limits are shown whichever option was given, and they come from the loop's own
    // constants, so the message follows a change of them.
    return fmt::format("option {0} accepts at most {1} frames ({2:.2f} seconds), not '{3}'", option,
                       platform::engine::MainLoop::kMaxTicks, platform::engine::MainLoop::kMaxSeconds, text);
}

}  // namespace

// On an error the options read so far stay filled in, so a caller has to ask ok() before using
// them. An option given twice keeps its last value, except --set, which collects, and --auto with
// --manual, which conflict.
ParsedOptions ParseGameOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    GameOptions& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next word as the option's value and moves i past it, so the loop does not read
        // it again as an option. The word is taken whatever it looks like: "--script --fast" names
        // a file "--fast". On failure the error is already set and the caller only returns.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                parsed.error = fmt::format("option {} needs a value", arg);
                return false;
            }
            // arg is a reference to the option's own word, not to args[i], so it still names the
            // option in messages after this step.
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fast") {
            o.fast = true;
        } else if (arg == "--fail-start-up") {
            o.failStartUp = true;
        } else if (arg == "--set") {
            if (!value(text)) return parsed;
            if (!platform::Settings::IsOverride(text)) {
                parsed.error = fmt::format("option --set needs a setting as key=value, not '{}'", text);
                return parsed;
            }
            // Kept as key=value text in the order given; only the form has been checked here.
            o.settings.push_back(text);
        } else if (arg == "--help" || arg == "-h") {
            // Reading goes on after --help, so a bad word later on still gives an error.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--check-content") {
            o.checkContent = true;
#ifdef GAME_DEVELOPER_TOOLS
        } else if (arg == "--drop-sample") {
            if (!value(text)) return parsed;
            // Stored as typed; the KIND:ID form is not checked here. Without GAME_DEVELOPER_TOOLS
            // this branch and the next two are not compiled, and their options end in the
            // unknown-option error.
            o.dropSample = text;
        } else if (arg == "--count") {
            if (!value(text)) return parsed;
            int32_t count = 0;
            if (ParseNumber(text, count) != Number::Read || count < 0) {
                parsed.error = fmt::format("option --count needs a whole number of rolls, 0 or more, not '{}'", text);
                return parsed;
            }
            o.dropSampleCount = count;
        } else if (arg == "--import-gift-codes") {
            if (!value(text)) return parsed;
            o.importGiftCodes = text;
#endif
        } else if (arg == "--data-dir") {
            if (!value(text)) return parsed;
            // A shell can pass an empty word, and an optional holding an empty text would still
            // count as given.
            if (text.empty()) {
                parsed.error = "option --data-dir needs a folder";
                return parsed;
            }
            o.dataDir = text;
        } else if (arg == "--screenshot") {
            if (!value(text)) return parsed;
            if (text.empty()) {
                parsed.error = "option --screenshot needs a file";
                return parsed;
            }
            o.screenshot = text;
        } else if (arg == "--screenshot-at") {
            if (!value(text)) return parsed;
            double seconds = 0;
            // from_chars reads "inf" and "nan" as valid doubles, and nan < 0 is false, so the
            // isfinite test is what keeps nan out.
            if (ParseNumber(text, seconds) != Number::Read || !std::isfinite(seconds) || seconds < 0) {
                parsed.error =
                    fmt::format("option --screenshot-at needs a battle time in seconds, 0 or more, not '{}'", text);
                return parsed;
            }
            o.screenshotAt = seconds;
        } else if (arg == "--node") {
            if (!value(text)) return parsed;
            int32_t node = 0;
            if (ParseNumber(text, node) != Number::Read || node < 1) {
                parsed.error = fmt::format("option --node needs a world-map node number, 1 or more, not '{}'", text);
                return parsed;
            }
            // Only the lower bound is checked here; whether such a node exists is not known to the
            // parser.
            o.node = node;
        } else if (arg == "--floor") {
            if (!value(text)) return parsed;
            int32_t floor = 0;
            if (ParseNumber(text, floor) != Number::Read || floor < 1) {
                parsed.error = fmt::format("option --floor needs a tower floor number, 1 or more, not '{}'", text);
                return parsed;
            }
            o.floor = floor;
        } else if (arg == "--window") {
            if (!value(text)) return parsed;
            const auto by = text.find('x');
            platform::engine::WindowSize size;
            // The order matters: the x must be found before the text is split, and both parses
            // must have filled size before its support is asked. "1280x720" splits at 4 into
            // "1280" and "720"; "1280x720x2" leaves "720x2", which is no number.
            if (by == std::string::npos || ParseNumber(text.substr(0, by), size.width) != Number::Read ||
                ParseNumber(text.substr(by + 1), size.height) != Number::Read ||
                !platform::engine::IsSupportedWindowSize(size)) {
                parsed.error = fmt::format(
                    "option --window needs a size WIDTHxHEIGHT of at least {0}x{1} and at least as wide as 16:9, "
                    "not '{2}'",
                    platform::engine::kSmallestWindowSize.width, platform::engine::kSmallestWindowSize.height, text);
                return parsed;
            }
            o.window = size;
        } else if (arg == "--seed") {
            if (!value(text)) return parsed;
            int32_t seed = 0;
            // Negative seeds are allowed; the range in the message is that of int32_t, which the
            // parse itself enforces.
            if (ParseNumber(text, seed) != Number::Read) {
                parsed.error = fmt::format("option --seed needs a whole number from {0} to {1}, not '{2}'",
                                           std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), text);
                return parsed;
            }
            o.seed = seed;
        } else if (arg == "--auto" || arg == "--manual") {
            const bool autoPlay = arg == "--auto";
            // Unset means neither was given, so a repeated --auto passes and only the opposite
            // choice is an error.
            if (o.autoPlay && *o.autoPlay != autoPlay) {
                parsed.error = "options --auto and --manual cannot be given together";
                return parsed;
            }
            o.autoPlay = autoPlay;
        } else if (arg == "--script") {
            if (!value(text)) return parsed;
            if (text.empty()) {
                parsed.error = "option --script needs a file";
                return parsed;
            }
            o.script = text;
        } else if (arg == "--record") {
            if (!value(text)) return parsed;
            if (text.empty()) {
                parsed.error = "option --record needs a file";
                return parsed;
            }
            o.record = text;
        } else if (arg == "--state-hash") {
            if (!value(text)) return parsed;
            if (text.empty()) {
                parsed.error = "option --state-hash needs a file";
                return parsed;
            }
            o.stateHash = text;
        } else if (arg == "--frames") {
            if (!value(text)) return parsed;
            int64_t frames = 0;
            const Number read = ParseNumber(text, frames);
            // Tested before the general check so that a count over the limit gets the message with
            // the limit, whether it overflows int64_t, as 99999999999999999999 does, or merely
            // exceeds kMaxTicks.
            if (read == Number::TooLarge || (read == Number::Read && frames > platform::engine::MainLoop::kMaxTicks)) {
                parsed.error = TooLong(arg, text);
                return parsed;
            }
            if (read != Number::Read || frames < 0) {
                parsed.error = fmt::format("option --frames needs a whole number of frames, 0 or more, not '{}'", text);
                return parsed;
            }
            o.frames = frames;
        } else if (arg == "--seconds") {
            if (!value(text)) return parsed;
            double seconds = 0;
            const Number read = ParseNumber(text, seconds);
            if (read == Number::TooLarge ||
                (read == Number::Read && seconds > platform::engine::MainLoop::kMaxSeconds)) {
                parsed.error = TooLong(arg, text);
                return parsed;
            }
            // "inf" was already answered above as over the limit; nan compares false with
            // everything and is caught here, as is "-inf".
            if (read != Number::Read || !std::isfinite(seconds) || seconds < 0) {
                parsed.error = fmt::format("option --seconds needs a number of seconds, 0 or more, not '{}'", text);
                return parsed;
            }
            o.seconds = seconds;
        } else {
            parsed.error = fmt::format("unknown option '{}'", arg);
            return parsed;
        }
    }
    // If both of these checks fail, the second message replaces the first.
    if (o.screenshotAt && !o.screenshot) parsed.error = "option --screenshot-at needs --screenshot";
    if (o.node && o.floor) parsed.error = "options --node and --floor cannot be given together";
    return parsed;
}

bool AsksForDirectEntry(const GameOptions& options) { return options.node || options.floor; }

// What counts is that a stop was given, not its value: --frames 0 is a stop too.
bool EndsWithTheRun(const GameOptions& options) { return !options.frames && !options.seconds; }

std::string GameUsage(const std::string& program) {
    // The program name fills the only placeholder, so a literal brace added to this text must be
    // doubled. Defaults are typed out here, and a change to one, such as the 1000 of
    // dropSampleCount, has to be repeated in the text.
    return fmt::format(
        "Usage: {} [options]\n"
        "  --headless       run without a window or sound\n"
        "  --fast           run the clocks unthrottled\n"
        "  --data-dir DIR   keep saves, preferences and logs in DIR\n"
        "  --window WxH     the window's size, and the headless frames' (default 960x540,\n"
        "                   the smallest; never narrower than 16:9)\n"
        "  --frames N       stop after N frames\n"
        "  --seconds S      stop after S simulated seconds\n"
        "  --node N         enter world-map node N straight from the title (it must be\n"
        "                   unlocked); without it the player walks from the hub, and\n"
        "                   headless without a stop or script the game walks its road\n"
        "  --floor F        enter tower floor F instead of a node (it must be unlocked)\n"
        "  --seed S         the battle's seed (default: drawn once and printed)\n"
        "  --auto           the hero fights by itself (default headless)\n"
        "  --manual         the player fights (default in a window)\n"
        "  --screenshot F   write a frame to the PNG file F\n"
        "  --screenshot-at T  take the screenshot at battle second T (default: when\n"
        "                   the result popup opens; with --frames or --seconds the\n"
        "                   frame the game stopped on)\n"
        "  --script F       play the input script F (JSON lines of taps, keys, drags, battle\n"
        "                   input, waits, checks, typing and screenshots);\n"
        "                   a record's seed and entry are played (another --seed, --node or\n"
        "                   --floor, or another mode's, is an error)\n"
        "  --record F       write the run's input to F, a script that plays the run again:\n"
        "                   its seed, what it entered (node, tower floor or daily challenge)\n"
        "                   and from where (the title or the hub)\n"
        "  --state-hash F   write a hash of the battle's state to F after every step\n"
        "  --set KEY=VALUE  a setting (an address, key or switch) over DIR/settings.json;\n"
        "                   repeat for several; clock.startUtc=2026-01-01T09:00:00Z (developer\n"
        "                   builds) starts the clocks there, 20 ms a tick\n"
        "                   dev.startScene=DevScene (developer builds) starts at the\n"
        "                   developer scene instead of the title\n"
        "  --fail-start-up  (tests) a sub-system fails while the game starts\n"
        "  --help           show this text\n"
        "  --version        show the version\n"
        "  --check-content  load every table and template, report problems, exit\n"
#ifdef GAME_DEVELOPER_TOOLS
        "  --drop-sample KIND:ID  (developer builds) roll --count N pieces (default 1000)\n"
        "                   of random:ID (a random equipment) or dungeon:ID (a dungeon's\n"
        "                   drops) from --seed S (default 0), print the report, exit\n"
        "  --import-gift-codes F  (developer builds) write the gift codes of the feed F\n"
        "                   into --data-dir's cloud as its operator, print each, exit\n"
#endif
        ,
        program);
}

}  // namespace app_main
