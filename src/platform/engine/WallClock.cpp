#include "platform/engine/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/engine/MonotonicClock.h"

namespace platform::engine {

int64_t WallClock::NowUnixSeconds() const {
    const int64_t ms = NowUnixMs();
    // Rounded down, also before 1970.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

FollowingWallClock::FollowingWallClock(int64_t startUnixMs, const MonotonicClock& elapsed)
    : startMs_(startUnixMs), elapsed_(elapsed), origin_(elapsed.SecondsSinceStart()) {}

int64_t FollowingWallClock::NowUnixMs() const {
    return startMs_ + std::llround((elapsed_.SecondsSinceStart() - origin_) * 1000.0);
}

int64_t SystemWallClock::NowUnixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemWallClock::LocalOffsetSeconds(int64_t unixSeconds) const {
    // localtime_r alone may keep a zone read before TZ changed.
    tzset();
    const auto moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace platform::engine
