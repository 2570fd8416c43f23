#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {
class MainScenePort;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace ui {

// What the main scene's screens read: the account's features, shop, events
// and analytics, and the account's current hero (null without one).
struct MainSceneServices {
    std::shared_ptr<app::MainScenePort> port;
    std::function<userdata::MainCharacterData*()> currentHero;
};

}  // namespace ui
