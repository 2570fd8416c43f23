#pragma once

namespace dungeon {

// The analytics facade as the battle uses it; every operation logs its own
// errors and never throws.
class Metric {
public:
    virtual ~Metric() = default;

    // Whether the battle-loading duration is measured and not yet ended.
    virtual bool IsTrackingEnterDungeonMode() = 0;
    // Seconds of the engine's clock.
    virtual void EndTrackEnterDungeonMode(double currentTime) = 0;
    // Sends "General.EnterDungeonMode".
    virtual void SendEnterDungeonMode() = 0;
};

}  // namespace dungeon
