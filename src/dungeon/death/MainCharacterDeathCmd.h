#pragma once

#include <functional>

#include "dungeon/commands/CharacterDeathEffectEditor.h"
#include "platform/inject/Command.h"

namespace core {
class RoutineRunner;
}
namespace platform::engine {
class TimeSource;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class IBattleModeLogic;
class Metric;
class TimeScaleRequests;
struct CheckDungeonCanResurrectionSignal;
struct SetEnableWarningMaskSignal;

// The hero's death in a failed run. The low-health mask goes off; a routine
// (stopped with the scene) releases the hero's held input, reports its death
// on its event component, keeps its body down (the death system would
// remove it before the player has chosen), stops the dungeon's ticking (play time and stages
// stand still until a resurrection), slows the game to SCALE_TIME for
// SCALE_TIME_DURATION seconds of game time, runs DELAY_AFTER_RESUME_SCALE
// seconds more at normal speed and then asks whether the run may resurrect.
// The death goes to analytics: an adventure one while its tracking runs, a
// tower one always, each with the hero's last attacker.
class MainCharacterDeathCmd final : public platform::inject::Command<> {
public:
    struct Services {
        CheckDungeonCanResurrectionSignal* checkDungeonCanResurrectionSignal = nullptr;
        SetEnableWarningMaskSignal* setEnableWarningMaskSignal = nullptr;
        DungeonService* board = nullptr;
        TimeScaleRequests* timeScale = nullptr;
        core::RoutineRunner* routines = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        // Null: no analytics (the clock is then not needed).
        Metric* metric = nullptr;
        const platform::engine::TimeSource* time = nullptr;
        // Read at each death; the initial values when empty.
        std::function<CharacterDeathEffectEditor()> settings;
    };

    // A missing service throws "{0} is null".
    explicit MainCharacterDeathCmd(Services services);
    // The settings from the application's resources.
    explicit MainCharacterDeathCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

private:
    void SendDeathMetric();

    Services services;
};

}  // namespace dungeon
