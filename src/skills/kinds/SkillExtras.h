#pragma once

#include <fmt/format.h>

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

// The kept decoding of a copyable record's text; a text not kept yet is
// decoded into decodedNow, then kept while there is room (none is answered
// when there is no room). The answer holds until the thread keeps another
// text.
template <class Info>
const Info* KeptSkillExtras(std::string_view extras, Info& decodedNow) {
    thread_local std::vector<std::pair<std::string, Info>> decoded;
    for (const auto& [text, info] : decoded) {
        if (text == extras) return &info;
    }
    decodedNow = ReadSkillExtras<Info>(extras);
    if (decoded.size() >= kKeptSkillExtras) return nullptr;
    return &decoded.emplace_back(std::string(extras), decodedNow).second;
}

// Records that own what they hold (no copies) are decoded at every call.
template <class Info>
Info DecodeSkillExtras(std::string_view extras) {
    if (extras.find_first_not_of(" \t\r\n") == std::string_view::npos) return Info{};
    if constexpr (!std::is_copy_constructible_v<Info>) {
        return ReadSkillExtras<Info>(extras);
    } else {
        Info decodedNow;
        if (const Info* kept = KeptSkillExtras<Info>(extras, decodedNow)) return *kept;
        return decodedNow;
    }
}

// DecodeSkillExtras into a record a kept skill already holds, at its next
// cast: a kept decoding is assigned over it, so the lists it holds keep
// their room and a cast of an unchanged text allocates nothing.
template <class Info>
void DecodeSkillExtrasInto(Info& into, std::string_view extras) {
    if constexpr (!std::is_copy_constructible_v<Info> || !std::is_copy_assignable_v<Info>) {
        into = DecodeSkillExtras<Info>(extras);
    } else if (extras.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        into = Info{};
    } else {
        Info decodedNow;
        const Info* kept = KeptSkillExtras<Info>(extras, decodedNow);
        if (kept != nullptr) {
            into = *kept;
        } else {
            into = std::move(decodedNow);
        }
    }
}

}  // namespace skills
