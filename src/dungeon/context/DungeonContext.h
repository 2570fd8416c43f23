#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "dungeon/context/DungeonSignalContext.h"

namespace dungeon {

class DungeonService;
class IBattleModeLogic;

// A battle scene's own objects in the context's binders: a new blackboard,
// the battle field with the battle's seed, slow-motion requests (ended when
// the battle field is cleared), the mode's binding table, the item drops,
// and the mode itself for injection. Answers the blackboard; the caller
// binds the mode's set-up sequence, then hands the blackboard the binder.
std::shared_ptr<DungeonService> BindBattleSceneObjects(platform::inject::Context& context, int32_t battleSeed,
                                                       const std::shared_ptr<IBattleModeLogic>& mode);

// A battle scene's clean-up when it goes: ClearBattleFieldSignal (the
// entity world and the blackboard are cleared), then its
// "DungeonDefaultSystem" shuts down. Errors are logged, never thrown.
void ClearBattleScene(platform::inject::InjectionBinder& injection);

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
