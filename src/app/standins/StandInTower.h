#pragma once

#include "app/standins/StandIns.h"

namespace app {

// Binds the tower popup where nothing binds it: it is not in the game yet,
// so the player stays in, or goes back to, the main scene.
void BindStandInTower(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
