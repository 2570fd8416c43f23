#pragma once

#include "app/standins/StandIns.h"

namespace app {

// Binds the hell difficulty's death-penalty notice where the application
// binds no command to it: asking for it is logged.
void BindStandInHellMode(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
