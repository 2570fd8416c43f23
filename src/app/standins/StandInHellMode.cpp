#include "app/standins/StandInHellMode.h"

#include "app/standins/StandInBinding.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindStandInHellMode(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    BindIfAbsent<dungeon::ShowDungeonDeathPenaltyPopupSignal>(
        binder, bound, LoggedRequest<dungeon::ShowDungeonDeathPenaltyPopupSignal>(binder, "death penalty notice"));
}

}  // namespace app
