/*
 * Binds the battle's mastery popup signal to a logged coming-soon notice, or forwards to that
 * notice when the signal is already bound and has commands.
 */
#include "app/standins/StandInCompanions.h"

#include "app/standins/StandInBinding.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindStandInCompanions(platform::inject::InjectionBinder& binder, BoundStandIns& bound) {
    BindIfUnbound<dungeon::ShowMasteryPopupSignal>(binder, bound,
                                                   LoggedRequest<dungeon::ShowMasteryPopupSignal>(binder, "mastery screen"));
}

}  // namespace app
