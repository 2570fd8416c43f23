#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace app_main {

// The screens a player passes, told as each comes up ("Screen: Hub"): the
// title, the hub, its name popup and settings, the world map, a node's
// info, the battle and its win and lose popups. Each arrival at the hub is
// followed by the numbers it shows ("Hub: ...").
class ScreenTrail {
public:
    struct Screen {
        const char* name;
        // The object that shows while the screen does, as the interface's
        // paths read.
        const char* path;
    };
    static const std::vector<Screen>& Screens();

    // `out` outlives the trail; `hubNumbers` tells what the hub shows.
    ScreenTrail(std::ostream& out, std::function<std::string()> hubNumbers);

    // Once a frame: tells the screens that came up since the last frame.
    void AfterFrame(const platform::engine::Scene& scene);
    // The screen of that name showed in the last frame.
    bool Shows(std::string_view name) const;

private:
    std::ostream& out_;
    std::function<std::string()> hubNumbers_;
    std::vector<bool> shown_;
};

}  // namespace app_main
