#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "core/signals/Signal.h"
#include "dungeon/commands/DungeonStartCommand.h"
#include "platform/inject/Context.h"

namespace features {

// Starts the standalone AI test scene's context.
struct TestAIStartSignal : core::Signal<> {};

// The battle scene's start, unchanged: the run's managers go to the
// blackboard, then the set-up sequence starts.
class TestAIStartCmd final : public dungeon::DungeonStartCommand {
public:
    using DungeonStartCommand::DungeonStartCommand;
};

// A context whose commands are driven by signals: its bindings bind
// TestAIStartSignal to TestAIStartCmd for one dispatch, and its launch
// dispatches that signal. The framework's command binder is signal-driven
// already.
class TestAISignalContext : public platform::inject::Context {
public:
    explicit TestAISignalContext(platform::inject::Context* parent,
                                 platform::inject::CommandFailureReporter report = &core::DLog::LogException)
        : Context(report, parent) {}

protected:
    void MapBindings() override;
    void Launch() override;
};

// The standalone AI test scene's context, a child of the application's. It
// sets up the AI test battle the play state holds (which must be one)
// without the battle scene's context: the battle's own objects, the run's
// preparation, then its own set-up sequence, in which a stand-in replaces
// the dungeon system and the adventure's finish starts no dungeon model.
class TestAIContext final : public TestAISignalContext {
public:
    TestAIContext(platform::inject::Context& parent, int32_t battleSeed)
        : TestAISignalContext(&parent), battleSeed(battleSeed) {}
    ~TestAIContext() override { RemoveContext(); }

    // The set-up steps in the order they run.
    static std::vector<std::string> SetUpSequence();

    // When the scene goes: ClearBattleFieldSignal, then the scene's
    // "DungeonDefaultSystem" shuts down. A second call does nothing.
    void RemoveContext();
    using TestAISignalContext::RemoveContext;

protected:
    // Throws platform::Error when the play state holds no AI test battle.
    void MapBindings() override;
    void OnRemoved() override { RemoveContext(); }

private:
    int32_t battleSeed;
    bool removed = false;
};

}  // namespace features
