#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "platform/json/Mapper.h"

namespace skills {

// A skill class's own tunables, read from the JSON text of its skill
// configuration's extras: the keys are the record's field names, and a key
// the text lacks keeps the value the record's constructor gave. An empty
// text is the record as constructed. A text that is no such record fails
// with core::ArgumentError naming the record and the reason.
//
// Skills are built at every cast, so each text is decoded once per thread
// and the record kept for the next cast of a skill with the same text (the
// first kKeptSkillExtras texts of each record type: content has a handful);
// a text that fails is decoded, and fails, every time.
inline constexpr std::size_t kKeptSkillExtras = 16;

template <class Info>
Info ReadSkillExtras(std::string_view extras) {
    auto read = platform::json::Read<Info>(extras);
    if (!read.Ok()) {
        throw core::ArgumentError(fmt::format("The extras of the skill are no {0}: {1}",
                                              Info::JsonFields().Name(), read.ErrorMessage()));
    }
    return std::move(read).Value();
}

// Whether the extras are blank, which reads as the record as constructed.
inline bool BlankSkillExtras(std::string_view extras) {
    return extras.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The kept decoding of a record's text, shared read-only; a text not kept
// yet is decoded, and kept while there is room. A skill that only reads its
// record holds this one, so that a skill made or restarted for a cast copies
// none of the lists and texts the record holds.
template <class Info>
std::shared_ptr<const Info> KeptSkillExtras(std::string_view extras) {
    thread_local std::vector<std::pair<std::string, std::shared_ptr<const Info>>> decoded;
    for (const auto& [text, info] : decoded) {
        if (text == extras) return info;
    }
    auto info = std::make_shared<const Info>(BlankSkillExtras(extras) ? Info{} : ReadSkillExtras<Info>(extras));
    if (decoded.size() < kKeptSkillExtras) decoded.emplace_back(std::string(extras), info);
    return info;
}

// Records that own what they hold (no copies) are decoded at every call.
template <class Info>
Info DecodeSkillExtras(std::string_view extras) {
    if (BlankSkillExtras(extras)) return Info{};
    if constexpr (!std::is_copy_constructible_v<Info>) {
        return ReadSkillExtras<Info>(extras);
    } else {
        return *KeptSkillExtras<Info>(extras);
    }
}

// DecodeSkillExtras into a record a kept skill already holds, at its next
// cast: a kept decoding is assigned over it, so the lists it holds keep
// their room and a cast of an unchanged text allocates nothing.
template <class Info>
void DecodeSkillExtrasInto(Info& into, std::string_view extras) {
    if constexpr (!std::is_copy_constructible_v<Info> || !std::is_copy_assignable_v<Info>) {
        into = DecodeSkillExtras<Info>(extras);
    } else if (BlankSkillExtras(extras)) {
        into = Info{};
    } else {
        into = *KeptSkillExtras<Info>(extras);
    }
}

}  // namespace skills
