#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Name tables of enums: member names to values, values to names, and the
// members in declaration order.
//
// An enum gets its table from a constexpr function `EnumNames` declared next
// to it, in the enum's own namespace (found by argument-dependent lookup):
//
//     enum class Rarity { DAMAGED = 0, COMMON = 1 };
//     constexpr auto EnumNames(Rarity) {
//         return helpers::MakeEnumNames<Rarity>("Rarity", {
//             {Rarity::DAMAGED, "DAMAGED"},
//             {Rarity::COMMON, "COMMON"},
//         });
//     }
//
// A member name given twice, or an empty one, does not compile. Two names
// may share a value (an alias); the value's name is then the first one.
namespace helpers {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <typename E, std::size_t N>
struct EnumNameTable {
    std::string_view enumName;
    std::array<EnumMember<E>, N> members;
};

namespace enum_names_detail {

// Not constexpr on purpose: reaching it while building a table at compile
// time stops the build with this function's name in the diagnostic.
inline void EnumTableHasEmptyOrDuplicatedName() {}

template <typename E, std::size_t N, std::size_t... I>
constexpr EnumNameTable<E, N> Build(std::string_view enumName, const EnumMember<E> (&members)[N],
                                    std::index_sequence<I...>) {
    return {enumName, {{members[I]...}}};
}

}  // namespace enum_names_detail

template <typename E, std::size_t N>
consteval EnumNameTable<E, N> MakeEnumNames(std::string_view enumName, const EnumMember<E> (&members)[N]) {
    static_assert(std::is_enum_v<E>);
    if (enumName.empty()) enum_names_detail::EnumTableHasEmptyOrDuplicatedName();
    for (std::size_t i = 0; i < N; ++i) {
        if (members[i].name.empty()) enum_names_detail::EnumTableHasEmptyOrDuplicatedName();
        for (std::size_t j = i + 1; j < N; ++j) {
            if (members[i].name == members[j].name) enum_names_detail::EnumTableHasEmptyOrDuplicatedName();
        }
    }
    return enum_names_detail::Build(enumName, members, std::make_index_sequence<N>{});
}

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames(E{}); };

template <NamedEnum E>
inline constexpr auto kEnumNames = EnumNames(E{});

// The enum's own name, as its table gives it ("FeatureName").
template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return kEnumNames<E>.enumName;
}

// Every member in declaration order.
template <NamedEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return kEnumNames<E>.members;
}

// The member of exactly that name (case-sensitive); none for any other text.
template <NamedEnum E>
constexpr std::optional<E> EnumValueOf(std::string_view name) {
    for (const auto& member : kEnumNames<E>.members) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

// The name of the member with that value; none when no member has it.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumNameOf(E value) {
    for (const auto& member : kEnumNames<E>.members) {
        if (member.value == value) return member.name;
    }
    return std::nullopt;
}

// The name of a value, or its decimal number when no member has it.
template <NamedEnum E>
std::string EnumToString(E value) {
    if (const std::optional<std::string_view> name = EnumNameOf(value)) return std::string(*name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace helpers
