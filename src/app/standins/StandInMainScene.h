#pragma once

#include <functional>
#include <string_view>

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The main scene's entry until the UI shell's lands: "Main" loads as that
// entry loads it (the main scene's tips, the hero's look when asked, the
// loading screen kept, at least 1 second), then `then` runs; in "Main"
// already, `then` runs at once. Without a scene loader in the binder the
// request is logged and `then` runs.
void EnterMainScene(platform::inject::InjectionBinder& binder, bool showHero, std::function<void()> then);

// A screen of the main scene the game does not have yet: the request is
// logged and the player stays in "Main" (going there first when elsewhere),
// the loading screen dropped.
void ShowInMainSceneInstead(platform::inject::InjectionBinder& binder, std::string_view screen);

}  // namespace app
