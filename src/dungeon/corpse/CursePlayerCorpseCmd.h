#pragma once

#include "dungeon/signals/CorpseSignals.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;

// The curse at a tomb: in a battle with the player-corpse system, the tomb
// goes with the curse effect and the fallen hero rises to fight at the
// player's side (SpawnPlayerCorpseSignal with the same corpse). Without the
// system nothing happens.
class CursePlayerCorpseCmd final : public platform::inject::Command<PlayerCorpse> {
public:
    // A missing service throws "{0} is null".
    CursePlayerCorpseCmd(DungeonService* board, SpawnPlayerCorpseSignal* spawnPlayerCorpseSignal);
    explicit CursePlayerCorpseCmd(const platform::inject::InjectionBinder& binder);

    void Execute(PlayerCorpse data) override;

private:
    DungeonService* board;
    SpawnPlayerCorpseSignal* spawnPlayerCorpseSignal;
};

}  // namespace dungeon
