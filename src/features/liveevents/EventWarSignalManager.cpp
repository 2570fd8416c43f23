/*
 * Fills the three signal pointers in one pass; until it has run they are null, so no signal may be
 * dispatched through the manager earlier.
 */
#include "features/liveevents/EventWarSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace features {

void EventWarSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    AddEventWarTokenSignal = binder.Get<::features::AddEventWarTokenSignal>();
    ShowEventWarPopupSignal = binder.Get<::ui::ShowEventWarPopupSignal>();
    ClaimEventWarRewardSignal = binder.Get<::features::ClaimEventWarRewardSignal>();
}

}  // namespace features
