/*
 * Splits a skill key at its underscores into three numbers, or takes the numbers directly, and in
 * both cases builds the id text from them, so ids from either constructor compare equal when their
 * numbers match.
 */
#include "config/heroes/SkillConfigId.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>

#include "core/Errors.h"
#include "helpers/utils/TextUtils.h"

namespace config {

namespace {

// The end check refuses trailing characters, as in "10a", and from_chars itself reports a number
// too large for int32_t.
bool ParsePart(std::string_view part, int32_t& out) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    return !part.empty() && error == std::errc() && end == part.data() + part.size();
}

}  // namespace

SkillConfigId::SkillConfigId(const std::string& text) {
    const std::string_view whole = text;
    const std::size_t first = whole.find('_');
    // Without a first underscore the search must not go on, because npos + 1 wraps to 0. For
    // "2_1_1003" the positions are 1 and 3.
    const std::size_t second = first == std::string_view::npos ? first : whole.find('_', first + 1);
    const bool threeParts = second != std::string_view::npos && whole.find('_', second + 1) == std::string_view::npos;
    if (!threeParts || !ParsePart(whole.substr(0, first), groupId_) ||
        !ParsePart(whole.substr(first + 1, second - first - 1), subId_) ||
        !ParsePart(whole.substr(second + 1), skillId_)) {
        throw core::FormatError(
            fmt::format("The skill id '{0}' is not a group id, a sub-id and a skill number joined by \"_\"", text));
    }
    id_ = helpers::Utils::GetGroupSubSkillId(groupId_, subId_, skillId_);
}

SkillConfigId::SkillConfigId(int32_t groupId, int32_t subId, int32_t skillId)
    : groupId_(groupId), subId_(subId), skillId_(skillId), id_(helpers::Utils::GetGroupSubSkillId(groupId, subId, skillId)) {}

}  // namespace config
