#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/input/BattleInputFeed.h"
#include "app/input/InputRecorder.h"
#include "app/input/RunInputScript.h"
#include "platform/engine/Result.h"
#include "platform/engine/ScriptedInput.h"

namespace platform::engine {
class Input;
class Scene;
}  // namespace platform::engine

namespace app {

// The scripted and the recorded input of one run of the game: the game's
// lines of the input script (read with the platform's), the feed of their
// battle input to the hero, and the record.
class RunInput {
public:
    using TickClock = InputRecorder::TickClock;

    explicit RunInput(std::optional<std::filesystem::path> record) : recordFile_(std::move(record)) {}

    // For the platform's reading of the input script.
    platform::engine::ScriptedInput::OtherLineReader ScriptLines() { return script_.Reader(); }

    // Once the script has been read (the script is null without one), before
    // the run: the run's seed and entry from the options and the script, the
    // script's battle input fed to the scene's battle, and the record
    // opened. Fails, with the message for the player, when the options and
    // the script disagree or the record cannot be written.
    platform::engine::Result<RunIdentity> Start(const RunIdentity& options, TickClock clock,
                                                platform::engine::ScriptedInput* script,
                                                const platform::engine::Scene& scene, const HeroControls& controls);
    // Once a frame, with the tick's input.
    void AfterFrame(const platform::engine::Scene& scene, const platform::engine::Input& input);
    // After the run: the record written for the run's seed and what it
    // entered; the failure names the file. Nothing to do without a record.
    platform::engine::Result<void> Finish(const RunIdentity& run);

private:
    std::optional<std::filesystem::path> recordFile_;
    RunInputScript script_;
    std::unique_ptr<BattleInputFeed> feed_;
    std::unique_ptr<InputRecorder> recorder_;
    // The platform's script being played; null without one.
    const platform::engine::ScriptedInput* playedScript_ = nullptr;
};

}  // namespace app
