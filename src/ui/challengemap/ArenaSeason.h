#pragma once

#include <cstdint>

namespace ui {

// What the challenge map asks of the arena's season: whether the server
// time is known, the estimated server time and the current season's start,
// both in milliseconds since 1970. The arena binds it; while nothing is
// bound the server time counts as unknown.
class ArenaSeason {
public:
    virtual ~ArenaSeason() = default;
    virtual bool HasLoadServerTime() = 0;
    virtual int64_t GetCurrentTime() = 0;
    virtual int64_t GetServerStartTime() = 0;
};

}  // namespace ui
