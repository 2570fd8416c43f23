#pragma once

#include <cstdint>

#include "config/enums/BattleMode.h"

namespace dungeon {

// The analytics event of a potion drunk in a battle; the analytics feature
// implements it.
class HpPotionMetric {
public:
    virtual ~HpPotionMetric() = default;

    virtual void SendUseHpPotion(config::BattleMode battleMode, int32_t dungeonId, int32_t heroGroupId,
                                 float currentHealth, float maxHealth) = 0;
};

}  // namespace dungeon
