/*
 * Cuts the number out of a skill id by locating its underscores and parsing what follows the
 * second one.
 */
#include "battle/ai/HeroSkillNumber.h"

#include <charconv>
#include <system_error>

#include <fmt/format.h>

#include "core/DLog.h"

namespace battle {

std::optional<int32_t> SkillNumberOf(std::string_view skillId) {
    const std::size_t first = skillId.find('_');
    const std::size_t second = first == std::string_view::npos ? first : skillId.find('_', first + 1);
    if (second != std::string_view::npos) {
        // In "a_b_1002_d" the second "_" is at 3 and the next at 8, so 4 characters from 4 are
        // taken: "1002". Without a third "_" the count is huge and substr stops at the end.
        const std::string_view part = skillId.substr(second + 1, skillId.find('_', second + 1) - (second + 1));
        int32_t number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // Parsing must use up the whole part, so "12x" is refused although from_chars reads 12
        // from it.
        if (error == std::errc() && end == part.data() + part.size() && !part.empty()) return number;
    }
    core::DLog::LogError(fmt::format("The skill id {0} has no skill number", skillId));
    return std::nullopt;
}

}  // namespace battle
