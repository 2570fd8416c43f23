#pragma once

#include "app/standins/StandIns.h"

namespace app {

// Binds the companions' stand-ins: the battle's mastery screen.
void BindStandInCompanions(platform::inject::InjectionBinder& binder, BoundStandIns& bound);

}  // namespace app
