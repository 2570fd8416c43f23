#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Mapper.h"
#include "userdata/cloud/KavZip.h"

namespace userdata::cloud {

// The steps the compressed sections share.
class CompressorUtils {
public:
    // The record's JSON as the sections hold it: type-hinted and pure ASCII,
    // so its length in characters is its length in bytes.
    template <typename T>
    static std::string ToJson(const T& data) {
        return platform::json::Write(data, platform::json::WriteOptions{.typeHinting = true, .ascii = true});
    }
    // The record read from such a text; throws platform::Error when it does
    // not parse.
    template <typename T>
    static T FromJson(std::string_view json) {
        return platform::json::Read<T>(json).Value();
    }

    // What one section's decoded text may make. A rich account's largest
    // section, its inventory (at most 230 items: 30 slots and 20 expansions
    // of 10, with their runes), holds a few thousand lists and objects; a
    // short compressed text could otherwise expand into millions of empty
    // records.
    static constexpr platform::json::ParseLimits kSectionLimits{.itemsPerList = 10000, .containers = 50000};
    // The record a section's decoded text holds; throws platform::Error
    // when it does not parse or passes kSectionLimits, before the records
    // past the limit are made.
    template <typename T>
    static T FromSectionJson(std::string_view json) {
        return platform::json::FromJson<T>(platform::json::Parse(json, kSectionLimits));
    }

    // Consecutive pieces of `chuckSize` characters, the last one shorter; no
    // empty piece. A chunk size below 1 cuts nothing.
    static std::vector<std::string> SplitRawData(std::string_view data, int32_t chuckSize);
    static std::string JoinSplittedData(const std::vector<std::string>& list);
    // The decoded pieces, joined; throws platform::Error when they come to
    // more than one section may hold (16 MiB).
    static std::string DecompressSplittedData(const std::vector<std::string>& list);

    // The Base64 text of the record's JSON, never chunked.
    template <typename T>
    static std::string CompressToString(const T& data) {
        return KavZip::Zip::CompressToString(ToJson(data));
    }
    template <typename T>
    static T Decompress(std::string_view text) {
        return FromSectionJson<T>(KavZip::Zip::Decompress(text));
    }
};

}  // namespace userdata::cloud
