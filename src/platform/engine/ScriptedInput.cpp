/*
 * Turns a script of JSON lines into steps and plays them, tick by tick, into the input on top of
 * an inner event pump. Parse checks each line and puts the steps in playing order; Poll then walks
 * them with next_, asking PlayDue whether the current one is done. A touch or typing takes several
 * ticks, so Play does its first part at once and queues the rest in pending_, which later polls
 * work off before they look at new steps. A failure fills failure_, which stops the walk and adds
 * a Quit event to the poll's events.
 */
#include "platform/engine/ScriptedInput.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/LogSink.h"
#include "platform/WholeFile.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/json/Json.h"

namespace platform::engine {
namespace {

// The keys that name a line's kind, in the order of ScriptStep::Kind.
constexpr std::array<const char*, 7> kScriptKindKeys{"tap", "key", "drag", "until", "expect", "type", "screenshot"};

// Reads a required whole number within low and high, both included. The bounds passed here are not
// negative, so the cast of high to unsigned keeps its value. The tests stop at the first that
// holds, so a missing key is never read.
int64_t ScriptWholeNumber(const json::Json& line, const char* key, int64_t low, int64_t high) {
    const auto found = line.find(key);
    // Large unsigned values do not fit the signed reading.
    if (found == line.end() || !found->is_number_integer() ||
        (found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(high)) ||
        found->get<int64_t>() < low || found->get<int64_t>() > high) {
        throw Error(fmt::format("needs a whole '{0}' of {1} to {2}", key, low, high));
    }
    return found->get<int64_t>();
}


// An empty string is refused like a missing one, so a parsed step other than a key line has a path
// that is not empty.
std::string ScriptTextField(const json::Json& line, const char* key, const char* what) {
    const auto found = line.find(key);
    if (found == line.end() || !found->is_string() || found->get<std::string>().empty())
        throw Error(fmt::format("'{0}' needs {1}", key, what));
    return found->get<std::string>();
}

ScriptStep ReadScriptLine(const json::Json& line) {
    if (!line.is_object()) throw Error("is not a JSON object");
    ScriptStep step;
    if (line.contains("tick") && line.contains("after")) throw Error("needs 'tick' or 'after', not both");
    if (line.contains("tick")) {
        step.tick = ScriptedInput::ReadTicks(line, "tick");
    } else {
        // With neither field the tick stays 0, so the line is due in the very tick the line before
        // it played.
        step.afterPrevious = true;
        if (line.contains("after")) step.tick = ScriptedInput::ReadTicks(line, "after");
    }
    int kinds = 0;
    for (std::size_t i = 0; i < kScriptKindKeys.size(); ++i) {
        if (!line.contains(kScriptKindKeys[i])) continue;
        ++kinds;
        // The index becomes the kind, so a new kind must take the same place in the enum and in
        // the key array.
        step.kind = static_cast<ScriptStep::Kind>(i);
    }
    if (kinds != 1)
        throw Error("needs exactly one of 'tap', 'key', 'drag', 'until', 'expect', 'type' and 'screenshot'");
    // Each case below adds the fields its kind may carry, and the loop at the end refuses the
    // rest. A misspelt optional field, such as "optinal" on a wait, is thus an error and not
    // silently ignored.
    std::vector<std::string> allowed{"tick", "after", kScriptKindKeys[static_cast<std::size_t>(step.kind)]};
    switch (step.kind) {
        case ScriptStep::Kind::Tap: step.path = ScriptTextField(line, "tap", "a path"); break;
        case ScriptStep::Kind::Until:
            step.path = ScriptTextField(line, "until", "a path");
            step.ticks = static_cast<int>(ScriptWholeNumber(line, "within", 1, 1000000));
            if (const auto optional = line.find("optional"); optional != line.end()) {
                if (!optional->is_boolean()) throw Error("needs 'optional' true or false");
                step.optional = optional->get<bool>();
            }
            allowed.insert(allowed.end(), {"within", "optional"});
            break;
        case ScriptStep::Kind::Expect:
            step.path = ScriptTextField(line, "expect", "a path");
            // A missing text and an empty one differ: without it the object only has to show, with
            // "" its text must be exactly empty.
            if (const auto text = line.find("text"); text != line.end()) {
                if (!text->is_string()) throw Error("needs a 'text' that is a string");
                step.text = text->get<std::string>();
            }
            allowed.push_back("text");
            break;
        case ScriptStep::Kind::Type: {
            step.path = ScriptTextField(line, "type", "a path");
            const auto text = line.find("text");
            if (text == line.end() || !text->is_string()) throw Error("needs the 'text' to type");
            step.text = text->get<std::string>();
            allowed.push_back("text");
            break;
        }
        case ScriptStep::Kind::Screenshot: step.path = ScriptTextField(line, "screenshot", "a file"); break;
        case ScriptStep::Kind::Key: {
            const auto name = line.find("key");
            // The count of kinds has already proved that "key" is present, so the iterator can be
            // read without a check.
            const auto key = name->is_string() ? KeyCodeFromName(name->get<std::string>()) : std::nullopt;
            if (!key) throw Error(fmt::format("'key' names no key: {0}", name->dump()));
            step.key = *key;
            const auto down = line.find("down");
            if (down == line.end() || !down->is_boolean()) throw Error("needs 'down' true or false");
            step.down = down->get<bool>();
            allowed.push_back("down");
            break;
        }
        case ScriptStep::Kind::Drag: {
            step.path = ScriptTextField(line, "drag", "a path");
            const auto delta = line.find("delta");
            if (delta == line.end() || !delta->is_array() || delta->size() != 2 || !(*delta)[0].is_number() ||
                !(*delta)[1].is_number()) {
                throw Error("needs a 'delta' of [x, y]");
            }
            step.delta = {(*delta)[0].get<float>(), (*delta)[1].get<float>()};
            // Without "ticks" the step keeps its default of 1, and the drag makes its whole
            // movement in a single move.
            if (line.contains("ticks")) step.ticks = static_cast<int>(ScriptWholeNumber(line, "ticks", 1, 100000));
            allowed.insert(allowed.end(), {"delta", "ticks"});
            break;
        }
    }
    for (const auto& [key, value] : line.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            throw Error(fmt::format("has an unknown field '{0}'", key));
        }
    }
    return step;
}

// Anything that is not an object counts as an input line, so that ReadScriptLine reports it and
// the reader of other lines is not handed it.
bool IsScriptedInputLine(const json::Json& line) {
    return !line.is_object() ||
           std::any_of(kScriptKindKeys.begin(), kScriptKindKeys.end(), [&line](const char* key) { return line.contains(key); });
}

// Each run of lines timed by their tick alone plays in tick order.
void SortRunsOfTickedLines(std::vector<ScriptStep>& steps) {
    // Lines timed after the one before depend on their neighbour, so they stay in place and split
    // the list into runs. Ticks 30, 10, then "after" 5, then tick 20 become 10, 30, "after" 5, 20.
    // The sort is stable, so lines with the same tick keep their file order.
    auto from = steps.begin();
    while (from != steps.end()) {
        if (from->afterPrevious) {
            ++from;
            continue;
        }
        const auto to = std::find_if(from, steps.end(), [](const ScriptStep& step) { return step.afterPrevious; });
        std::stable_sort(from, to, [](const ScriptStep& a, const ScriptStep& b) { return a.tick < b.tick; });
        from = to;
    }
}

}  // namespace

