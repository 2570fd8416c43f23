#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform::cloud {
class Database;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon::corpse {

class DeviceId;

// Writes one corpse to the cloud: the entry in the node's index
// ("corpses/corpseListOfNode/{node}/{id}" = true) and the record
// ("corpses/corpseList/{id}"), the id being "{device id}_{upload second}".
// The two writes are independent: neither is retried nor undone when the
// other fails, and their completions only log.
class CorpseRecognition {
public:
    // Whole seconds since 1970-01-01 UTC.
    using Clock = std::function<int64_t()>;

    // The database and the device id must outlive the writer; the clock is
    // the game's by default.
    CorpseRecognition(platform::cloud::Database& database, std::shared_ptr<const DeviceId> deviceId, Clock clock = {});

    void SetDeviceId(std::shared_ptr<const DeviceId> newDeviceId) { deviceId = std::move(newDeviceId); }

    // Uploads a copy of the hero (see CorpseCopyOf) fallen at that node and
    // x. A missing hero throws core::NullReferenceError ("Main character
    // data is null"); any other failure is logged and the upload dropped.
    void Recognize(const userdata::MainCharacterData* mcd, int32_t nodeId, int32_t posOnXAxis);

private:
    platform::cloud::Database& database;
    std::shared_ptr<const DeviceId> deviceId;
    Clock clock;
};

}  // namespace dungeon::corpse
