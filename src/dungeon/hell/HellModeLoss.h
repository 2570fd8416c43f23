#pragma once

#include <cstdint>

namespace dungeon {

// What the end of a lost adventure run and its lose popup ask of the run's
// hell-difficulty death penalty. The run's hell-mode logic answers it, bound
// in the battle's binder and kept on the battle's blackboard under
// HELL_MODE_LOGIC; an adventure run without one has no penalty.
class HellModeLoss {
public:
    virtual ~HellModeLoss() = default;

    // Applies the penalty of a loss in that dungeon: the hero's souls go into
    // a new tombstone where the hero fell, the oldest tombstone given up when
    // the hero keeps too many. Call it before anything else of the loss
    // touches the hero's data.
    virtual void OnDungeonLose(int32_t dungeonId) = 0;
    // Whether a loss in that dungeon costs the hero's souls.
    virtual bool IsHellModeEnableWithId(int32_t dungeonId) = 0;
    // The hero's saved tombstones.
    virtual int32_t GetDeathLocationsCount() const = 0;
    // Whether a loss gave up the oldest tombstone since this run started.
    virtual bool IsJustRemoveOldestLocation() const = 0;
};

}  // namespace dungeon
