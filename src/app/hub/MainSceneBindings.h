#pragma once

#include <functional>

namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace ui {

// Binds what the main scene's screens read (MainSceneServices: the owners'
// ports of app::ShellPorts and the current hero) and the purchase signals
// the hub listens to. The binder must already hold ShellPorts.
void BindMainSceneHub(platform::inject::InjectionBinder& binder,
                      std::function<userdata::MainCharacterData*()> currentHero);

}  // namespace ui
