#pragma once

#include <string_view>

namespace platform {

// Where platform code writes its log lines. The game's logger implements it,
// so the platform layer never includes from the layers above.
class LogSink {
public:
    enum class Level { Info, Warning, Error };

    virtual ~LogSink() = default;
    virtual void Write(Level level, std::string_view line) = 0;
};

// The sink platform code logs to; lines go to standard error until the game
// installs its own. Never null.
LogSink& Log();
void SetLog(LogSink* sink);

}  // namespace platform
