#pragma once

#include "dungeon/run/DungeonWinParameter.h"

namespace dungeon {

// The best equipment reward of a won run: walking the rewards in order, a
// piece replaces the one held unless its rarity is lower, so among pieces of
// the highest rarity the last one wins. Null when no reward carries a piece.
const userdata::ItemInfo* FindEquipmentHighest(const DungeonWinParameter& winParameter);

}  // namespace dungeon
