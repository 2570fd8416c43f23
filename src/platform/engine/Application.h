#pragma once

#include <functional>

namespace platform::engine {

// The running application as game code reaches it. The main loop that runs
// the game installs what quitting does; library code never ends the
// process itself.
class Application {
public:
    using QuitHandler = std::function<void()>;

    // Ends the game at the end of the current tick, as closing its window
    // does: the loop stops and the quit listeners (the saves) run. Without
    // a running loop it is logged and nothing happens.
    static void Quit();

    // What Quit does while the loop that installed it runs; an empty
    // handler removes it.
    static void SetQuitHandler(QuitHandler handler);
};

}  // namespace platform::engine