// Stops at the first bad line and returns no steps, although the reader of other lines may already
// have taken earlier ones. An empty text succeeds with no steps.
Result<std::vector<ScriptStep>> ScriptedInput::Parse(std::string_view text, std::string_view source,
                                                     const OtherLineReader& otherLines) {
    std::vector<ScriptStep> steps;
    bool first = true;
    int number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        // The last line may lack a newline: the end is then the text's size, which moves the start
        // past it and ends the loop. For "a\nb" the lines start at 0 and 2, and the next start, 4,
        // is beyond size 3.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Blank lines are counted before they are skipped, so that reported numbers match the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        try {
            json::Json parsed;
            try {
                parsed = json::Parse(line);
            } catch (const Error&) {
                throw Error("is not JSON");
            }
            // Cleared by the first line that is valid JSON, of either sort, so another reader's
            // line is told it is first only when nothing but blank lines came before.
            const bool firstLine = std::exchange(first, false);
            if (otherLines && !IsScriptedInputLine(parsed)) {
                otherLines(parsed, firstLine);
                continue;
            }
            // This also throws for a line with none of the known kinds when there is no other
            // reader.
            ScriptStep step = ReadScriptLine(parsed);
            step.line = number;
            steps.push_back(std::move(step));
        } catch (const Error& error) {
            return Failure{fmt::format("Script '{0}' line {1} {2}", source, number, error.what())};
        }
    }
    SortRunsOfTickedLines(steps);
    return steps;
}

