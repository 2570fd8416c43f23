/*
 * Splits term text into lines and turns each into an entry, a report of a broken line, or nothing.
 * A line passes through fixed steps: UTF-8 check, trimming, split at the equals sign, key checks,
 * then escapes. The first failing step reports the line and moves on to the next, so one bad line
 * does not stop the rest.
 */
#include "av/localization/TermFile.h"

#include <optional>

#include "platform/TextUtf8.h"

namespace av {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Narrows the view without copying; text made of blanks alone ends up empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The text with its escapes replaced, or nothing when an escape is unknown.
std::optional<std::string> Unescape(std::string_view text, std::string& reason) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Checked before the index moves on, as the switch below would otherwise read past the end
        // of the text.
        if (i + 1 == text.size()) {
            reason = "a backslash ends the text (write \\\\ for a backslash)";
            return std::nullopt;
        }
        switch (text[++i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            // Lets a text begin or end with a space: Parse trims before it unescapes, so a space
            // written this way survives.
            case 's': out += ' '; break;
            case '\\': out += '\\'; break;
            default:
                reason = std::string("unknown escape \\") + text[i];
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace

void TermFile::Parse(std::string_view text, const EntrySink& onEntry, const BrokenLineSink& onBroken) {
    // Left in place, the mark would become part of the first key or hide a '#' at the start of the
    // first line.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; emptying the text then ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Accepts files with Windows line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (!platform::IsUtf8(line)) {
            onBroken({number, "the line is not valid UTF-8"});
            continue;
        }
        const std::string_view content = Trim(line);
        // A '#' opens a comment at the start of a line alone; in "KEY = a # b" the text is "a #
        // b".
        if (content.empty() || content.front() == '#') continue;

        // The first equals sign splits the line, so "KEY = a=b" gives the text "a=b".
        const auto equals = content.find('=');
        if (equals == std::string_view::npos) {
            onBroken({number, "expected KEY = text"});
            continue;
        }
        const std::string_view key = Trim(content.substr(0, equals));
        if (key.empty()) {
            onBroken({number, "the key is empty"});
            continue;
        }
        if (key.find_first_of(" \t") != std::string_view::npos) {
            onBroken({number, "the key holds a space"});
            continue;
        }
        std::string reason;
        auto value = Unescape(Trim(content.substr(equals + 1)), reason);
        if (!value) {
            onBroken({number, reason});
            continue;
        }
        // The text may be empty: "KEY =" is a good entry.
        onEntry({number, std::string(key), std::move(*value)});
    }
}

}  // namespace av
