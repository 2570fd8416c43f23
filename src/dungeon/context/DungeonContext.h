#pragma once

#include <cstdint>
#include <exception>

#include "dungeon/context/DungeonSignalContext.h"

namespace dungeon {

// The battle scene's context, a child of the application's. Its bindings,
// in order: the start signal to DungeonStartCommand (once); the battle's own
// objects (a new blackboard, battle field with the battle's seed, and slow
// motion requests); the binding table of the mode the play state holds (set
// when the scene began to load); the mode itself; the mode's own bindings
// (its set-up sequence); then the binder on the blackboard. Starting it
// dispatches DungeonStartSignal. A command of the scene that fails is
// logged; while the loading screen is up (the set-up), it also takes the
// player out of the battle with the error, so a step that cannot even be
// made never leaves the set-up waiting. One battle scene runs at a time.
class DungeonContext final : public DungeonSignalContext {
public:
    DungeonContext(platform::inject::Context& parent, int32_t battleSeed);
    // Removes itself first when RemoveContext was not called.
    ~DungeonContext() override;

    // When the scene goes: ClearBattleFieldSignal (the entity world and the
    // blackboard are cleared), then the scene's "DungeonDefaultSystem" shuts
    // down. A second call does nothing. Errors are logged, never thrown.
    void RemoveContext();
    using DungeonSignalContext::RemoveContext;

protected:
    void MapBindings() override;
    // Removed through the application's context: the clean-up above.
    void OnRemoved() override { RemoveContext(); }

private:
    static void ReportCommandFailure(const std::exception& error);

    static inline DungeonContext* running = nullptr;
    int32_t battleSeed;
    bool removed = false;
};

}  // namespace dungeon
