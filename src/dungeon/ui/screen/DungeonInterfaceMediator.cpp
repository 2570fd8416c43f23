/*
 * Gives the battle interface its services and turns the scene's signals into calls on the view.
 * The three hide signals carry a flag, so the same signal with false brings the part back.
 */
#include "dungeon/ui/screen/DungeonInterfaceMediator.h"

#include <cstdint>

#include "dungeon/signals/ControlSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void DungeonInterfaceMediator::Inject(const platform::inject::InjectionBinder& binder) {
    ListeningMediator::Inject(binder);
    // Assigns into the view's own member, whose address the view gives to its pause rules;
    // replacing the value keeps that pointer valid.
    GetView().services = BattleInterfacePause::Services::Of(binder);
}

void DungeonInterfaceMediator::OnRegister() {
    DungeonInterfaceView& view = GetView();
    const platform::inject::InjectionBinder& binder = Binder();
    listeners.Listen(binder.TryGet<OnDungeonStartSignal>(), [&view] { view.OnStartDungeon(); });
    listeners.Listen(binder.TryGet<OnEnterDungeonStageSuccessSignal>(), [&view] { view.OnEnterStage(); });
    listeners.Listen(binder.TryGet<HideMainCharacterHealthInfoSignal>(),
                     [&view](bool hide) { view.HideMainCharacterInfo(hide); });
    listeners.Listen(binder.TryGet<HideDungeonObjectiveSignal>(), [&view](bool hide) { view.HideObjective(hide); });
    listeners.Listen(binder.TryGet<HideDungeonStageViewSignal>(), [&view](bool hide) { view.HideStageInfo(hide); });
    // The wave number is passed on, though the view only uses the event to refresh its stage
    // texts.
    listeners.Listen(binder.TryGet<OnChangeDungeonWaveSignal>(), [&view](int32_t wave) { view.OnEnterWave(wave); });
}

}  // namespace dungeon
