#pragma once

#include <memory>

namespace app {
class MainScenePort;
}
namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// What the live events' rules read: the hub's port (feature unlocks and
// remote values) and the play state's tables; either may be missing.
struct EventSources {
    std::shared_ptr<app::MainScenePort> port;
    std::shared_ptr<config::ConfigManager> configs;

    // The binder's port and its play state's tables.
    static EventSources Of(const platform::inject::InjectionBinder& binder);
};

}  // namespace features
