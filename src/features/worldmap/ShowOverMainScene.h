#pragma once

#include <functional>
#include <string_view>

namespace platform::inject {
class CommandBase;
class InjectionBinder;
}  // namespace platform::inject

namespace features {

// A full-screen menu's opening: the main scene is made current (loaded
// behind the loading screen when needed); a frame later `show` runs and the
// loading screen goes. The command holds itself until then. A failure of
// `show` is logged with the screen's name.
void ShowOverMainScene(platform::inject::CommandBase& command, const platform::inject::InjectionBinder& binder,
                       bool enableInterstitialAds, std::string_view screen, std::function<void()> show);

}  // namespace features
