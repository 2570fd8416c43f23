#include "app/standins/StandInArena.h"

#include <memory>

#include "app/standins/StandInBinding.h"
#include "app/standins/StandInCounts.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace app {

void StandInArena::AddArenaKey(userdata::MainCharacterData& hero, int32_t value) {
    // The sign is dropped before the keys are added: both 3 and -3 add 3.0, so this call cannot be
    // used to take keys away.
    hero.GetDuelArenaData().entryData.AddKey(static_cast<float>(Magnitude(value)));
}

void StandInArena::NewDay(userdata::MainCharacterData& hero) { hero.GetDuelArenaData().ThroughNewDay(); }

ui::ArenaEntries StandInArena::GetArenaEntries(userdata::MainCharacterData& hero) {
    userdata::DuelArenaData& arena = hero.GetDuelArenaData();
    return {arena.EntryRemaining(), arena.MaxEntry(), arena.TimeToRecoveryEntry()};
}

void BindStandInArena(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    BindIfAbsent<ui::ArenaPort>(binder, bound, std::make_shared<StandInArena>());
}

}  // namespace app
