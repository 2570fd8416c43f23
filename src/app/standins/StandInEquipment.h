#pragma once

#include "app/standins/StandIns.h"

namespace app {

// Binds the equipment's stand-in: the rolled rewards (over the current
// hero's rolls).
void BindStandInEquipment(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
