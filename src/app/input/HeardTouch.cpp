/*
 * Turns a heard touch into one JSON line and back, and raises it again on the interface's events.
 * The presence of the 'heard' key alone marks such a line, so a reader can route it first and let
 * Read judge the rest and throw on what is wrong. Read and Write share the key names and the table
 * of kinds, which keeps the two in step.
 */
#include "app/input/HeardTouch.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/Error.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/ui/UiEventSystem.h"

namespace app {
namespace {

using platform::json::Json;

constexpr const char* kTick = "tick";

// Write looks a kind up here without checking for a miss, so a kind added to the enum needs its
// row here too.
constexpr std::array<std::pair<HeardTouch::Kind, std::string_view>, 4> kKindNames{{
    {HeardTouch::Kind::Press, "press"},
    {HeardTouch::Kind::Release, "release"},
    {HeardTouch::Kind::Click, "click"},
    {HeardTouch::Kind::Drag, "drag"},
}};

}  // namespace

bool HeardTouch::IsHeardTouchLine(const Json& line) { return line.is_object() && line.contains(kHeard); }

HeardTouch HeardTouch::Read(const Json& line) {
    for (const auto& [key, value] : line.items()) {
        if (key != kTick && key != kHeard && key != kPath) throw platform::Error(fmt::format("has an unknown field '{0}'", key));
    }
    HeardTouch read;
    read.tick = platform::engine::ScriptedInput::ReadTicks(line, kTick);
    const Json& heard = line.at(kHeard);
    // The type is tested before the text is taken: a number under 'heard' matches no row and gets
    // the message below, not a JSON type error.
    const auto kind = std::find_if(kKindNames.begin(), kKindNames.end(), [&heard](const auto& named) {
        return heard.is_string() && heard.get_ref<const std::string&>() == named.second;
    });
    if (kind == kKindNames.end()) throw platform::Error("needs 'heard' of \"press\", \"release\", \"click\" or \"drag\"");
    read.kind = kind->first;
    const auto path = line.find(kPath);
    if (path == line.end() || !path->is_string() || path->get_ref<const std::string&>().empty())
        throw platform::Error("needs the 'path' of the control heard");
    read.path = path->get<std::string>();
    return read;
}

std::string HeardTouch::Write() const {
    Json line = Json::object();
    line[kTick] = tick;
    const auto named = std::find_if(kKindNames.begin(), kKindNames.end(), [this](const auto& entry) { return entry.first == kind; });
    line[kHeard] = std::string(named->second);
    line[kPath] = path;
    return platform::json::Dump(line);
}

bool HeardTouch::RaiseOn(platform::ui::UiEventSystem& events, const platform::engine::Scene& scene) const {
    // Looked up at the moment of raising, so a control that is not in the scene then raises
    // nothing.
    platform::engine::SceneObject* object = platform::ui::FindByPath(scene, path);
    if (object == nullptr) return false;
    switch (kind) {
        case Kind::Press: events.onAnyPress.Raise(*object, true); break;
        case Kind::Release: events.onAnyPress.Raise(*object, false); break;
        case Kind::Click: events.onAnyClick.Raise(*object); break;
        case Kind::Drag: events.onAnyDragStart.Raise(*object); break;
    }
    return true;
}

}  // namespace app
