#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/Errors.h"
#include "platform/json/Mapper.h"

namespace skills {

// A skill class's own tunables, read from the JSON text of its skill
// configuration's extras: the keys are the record's field names, and a key
// the text lacks keeps the value the record's constructor gave. An empty
// text is the record as constructed. A text that is no such record fails
// with core::ArgumentError naming the record and the reason.
template <class Info>
Info DecodeSkillExtras(std::string_view extras) {
    if (extras.find_first_not_of(" \t\r\n") == std::string_view::npos) return Info{};
    auto read = platform::json::Read<Info>(extras);
    if (!read.Ok()) {
        throw core::ArgumentError(fmt::format("The extras of the skill are no {0}: {1}",
                                              Info::JsonFields().Name(), read.ErrorMessage()));
    }
    return std::move(read).Value();
}

}  // namespace skills
