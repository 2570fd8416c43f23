#pragma once

#include <cstdint>

namespace dungeon {

// What the lose popup reads of the hell difficulty's record of deaths; the
// hell-mode logic on the battle's blackboard answers it.
class DeathPenaltyRecord {
public:
    virtual ~DeathPenaltyRecord() = default;

    virtual bool IsHellModeEnableWithId(int32_t nodeId) = 0;
    virtual int32_t GetDeathLocationsCount() = 0;
    // Whether the latest loss pushed the oldest death location out.
    virtual bool IsJustRemoveOldestLocation() = 0;
};

}  // namespace dungeon
