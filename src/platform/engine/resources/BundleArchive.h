#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/engine/resources/AssetStore.h"

namespace platform::engine {

// How an entry's bytes are stored.
enum class BundleCompression : uint8_t { None = 0, LzmaAlone = 1 };

// One file packed into a bundle archive.
struct BundleEntrySource {
    BundleEntrySource(std::string entryName, std::string entryBytes, BundleCompression how = BundleCompression::None)
        : name(std::move(entryName)), bytes(std::move(entryBytes)), compression(how) {}

    std::string name;  // lower-cased when packed
    std::string bytes;
    BundleCompression compression;
};

// Our asset bundle: one file holding many assets by name.
//   "KBND", the format version (32-bit), the entry count (32-bit), then per
//   entry: the name's length (16-bit) and its lower-case bytes, the offset
//   from the file's start, the stored size and the raw size (64-bit each),
//   the compression (8-bit) and the SHA-256 of the stored bytes; then the
//   stored bytes of every entry. Integers are little-endian.
// A name is relative, '/'-separated, without empty, "." or ".." parts,
// backslashes or NULs. Entries are checked against their hash before they
// are inflated, and inflate only to their stated raw size. Game thread only.
class BundleArchive {
public:
    static constexpr std::string_view kMagic = "KBND";
    static constexpr uint32_t kVersion = 1;
    // The largest raw size an entry may state.
    static constexpr uint64_t kMaxEntryBytes = 16u * 1024u * 1024u;

    // The archive at the path, or null when it cannot be opened or its
    // index is malformed (the reason is logged).
    static std::unique_ptr<BundleArchive> Open(const std::filesystem::path& path);
    // The index alone, or why it is refused.
    static Result<std::unique_ptr<BundleArchive>> TryOpen(const std::filesystem::path& path);

    // The archive's bytes for these entries, in their order; fails for a
    // name that breaks the rules above, a name packed twice or an entry above
    // kMaxEntryBytes.
    static Result<std::string> Pack(const std::vector<BundleEntrySource>& entries);

    // Entry names in index order.
    const std::vector<std::string>& AssetNames() const { return names_; }

    // The entry's raw bytes; null when the archive has no such name (matched
    // without regard to case); a failure when its bytes do not match their
    // hash or do not inflate to their raw size.
    Result<std::shared_ptr<const std::string>> ReadEntry(std::string_view name);
    // The entry as an asset of the kind, by the same rules; a template that
    // does not parse is a failure.
    AssetResult Load(std::string_view name, AssetKind kind);

private:
    struct Entry {
        uint64_t offset = 0;
        uint64_t size = 0;
        uint64_t rawSize = 0;
        BundleCompression compression = BundleCompression::None;
        std::array<uint8_t, 32> sha256{};
    };

    BundleArchive() = default;

    std::filesystem::path path_;
    std::ifstream file_;
    std::vector<std::string> names_;
    std::vector<Entry> entries_;  // parallel to names_
};

// The SHA-256 digest of the bytes.
std::array<uint8_t, 32> Sha256(std::string_view bytes);

// Whether a name may be an entry's: relative, '/'-separated, no empty, "." or
// ".." part, no backslash or NUL.
bool IsPlainEntryName(std::string_view name);

}  // namespace platform::engine
