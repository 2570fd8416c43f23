/*
 * Turns single JSON values into the text, real and 32-bit integer properties of a record, and
 * builds the errors for values that do not fit. Each conversion returns from inside the branch for
 * a kind of value it accepts; whatever falls through ends in CannotConvert, which throws. MapData
 * picks the conversion by the type of the property's member. Nothing is kept between calls.
 */
#include "helpers/utils/JsonUtils.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace helpers::Utils::json_detail {
namespace {

using platform::json::Json;

// A short form of a value for messages.
std::string Sample(const Json& value) {
    std::string text = platform::json::Dump(value);
    // A dump of 41 bytes or more keeps its first 37 and gains three dots, so a sample never
    // exceeds 40 bytes.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

[[noreturn]] void CannotConvert(const Json& value, std::string_view kind, std::string_view property,
                                std::string_view record) {
    throw core::InvalidCastError(
        fmt::format("Cannot convert {0} to {1} for property '{2}' of {3}", Sample(value), kind, property, record));
}

}  // namespace

std::string ToText(const Json& value, std::string_view property, std::string_view record) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    if (value.is_number() || value.is_boolean()) return platform::json::Dump(value);
    CannotConvert(value, "a text", property, record);
}

double ToReal(const Json& value, std::string_view property, std::string_view record) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        double number = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be consumed: "1.5" gives 1.5, while "1.5x" stops early and is
        // refused. from_chars also reads "inf" and "nan", which isfinite keeps out.
        if (!text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(number)) {
            return number;
        }
    }
    CannotConvert(value, "a real", property, record);
}

int32_t ToInteger(const Json& value, std::string_view property, std::string_view record) {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        // Compared as uint64_t, so a value beyond the int64_t range fails the check instead of
        // wrapping to a negative number.
        if (number <= static_cast<uint64_t>(kMax)) return static_cast<int32_t>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= kMin && number <= kMax) return static_cast<int32_t>(number);
    } else if (value.is_number_float()) {
        // Cut before the range check, so 2147483647.9 becomes 2147483647 and passes. The check
        // must precede the cast, because casting an out-of-range double to int32_t is undefined.
        const double number = std::trunc(value.get<double>());
        if (std::isfinite(number) && number >= kMin && number <= kMax) return static_cast<int32_t>(number);
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // A text must be a whole integer: "12.7" is refused, although the number 12.7 gives 12.
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return number;
    }
    CannotConvert(value, "a 32-bit integer", property, record);
}

void NotAnObject(const Json& value, std::string_view what) {
    throw core::InvalidCastError(fmt::format("Expected {0} to be a JSON object, found {1}", what, Sample(value)));
}

}  // namespace helpers::Utils::json_detail
