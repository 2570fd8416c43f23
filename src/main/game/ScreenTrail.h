#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Scene;
class SceneObject;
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
    // A screen's path split once: the root it hangs under (an index into
    // rootNames_) and the path below it, as FindBelow reads it.
    struct SplitPath {
        std::size_t root = 0;
        std::string_view below;
    };

    // Looks up each root once, in rootNames_'s order.
    void FindRoots(const platform::engine::Scene& scene);
    // The screen's object in the scene whose roots FindRoots looked up; null
    // when it is missing.
    const platform::engine::SceneObject* Find(const SplitPath& path) const;
    // Writes that the screen came up.
    void Tell(std::size_t screen);

    std::ostream& out_;
    std::function<std::string()> hubNumbers_;
    std::vector<bool> shown_;
    // The screens' roots without repeats, in their first screen's order.
    std::vector<std::string_view> rootNames_;
    std::vector<SplitPath> paths_;  // one per screen
    std::vector<platform::engine::SceneObject*> roots_;  // one per root name
};

}  // namespace app_main
