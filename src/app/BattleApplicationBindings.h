#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/standins/StandIns.h"

namespace core {
class DefaultSystem;
class ResourcesLoader;
class RoutineRunner;
}  // namespace core
namespace platform::cloud {
class Database;
}
namespace platform::engine {
class Device;
class Scene;
}  // namespace platform::engine
namespace platform::inject {
class Context;
}
namespace platform::ui {
class UiEventSystem;
}

namespace app {

// The running game's parts a battle reaches through the application
// context; all must outlive the context.
struct BattleApplicationParts {
    platform::engine::Scene& scene;
    core::ResourcesLoader& resources;
    core::DefaultSystem& system;
    core::RoutineRunner& routines;
    StandInSources standIns;
    // The interface's touch handling, which the battle pad's joystick
    // follows; none leaves the stick unmoved by fingers.
    platform::ui::UiEventSystem* interfaceEvents = nullptr;
    // The device whose screen sleep the auto-play switch holds off.
    platform::engine::Device* device = nullptr;
    // The cloud's database the corpses of lost heroes are written to; none:
    // the cloud is not available.
    std::shared_ptr<platform::cloud::Database> cloudDatabase{};
};

// Binds what the battle scene and the menus ask of the application in the
// application context, every binding cross-context. First the application's
// own parts: the context itself, the scene, effect table, AI records,
// sounds and clock, the interface's touch handling and the device, the
// remote configuration with the death penalty's defaults (unless one is
// bound), the corpse store (as itself and as the lose logic's
// CorpseRecognition), the resources, routine runner and sub-systems as
// "EntryDefaultSystem" and the process's play state where the context's
// start did not bind them. Then each owner binds itself from its own folder,
// one line each, in this order: the owners of ports (prompts, language
// popup, the shell's dialogs, the challenge map, the world map), so that
// the stand-ins bound next take only what no owner serves; then what reads
// the ports as it binds (the feature unlocks, the scene-entry notices), the
// shell's ports and the hub with their stand-ins, the tower and the daily
// challenge. A new feature adds its line among the owners when it reads
// other owners' ports only when it runs, else after the stand-ins. The
// application's signal-to-command bindings (loading the battle, entering a
// tower floor) are the context's own. Returns the stand-ins bound.
std::vector<std::string> BindBattleApplication(platform::inject::Context& context, const BattleApplicationParts& parts);

}  // namespace app
