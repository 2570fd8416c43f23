#pragma once

#include <cstdint>

namespace dungeon {

// The souls of the hero's earlier deaths in hell difficulty that the hero
// collected back in the run just won: the run's hell-mode logic answers it,
// bound in the battle's binder. A battle without one brings back none.
class TombstoneSouls {
public:
    virtual ~TombstoneSouls() = default;
    // Sums the souls of the death locations of that dungeon whose
    // tombstones were collected in this run, forgets those locations and
    // answers the sum.
    virtual int32_t OnDungeonWin(int32_t dungeonId) = 0;
};

}  // namespace dungeon
