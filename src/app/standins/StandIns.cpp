#include "app/standins/StandIns.h"

#include "app/standins/StandInAnalytics.h"
#include "app/standins/StandInDailyChallenge.h"
#include "app/standins/StandInEquipment.h"
#include "app/standins/StandInFeatureUnlocks.h"
#include "app/standins/StandInHellMode.h"
#include "app/standins/StandInHeroRoster.h"
#include "app/standins/StandInLiveEvents.h"
#include "app/standins/StandInOnline.h"
#include "app/standins/StandInPlayState.h"
#include "app/standins/StandInShop.h"
#include "app/standins/StandInTower.h"
#include "app/standins/StandInWorldMap.h"

namespace app {

// One line per owner not built yet; the owner's change deletes its line and
// its stand-in's files. An owner whose stand-ins read another's ports comes
// after it: the feature unlocks read the hero's progress, and the raid the
// feature unlocks.
BoundStandIns BindStandIns(platform::inject::InjectionBinder& binder, const StandInSources& sources) {
    BoundStandIns bound;
    BindStandInAnalytics(binder, bound, sources);
    BindStandInPlayState(binder, bound, sources);
    BindStandInHeroRoster(binder, bound, sources);
    BindStandInFeatureUnlocks(binder, bound, sources);
    BindStandInEquipment(binder, bound, sources);
    BindStandInLiveEvents(binder, bound, sources);
    BindStandInShop(binder, bound, sources);
    BindStandInDailyChallenge(binder, bound, sources);
    BindStandInWorldMap(binder, bound, sources);
    BindStandInHellMode(binder, bound, sources);
    BindStandInTower(binder, bound, sources);
    BindStandInOnline(binder, bound, sources);
    return bound;
}

}  // namespace app
