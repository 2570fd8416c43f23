#include "platform/engine/ScriptedInput.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/LogSink.h"
#include "platform/json/Json.h"

namespace platform::engine {
namespace {

ScriptStep ReadScriptLine(const json::Json& line) {
    if (!line.is_object()) throw Error("is not a JSON object");
    ScriptStep step;
    const auto tick = line.find("tick");
    if (tick == line.end() || !tick->is_number_integer() || tick->get<int64_t>() < 0) {
        throw Error("needs a whole 'tick' of 0 or more");
    }
    step.tick = tick->get<int64_t>();
    const int actions = static_cast<int>(line.contains("tap")) + static_cast<int>(line.contains("key")) +
                        static_cast<int>(line.contains("drag"));
    if (actions != 1) throw Error("needs exactly one of 'tap', 'key' and 'drag'");
    const auto text = [&line](const char* key) {
        const auto found = line.find(key);
        if (!found->is_string() || found->get<std::string>().empty()) throw Error(fmt::format("'{0}' needs a path", key));
        return found->get<std::string>();
    };
    std::vector<std::string> allowed{"tick"};
    if (line.contains("tap")) {
        step.kind = ScriptStep::Kind::Tap;
        step.path = text("tap");
        allowed.push_back("tap");
    } else if (line.contains("key")) {
        step.kind = ScriptStep::Kind::Key;
        const auto name = line.find("key");
        const auto key = name->is_string() ? KeyCodeFromName(name->get<std::string>()) : std::nullopt;
        if (!key) throw Error(fmt::format("'key' names no key: {0}", name->dump()));
        step.key = *key;
        const auto down = line.find("down");
        if (down == line.end() || !down->is_boolean()) throw Error("needs 'down' true or false");
        step.down = down->get<bool>();
        allowed.insert(allowed.end(), {"key", "down"});
    } else {
        step.kind = ScriptStep::Kind::Drag;
        step.path = text("drag");
        const auto delta = line.find("delta");
        if (delta == line.end() || !delta->is_array() || delta->size() != 2 || !(*delta)[0].is_number() ||
            !(*delta)[1].is_number()) {
            throw Error("needs a 'delta' of [x, y]");
        }
        step.delta = {(*delta)[0].get<float>(), (*delta)[1].get<float>()};
        if (const auto ticks = line.find("ticks"); ticks != line.end()) {
            if (!ticks->is_number_integer() || ticks->get<int64_t>() < 1 || ticks->get<int64_t>() > 100000) {
                throw Error("needs 'ticks' of 1 to 100000");
            }
            step.ticks = static_cast<int>(ticks->get<int64_t>());
        }
        allowed.insert(allowed.end(), {"drag", "delta", "ticks"});
    }
    for (const auto& [key, value] : line.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            throw Error(fmt::format("has an unknown field '{0}'", key));
        }
    }
    return step;
}

bool IsPointerOrKeyLine(const json::Json& line) {
    return !line.is_object() || line.contains("tap") || line.contains("key") || line.contains("drag");
}

}  // namespace

Result<std::vector<ScriptStep>> ScriptedInput::Parse(std::string_view text, std::string_view source,
                                                     const OtherLineReader& otherLines) {
    std::vector<ScriptStep> steps;
    bool first = true;
    int number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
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
            const bool firstLine = std::exchange(first, false);
            if (otherLines && !IsPointerOrKeyLine(parsed)) {
                otherLines(parsed, firstLine);
                continue;
            }
            ScriptStep step = ReadScriptLine(parsed);
            step.line = number;
            steps.push_back(std::move(step));
        } catch (const Error& error) {
            return Failure{fmt::format("Script '{0}' line {1} {2}", source, number, error.what())};
        }
    }
    std::stable_sort(steps.begin(), steps.end(), [](const ScriptStep& a, const ScriptStep& b) { return a.tick < b.tick; });
    return steps;
}

Result<std::vector<ScriptStep>> ScriptedInput::ReadFile(const std::filesystem::path& file,
                                                        const OtherLineReader& otherLines) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Failure{fmt::format("Script '{0}' cannot be read", file.string())};
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), otherLines);
}

std::string ScriptedInput::WriteLine(const ScriptStep& step) {
    json::Json line = json::Json::object();
    line["tick"] = step.tick;
    switch (step.kind) {
        case ScriptStep::Kind::Tap: line["tap"] = step.path; break;
        case ScriptStep::Kind::Key:
            line["key"] = KeyCodeName(step.key);
            line["down"] = step.down;
            break;
        case ScriptStep::Kind::Drag:
            line["drag"] = step.path;
            line["delta"] = json::Json::array({static_cast<double>(step.delta.x), static_cast<double>(step.delta.y)});
            line["ticks"] = step.ticks;
            break;
    }
    return json::Dump(line);
}

ScriptedInput::ScriptedInput(std::unique_ptr<EventPump> inner, Input& input, std::vector<ScriptStep> steps)
    : inner_(std::move(inner)), input_(input), steps_(std::move(steps)) {}

const std::vector<PlatformEvent>& ScriptedInput::Poll() {
    events_ = inner_->Poll();
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->tick != tick_) {
            ++it;
            continue;
        }
        if (it->up) {
            input_.TouchUp(Input::kMouseFinger, it->position);
        } else {
            input_.TouchMove(Input::kMouseFinger, it->position);
        }
        it = pending_.erase(it);
    }
    while (next_ < steps_.size() && steps_[next_].tick <= tick_) Play(steps_[next_++]);
    if (tickListener_) tickListener_(tick_);
    ++tick_;
    return events_;
}

void ScriptedInput::Play(const ScriptStep& step) {
    if (step.kind == ScriptStep::Kind::Key) {
        input_.SetKey(step.key, step.down);
        if (step.down && (step.key == KeyCode::Escape || step.key == KeyCode::Back)) {
            events_.push_back({PlatformEventType::Back});
        }
        return;
    }
    const std::optional<Vector2> at = locator_ ? locator_(step.path) : std::nullopt;
    if (!at) {
        Log().Write(LogSink::Level::Warning,
                    fmt::format("Script line {0}: nothing on the screen at '{1}'", step.line, step.path));
        return;
    }
    input_.TouchDown(Input::kMouseFinger, *at);
    if (step.kind == ScriptStep::Kind::Tap) {
        pending_.push_back({tick_ + 1, true, *at});
        return;
    }
    for (int i = 1; i <= step.ticks; ++i) {
        pending_.push_back({tick_ + i, false, *at + step.delta * (static_cast<float>(i) / static_cast<float>(step.ticks))});
    }
    pending_.push_back({tick_ + step.ticks + 1, true, *at + step.delta});
}

}  // namespace platform::engine
