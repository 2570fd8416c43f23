#pragma once

#include <cstdint>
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
class DungeonContext final : public platform::inject::Context {
public:
    DungeonContext(platform::inject::Context& parent, std::shared_ptr<IBattleModeLogic> battleModeLogic,
                   int32_t battleSeed);
    ~DungeonContext() override;

protected:
    void MapBindings() override;
    void Launch() override;

private:
    std::shared_ptr<IBattleModeLogic> battleModeLogic;
    int32_t battleSeed;
};

}  // namespace dungeon
