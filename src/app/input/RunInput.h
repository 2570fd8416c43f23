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
namespace platform::ui {
class UiEventSystem;
}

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
    // Once the interface's touch handling is made, after Start: the record
    // hears the touches of the hero's controls on it, and the script's heard
    // touches are told to it (see AfterInterface). Both must outlive this.
    void HearInterface(platform::ui::UiEventSystem& events, const platform::engine::Scene& scene);
    // Every tick, once the interface has handled the tick's own touches: the
    // script's heard touches of the tick, told as the interface told them.
    void AfterInterface(int64_t tick);
    // A script that is a record plays on to the tick its run ended at:
    // until then the session goes on, even once its lines are played.
    bool BeforeTheRecordedEnd(int64_t tick) const { return script_.EndedAt() && tick < *script_.EndedAt(); }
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
    platform::ui::UiEventSystem* events_ = nullptr;
    const platform::engine::Scene* scene_ = nullptr;
    std::size_t nextHeard_ = 0;
    // The platform's script being played; null without one.
    const platform::engine::ScriptedInput* playedScript_ = nullptr;
};

}  // namespace app
