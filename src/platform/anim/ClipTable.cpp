/*
 * Turns JSON text into an ordered list of clip rows and copies such a list into a ClipAnimation.
 * Parse checks the fields row by row, then sends the finished table through AddTo into a throwaway
 * component, so a row that AddClip refuses fails at load with the source's name in the message.
 * AddTo takes the same path for a real component.
 */
#include "platform/anim/ClipTable.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/json/Json.h"

namespace platform::anim {

ClipTable ClipTable::Parse(std::string_view text, std::string_view sourceName) {
    json::Json root;
    try {
        root = json::Parse(text);
    } catch (const Error& error) {
        throw Error(fmt::format("Clip table '{0}': {1}", sourceName, error.what()));
    }
    const auto clips = root.is_object() ? root.find("clips") : root.end();
    if (!root.is_object() || clips == root.end() || !clips->is_array()) {
        throw Error(fmt::format("Clip table '{0}' needs a 'clips' list", sourceName));
    }
    ClipTable table;
    for (const auto& entry : *clips) {
        // A row that is not an object counts as one without fields, so a bare 5 in the list fails
        // at the name check below.
        const auto field = [&](const char* key) { return entry.is_object() ? entry.find(key) : entry.end(); };
        const auto name = field("name");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            throw Error(fmt::format("Clip table '{0}': every clip needs a 'name'", sourceName));
        }
        ClipRow row{name->get<std::string>()};
        const auto length = field("length");
        if (length == entry.end() || !length->is_number()) {
            throw Error(fmt::format("Clip table '{0}': clip '{1}' needs a 'length' in seconds", sourceName, row.name));
        }
        row.length = length->get<float>();
        // An absent 'loop' or 'speed' keeps ClipRow's default, false or 1. One that is present
        // with another type, null included, is an error.
        if (const auto loop = field("loop"); loop != entry.end()) {
            if (!loop->is_boolean()) throw Error(fmt::format("Clip table '{0}': 'loop' of clip '{1}' must be true or false", sourceName, row.name));
            row.loop = loop->get<bool>();
        }
        if (const auto speed = field("speed"); speed != entry.end()) {
            if (!speed->is_number()) throw Error(fmt::format("Clip table '{0}': 'speed' of clip '{1}' must be a number", sourceName, row.name));
            row.speed = speed->get<float>();
        }
        table.clips.push_back(std::move(row));
    }
    // Discarded on return; it serves only to let AddClip judge the rows together.
    ClipAnimation check;
    try {
        table.AddTo(check);
    } catch (const Error& error) {
        throw Error(fmt::format("Clip table '{0}': {1}", sourceName, error.what()));
    }
    // Kept now, as the table loads, so that no fighter's first queued copy
    // of a clip has to keep its name in play.
    for (const ClipRow& row : table.clips) ClipAnimation::QueuedCopyName(row.name);
    return table;
}

void ClipTable::AddTo(ClipAnimation& animation) const {
    // Asks for the whole table's room before the first row goes in.
    animation.MakeRoomForClips(clips.size());
    for (const ClipRow& row : clips) animation.AddClip(row.name, row.length, row.loop, row.speed);
}

}  // namespace platform::anim
