#pragma once

#include <functional>
#include <memory>

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The duel's entry, results and replays (features::ArenaDuelServices) over
// the arena's online services, which must be bound first: the arena table's
// stamina cost, the account's save, the guard of other players' snapshots,
// the arena tutorial's flag, the game's duel mode loaded in the battle
// scene, the daily quests, and the arena check as the way back. The binder
// must outlive what it binds.
void BindArenaDuel(platform::inject::InjectionBinder& binder, std::function<std::shared_ptr<config::ConfigManager>()> configManager);

}  // namespace app
