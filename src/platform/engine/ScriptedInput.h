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
    enum class Kind { Tap, Key, Drag, Until, Expect, Type, Screenshot };

    int line = 0;  // from 1, in the file
    // The tick the line plays in; with `afterPrevious`, the ticks after the
    // line before it played (or, for a wait, was met).
    int64_t tick = 0;
    bool afterPrevious = false;
    Kind kind = Kind::Tap;
    // What a tap, drag, wait, check or typing touches; a screenshot's file.
    std::string path;
    // The text a check expects (none: only that it shows) or a line types.
    std::optional<std::string> text;
    KeyCode key = KeyCode::None;
    bool down = false;
    Vector2 delta{};  // a drag's whole movement, in screen pixels
    int ticks = 1;    // how many ticks a drag moves over; how long a wait may last
    // A wait that may run out: the lines after it, up to the next wait, are
    // then left out (what only shows sometimes, as a notice).
    bool optional = false;

    // A tap, key, drag or typing: input the player gives, which a record keeps.
    bool IsInput() const { return kind == Kind::Tap || kind == Kind::Key || kind == Kind::Drag || kind == Kind::Type; }
};

// What a script reads of the screen: the game's interface, once it is up.
class ScriptScreen {
public:
    virtual ~ScriptScreen() = default;

    // The screen point of the object at the path while it shows; none
    // otherwise.
    virtual std::optional<Vector2> Locate(std::string_view path) const = 0;
    // The text the shown object shows: an input field's value, else its
    // label's text; none when nothing with a text shows there.
    virtual std::optional<std::string> TextAt(std::string_view path) const = 0;
    // What is at the path, for an error: nothing, a hidden object, an object
    // shown with or without its text.
    virtual std::string Describe(std::string_view path) const = 0;
    // Writes the frame as it stands to the PNG file; answers why it could
    // not, empty when it was written.
    virtual std::string SaveScreenshot(const std::filesystem::path& file) = 0;
};

// Plays an input script (`--script FILE`) into the input, through the same
// path the window's events take: after the inner pump has begun the tick,
// the lines due in that tick are played. The script is JSON lines, blank
// lines left out, each timed by "tick" (the tick it plays in, counted from
// 0) or "after" (ticks after the line before it played; a line with
// neither plays right after that one):
//   {"tick": 120, "tap": "UI/Pad/Attack"}        press there, let go next tick
//   {"tick": 130, "key": "Escape", "down": true}  a key goes down (or up)
//   {"tick": 200, "drag": "UI/Pad/Stick", "delta": [x, y], "ticks": 10}
//   {"until": "UI/Hub/Adventure", "within": 500}  wait until it shows
//   {"until": "UI/Notice", "within": 50, "optional": true}  the same; if it
//                            does not show, the lines up to the next wait go
//   {"expect": "UI/Hub/Bar/Soul", "text": "500"}  it shows (with that text)
//   {"type": "UI/Popup/Name", "text": "Mina"}     tap the field, delete what
//                            it holds (a backspace a tick), type the text
//   {"screenshot": "hub.png"}                     write the frame as a PNG
// Lines play in file order; a run of lines timed by "tick" alone plays in
// tick order. A line timed by a tick that a wait has passed plays at once.
// Taps and drags use finger 0 at the screen point of the path; a path not
// on the screen is logged and skipped. A tap, drag or typing that comes due
// while the finger is still down from the line before (a drag not yet let
// go) plays once it has let go, so one touch never cuts into another. A wait that runs out, a check that
// fails and typing where no field shows end the script: the failure names
// the line, the path and what was there, and the pump asks to quit. Escape
// or Back going down is also the Back event. Lines of other kinds (the
// game's own) go to the reader of other lines.
class ScriptedInput final : public EventPump {
public:
    // Takes a line with none of the kinds above; first tells that no line
    // came before it. Throws platform::Error saying what is wrong with the
    // line, which the parse reports with the line's number.
    using OtherLineReader = std::function<void(const json::Json& line, bool first)>;

    // Reads a script; a bad line fails naming the source and its number.
    // Without a reader of other lines, every line is of the kinds above.
    static Result<std::vector<ScriptStep>> Parse(std::string_view text, std::string_view source,
                                                 const OtherLineReader& otherLines = {});
    static Result<std::vector<ScriptStep>> ReadFile(const std::filesystem::path& file,
                                                    const OtherLineReader& otherLines = {});
    // The step as a script line (without its end), which Parse reads back.
    static std::string WriteLine(const ScriptStep& step);
    // A line's tick or time under the key: a whole number of 0 to
    // MainLoop::kMaxTicks, so that adding it to the tick of the line before
    // stays in range; fails (Error) naming the key and the range.
    static int64_t ReadTicks(const json::Json& line, const char* key);

    // The input must outlive the pump.
    ScriptedInput(std::unique_ptr<EventPump> inner, Input& input, std::vector<ScriptStep> steps);

    // What the script reads of the screen, set once the interface is up; it
    // must outlive the pump. Without one, taps and drags are skipped and the
    // lines that read the screen fail.
    void SetScreen(ScriptScreen* screen) { screen_ = screen; }
    // Called in every poll with the tick, once that tick's lines are played:
    // where the game plays its own lines.
    void SetTickListener(std::function<void(int64_t tick)> listener) { tickListener_ = std::move(listener); }

    const std::vector<PlatformEvent>& Poll() override;

    // The lines of the kinds above, in the order they play.
    const std::vector<ScriptStep>& Steps() const { return steps_; }
    // The input lines played so far, each stamped with the tick it played in.
    const std::vector<ScriptStep>& Played() const { return played_; }

    // Whether a type line's deleting pressed or let go Backspace in the last
    // poll. A record of the run keeps the type line, which deletes whatever
    // its field holds when it is played again, and leaves out those presses.
    bool TypingMovedBackspace() const { return typingMovedBackspace_; }

    // Every line played and every touch let go (or the script failed).
    bool Finished() const { return !failure_.empty() || (next_ >= steps_.size() && pending_.empty()); }
    // Why the script stopped before its end; empty while all is well.
    const std::string& StopReason() const { return failure_; }

private:
    struct Pending {
        enum class Action { Move, Up, Text, KeyDown, KeyUp };
        int64_t tick;
        Action action;
        Vector2 position;
        std::string text;
    };

    // Plays the line due now; false when it waits for a later tick.
    bool PlayDue(const ScriptStep& step);
    void Play(const ScriptStep& step);
    void Fail(const ScriptStep& step, const std::string& what);
    // After an optional wait ran out: the next line is the next wait.
    void SkipToNextWait();
    // Whether a tap or drag played has still to let go, or let go this tick.
    bool FingerDown() const;

    std::unique_ptr<EventPump> inner_;
    Input& input_;
    std::vector<ScriptStep> steps_;
    std::vector<ScriptStep> played_;
    std::size_t next_ = 0;
    // The tick the line before the next one played in (or its wait was met).
    int64_t previousTick_ = 0;
    std::vector<Pending> pending_;
    // The tick the finger was last lifted in.
    int64_t liftedTick_ = -1;
    bool typingMovedBackspace_ = false;
    ScriptScreen* screen_ = nullptr;
    std::function<void(int64_t)> tickListener_;
    std::vector<PlatformEvent> events_;
    std::string failure_;
    int64_t tick_ = 0;
};

}  // namespace platform::engine
