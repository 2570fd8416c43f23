/*
 * Fills the login event's signal registry from the binder.
 */
#include "features/liveevents/EventLoginSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace features {

// If the first lookup throws, the second member keeps its old value.
void EventLoginSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    ShowEventLoginPopupSignal = binder.Get<::ui::ShowEventLoginPopupSignal>();
    ClaimEventLoginRewardSignal = binder.Get<::features::ClaimEventLoginRewardSignal>();
}

}  // namespace features
