#pragma once

#include "app/standins/StandIns.h"

namespace app {

// Binds the world map's screens where the world map's feature binds no
// command to them: asking for them is logged.
void BindStandInWorldMap(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
