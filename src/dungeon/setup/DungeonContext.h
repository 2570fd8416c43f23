#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "platform/inject/Context.h"

namespace dungeon {

class IBattleModeLogic;

// The battle scene's context, a child of the application's: its bindings
// are, in order, the start signal to DungeonStartCommand (once), the battle
// scene's binding table, the mode, a new blackboard and battle field (with
// the battle's seed) for this battle alone, the mode's own bindings (its
// set-up sequence), then the binder on the blackboard. Starting it
// dispatches DungeonStartSignal. When it goes, it dispatches
// ClearBattleFieldSignal and shuts down the scene's "DungeonDefaultSystem".
// A command of the scene that fails is logged; while the loading screen is
// up (the set-up), it also takes the player out of the battle with the
// error, so a step that cannot even be made never leaves the set-up waiting.
// One battle scene runs at a time.
class DungeonContext final : public platform::inject::Context {
public:
    DungeonContext(platform::inject::Context& parent, std::shared_ptr<IBattleModeLogic> battleModeLogic,
                   int32_t battleSeed);
    ~DungeonContext() override;

protected:
    void MapBindings() override;
    void Launch() override;

private:
    static void ReportCommandFailure(const std::exception& error);

    static inline DungeonContext* running = nullptr;
    std::shared_ptr<IBattleModeLogic> battleModeLogic;
    int32_t battleSeed;
};

}  // namespace dungeon