Result<std::vector<ScriptStep>> ScriptedInput::ReadFile(const std::filesystem::path& file,
                                                        const OtherLineReader& otherLines) {
    // A folder opens like a file and reads as nothing, which would play as
    // an empty script.
    std::error_code kindError;
    if (std::filesystem::is_directory(file, kindError))
        return Failure{fmt::format("Script '{0}' is a folder, not a file", file.string())};
    // The check above takes an error code and does not throw for a missing file, which is reported
    // here instead.
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return Failure{fmt::format("Script '{0}' cannot be read", file.string())};
    return Parse(*text, file.string(), otherLines);
}

int64_t ScriptedInput::ReadTicks(const json::Json& line, const char* key) {
    return ScriptWholeNumber(line, key, 0, MainLoop::kMaxTicks);
}

// Writes only the fields that ReadScriptLine allows for the kind, since one extra field would make
// the line unreadable. The step's line number is not written.
std::string ScriptedInput::WriteLine(const ScriptStep& step) {
    json::Json line = json::Json::object();
    line[step.afterPrevious ? "after" : "tick"] = step.tick;
    const char* kind = kScriptKindKeys[static_cast<std::size_t>(step.kind)];
    switch (step.kind) {
        case ScriptStep::Kind::Key:
            line[kind] = KeyCodeName(step.key);
            line["down"] = step.down;
            break;
        case ScriptStep::Kind::Drag:
            line[kind] = step.path;
            // Widening a float to double is exact, so narrowing it again when the line is read
            // gives the same float.
            line["delta"] = json::Json::array({static_cast<double>(step.delta.x), static_cast<double>(step.delta.y)});
            line["ticks"] = step.ticks;
            break;
        case ScriptStep::Kind::Until:
            line[kind] = step.path;
            line["within"] = step.ticks;
            if (step.optional) line["optional"] = true;
            break;
        case ScriptStep::Kind::Tap:
        case ScriptStep::Kind::Expect:
        case ScriptStep::Kind::Type:
        case ScriptStep::Kind::Screenshot:
            line[kind] = step.path;
            if (step.text) line["text"] = *step.text;
            break;
    }
    return json::Dump(line);
}

// The steps play in the order given. Only Parse sorts them, so a list built in another way must
// already be in playing order.
ScriptedInput::ScriptedInput(std::unique_ptr<EventPump> inner, Input& input, std::vector<ScriptStep> steps)
    : inner_(std::move(inner)), input_(input), steps_(std::move(steps)) {}

