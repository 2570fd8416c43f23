/*
 * Packs named byte blocks into one archive laid out as header, index and stored bytes, and reads
 * them back by name. Pack builds the whole archive in memory; TryOpen reads and checks the index
 * once, keeps it in two parallel lists and leaves the file open. ReadEntry then seeks in that
 * shared stream, checks the hash, and only then decompresses, while Load turns the resulting bytes
 * into an asset. Bad content comes back as a Failure that names the bundle or the entry. Names are
 * lowered both when packed and when looked up, so case makes no difference to a caller.
 */
#include "platform/engine/resources/BundleArchive.h"

#include <openssl/evp.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <span>
#include <system_error>

#include "platform/Error.h"
#include "platform/LogSink.h"
#include "platform/TextCase.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/lzma/LzmaAlone.h"

namespace platform::engine {
namespace {

// The length of a SHA-256 digest; it is part of the entry layout, so Pack and TryOpen must agree
// on it.
constexpr std::size_t kBundleHashBytes = 32;
// magic, version, count
constexpr std::size_t kBundleHeaderBytes = 12;
// name length, offset, size, raw size, compression, hash (the name's bytes apart)
constexpr std::size_t kBundleEntryFixedBytes = 2 + 8 + 8 + 8 + 1 + kBundleHashBytes;
// An index larger than this is refused before it is read.
constexpr uint32_t kMaxBundleEntries = 1u << 20;

// Emits the lowest byte first whatever the machine's byte order: 0x1234 in 2 bytes becomes 34 12.
// Bits above the given width are dropped, so callers bound the value first.
void AppendLittleEndian(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Each byte passes through uint8_t because a plain char may be signed, and a byte such as 0xFF
// would otherwise fill all the higher bits with ones.
uint64_t ReadLittleEndian(const char* at, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint64_t{static_cast<uint8_t>(at[i])} << (8 * i);
    return value;
}

// True only when the full count arrived; a count of 0 succeeds on a good stream. A short read
// leaves the stream in a failed state, which ReadEntry clears before its next seek.
bool ReadBundleBytes(std::ifstream& in, char* into, std::size_t count) {
    in.read(into, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

std::string DigestHex(const std::array<uint8_t, 32>& digest) {
    std::string text;
    for (uint8_t byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace

// A digest that cannot be computed throws instead of giving a Failure, so the exception passes
// through Pack and ReadEntry to their caller.
std::array<uint8_t, 32> Sha256(std::string_view bytes) {
    std::array<uint8_t, 32> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 || length != digest.size()) {
        throw Error("SHA-256 could not be computed");
    }
    return digest;
}

// The upper length limit is what the index's 2-byte name length can hold.
bool IsPlainEntryName(std::string_view name) {
    if (name.empty() || name.size() > 0xFFFF) return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The comparison includes equality so that a trailing slash is caught: for "a/" the second
    // round starts at 2, the name's size, and finds an empty part. After a last part that is not
    // empty, start is size + 1 and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Works in two rounds, because an entry's offset depends on the length of the whole index, which
// is known only after every name has been seen.
Result<std::string> BundleArchive::Pack(const std::vector<BundleEntrySource>& entries) {
    struct Stored {
        std::string name;
        std::string bytes;
        uint64_t rawSize;
        BundleCompression compression;
    };
    std::vector<Stored> stored;
    std::set<std::string> seen;
    std::size_t indexBytes = kBundleHeaderBytes;
    for (const BundleEntrySource& entry : entries) {
        // Lowered before the duplicate check, so "A.txt" and "a.txt" count as the same entry.
        std::string name = LowerCaseText(entry.name);
        if (!IsPlainEntryName(name)) return Failure{fmt::format("Bundle entry name '{0}' is not a plain relative name", entry.name)};
        if (!seen.insert(name).second) return Failure{fmt::format("Bundle entry '{0}' is packed twice", name)};
        // The limit applies to the bytes before compression, the same figure TryOpen checks as the
        // raw size.
        if (entry.bytes.size() > kMaxEntryBytes) {
            return Failure{fmt::format("Bundle entry '{0}' holds {1} bytes, more than {2}", name, entry.bytes.size(), kMaxEntryBytes)};
        }
        std::string bytes = entry.bytes;
        if (entry.compression == BundleCompression::LzmaAlone) {
            const auto* raw = reinterpret_cast<const uint8_t*>(entry.bytes.data());
            const std::vector<uint8_t> coded = lzma::EncodeAlone(std::span<const uint8_t>(raw, entry.bytes.size()));
            bytes.assign(reinterpret_cast<const char*>(coded.data()), coded.size());
        }
        indexBytes += kBundleEntryFixedBytes + name.size();
        stored.push_back(Stored{std::move(name), std::move(bytes), entry.bytes.size(), entry.compression});
    }
    std::string out;
    out += kMagic;
    AppendLittleEndian(out, kVersion, 4);
    AppendLittleEndian(out, stored.size(), 4);
    // The first entry's bytes start right after the index. With a single entry named "a/b.txt"
    // that is 12 + 59 + 7 = 78.
    uint64_t offset = indexBytes;
    for (const Stored& entry : stored) {
        AppendLittleEndian(out, entry.name.size(), 2);
        out += entry.name;
        AppendLittleEndian(out, offset, 8);
        AppendLittleEndian(out, entry.bytes.size(), 8);
        AppendLittleEndian(out, entry.rawSize, 8);
        out += static_cast<char>(entry.compression);
        // The hash covers the bytes as stored, after any compression, so a reader can check them
        // before decoding.
        const auto digest = Sha256(entry.bytes);
        out.append(reinterpret_cast<const char*>(digest.data()), digest.size());
        offset += entry.bytes.size();
    }
    // Must run in the same order as the index loop, which gave out the offsets by adding up these
    // sizes.
    for (const Stored& entry : stored) out += entry.bytes;
    return out;
}

// Reads only the header and the index; the entries' bytes stay on disk and their hashes are
// checked by ReadEntry. One bad index entry refuses the whole bundle.
Result<std::unique_ptr<BundleArchive>> BundleArchive::TryOpen(const std::filesystem::path& path) {
    auto refused = [&](std::string_view reason) {
        return Failure{fmt::format("Cannot open bundle '{0}': {1}", path.filename().string(), reason)};
    };
    std::error_code error;
    // The size bounds every entry's range below; the error_code form reports a missing file as a
    // refusal instead of throwing.
    const uint64_t fileSize = std::filesystem::file_size(path, error);
    if (error) return refused(error.message());
    std::unique_ptr<BundleArchive> archive(new BundleArchive());
    archive->path_ = path;
    archive->file_.open(path, std::ios::binary);
    if (!archive->file_) return refused("the file cannot be read");
    std::ifstream& in = archive->file_;
    char header[kBundleHeaderBytes];
    if (!ReadBundleBytes(in, header, sizeof header)) return refused("it is shorter than its header");
    if (std::string_view(header, 4) != kMagic) return refused("it is not a bundle archive");
    if (const uint64_t version = ReadLittleEndian(header + 4, 4); version != kVersion) {
        return refused(fmt::format("format version {0} instead of {1}", version, kVersion));
    }
    const auto count = static_cast<uint32_t>(ReadLittleEndian(header + 8, 4));
    if (count > kMaxBundleEntries) return refused(fmt::format("{0} entries", count));
    std::set<std::string> seen;
    for (uint32_t i = 0; i < count; ++i) {
        char lengthBytes[2];
        if (!ReadBundleBytes(in, lengthBytes, 2)) return refused("the index is cut short");
        std::string name(ReadLittleEndian(lengthBytes, 2), '\0');
        // The name length was read already, so 57 bytes remain: offset at 0, size at 8, raw size
        // at 16, compression at 24 and the hash from 25.
        char fixed[kBundleEntryFixedBytes - 2];
        if (!ReadBundleBytes(in, name.data(), name.size()) || !ReadBundleBytes(in, fixed, sizeof fixed)) {
            return refused("the index is cut short");
        }
        // A name with capitals is refused because ReadEntry searches for the lowered name and
        // could never find it.
        if (!IsPlainEntryName(name) || name != LowerCaseText(name)) return refused(fmt::format("entry {0} has a name that is not plain", i));
        if (!seen.insert(name).second) return refused(fmt::format("entry '{0}' appears twice", name));
        Entry entry;
        entry.offset = ReadLittleEndian(fixed, 8);
        entry.size = ReadLittleEndian(fixed + 8, 8);
        entry.rawSize = ReadLittleEndian(fixed + 16, 8);
        const auto compression = static_cast<uint8_t>(fixed[24]);
        std::memcpy(entry.sha256.data(), fixed + 25, kBundleHashBytes);
        // Checked as a number before the cast, so an Entry holds only a compression up to the last
        // one known here.
        if (compression > static_cast<uint8_t>(BundleCompression::LzmaAlone)) {
            return refused(fmt::format("entry '{0}' has the unknown compression {1}", name, compression));
        }
        entry.compression = static_cast<BundleCompression>(compression);
        // Subtracting avoids the overflow that offset + size could have, and the first test keeps
        // the subtraction from wrapping. In a 100-byte file, offset 90 with size 20 is refused
        // since 20 > 10; offset 100 with size 0 passes.
        if (entry.offset > fileSize || entry.size > fileSize - entry.offset) {
            return refused(fmt::format("entry '{0}' lies beyond the end of the file", name));
        }
        if (entry.rawSize > kMaxEntryBytes) {
            return refused(fmt::format("entry '{0}' states {1} bytes, more than {2}", name, entry.rawSize, kMaxEntryBytes));
        }
        // This also holds uncompressed entries to kMaxEntryBytes, and spares ReadEntry a length
        // check for them.
        if (entry.compression == BundleCompression::None && entry.size != entry.rawSize) {
            return refused(fmt::format("entry '{0}' is stored uncompressed with a raw size unlike its size", name));
        }
        // Both lists grow together: ReadEntry uses a name's position as the index of its entry.
        archive->names_.push_back(std::move(name));
        archive->entries_.push_back(entry);
    }
    return archive;
}

// Same as TryOpen, but the reason goes to the log and the caller gets null.
std::unique_ptr<BundleArchive> BundleArchive::Open(const std::filesystem::path& path) {
    auto opened = TryOpen(path);
    if (!opened.Ok()) {
        Log().Write(LogSink::Level::Error, opened.ErrorMessage());
        return nullptr;
    }
    return std::move(opened).Value();
}

// An unknown name is a success holding null, distinct from a Failure for an entry that exists but
// cannot be read. Every call moves the one open stream, so calls must not overlap.
Result<std::shared_ptr<const std::string>> BundleArchive::ReadEntry(std::string_view name) {
    const std::string key = LowerCaseText(name);
    const auto found = std::find(names_.begin(), names_.end(), key);
    if (found == names_.end()) return std::shared_ptr<const std::string>();
    const Entry& entry = entries_[static_cast<std::size_t>(found - names_.begin())];
    auto failed = [&](std::string_view reason) {
        return Failure{fmt::format("Bundle '{0}' entry '{1}': {2}", path_.filename().string(), key, reason)};
    };
    std::string bytes(entry.size, '\0');
    // A short read earlier leaves the fail bit set, and seekg would then do nothing; clearing
    // first keeps one failed entry from blocking later ones.
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(entry.offset));
    if (!file_ || !ReadBundleBytes(file_, bytes.data(), bytes.size())) return failed("cannot be read");
    const auto digest = Sha256(bytes);
    if (digest != entry.sha256) return failed(fmt::format("its bytes do not match their hash ({0})", DigestHex(digest)));
    if (entry.compression == BundleCompression::LzmaAlone) {
        const auto* coded = reinterpret_cast<const uint8_t*>(bytes.data());
        auto raw = lzma::DecodeAlone(std::span<const uint8_t>(coded, bytes.size()), entry.rawSize);
        if (!raw.Ok()) return failed(raw.ErrorMessage());
        // The decoded length must equal the raw size from the index, since the hash covers only
        // the compressed bytes and not that field.
        if (raw.Value().size() != entry.rawSize) {
            return failed(fmt::format("it inflates to {0} bytes instead of {1}", raw.Value().size(), entry.rawSize));
        }
        bytes.assign(reinterpret_cast<const char*>(raw.Value().data()), raw.Value().size());
    }
    return std::shared_ptr<const std::string>(std::make_shared<const std::string>(std::move(bytes)));
}

// Keeps ReadEntry's three outcomes apart: failure, null for an absent entry, or bytes to turn into
// an asset. The asset gets the name as the caller spelt it, not the lowered key.
AssetResult BundleArchive::Load(std::string_view name, AssetKind kind) {
    auto bytes = ReadEntry(name);
    if (!bytes.Ok()) return Failure{bytes.ErrorMessage()};
    if (!bytes.Value()) return std::shared_ptr<const Asset>();
    switch (kind) {
        case AssetKind::Template: {
            auto parsed = SceneTemplate::Parse(std::string(name), *bytes.Value());
            if (!parsed.Ok()) return Failure{parsed.ErrorMessage()};
            return std::shared_ptr<const Asset>(std::move(parsed).Value());
        }
        case AssetKind::Text: return std::shared_ptr<const Asset>(std::make_shared<TextAsset>(std::string(name), *bytes.Value()));
    }
    // Reached only by a kind value outside the enum, as both enumerators return above.
    return Failure{fmt::format("Unknown asset kind for '{0}'", name)};
}

}  // namespace platform::engine
