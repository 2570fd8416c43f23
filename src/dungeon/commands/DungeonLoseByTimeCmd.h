#pragma once

#include <functional>

#include "dungeon/commands/DungeonLoseByTimeEffectEditor.h"
#include "platform/inject/Command.h"

namespace core {
class RoutineRunner;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class TimeScaleRequests;
struct LoseBattleSignal;

// A stage lost by its countdown while the hero lives. A routine (stopped
// with the scene) stops the hero where it stands: its state machine goes off
// and it plays "Stun"; it is not reported dead, so quests and achievements
// do not count a time-out as a death. The dungeon and the input stop
// ticking, the game slows to SCALE_TIME for SCALE_TIME_DURATION seconds of
// game time, runs at normal speed DELAY_AFTER_RESUME_SCALE seconds more, then
// the lose-battle signal goes out with OutOfTime.
class DungeonLoseByTimeCmd final : public platform::inject::Command<> {
public:
    struct Services {
        // The lose-battle signal, which ends with the lose popup.
        LoseBattleSignal* showDungeonLosePopupSignal = nullptr;
        DungeonService* board = nullptr;
        TimeScaleRequests* timeScale = nullptr;
        core::RoutineRunner* routines = nullptr;
        // Read at each time-out; the initial values when empty.
        std::function<DungeonLoseByTimeEffectEditor()> settings;
    };

    // A missing service throws "{0} is null".
    explicit DungeonLoseByTimeCmd(Services services);
    // The settings from the application's resources.
    explicit DungeonLoseByTimeCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

private:
    Services services;
};

}  // namespace dungeon
