#pragma once

// Reading the JSON texts that skill records keep in their "...String"
// fields, and the enumeration names their sub-configurations hold.

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/TextPieces.h"

namespace skills::records {

// The pieces of a text between separators, empty pieces kept ("a;;b" is
// three pieces, "" one empty piece).
inline std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    ForEachPieceKeepingEmpty(text, separator, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

// The value of an enumeration name, exactly as spelt; the first value (0)
// for an empty name. Throws core::FormatError ("field '{field}' names no
// {Enum}: '{name}'") for any other name.
template <helpers::NamedEnum E>
E EnumValueOfName(std::string_view name, std::string_view field) {
    if (name.empty()) return E{};
    const auto value = helpers::EnumValueOf<E>(name);
    if (!value) {
        throw core::FormatError(fmt::format("field '{0}' names no {1}: '{2}'", field, helpers::EnumTypeName<E>(), name));
    }
    return *value;
}

// The record a text holds, read with type hints; null for an empty text.
// A failure is rethrown with the field's name in front of the reader's
// message, which names the member at fault.
template <typename T>
std::unique_ptr<T> DecodeRecordText(const std::string& text, std::string_view field) {
    if (text.empty()) return nullptr;
    try {
        return platform::json::FromJson<std::unique_ptr<T>>(platform::json::Parse(text));
    } catch (const std::exception& error) {
        throw platform::Error(fmt::format("{0}: {1}", field, error.what()));
    }
}

// The same, but a new default record for an empty text.
template <typename T>
std::unique_ptr<T> DecodeRecordTextOrDefault(const std::string& text, std::string_view field) {
    auto decoded = DecodeRecordText<T>(text, field);
    return decoded ? std::move(decoded) : std::make_unique<T>();
}

// A value read from a text by value (lists, wrappers); the default value for
// an empty text.
template <typename T>
T DecodeValueText(const std::string& text, std::string_view field) {
    if (text.empty()) return T{};
    try {
        return platform::json::FromJson<T>(platform::json::Parse(text));
    } catch (const std::exception& error) {
        throw platform::Error(fmt::format("{0}: {1}", field, error.what()));
    }
}

// Runs a check of decoded data, putting the field's name in front of its
// failure (any error becomes a platform::Error).
template <typename Check>
void CheckField(std::string_view field, Check check) {
    try {
        check();
    } catch (const std::exception& error) {
        throw platform::Error(fmt::format("{0}: {1}", field, error.what()));
    }
}

}  // namespace skills::records
