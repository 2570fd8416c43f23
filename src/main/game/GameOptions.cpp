#include "main/game/GameOptions.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace app_main {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

ParsedOptions ParseGameOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    GameOptions& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                parsed.error = fmt::format("option {} needs a value", arg);
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fast") {
            o.fast = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--check-content") {
            o.checkContent = true;
        } else if (arg == "--data-dir") {
            if (!value(text)) return parsed;
            if (text.empty()) {
                parsed.error = "option --data-dir needs a folder";
                return parsed;
            }
            o.dataDir = text;
        } else if (arg == "--frames") {
            if (!value(text)) return parsed;
            int64_t frames = 0;
            if (!ParseNumber(text, frames) || frames < 0) {
                parsed.error = fmt::format("option --frames needs a whole number of frames, 0 or more, not '{}'", text);
                return parsed;
            }
            o.frames = frames;
        } else if (arg == "--seconds") {
            if (!value(text)) return parsed;
            double seconds = 0;
            if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0) {
                parsed.error = fmt::format("option --seconds needs a number of seconds, 0 or more, not '{}'", text);
                return parsed;
            }
            o.seconds = seconds;
        } else {
            parsed.error = fmt::format("unknown option '{}'", arg);
            return parsed;
        }
    }
    return parsed;
}

std::string GameUsage(const std::string& program) {
    return fmt::format(
        "Usage: {} [options]\n"
        "  --headless       run without a window or sound\n"
        "  --fast           run the clocks unthrottled\n"
        "  --data-dir DIR   keep saves, preferences and logs in DIR\n"
        "  --frames N       stop after N frames\n"
        "  --seconds S      stop after S simulated seconds\n"
        "  --help           show this text\n"
        "  --version        show the version\n"
        "  --check-content  load every table and template, report problems, exit\n",
        program);
}

}  // namespace app_main
