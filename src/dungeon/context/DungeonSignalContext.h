#pragma once

#include "core/DLog.h"
#include "platform/inject/Context.h"

namespace dungeon {

// A context whose commands are driven by signals, as the battle scene's is:
// its bindings bind DungeonStartSignal to DungeonStartCommand for one
// dispatch, and its launch dispatches that signal. A failed command ends
// its sequence and is reported (by default logged with its trace). The framework's command
// binder is signal-driven already, so it needs no replacing here.
class DungeonSignalContext : public platform::inject::Context {
public:
    explicit DungeonSignalContext(platform::inject::Context* parent = nullptr,
                                  platform::inject::CommandFailureReporter report = &core::DLog::LogException);

protected:
    void MapBindings() override;
    void Launch() override;
};

}  // namespace dungeon
