#pragma once

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Binds, shared with the battle's context and unless bound already, the
// reward signal, the battle's reward grants through it, the card draws'
// seeds from the hero's record and the hero's level-up cache (the
// start-up's registered record, else one of its own, as the battle's
// level-up flag too).
void BindRewardsAndLevelUps(platform::inject::InjectionBinder& binder);

}  // namespace app
