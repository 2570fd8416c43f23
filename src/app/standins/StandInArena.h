#pragma once

#include "app/standins/StandIns.h"
#include "ui/ports/ArenaPort.h"

namespace app {

// Arena keys, the "today" record and the entries on the hero's arena
// record.
class StandInArena final : public ui::ArenaPort {
public:
    void AddArenaKey(userdata::MainCharacterData& hero, int32_t value) override;
    void NewDay(userdata::MainCharacterData& hero) override;
    ui::ArenaEntries GetArenaEntries(userdata::MainCharacterData& hero) override;
};

// Binds the game layer's arena.
void BindStandInArena(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
