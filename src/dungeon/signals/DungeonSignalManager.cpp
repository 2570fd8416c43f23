/*
 * Fills the signal registry from the scene's injection binder, driven by the same member list that
 * declares it.
 */
#include "dungeon/signals/DungeonSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace dungeon {

#define DUNGEON_SIGNAL_MANAGER_COUNT(member, signal) +1
static_assert(0 DUNGEON_SIGNAL_MANAGER_MEMBERS(DUNGEON_SIGNAL_MANAGER_COUNT) == DungeonSignalManager::kMemberCount);
#undef DUNGEON_SIGNAL_MANAGER_COUNT

// Fetches run in list order, so the first missing entry ends construction.
DungeonSignalManager::DungeonSignalManager(const platform::inject::InjectionBinder& binder) {
#define DUNGEON_SIGNAL_MANAGER_FILL(member, signal) member = binder.Get<signal>();
    DUNGEON_SIGNAL_MANAGER_MEMBERS(DUNGEON_SIGNAL_MANAGER_FILL)
#undef DUNGEON_SIGNAL_MANAGER_FILL
}

}  // namespace dungeon
