/*
 * Measures the span between two times given by the caller and hands it to OnSend; the order is
 * StartTrack, EndTrack, Send.
 */
#include "services/analytics/DurationMetric.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/DLog.h"

namespace services {

void DurationMetric::StartTrack(double currentTime) {
    Log(fmt::format("StartTrack@{0}", currentTime));
    start_ = currentTime;
    // Starting again discards the finished state, so Duration throws until the next EndTrack.
    finished_ = false;
}

void DurationMetric::EndTrack(double currentTime) {
    Log(fmt::format("EndTrack@{0}", currentTime));
    // Equal times pass and give a duration of 0.
    if (currentTime < start_) throw std::invalid_argument("End time is less than start time");
    end_ = currentTime;
    finished_ = true;
}

double DurationMetric::Duration() const {
    if (!finished_)
        throw std::logic_error(fmt::format("{0} hasnot been finished. May be EndTrack() has not been called.", ClassName()));
    return end_ - start_;
}

void DurationMetric::Send() {
    // Read first, so an unfinished metric throws before OnSend is reached.
    const double duration = Duration();
    Log(fmt::format("Send, duration {0}", duration));
    OnSend(duration);
}

void DurationMetric::Log(std::string_view text) const { core::DLog::Log(fmt::format("{0}: {1}", ClassName(), text)); }

}  // namespace services
