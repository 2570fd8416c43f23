#pragma once

#include "app/standins/StandIns.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Binds the game layer's hero roster over the current hero, the tables and
// the level-up cache (bound before, by BindRewardsAndLevelUps), unless a
// roster is bound.
void BindHeroRoster(platform::inject::InjectionBinder& binder, CurrentHeroSource hero, ConfigSource configManager);

}  // namespace app
