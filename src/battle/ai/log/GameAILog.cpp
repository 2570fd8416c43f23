#include "battle/ai/log/GameAILog.h"

#include <fmt/format.h>

#include <cstdint>

#include "core/DLog.h"
#include "platform/engine/WallClock.h"

namespace battle {
namespace {

constexpr std::string_view kAILogColour = "green";
constexpr int64_t kMsPerDay = 24 * 60 * 60 * 1000;
// The trace shows its hours shifted by this much, not wrapped at 24.
constexpr int64_t kTraceHourShift = 7;

int64_t MsOfDay(const platform::engine::WallClock& clock) {
    const int64_t ms = clock.NowUnixMs() % kMsPerDay;
    return ms < 0 ? ms + kMsPerDay : ms;
}

}  // namespace

std::string GameAILog::TimestampPrefix() const {
    // Each part reads the clock anew, as a line's parts are made one by one.
    const int64_t hour = MsOfDay(clock_) / 3'600'000 + kTraceHourShift;
    const int64_t minute = MsOfDay(clock_) / 60'000 % 60;
    const int64_t second = MsOfDay(clock_) / 1000 % 60;
    const float fraction = static_cast<float>(MsOfDay(clock_) % 1000) / 1000.0f;
    return fmt::format("( {0}:{1}:{2}:{3} )", hour, minute, second, fraction);
}

void GameAILog::AddText(std::string_view text) const {
    if (!WritesAnything()) return;
    core::DLog::Log(TimestampPrefix() + std::string(text), kAILogColour);
}

void GameAILog::AILog(std::string_view text) const {
    if (tools_.AI_enableLog) AddText(text);
}

}  // namespace battle
