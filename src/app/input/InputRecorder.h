#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/input/HeroControls.h"
#include "app/input/RunInputScript.h"
#include "app/input/SceneBattleInput.h"
#include "battle/input/BattleInputLine.h"
#include "battle/input/UniversalInputSystem.h"
#include "platform/engine/Result.h"
#include "platform/engine/ScriptedInput.h"

namespace platform::engine {
class Input;
class Scene;
class SceneObject;
}  // namespace platform::engine
namespace platform::ui {
class UiEventSystem;
}

namespace app {

// Records a run's input (`--record FILE`) in the input script's format, so
// that playing the record as a script runs the same battle again: the
// opening line of seed and entry, then every action the player's controls
// (the pad, the keys on it, a script's battle-input lines) sent the hero, as
// a battle-input line at the tick of the battle step it ran in; beside them
// the keys that are not the hero's controls (Escape, the potion) as key
// lines, the script's taps and drags off the pad as they were, and the
// touches of the hero's controls as the interface heard them (HeardTouch). The AI's
// actions are not recorded: the replayed run's AI makes them again. Other
// fighters are never recorded. Mouse clicks off the pad in a window are not
// recorded.
class InputRecorder {
public:
    using TickClock = std::function<int64_t()>;

    // Opens the file now, emptied, so that a record that cannot be written is
    // refused before the run; the failure names the file. The script played
    // (null without one) must outlive the recorder: the keys its type lines
    // press are left out (the type lines are kept).
    static platform::engine::Result<std::unique_ptr<InputRecorder>> Open(const std::filesystem::path& file,
                                                                         TickClock clock, HeroControls controls,
                                                                         const platform::engine::ScriptedInput* script);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Once a frame: follows the battle the scene shows and takes the keys
    // of the tick.
    void AfterFrame(const platform::engine::Scene& scene, const platform::engine::Input& input);
    // The script's taps and drags; those off the pad are kept as they are,
    // up to the last tick that ran.
    void KeepScriptPointerLines(const std::vector<platform::engine::ScriptStep>& steps);
    // From now on, every touch of the hero's controls the interface hears,
    // at its tick.
    void HearTouches(platform::ui::UiEventSystem& events);

    // Writes the opening line and the recorded lines and closes the file;
    // the failure names the file.
    platform::engine::Result<void> Write(const RunIdentity& identity);

private:
    struct Waiting {
        int32_t frame;
        battle::BattleInputLine line;  // its tick set when its frame begins
    };

    InputRecorder(std::filesystem::path file, std::ofstream out, TickClock clock, HeroControls controls,
                  const platform::engine::ScriptedInput* script);
    void FollowBattle(const platform::engine::Scene& scene);
    void RecordKeys(const platform::engine::Input& input);
    void OnPlayerInput(const battle::UniversalInputSystem& input, const battle::UniversalInputSystem::Request& request,
                       int32_t runsInFrame);
    void OnEnterFrame(int32_t frame);
    void OnHeard(const platform::engine::SceneObject& control, HeardTouch::Kind kind);

    std::filesystem::path file_;
    std::ofstream out_;
    TickClock clock_;
    HeroControls controls_;
    const platform::engine::ScriptedInput* script_;
    BattleInputFollower battle_;
    // Cleared when the recorder goes; the battle's listeners may outlive it.
    std::shared_ptr<InputRecorder*> slot_;
    int32_t frame_ = 0;  // the battle frame that began last
    int64_t frameTick_ = 0;
    // Queued between frames: they run in a frame that has not begun.
    std::vector<Waiting> waiting_;
    std::vector<battle::BattleInputLine> lines_;
    // Keys off the hero's controls and the script's taps and drags off the pad.
    std::vector<platform::engine::ScriptStep> otherLines_;
    std::vector<HeardTouch> heard_;
    // Cleared when the recorder goes; the interface may outlive it.
    std::shared_ptr<InputRecorder*> touchSlot_ = std::make_shared<InputRecorder*>(this);
    int64_t lastTick_ = -1;
};

}  // namespace app
