/*
 * Gathers the live events' component registrations behind one call, so the caller need not know
 * the single screens. The same registry is handed to each group's own register function, which
 * keeps the component names beside the code they belong to; a new group needs its call added here.
 */
#include "features/liveevents/LiveEventComponents.h"

#include "features/liveevents/DemonItemPartView.h"
#include "features/liveevents/MainSceneEventBadges.h"
#include "features/liveevents/anniversary/FirstAnniversaryComponents.h"
#include "features/liveevents/screens/DemonInvasionLoginPopup.h"
#include "features/liveevents/screens/DemonInvasionMainPopup.h"
#include "features/liveevents/screens/DemonPassPopup.h"
#include "features/liveevents/screens/DemonRewardPopup.h"
#include "features/liveevents/screens/EventWarPopup.h"

namespace features {

void RegisterLiveEventComponents(platform::engine::ComponentRegistry& registry) {
    RegisterDemonItemPartView(registry);
    RegisterDemonInvasionMainComponents(registry);
    RegisterDemonRewardComponents(registry);
    RegisterDemonPassComponents(registry);
    RegisterDemonInvasionLoginComponents(registry);
    RegisterEventWarComponents(registry);
    RegisterMainSceneEventBadges(registry);
    RegisterFirstAnniversaryComponents(registry);
}

}  // namespace features
