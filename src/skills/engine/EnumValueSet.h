#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace skills {

// A fixed set of values of an int32 enum, asked by a table lookup instead of
// a search through the list. The table spans the members' own range; a value
// outside it is no member. Members is a constexpr std::array of the values.
template <auto Members>
class EnumValueSet {
    using Enum = typename decltype(Members)::value_type;
    static_assert(Members.size() > 0, "an empty set needs no table");

    static constexpr int64_t kLowest = static_cast<int64_t>(*std::min_element(Members.begin(), Members.end()));
    static constexpr int64_t kHighest = static_cast<int64_t>(*std::max_element(Members.begin(), Members.end()));

    static constexpr auto kTable = [] {
        std::array<bool, static_cast<std::size_t>(kHighest - kLowest + 1)> table{};
        for (Enum member : Members) table[static_cast<std::size_t>(static_cast<int64_t>(member) - kLowest)] = true;
        return table;
    }();

public:
    static constexpr bool Contains(Enum value) {
        const auto at = static_cast<int64_t>(static_cast<int32_t>(value));
        return at >= kLowest && at <= kHighest && kTable[static_cast<std::size_t>(at - kLowest)];
    }
};

}  // namespace skills
