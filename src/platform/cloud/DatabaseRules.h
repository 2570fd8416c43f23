#pragma once

#include <string>
#include <string_view>

namespace platform::cloud {

// Who writes to the local cloud and what its settings allow.
struct DatabaseRules {
    // The writing install's device id; the ids of the corpses it leaves
    // begin with it and "_".
    std::string writerDeviceId;
    // The setting "corpses.upload": while off, no corpse is written.
    bool corpsesUpload = true;

    // The fault of a refused operation.
    static constexpr std::string_view kPermissionDenied = "Permission denied";

    // Anyone reads the corpses; nothing else is readable yet.
    bool MayRead(std::string_view path) const;
    // A corpse's record ("corpses/corpseList/{id}") and its entry in a
    // node's index ("corpses/corpseListOfNode/{node}/{id}") may be created,
    // never replaced or removed, and only under an id of the writer's own.
    // Every other path is refused: no rule grants it. `exists` tells whether
    // something is stored at the path, `removes` whether the write is null.
    bool MayWrite(std::string_view path, bool exists, bool removes) const;
};

}  // namespace platform::cloud
