#include "platform/engine/WallClock.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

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

namespace {

// What the C library's zone was last read from: TZ's text, or (TZ unset) the
// identity of the system's zone file.
struct ZoneSource {
    bool read = false;
    bool tzSet = false;
    std::string tz;
    bool fileFound = false;
    dev_t fileDevice = 0;
    ino_t fileNode = 0;
    time_t fileModified = 0;
};

std::mutex zoneMutex;
ZoneSource zoneRead;  // under zoneMutex

// The system's zone file, read when TZ is unset.
constexpr const char* kSystemZoneFile = "/etc/localtime";

// localtime_r alone may keep a zone read before TZ changed, so the zone is
// read again (tzset) when TZ or the system's zone file changed since the
// last reading. tzset would find the same zone otherwise, and with TZ unset
// it copies a text on the heap at every call.
void ReadZoneIfChanged() {
    std::lock_guard lock(zoneMutex);
    ZoneSource now;
    now.read = true;
    if (const char* tz = std::getenv("TZ")) {
        now.tzSet = true;
        if (zoneRead.read && zoneRead.tzSet && zoneRead.tz == tz) return;
        now.tz = tz;
    } else {
        struct stat file {};
        now.fileFound = ::stat(kSystemZoneFile, &file) == 0;
        if (now.fileFound) {
            now.fileDevice = file.st_dev;
            now.fileNode = file.st_ino;
            now.fileModified = file.st_mtime;
        }
        if (zoneRead.read && !zoneRead.tzSet && zoneRead.fileFound == now.fileFound &&
            zoneRead.fileDevice == now.fileDevice && zoneRead.fileNode == now.fileNode &&
            zoneRead.fileModified == now.fileModified) {
            return;
        }
    }
    tzset();
    zoneRead = std::move(now);
}

}  // namespace

int32_t SystemWallClock::LocalOffsetSeconds(int64_t unixSeconds) const {
    ReadZoneIfChanged();
    const auto moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace platform::engine
