/*
 * Reads JSON scalars into C++ values and fails through the context, which does not return, when
 * the kind or the range is wrong. A target is assigned only after its checks have passed, so a
 * failed read leaves it unchanged.
 */
#include "platform/json/ValueCodec.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform::json {

// Strict: the numbers 0 and 1, and null, are refused.
void ValueCodec<bool>::Read(const Json& json, bool& value, ReadContext& context) {
    if (!json.is_boolean()) detail::FailType(json, "a boolean", context);
    value = json.get<bool>();
}

namespace detail {

template <std::integral I>
void ReadInteger(const Json& json, I& value, ReadContext& context) {
    using Limits = std::numeric_limits<I>;
    // `digits` leaves out the sign bit, so int reports 31 + 1 = 32 bits.
    const auto outOfRange = [&](const auto& number) -> void {
        context.Fail(fmt::format("The number {0} does not fit in a {1}-bit {2} integer", number, Limits::digits + Limits::is_signed,
                                 Limits::is_signed ? "signed" : "unsigned"));
    };
    // Must come before the test below, since is_number_integer is also true for unsigned numbers.
    // For an unsigned char, 300 fails here against 255.
    if (json.is_number_unsigned()) {
        const auto number = json.get<uint64_t>();
        if (number > static_cast<uint64_t>(Limits::max())) outOfRange(number);
        value = static_cast<I>(number);
    } else if (json.is_number_integer()) {
        const auto number = json.get<int64_t>();
        if constexpr (Limits::is_signed) {
            if (number < static_cast<int64_t>(Limits::min()) || number > static_cast<int64_t>(Limits::max())) outOfRange(number);
        } else {
            // The sign is tested before the cast: -1 cast to uint64_t is the largest 64-bit value
            // and would pass as in range for a 64-bit target.
            if (number < 0 || static_cast<uint64_t>(number) > static_cast<uint64_t>(Limits::max())) outOfRange(number);
        }
        value = static_cast<I>(number);
    } else if (json.is_number_float()) {
        const double number = json.get<double>();
        const double lowest = static_cast<double>(Limits::min());
        // The bound is exclusive because the largest 64-bit integers have no exact double: int64's
        // maximum would round up to 2^63 and let that value through. A signed char accepts -128 up
        // to, but not including, 128.
        const double beyond = std::ldexp(1.0, Limits::digits);  // 2^digits, just past the largest value
        // 3.0 passes and 3.5 fails. The range test must still come before the cast, which is
        // undefined for a real that does not fit.
        if (std::trunc(number) != number) context.Fail(fmt::format("Expected an integer, found {0}", Dump(json)));
        if (number < lowest || number >= beyond) outOfRange(Dump(json));
        value = static_cast<I>(number);
    } else {
        detail::FailType(json, "an integer", context);
    }
}

template <std::floating_point F>
void ReadReal(const Json& json, F& value, ReadContext& context) {
    if (!json.is_number()) detail::FailType(json, "a number", context);
    const double number = json.get<double>();
    // Compared as a double, before narrowing: 1e39 fails for a float but passes for a double.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<F>::max())) {
        context.Fail(fmt::format("The number {0} is out of range", Dump(json)));
    }
    value = static_cast<F>(number);
}

#define PLATFORM_JSON_INSTANTIATE_INTEGER(type) template void ReadInteger<type>(const Json&, type&, ReadContext&);
#define PLATFORM_JSON_INSTANTIATE_REAL(type) template void ReadReal<type>(const Json&, type&, ReadContext&);
// The header declares these same lists as extern templates, so each type there needs its
// instantiation here or its users do not link.
PLATFORM_JSON_INTEGER_TYPES(PLATFORM_JSON_INSTANTIATE_INTEGER)
PLATFORM_JSON_REAL_TYPES(PLATFORM_JSON_INSTANTIATE_REAL)
#undef PLATFORM_JSON_INSTANTIATE_INTEGER
#undef PLATFORM_JSON_INSTANTIATE_REAL

}  // namespace detail

void ValueCodec<std::string>::Read(const Json& json, std::string& value, ReadContext& context) {
    if (json.is_null()) {
        value.clear();
    } else if (json.is_string()) {
        value = json.get_ref<const std::string&>();
    } else {
        detail::FailType(json, "a string", context);
    }
}

}  // namespace platform::json
