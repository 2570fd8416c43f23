#pragma once

#include "platform/inject/Command.h"

namespace core {
class BlackBoard;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class IBattleModeLogic;
struct LoseBattleSignal;
struct ShowdDungeonResurrectionPopupSignal;

// After the hero's death effect: the resurrection offer when the mode allows
// one and the run has one left (a run starts with one), else the loss by the
// hero's death.
class CheckDungeonCanResurrectionCmd final : public platform::inject::Command<> {
public:
    struct Services {
        ShowdDungeonResurrectionPopupSignal* showResurrectionPopupSignal = nullptr;
        // The lose-battle signal, which ends with the lose popup.
        LoseBattleSignal* showDungeonLosePopupSignal = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        core::BlackBoard* board = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit CheckDungeonCanResurrectionCmd(Services services);
    explicit CheckDungeonCanResurrectionCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;
    // The mode is asked first; the run only when the mode allows it. A run
    // without its data manager has none left.
    bool CanResurrection() const;

private:
    Services services;
};

}  // namespace dungeon
