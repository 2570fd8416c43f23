/*
 * Connects the daily quest signals to their handlers: dispatching one of the four command signals
 * runs the command bound to it, while the redraw signal has no command and reaches its listeners
 * directly.
 */
#include "features/dailyquest/DailyQuestBindingConfig.h"

#include "features/dailyquest/DailyQuestCommands.h"
#include "features/dailyquest/DailyQuestPopup.h"
#include "features/dailyquest/DailyQuestSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "services/liveevents/EventSignals.h"

namespace dailyquest {

void DailyQuestBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                          platform::inject::CommandBinder& commandBinder,
                                          platform::inject::MediationBinder& mediationBinder) {
    // Has to be one shared object: the claim commands fetch it from the binder, and a dispatch on
    // a separate instance would miss listeners added elsewhere.
    injectionBinder.Bind<UpdateDailyQuestUISignal>().ToSingleton();
    commandBinder.Bind<features::ShowDailyQuestPopupSignal>().To<ShowDailyQuestPopupCmd>();
    commandBinder.Bind<ClaimDailyQuestSignal>().To<ClaimDailyQuestCmd>();
    commandBinder.Bind<ClaimMasterQuestSignal>().To<ClaimMasterQuestCmd>();
    commandBinder.Bind<features::ShowNewDailyQuestNotifyPopupSignal>().To<ShowDailyQuestNotifyPopupCmd>();
    mediationBinder.Bind<DailyQuestPopup, DailyQuestPopupMediator>();
}

}  // namespace dailyquest
