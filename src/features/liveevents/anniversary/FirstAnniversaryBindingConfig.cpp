/*
 * Wires the anniversary event into the three binders. The injection binder gets the objects that
 * others ask for, the command binder ties each request signal to the command that answers it, and
 * the mediation binder pairs each popup with its mediator. A dispatch of a bound signal thus
 * reaches its command without the sender knowing the class.
 */
#include "features/liveevents/anniversary/FirstAnniversaryBindingConfig.h"

#include <memory>

#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "dungeon/signals/WinSignals.h"
#include "features/liveevents/anniversary/FirstAnniversaryLogin.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuest.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuestPopup.h"
#include "features/liveevents/anniversary/FirstAnniversarySignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace features {

void FirstAnniversaryBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                                platform::inject::CommandBinder& commandBinder,
                                                platform::inject::MediationBinder& mediationBinder) {
    // One instance made here and shared: FirstAnniversaryEventUtilities::Of finds it and does not
    // make its own.
    injectionBinder.Bind<FirstAnniversaryEventUtilities>().ToValue(std::make_shared<FirstAnniversaryEventUtilities>());
    // These two get no command here. They are shared because sender and listener must hold the
    // same object, or a dispatch would reach nobody.
    platform::inject::BindSharedSingletons<UpdateFirstAnniversaryQuestpopupSignal,
                                           OnClaimFirstAnniversaryLoginRewardSuccessSignal>(injectionBinder);
    commandBinder.Bind<::ui::ShowFirstAnniversaryQuestPopupSignal>().To<ShowFirstAnniversaryQuestPopupCmd>();
    commandBinder.Bind<ClaimFirstAnniversaryQuestRewardSignal>().To<ClaimFirstAnniversaryQuestRewardCmd>();
    commandBinder.Bind<::ui::ShowFirstAnniversaryLoginPopupSignal>().To<ShowFirstAnniversaryLoginPopupCmd>();
    // This signal belongs to the dungeon's own headers, so battles can report progress without
    // including anything of the anniversary.
    commandBinder.Bind<dungeon::UpdateFirstAnniversaryQuestProgressSignal>().To<UpdateFirstAnniversaryQuestProgressCmd>();
    commandBinder.Bind<ClaimFirstAnniversaryLoginRewardSignal>().To<ClaimFirstAnniversaryLoginRewardCmd>();
    mediationBinder.Bind<FirstAnniversaryQuestPopup, FirstAnniversaryQuestPopupMediator>();
    mediationBinder.Bind<FirstAnniversaryLoginPopup, FirstAnniversaryLoginPopupMediator>();
}

}  // namespace features
