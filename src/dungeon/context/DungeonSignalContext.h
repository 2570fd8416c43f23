#pragma once

#include "platform/inject/Context.h"

namespace dungeon {

// A context whose commands are driven by signals, as the battle scene's is:
// its bindings bind DungeonStartSignal to DungeonStartCommand for one
// dispatch, and its launch dispatches that signal. A failed command is
// logged with its trace and ends its sequence. The framework's command
// binder is signal-driven already, so it needs no replacing here.
class DungeonSignalContext : public platform::inject::Context {
public:
    explicit DungeonSignalContext(platform::inject::Context* parent = nullptr);

protected:
    void MapBindings() override;
    void Launch() override;
};

}  // namespace dungeon
