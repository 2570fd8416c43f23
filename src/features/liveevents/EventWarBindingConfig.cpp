/*
 * Binds the war event's signals, commands and popup mediator, and decides when its popup opens by
 * itself. IsNotify checks the saved date and the event, Process opens the popup through its
 * signal, and OnShow saves the time that the next IsNotify reads.
 */
#include "features/liveevents/EventWarBindingConfig.h"

#include "features/liveevents/EventWarCommands.h"
#include "features/liveevents/EventWarSignalManager.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/liveevents/screens/EventWarPopup.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"
#include "ui/notices/StandInNoticePopup.h"

namespace features {

void EventWarBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                        platform::inject::CommandBinder& commandBinder,
                                        platform::inject::MediationBinder& mediationBinder) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<::features::AddEventWarTokenSignal, ::ui::ShowEventWarPopupSignal,
                              ::features::ClaimEventWarRewardSignal, ::features::OnClaimEventWarRewardSuccessSignal,
                              ::features::OnAddEventWarTokenSuccessSignal, EventWarSignalManager>(injectionBinder);
    // The three requests run commands. The two success signals are bound above without one and
    // serve listeners.
    commandBinder.Bind<AddEventWarTokenSignal>().To<AddEventWarTokenCmd>();
    commandBinder.Bind<ClaimEventWarRewardSignal>().To<ClaimEventWarRewardCmd>();
    commandBinder.Bind<::ui::ShowEventWarPopupSignal>().To<ShowEventWarPopupCmd>();
    mediationBinder.Bind<EventWarPopup, EventWarPopupMediator>();
}

// onContinue goes in twice, inside the parameter and as an argument of its own, so it is copied;
// moving it into one place could leave the other empty.
void EventWarAutoNotify::Process(std::function<void()> onContinue, std::function<void()> onBreak) {
    ui::OpenNoticePopup<ui::ShowEventWarPopupSignal>(sources.signals, ui::ShowPopupNotifyParameter{onContinue, onBreak},
                                                     onContinue);
}

// The scene name is ignored. The null test must stay first, since the last line dereferences the
// binder.
bool EventWarAutoNotify::IsNotify(const std::string&) {
    if (sources.signals == nullptr) return false;
    if (EventWarUtils::TodayHasShowPopup(helpers::TimeUtils::CurrentTimeInSecond())) return false;
    return EventWarUtils::Of(*sources.signals).IsEventAvailable();
}

// Uses the same clock in seconds as IsNotify. Without this save the popup would be offered again
// on the same day.
void EventWarAutoNotify::OnShow() { EventWarUtils::SaveCurrentTimeShowPopup(helpers::TimeUtils::CurrentTimeInSecond()); }

}  // namespace features
