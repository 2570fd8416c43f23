#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EventPump.h"
#include "platform/engine/Input.h"
#include "platform/engine/Result.h"
#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"

namespace platform::engine {

// One line of an input script.
struct ScriptStep {
    enum class Kind { Tap, Key, Drag };

    int line = 0;  // from 1, in the file
    int64_t tick = 0;
    Kind kind = Kind::Tap;
    std::string path;  // what a tap or a drag touches
    KeyCode key = KeyCode::None;
    bool down = false;
    Vector2 delta{};  // a drag's whole movement, in screen pixels
    int ticks = 1;    // how many ticks a drag moves over
};

// Plays an input script (`--script FILE`) into the input, through the same
// path the window's events take: after the inner pump has begun the tick,
// the steps of that tick are fed. The script is JSON lines, blank lines
// left out:
//   {"tick": 120, "tap": "UI/Pad/Attack"}        press there, let go next tick
//   {"tick": 130, "key": "Escape", "down": true}  a key goes down (or up)
//   {"tick": 200, "drag": "UI/Pad/Stick", "delta": [x, y], "ticks": 10}
// Ticks count the pump's polls from 0. Taps and drags use finger 0 at the
// screen point the locator gives for the path; a path it cannot place is
// logged and skipped. Escape or Back going down is also the Back event.
// Lines of other kinds (the game's own) go to the reader of other lines.
class ScriptedInput final : public EventPump {
public:
    using Locator = std::function<std::optional<Vector2>(std::string_view path)>;
    // Takes a line with none of 'tap', 'key' and 'drag'; first tells that no
    // line came before it. Throws platform::Error saying what is wrong with
    // the line, which the parse reports with the line's number.
    using OtherLineReader = std::function<void(const json::Json& line, bool first)>;

    // Reads a script; a bad line fails naming the source and its number.
    // Without a reader of other lines, every line is a tap, a key or a drag.
    static Result<std::vector<ScriptStep>> Parse(std::string_view text, std::string_view source,
                                                 const OtherLineReader& otherLines = {});
    static Result<std::vector<ScriptStep>> ReadFile(const std::filesystem::path& file,
                                                    const OtherLineReader& otherLines = {});
    // The step as a script line (without its end), which Parse reads back.
    static std::string WriteLine(const ScriptStep& step);

    // The input must outlive the pump.
    ScriptedInput(std::unique_ptr<EventPump> inner, Input& input, std::vector<ScriptStep> steps);

    // Where paths are on the screen: the widget kit's answer, set once the
    // interface is up. Without one, taps and drags are skipped.
    void SetLocator(Locator locator) { locator_ = std::move(locator); }
    // Called in every poll with the tick, once that tick's lines are played:
    // where the game plays its own lines.
    void SetTickListener(std::function<void(int64_t tick)> listener) { tickListener_ = std::move(listener); }

    const std::vector<PlatformEvent>& Poll() override;

    // The pointer and key lines, in tick order.
    const std::vector<ScriptStep>& Steps() const { return steps_; }

    // Every step played and every touch let go.
    bool Finished() const { return next_ >= steps_.size() && pending_.empty(); }

private:
    struct PendingTouch {
        int64_t tick;
        bool up;  // else a move
        Vector2 position;
    };

    void Play(const ScriptStep& step);

    std::unique_ptr<EventPump> inner_;
    Input& input_;
    std::vector<ScriptStep> steps_;  // in tick order
    std::size_t next_ = 0;
    std::vector<PendingTouch> pending_;
    Locator locator_;
    std::function<void(int64_t)> tickListener_;
    std::vector<PlatformEvent> events_;
    int64_t tick_ = 0;
};

}  // namespace platform::engine
