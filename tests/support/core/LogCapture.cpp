/*
 * Installs itself as the platform's log sink and keeps the lines it receives in one growing string
 * plus a list of offsets. Write adds to both under a mutex, and Lines rebuilds separate strings
 * from them under the same mutex. The other queries work on the copy that Lines returns, so they
 * need no lock of their own.
 */
#include "support/core/LogCapture.h"

#include <algorithm>

namespace test_support {
namespace {

bool Holds(const std::string& line, std::string_view text) { return line.find(text) != std::string::npos; }

int CountHolding(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return Holds(line, text); }));
}

}  // namespace

// The call hands back the sink it replaces, so nested captures have to end in reverse order for
// the right one to return.
LogCapture::LogCapture() : previous_(::platform::SetLogOverride(this)) {}

LogCapture::~LogCapture() { ::platform::SetLogOverride(previous_); }

void LogCapture::Write(Level level, std::string_view line) {
    std::lock_guard lock(mutex_);
    // Taken before the append, as an offset that stays valid when the string moves: "ab" then
    // "cde" are kept as (0, 2) and (2, 3).
    const std::size_t start = text_.size();
    text_.append(line);
    stretches_.push_back({level, start, line.size()});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    std::vector<Line> lines;
    lines.reserve(stretches_.size());
    for (const Stretch& stretch : stretches_) lines.emplace_back(stretch.level, text_.substr(stretch.start, stretch.size));
    return lines;
}

std::vector<std::string> LogCapture::LinesOf(Level level) const {
    std::vector<std::string> found;
    // The strings belong to the temporary copy, so moving them out leaves the captured log intact.
    for (auto& [lineLevel, line] : Lines()) {
        if (lineLevel == level) found.push_back(std::move(line));
    }
    return found;
}

std::vector<std::string> LogCapture::Problems() const {
    auto lines = Errors();
    for (auto& line : Warnings()) lines.push_back(std::move(line));
    return lines;
}

bool LogCapture::HasWarning(std::string_view text) const { return CountHolding(Warnings(), text) > 0; }

int LogCapture::CountErrors(std::string_view text) const { return CountHolding(Errors(), text); }

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    // A line counts once, however often the text occurs in it.
    for (const auto& [level, line] : Lines()) count += Holds(line, text) ? 1 : 0;
    return count;
}

std::string LogCapture::Text() const {
    std::string text;
    for (const auto& [level, line] : Lines()) {
        text += level == Level::Error ? "[error] " : level == Level::Warning ? "[warning] " : "";
        text += line + "\n";
    }
    return text;
}

}  // namespace test_support
