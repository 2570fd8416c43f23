#pragma once

#include <charconv>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <fmt/format.h>

#include "core/Errors.h"
#include "helpers/EnumNames.h"

namespace helpers {

// Parsing texts of configuration rows and saves into enum values.
//
// A text is a member name, exactly (case-sensitive), or a decimal number of
// the enum's underlying type ("3", "-1"). A number that names no member is
// accepted as it is, as enums have always been parsed here, and warned about
// once so a typo in a table does not pass unseen.
class EnumParseUtils {
public:
    // The parse itself: throws core::FormatError naming the enum and the text.
    template <NamedEnum E>
    static E ParseStrict(std::string_view text);

    // The value of `text`, or `defaultValue` when it does not parse. The
    // outcome is kept per enum type and text, so each text is parsed once and
    // a failure is logged (at error level, with the parser's message) only
    // the first time it is met.
    template <NamedEnum E>
    static E Parse(std::string_view text, E defaultValue);

    // The same; `value` receives the parsed value, or `defaultValue` on a
    // failure, and the result tells which.
    template <NamedEnum E>
    static bool Parse(std::string_view text, E defaultValue, E& value);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    template <NamedEnum E>
    struct Cache {
        std::mutex mutex;
        std::unordered_map<std::string, std::optional<E>, TextHash, std::equal_to<>> outcomes;
    };

    template <NamedEnum E>
    static Cache<E>& CacheOf() {
        static Cache<E> cache;
        return cache;
    }

    template <NamedEnum E>
    static std::optional<E> ParseNumber(std::string_view text);

    template <NamedEnum E>
    static std::optional<E> Lookup(std::string_view text);

    template <NamedEnum E>
    static bool IsMember(E value) {
        for (const auto& member : EnumMembers<E>()) {
            if (member.value == value) return true;
        }
        return false;
    }

    static void LogFailure(std::string_view message);
    static void LogUnnamedNumber(std::string_view enumName, std::string_view text);
};

template <NamedEnum E>
std::optional<E> EnumParseUtils::ParseNumber(std::string_view text) {
    using Underlying = std::underlying_type_t<E>;
    const bool plusSign = !text.empty() && text.front() == '+';
    if (plusSign) text.remove_prefix(1);
    if (text.empty() || (plusSign && text.front() == '-')) return std::nullopt;
    Underlying number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<E>(number);
}

template <NamedEnum E>
E EnumParseUtils::ParseStrict(std::string_view text) {
    if (const auto named = EnumValueOf<E>(text)) return *named;
    if (const auto numbered = ParseNumber<E>(text)) return *numbered;
    throw core::FormatError(
        fmt::format("Requested value '{0}' was not found in enum '{1}'", text, EnumTypeName<E>()));
}

template <NamedEnum E>
std::optional<E> EnumParseUtils::Lookup(std::string_view text) {
    auto& cache = CacheOf<E>();
    std::lock_guard lock(cache.mutex);
    if (const auto found = cache.outcomes.find(text); found != cache.outcomes.end()) return found->second;
    std::optional<E> outcome;
    try {
        outcome = ParseStrict<E>(text);
        if (!IsMember(*outcome)) LogUnnamedNumber(EnumTypeName<E>(), text);
    } catch (const core::FormatError& error) {
        LogFailure(error.what());
    }
    cache.outcomes.emplace(std::string(text), outcome);
    return outcome;
}

template <NamedEnum E>
E EnumParseUtils::Parse(std::string_view text, E defaultValue) {
    return Lookup<E>(text).value_or(defaultValue);
}

template <NamedEnum E>
bool EnumParseUtils::Parse(std::string_view text, E defaultValue, E& value) {
    const auto parsed = Lookup<E>(text);
    value = parsed.value_or(defaultValue);
    return parsed.has_value();
}

}  // namespace helpers
