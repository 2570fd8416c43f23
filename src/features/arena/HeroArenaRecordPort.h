#pragma once

#include "ui/ports/ArenaPort.h"

namespace features {

// The arena keys, the "today" record and the entries, on the hero's arena
// record.
class HeroArenaRecordPort final : public ui::ArenaPort {
public:
    void AddArenaKey(userdata::MainCharacterData& hero, int32_t value) override;
    void NewDay(userdata::MainCharacterData& hero) override;
    ui::ArenaEntries GetArenaEntries(userdata::MainCharacterData& hero) override;
};

}  // namespace features
