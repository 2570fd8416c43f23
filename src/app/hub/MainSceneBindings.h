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
// ports and the current hero) and the purchase signals the hub listens to.
// The binder must already hold the feature unlocks', shop's, live events'
// and analytics' ports.
void BindMainSceneHub(platform::inject::InjectionBinder& binder,
                      std::function<userdata::MainCharacterData*()> currentHero);

}  // namespace ui
