#pragma once

#include <cstdint>

#include "platform/json/JsonFwd.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// A projectile's staged movement: it appears, grows, waits, then flies to a
// point. Counts are frames at 30 a second; offsets are from the caster.
class ProjectileMovementInfo {
public:
    int32_t appearFrame = 0;
    Vector2 appearPositionOffset{};
    int32_t scaleDurationInFrames = 0;
    Vector3 scaleFrom{};
    int32_t standbyDurationInFrames = 0;
    int32_t flyDurationInFrame = 0;
    Vector2 flyDestinationOffset{};
    Vector3 scale{};

    // The counts in seconds.
    float AppearTime() const { return Seconds(appearFrame); }
    float ScaleTime() const { return Seconds(scaleDurationInFrames); }
    float StandbyTime() const { return Seconds(standbyDurationInFrames); }
    float FlyTime() const { return Seconds(flyDurationInFrame); }

    static const platform::json::FieldTable<ProjectileMovementInfo>& JsonFields();

private:
    static float Seconds(int32_t frames) { return static_cast<float>(frames) / 30.0f; }
};

}  // namespace skills
