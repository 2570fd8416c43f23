/*
 * Binds the start signal and its one-shot command, then fires that signal at launch to begin the
 * battle set-up.
 */
#include "dungeon/context/DungeonSignalContext.h"

#include "dungeon/commands/DungeonStartCommand.h"
#include "dungeon/signals/SceneSignals.h"

namespace dungeon {

DungeonSignalContext::DungeonSignalContext(platform::inject::Context* parent,
                                           platform::inject::CommandFailureReporter report)
    : Context(report, parent) {}

void DungeonSignalContext::MapBindings() {
    // As a singleton, the signal that Launch looks up is one shared object, not a fresh one per
    // lookup.
    Injection().Bind<DungeonStartSignal>().ToSingleton();
    Commands().Bind<DungeonStartSignal>().To<DungeonStartCommand>().Once();
}

void DungeonSignalContext::Launch() { Injection().Get<DungeonStartSignal>()->Dispatch(); }

}  // namespace dungeon
