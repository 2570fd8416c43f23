#include "app/standins/StandInWorldMap.h"

#include "app/standins/StandInBinding.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindStandInWorldMap(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    BindIfAbsent<dungeon::ShowWorldmapPopupSignal>(binder, bound,
                                                   LoggedRequest<dungeon::ShowWorldmapPopupSignal>(binder, "world map"));
    BindIfAbsent<dungeon::ShowNodeInfoPopupSignal>(binder, bound,
                                                   LoggedRequest<dungeon::ShowNodeInfoPopupSignal>(binder, "node popup"));
}

}  // namespace app
