#pragma once

#include "dungeon/ports/DungeonEquipmentDropLogic.h"

namespace app {

// The soul-link share of a battle's drops until the companions land: no
// bonus.
class StandInSoulLinkDropRates final : public dungeon::SoulLinkDropRates {
public:
    float SoulLinkDropRateBonus(const dungeon::DungeonDataManager&) override { return 0.0f; }
};

}  // namespace app