// Runs one tick: the inner events, then the queued actions, then the steps that are due, then the
// listener. The returned reference is to events_, which the next poll overwrites.
const std::vector<PlatformEvent>& ScriptedInput::Poll() {
    events_ = inner_->Poll();
    typingMovedBackspace_ = false;
    // Entries for the same tick are applied in the order they were queued. Play queues only for
    // later ticks, so comparing for equality misses none.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->tick != tick_) {
            ++it;
            continue;
        }
        switch (it->action) {
            case Pending::Action::Move: input_.TouchMove(Input::kMouseFinger, it->position); break;
            case Pending::Action::Up:
                input_.TouchUp(Input::kMouseFinger, it->position);
                // Queued actions run before the steps, so FingerDown sees this lift and holds a
                // new touch back until the next tick.
                liftedTick_ = tick_;
                break;
            case Pending::Action::Text: input_.AddText(it->text); break;
            case Pending::Action::KeyDown:
                input_.SetKey(KeyCode::Backspace, true);
                typingMovedBackspace_ = true;
                break;
            case Pending::Action::KeyUp:
                input_.SetKey(KeyCode::Backspace, false);
                typingMovedBackspace_ = true;
                break;
        }
        it = pending_.erase(it);
    }
    // Several steps can play in one tick; the first that is not done blocks those behind it.
    while (failure_.empty() && next_ < steps_.size() && PlayDue(steps_[next_])) {
        // Records when the step really played, not when it was due: a tap due at 10 but held back
        // until 14 makes a following "after" 5 due at 19.
        previousTick_ = tick_;
        ++next_;
    }
    if (tickListener_) tickListener_(tick_);
    ++tick_;
    return events_;
}

// Returns true when the step is done and the next may follow. False leaves it current, to be tried
// again next tick, unless it failed or an optional wait moved next_ itself.
bool ScriptedInput::PlayDue(const ScriptStep& step) {
    const int64_t due = step.afterPrevious ? previousTick_ + step.tick : step.tick;
    if (tick_ < due) return false;
    switch (step.kind) {
        case ScriptStep::Kind::Until:
            // The screen is looked at before the time is checked, so showing in the last tick
            // still counts. A wait due at 60 with "within" 500 runs out at 560 only if the path
            // does not show then either.
            if (screen_ != nullptr && screen_->Locate(step.path)) return true;
            if (tick_ - due >= step.ticks && step.optional) {
                SkipToNextWait();
                return false;
            }
            if (tick_ - due >= step.ticks) {
                Fail(step, fmt::format("waited {0} ticks for '{1}' to show; there is {2}", step.ticks, step.path,
                                       screen_ ? screen_->Describe(step.path) : "no screen"));
            }
            return false;
        case ScriptStep::Kind::Expect: {
            // This is a single look, with no waiting. An object without a text yields none, which
            // never equals a wanted text, not even an empty one.
            const bool met = screen_ != nullptr &&
                             (step.text ? screen_->TextAt(step.path) == step.text : screen_->Locate(step.path).has_value());
            if (!met) {
                const std::string wanted = step.text ? fmt::format("'{0}' to show '{1}'", step.path, *step.text)
                                                     : fmt::format("'{0}' to show", step.path);
                Fail(step, fmt::format("expected {0}; there is {1}", wanted,
                                       screen_ ? screen_->Describe(step.path) : "no screen"));
            }
            return met;
        }
        case ScriptStep::Kind::Screenshot: {
            const std::string problem = screen_ ? screen_->SaveScreenshot(step.path) : "there is no screen to draw";
            if (!problem.empty()) Fail(step, fmt::format("could not write the screenshot '{0}': {1}", step.path, problem));
            return problem.empty();
        }
        case ScriptStep::Kind::Type:
            // Tested before the field is looked up, because the touch still under way may be what
            // makes the field show.
            if (FingerDown()) return false;
            if (!screen_ || !screen_->Locate(step.path)) {
                Fail(step, fmt::format("found no field to type into at '{0}'; there is {1}", step.path,
                                       screen_ ? screen_->Describe(step.path) : "no screen"));
                return false;
            }
            Play(step);
            return true;
        case ScriptStep::Kind::Tap:
        case ScriptStep::Kind::Drag:
            if (FingerDown()) return false;
            // The step counts as done even if Play finds nothing at the path, so a missing target
            // does not hold up the script.
            Play(step);
            return true;
        case ScriptStep::Kind::Key: Play(step); return true;
    }
    return true;
}

// Looking for a queued lift is enough, because Play queues one for every touch it starts.
// liftedTick_ begins at -1, so a touch can start in tick 0.
bool ScriptedInput::FingerDown() const {
    // The input takes no new touch of a finger in the tick it was lifted.
    return tick_ <= liftedTick_ || std::any_of(pending_.begin(), pending_.end(), [](const Pending& pending) {
               return pending.action == Pending::Action::Up;
           });
}

