#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace platform::engine {

// Who may read a file the folder writes.
enum class FileAccess {
    Normal,     // the user's usual permissions (0644 before the umask)
    OwnerOnly,  // 0600, for credentials and identifiers
};

// The game's persistent data folder. Every path given to it is relative to
// the folder: absolute paths, "." and ".." segments, empty paths and NUL
// characters are refused, so nothing outside the folder can be named.
// Failures are returned as values, never thrown.
class PersistentFolder {
public:
    // Opens the folder, creating it (and missing parents) with mode 0700.
    static Result<std::unique_ptr<PersistentFolder>> Open(const std::filesystem::path& root);

    // Largest file ReadText reads: the largest text the JSON parser takes.
    static constexpr std::size_t kMaxReadBytes = 64u * 1024u * 1024u;

    const std::filesystem::path& Root() const { return root_; }

    // The whole file. Refused at once, before anything is read, when the
    // path is not a regular file (a folder, a FIFO) or holds more than
    // kMaxReadBytes; a read interrupted by a signal goes on.
    Result<std::string> ReadText(std::string_view relativePath) const;

    // Writes a temporary file next to the target, flushes it to disk and
    // renames it over the target, so the target is either the old text or the
    // new one, never half of either. The parent folder must exist.
    Result<void> WriteTextAtomic(std::string_view relativePath, std::string_view text,
                                 FileAccess access = FileAccess::Normal);

    bool Exists(std::string_view relativePath) const;
    Result<void> CreateDirectories(std::string_view relativePath);
    // Removes a file, or a folder with everything in it; a missing path is
    // not an error.
    Result<void> Remove(std::string_view relativePath);
    // Renames a file or folder inside the data folder, replacing the target.
    Result<void> Move(std::string_view fromRelativePath, std::string_view toRelativePath);
    // Keeps a file the game cannot use beside it under a name no other file
    // has, "<path>.<mark>-<UTC time stamp>-<counter>", and never replaces
    // anything; answers the path it was kept as.
    Result<std::string> MoveAside(std::string_view relativePath, std::string_view mark);

    // Bytes available to the user on the folder's file system; 0 when unknown.
    uint64_t FreeBytes() const;

private:
    explicit PersistentFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // The absolute path for a relative one, or the reason it is refused.
    Result<std::filesystem::path> Resolve(std::string_view relativePath, std::string_view operation) const;

    std::filesystem::path root_;
};

}  // namespace platform::engine
