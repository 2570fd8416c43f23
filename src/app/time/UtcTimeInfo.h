#pragma once

#include <cstdint>

namespace app {

// The time-zone service's answer: the zone's offset from UTC and its
// current local time (UTC plus the offset), in seconds since 1970-01-01.
struct UtcTimeInfo {
    UtcTimeInfo(int64_t timeStamp, int32_t gmtOffset) : gmtOffset(gmtOffset), timestamp(timeStamp) {}

    int32_t gmtOffset;
    int64_t timestamp;
};

}  // namespace app
