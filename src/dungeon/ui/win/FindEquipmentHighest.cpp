/*
 * Picks one reward in a single pass; the returned pointer refers into the run's reward list and is
 * valid only while that list stays unchanged.
 */
#include "dungeon/ui/win/FindEquipmentHighest.h"

namespace dungeon {

const userdata::ItemInfo* FindEquipmentHighest(const DungeonWinParameter& winParameter) {
    if (!winParameter.rewards) return nullptr;
    const userdata::ItemInfo* best = nullptr;
    for (const userdata::ItemInfo& reward : *winParameter.rewards) {
        if (!reward.EquipmentConfigId) continue;
        // Rarities 2, 4, 4, 3 select the third reward.
        if (best == nullptr || reward.EquipmentConfigId->Rarity >= best->EquipmentConfigId->Rarity) best = &reward;
    }
    return best;
}

}  // namespace dungeon
