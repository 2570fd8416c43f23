#include "userdata/SaveFileFormat.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/json/TextWriter.h"

namespace userdata {

using platform::engine::Failure;
using platform::engine::Result;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;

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
        if (bytes_.size() - at_ < 4) return false;
        uint32_t bits = 0;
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
            length |= uint32_t{part & 0x7Fu} << (7 * group);
            if ((part & 0x80) == 0) return true;
        }
        return false;
    }

    bool Text(uint32_t length, std::string& text) {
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

}  // namespace

std::string EncodeSaveFile(std::string_view recordText) {
    std::string file;
    // The record's quotes are escaped, one extra byte each: about a tenth more.
    file.reserve(kByteOrderMark.size() + recordText.size() + recordText.size() / 8 + 2);
    file += kByteOrderMark;
    platform::json::AppendQuoted(file, recordText, false);
    return file;
}

Result<std::string> DecodeSaveFile(std::string_view fileBytes) {
    if (fileBytes.starts_with(kByteOrderMark)) fileBytes.remove_prefix(kByteOrderMark.size());
    try {
        platform::json::Json value = platform::json::Parse(fileBytes);
        if (!value.is_string()) return Failure{fmt::format("The save file holds {0} instead of a JSON string", value.type_name())};
        return std::move(value.get_ref<std::string&>());
    } catch (const platform::Error& error) {
        return Failure{error.what()};
    }
}

Result<std::string> ReadLegacyStringRecord(std::string_view bytes) {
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
    if (!stream.Int32(objectId) || objectId != rootId) return Unsupported("the string is not the root object");
    if (!stream.VariableLength(length)) return Unsupported("the string length is malformed");
    if (!stream.Text(length, text)) return Unsupported("the string is cut short");
    if (!stream.Byte(recordType) || recordType != kMessageEnd) return Unsupported("no message end after the string");
    return text;
}

}  // namespace userdata
