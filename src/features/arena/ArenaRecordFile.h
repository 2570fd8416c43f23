#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "features/arena/RecordCacheData.h"
#include "features/arena/api/MainCharacterDataStorage.h"

namespace platform::engine {
class PersistentFolder;
}

namespace features {

// The duel records on disk: "arena.data" in the data folder, the records'
// JSON text as the one string object of a binary object stream (a header
// record, a string record with its 7-bit length prefix, the end record).
// Heroes inside are written as arena snapshots and must pass the snapshot
// checks when read back.
class ArenaRecordFile {
public:
    static constexpr const char* kFileName = "arena.data";
    // The largest file read; a larger one is damaged.
    static constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
    // What a damaged file is kept aside as: "arena.data.corrupt-<time>-<n>".
    static constexpr std::string_view kCorruptMark = "corrupt";

    // The folder must outlive the file.
    ArenaRecordFile(platform::engine::PersistentFolder& folder, SnapshotServices services)
        : folder_(folder), storage_(std::move(services)) {}

    // The stored records; none for a missing file. A damaged file is kept
    // aside, logged, and answers none.
    RecordCacheData Load() const;
    // Replaces the file's content at once; a failure is logged and answered false.
    bool Save(const RecordCacheData& records) const;

    // The stream holding the text, and the text a stream holds (why not, when
    // it holds none).
    static std::string Wrap(std::string_view text);
    static std::optional<std::string> Unwrap(std::string_view bytes, std::string& why);

    // The records as JSON text, and back; reading throws platform::Error
    // naming what is wrong.
    std::string ToText(const RecordCacheData& records) const;
    RecordCacheData FromText(std::string_view text) const;

private:
    platform::engine::PersistentFolder& folder_;
    MainCharacterDataStorage storage_;
};

}  // namespace features
