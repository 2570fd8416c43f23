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

// The sink every log line goes to: the override when one is set, else the
// installed sink, else standard error. Never null. Safe from any thread.
LogSink& Log();
// The game's logger installs itself here; null uninstalls.
void SetLog(LogSink* sink);
// A sink that takes every line in place of the installed one while it is set
// (a test reads what was logged); null removes it. Answers the one it replaces.
LogSink* SetLogOverride(LogSink* sink);

}  // namespace platform
