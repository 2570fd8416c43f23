#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/inject/AbsBindingConfig.h"

namespace dungeon {

class IBattleModeLogic;

// One row of the battle scene's binding table.
struct DungeonBindingRow {
    enum class Kind { Singleton, SignalToCommand, ViewToMediator };

    Kind kind = Kind::Singleton;
    // The bound class: the singleton, the signal or the view.
    std::string bound;
    // The command or mediator class; empty for a singleton.
    std::string target;
    // The command or view class is not in the game yet: the row binds its
    // signal as a singleton, or nothing for a view, until it is.
    bool waiting = false;
    // A singleton bound under a name.
    std::string name;
    // Whether that binder itself binds the row's class (under its name);
    // always false for a view.
    std::function<bool(const platform::inject::InjectionBinder& binder)> isBoundIn;
    // The commands one dispatch of the row's signal makes in that binder's
    // scene; 0 for a class that is not a signal.
    std::function<std::size_t(const platform::inject::InjectionBinder& binder)> commandsPerDispatchIn;
};

// The battle scene's bindings, the same for every battle mode, applied in
// four runs: the shared singletons (the frame-time observer, the default
// system under "DungeonDefaultSystem", the signal registry and the signals
// only listened to), the signal-to-command bindings, the view-to-mediator
// bindings, then the raid's and the daily challenge's result commands. None
// runs in sequence or once. Binding a signal to a command makes the signal
// a singleton of the scene too. The daily challenge's result rows wait in
// the table: the application's DailyChallengeBattleScreens, when bound,
// binds their commands after it; so does the arena health bar's row, whose
// mediator the application's ArenaBattleScreens binds.
class DungeonBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    explicit DungeonBindingConfig(IBattleModeLogic& battleModeLogic) : battleModeLogic_(battleModeLogic) {}

    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;

    // The table in binding order.
    static std::vector<DungeonBindingRow> Rows();

private:
    IBattleModeLogic& battleModeLogic_;
};

}  // namespace dungeon
