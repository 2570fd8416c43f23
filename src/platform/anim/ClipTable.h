#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::anim {

class ClipAnimation;

// One row of a clip table: a clip of a fighter's clip component.
struct ClipRow {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
};

// The clips of a clip component, read from a JSON file (format in
// data/templates/clips/README.md).
struct ClipTable {
    std::vector<ClipRow> clips;

    // Throws platform::Error naming the source and the fault. Keeps the
    // names of the clips' queued copies (see ClipAnimation::QueuedCopyName).
    static ClipTable Parse(std::string_view text, std::string_view sourceName);
    // Adds every clip, in the table's order.
    void AddTo(ClipAnimation& animation) const;
};

}  // namespace platform::anim
