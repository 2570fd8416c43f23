/*
 * Passes key, new-day and entry requests on to the arena data of the hero given, keeping no state
 * of its own.
 */
#include "features/arena/HeroArenaRecordPort.h"

#include <cstdlib>
#include <limits>

#include "userdata/MainCharacterData.h"

namespace features {

// A negative count adds keys as well: -3 adds 3. The smallest int32_t is handled apart because
// std::abs cannot represent its result.
void HeroArenaRecordPort::AddArenaKey(userdata::MainCharacterData& hero, int32_t value) {
    // A count's size whatever its sign; the most negative gives the largest.
    const int32_t keys = value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(value);
    hero.GetDuelArenaData().entryData.AddKey(static_cast<float>(keys));
}

void HeroArenaRecordPort::NewDay(userdata::MainCharacterData& hero) { hero.GetDuelArenaData().ThroughNewDay(); }

ui::ArenaEntries HeroArenaRecordPort::GetArenaEntries(userdata::MainCharacterData& hero) {
    userdata::DuelArenaData& arena = hero.GetDuelArenaData();
    return {arena.EntryRemaining(), arena.MaxEntry(), arena.TimeToRecoveryEntry()};
}

}  // namespace features
