#pragma once

#include <functional>

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// Binds, in the application's binder, what EnterBloodyTowerCmd asks of the
// game: the account's current hero and the tower mode of the game (the
// floor's battle screens, win and loss, the hero's run data on the battle's
// board). Needs the play state, the scene loader, the load signal, the tower
// analytics and the tower popup bound first (the last two are stand-ins'
// until their owners land).
void BindTowerApplication(platform::inject::InjectionBinder& application,
                          std::function<userdata::MainCharacterData*()> currentHero);

// The tower screens' components, by the names their templates use.
void RegisterTowerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
