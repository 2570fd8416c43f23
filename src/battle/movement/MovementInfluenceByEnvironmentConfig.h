#pragma once

namespace battle {

// How a dungeon's floor carries a fighter on: on such floors the controlled
// hero slides influenceDistance units over influenceDuration seconds after
// it stops running or dashing. The dungeon gives its map's values to the
// movement system.
struct MovementInfluenceByEnvironmentConfig {
    bool enableInfluence = false;
    float influenceDuration = 0.3f;
    float influenceDistance = 0.7f;

    // The least speed a dash keeps on such a floor: the speed the ease-out
    // slide starts with, 2 * influenceDistance / influenceDuration.
    float GetStartSpeed() const;
};

}  // namespace battle
