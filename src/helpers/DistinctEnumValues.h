#pragma once

#include "helpers/EnumNames.h"

namespace helpers {

// Whether no two members of the enum's name table share a value: for enums
// whose numbers are stored or sent, where an alias would be a mistake.
template <helpers::NamedEnum E>
constexpr bool HasDistinctValues() {
    const auto members = helpers::EnumMembers<E>();
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            if (members[i].value == members[j].value) return false;
        }
    }
    return true;
}

}  // namespace helpers
