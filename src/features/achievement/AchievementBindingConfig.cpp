/*
 * Ties the achievement screen together: showing it and claiming a reward each run as a command on
 * a signal, and a shared redraw signal lets the claim reach the screen.
 */
#include "features/achievement/AchievementBindingConfig.h"

#include "features/achievement/AchievementCommands.h"
#include "features/achievement/AchievementPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace achievement {

void AchievementBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                           platform::inject::CommandBinder& commandBinder,
                                           platform::inject::MediationBinder& mediationBinder) {
    // A singleton, because the claim command must dispatch the same instance that a listener took
    // from the binder.
    injectionBinder.Bind<UpdateAchievementPopupSignal>().ToSingleton();
    commandBinder.Bind<ui::ShowAchievementPopupSignal>().To<ShowAchievementPopupCmd>();
    commandBinder.Bind<ClaimAchievementSignal>().To<ClaimAchievementCmd>();
    mediationBinder.Bind<AchievementPopup, AchievementPopupMediator>();
}

}  // namespace achievement
