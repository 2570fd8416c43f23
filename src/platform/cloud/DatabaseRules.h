#pragma once

#include <string>
#include <string_view>

namespace platform::cloud {

// Who asks: the signed-in user's id (empty while nobody is signed in) and
// whether that user is an operator.
struct DatabaseIdentity {
    std::string userId;
    bool isOperator = false;
};

// Who writes to the local cloud and what its settings allow.
struct DatabaseRules {
    // The writing install's device id; the ids of the corpses it leaves
    // begin with it and "_".
    std::string writerDeviceId;
    // The setting "corpses.upload": while off, no corpse is written.
    bool corpsesUpload = true;

    // The fault of a refused operation.
    static constexpr std::string_view kPermissionDenied = "Permission denied";
    // The members of an account record that may be written one at a time.
    static constexpr std::string_view kLastTimeLoaded = "lastTimeLoaded";
    static constexpr std::string_view kTodayLoadAvailable = "todayLoadAvailable";

    // Anyone reads the corpses and the configuration ("config",
    // "giftCodeConfig", "arena/config", "raid/config"); a user reads its own
    // record ("usersData/{uid}") and what is below it. Nothing else is
    // readable: not the root, not another user's record, not the crash
    // reports.
    bool MayRead(std::string_view path, const DatabaseIdentity& who = {}) const;
    // What may be written, by path; every other path is refused, since no
    // rule grants it. `exists` tells whether something is stored at the
    // path, `removes` whether the write is null.
    // - A corpse's record ("corpses/corpseList/{id}") and its entry in a
    //   node's index ("corpses/corpseListOfNode/{node}/{id}") may be
    //   created, never replaced or removed, and only under an id of the
    //   writer's own.
    // - A user replaces or removes its own record whole, and writes
    //   "lastTimeLoaded" and "todayLoadAvailable" inside it alone.
    // - Operators write the configuration.
    // - A signed-in user creates a crash report ("crashReports/{id}"),
    //   never replaces or removes one.
    bool MayWrite(std::string_view path, bool exists, bool removes, const DatabaseIdentity& who = {}) const;
};

}  // namespace platform::cloud
