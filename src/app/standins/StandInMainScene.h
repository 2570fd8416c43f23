#pragma once

#include <string_view>

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// A screen of the main scene the game does not have yet: the request is
// logged and the player goes to the main scene's hub instead, through the
// main scene's own load and hub signals (nothing happens without them). The
// binder must outlive the load.
void ShowInMainSceneInstead(platform::inject::InjectionBinder& binder, std::string_view screen);

}  // namespace app
