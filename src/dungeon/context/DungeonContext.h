#pragma once

#include <cstdint>

#include "dungeon/context/DungeonSignalContext.h"

namespace dungeon {

// The battle scene's context, a child of the application's. Its bindings,
// in order: the start signal to DungeonStartCommand (once); the battle's own
// objects (a new blackboard, battle field with the battle's seed, and slow
// motion requests); the binding table of the mode the play state holds (set
// when the scene began to load); the mode itself; the mode's own bindings
// (its set-up sequence); then the binder on the blackboard. Starting it
// dispatches DungeonStartSignal.
class DungeonContext final : public DungeonSignalContext {
public:
    DungeonContext(platform::inject::Context& parent, int32_t battleSeed);
    // Removes itself first when RemoveContext was not called.
    ~DungeonContext() override;

    // When the scene goes: ClearBattleFieldSignal (the entity world and the
    // blackboard are cleared), then the scene's "DungeonDefaultSystem" shuts
    // down. A second call does nothing. Errors are logged, never thrown.
    void RemoveContext();

protected:
    void MapBindings() override;

private:
    int32_t battleSeed;
    bool removed = false;
};

}  // namespace dungeon
