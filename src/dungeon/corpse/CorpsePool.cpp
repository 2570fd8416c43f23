#include "dungeon/corpse/CorpsePool.h"

#include "dungeon/corpse/CorpseModel.h"
#include "skills/engine/BattleRandom.h"

namespace dungeon::corpse {

void CorpsePool::Obtain(int32_t nodeId, skills::BattleRandom& battleRandom, const Callback& callback) const {
    // The draw's outcome changes nothing; it keeps the battle's count of draws.
    (void)battleRandom.RandomHit(successRate);
    if (callback) callback(false, nodeId, nullptr);
}

}  // namespace dungeon::corpse
