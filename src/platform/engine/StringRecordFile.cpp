/*
 * Converts between a text and the bytes of a one-string record stream. Reading moves a cursor
 * through the header, the string record and the end record in that order, checking that enough
 * bytes are left before it takes them, and stops at the first mismatch with its reason. Writing
 * appends the same fields in the same order, so the two sides must change together. Numbers are
 * built and split by shifts, so the layout does not depend on the machine's byte order.
 */
#include "platform/engine/StringRecordFile.h"

#include <fmt/format.h>

#include <cstdint>

namespace platform::engine::StringRecordFile {
namespace {

constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;
constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;

// Reads the little-endian parts of a record stream, refusing to run past its
// end.
class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : bytes_(bytes) {}

    bool Byte(uint8_t& value) {
        if (at_ >= bytes_.size()) return false;
        value = static_cast<uint8_t>(bytes_[at_++]);
        return true;
    }

    bool Int32(int32_t& value) {
        // The position never passes the end, so this subtraction cannot wrap around.
        if (bytes_.size() - at_ < 4) return false;
        uint32_t bits = 0;
        // The cast to an unsigned byte comes first: where char is signed, 0xFF would otherwise
        // widen with its upper bits set and spoil the other bytes.
        for (int i = 0; i < 4; ++i) bits |= uint32_t{static_cast<uint8_t>(bytes_[at_ + i])} << (8 * i);
        at_ += 4;
        value = static_cast<int32_t>(bits);
        return true;
    }

    // A length of at most five 7-bit groups, low group first.
    bool VariableLength(uint32_t& length) {
        length = 0;
        for (int group = 0; group < 5; ++group) {
            uint8_t part = 0;
            if (!Byte(part)) return false;
            if (group == 4 && (part & 0xF8) != 0) return false;  // beyond 31 bits
            // The top bit says that another group follows and is masked out. The bytes AC 02 give
            // 44, then 2 << 7 = 256, together 300.
            length |= uint32_t{part & 0x7Fu} << (7 * group);
            if ((part & 0x80) == 0) return true;
        }
        return false;
    }

    bool Text(uint32_t length, std::string& text) {
        // A length larger than what is left is refused before any memory is taken for it.
        if (bytes_.size() - at_ < length) return false;
        text.assign(bytes_.substr(at_, length));
        at_ += length;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

Failure Unsupported(std::string_view reason) { return Failure{fmt::format("Unsupported record stream: {0}", reason)}; }

void AppendInt32(std::string& out, int32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
}

}  // namespace

Result<std::string> Read(std::string_view bytes) {
    StreamReader stream(bytes);
    uint8_t recordType = 0;
    int32_t rootId = 0, headerId = 0, majorVersion = 0, minorVersion = 0;
    if (!stream.Byte(recordType) || recordType != kSerializedStreamHeader) return Unsupported("no serialization header");
    if (!stream.Int32(rootId) || !stream.Int32(headerId) || !stream.Int32(majorVersion) || !stream.Int32(minorVersion)) {
        return Unsupported("the serialization header is cut short");
    }
    if (majorVersion != 1 || minorVersion != 0) {
        return Unsupported(fmt::format("version {0}.{1} instead of 1.0", majorVersion, minorVersion));
    }
    int32_t objectId = 0;
    uint32_t length = 0;
    std::string text;
    if (!stream.Byte(recordType) || recordType != kBinaryObjectString) return Unsupported("the root object is not a string");
    // The id is compared with the one the header named, so a root id other than 1 is accepted too.
    if (!stream.Int32(objectId) || objectId != rootId) return Unsupported("the string is not the root object");
    if (!stream.VariableLength(length)) return Unsupported("the string length is malformed");
    if (!stream.Text(length, text)) return Unsupported("the string is cut short");
    if (!stream.Byte(recordType) || recordType != kMessageEnd) return Unsupported("no message end after the string");
    return text;
}

std::string Write(std::string_view text) {
    std::string out;
    // 17 bytes of header, 5 before the length, at most 5 of length and 1 at the end make 28.
    out.reserve(text.size() + 28);
    out += static_cast<char>(kSerializedStreamHeader);
    AppendInt32(out, kRootId);
    AppendInt32(out, kHeaderId);
    AppendInt32(out, 1);
    AppendInt32(out, 0);
    out += static_cast<char>(kBinaryObjectString);
    AppendInt32(out, kRootId);
    auto length = static_cast<uint32_t>(text.size());
    // The body runs at least once, so an empty text still gets its single zero length byte.
    do {
        auto part = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        if (length != 0) part |= 0x80;
        out += static_cast<char>(part);
    } while (length != 0);
    out += text;
    out += static_cast<char>(kMessageEnd);
    return out;
}

}  // namespace platform::engine::StringRecordFile