void ScriptedInput::SkipToNextWait() {
    Log().Write(LogSink::Level::Info, fmt::format("Script line {0}: '{1}' did not show; its lines are left out",
                                                  steps_[next_].line, steps_[next_].path));
    // The next wait's "after" counts from the tick this one gave up in. The caller gets false and
    // does not advance, so next_ must be moved here, first past this wait, since it would
    // otherwise match the search itself. With no wait left, next_ reaches the end and the script
    // finishes without a failure.
    previousTick_ = tick_;
    ++next_;
    while (next_ < steps_.size() && steps_[next_].kind != ScriptStep::Kind::Until) ++next_;
}

// Called while Poll is running, after the inner events were copied, so the Quit goes out with the
// same poll.
void ScriptedInput::Fail(const ScriptStep& step, const std::string& what) {
    failure_ = fmt::format("Script line {0} {1}", step.line, what);
    Log().Write(LogSink::Level::Error, failure_);
    events_.push_back({PlatformEventType::Quit});
}

void ScriptedInput::Play(const ScriptStep& step) {
    ScriptStep played = step;
    // The record gets the real tick and drops the relative timing, so it can be replayed without
    // the waits that shaped it.
    played.tick = tick_;
    played.afterPrevious = false;
    if (step.kind == ScriptStep::Kind::Key) {
        input_.SetKey(step.key, step.down);
        if (step.down && (step.key == KeyCode::Escape || step.key == KeyCode::Back)) {
            events_.push_back({PlatformEventType::Back});
        }
        played_.push_back(std::move(played));
        return;
    }
    const std::optional<Vector2> at = screen_ ? screen_->Locate(step.path) : std::nullopt;
    if (!at) {
        Log().Write(LogSink::Level::Warning,
                    fmt::format("Script line {0}: nothing on the screen at '{1}'", step.line, step.path));
        // Leaves before the step is recorded, so Played() lists only input that took effect.
        return;
    }
    played_.push_back(std::move(played));
    input_.TouchDown(Input::kMouseFinger, *at);
    if (step.kind == ScriptStep::Kind::Tap) {
        // A tap played at 120 lifts at 121, so the next touch can start at 122 at the earliest.
        pending_.push_back({tick_ + 1, Pending::Action::Up, *at, {}});
        return;
    }
    // For a field holding "Bob" and a step played at 50, the finger lifts at 51, Backspace goes
    // down at 52, 54 and 56 and up a tick after each, and the text arrives at 58. A point was
    // found above, so screen_ is set here.
    if (step.kind == ScriptStep::Kind::Type) {
        pending_.push_back({tick_ + 1, Pending::Action::Up, *at, {}});
        // A backspace a tick for each character the field holds.
        const std::string held = screen_->TextAt(step.path).value_or("");
        // Skips UTF-8 continuation bytes, so "é", two bytes long, needs one backspace.
        const auto characters = std::count_if(held.begin(), held.end(), [](char c) { return (c & 0xC0) != 0x80; });
        int64_t textTick = tick_ + 2;
        for (int64_t i = 0; i < characters; ++i, textTick += 2) {
            pending_.push_back({textTick, Pending::Action::KeyDown, *at, {}});
            pending_.push_back({textTick + 1, Pending::Action::KeyUp, *at, {}});
        }
        pending_.push_back({textTick, Pending::Action::Text, *at, step.text.value_or("")});
        return;
    }
    // Each position is worked out from the start point, so rounding does not build up and the last
    // move lands on the full delta. A drag at 200 over 10 ticks moves in 201 to 210 and lifts at
    // 211.
    for (int i = 1; i <= step.ticks; ++i) {
        pending_.push_back({tick_ + i, Pending::Action::Move,
                            *at + step.delta * (static_cast<float>(i) / static_cast<float>(step.ticks)), {}});
    }
    pending_.push_back({tick_ + step.ticks + 1, Pending::Action::Up, *at + step.delta, {}});
}

}  // namespace platform::engine
