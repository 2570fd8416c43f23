#pragma once

#include <cstdint>

#include "dungeon/ports/LossPenalties.h"

namespace features {

// The adventure dungeon the player lost last, for the bundle offer that
// follows a loss: -1 while no loss is pending. One instance, registered in
// core::Service at start-up; the battle's loss reaches it through its port.
class BundlePackageOneProductNotifyManager final : public dungeon::DungeonLoseBundleOffer {
public:
    void LoseOnDungeon(int32_t dungeonId) override { dungeonID = dungeonId; }
    void Clear() { dungeonID = -1; }
    int32_t DungeonID() const { return dungeonID; }

private:
    int32_t dungeonID = -1;
};

}  // namespace features
