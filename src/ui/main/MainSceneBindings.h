#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace ui {

// Binds what the main scene's screens read (MainSceneServices: the bound
// app::MainScenePort, else its stand-in, and the current hero) and the
// purchase signals the hub listens to. Answers the names of the stand-ins
// bound. The binder must already hold the remote configuration and the
// hero's progress the stand-in reads.
std::vector<std::string> BindMainSceneHub(platform::inject::InjectionBinder& binder,
                                          std::function<std::shared_ptr<config::ConfigManager>()> configs,
                                          std::function<userdata::MainCharacterData*()> currentHero);

}  // namespace ui
