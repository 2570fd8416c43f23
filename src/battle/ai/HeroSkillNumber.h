#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace battle {

// Skill numbers from 1001 up are the hero skills the AI reacts to.
inline constexpr int32_t kFirstHeroSkillNumber = 1001;

// The skill number of a skill id: its third part split at "_", read as an
// integer. An id with fewer than three parts or whose third part is not an
// integer is logged as an error and gives none.
std::optional<int32_t> SkillNumberOf(std::string_view skillId);

// Whether the id names a hero skill the AI reacts to; a malformed id is
// logged and is not one.
inline bool IsHeroSkillId(std::string_view skillId) {
    const std::optional<int32_t> number = SkillNumberOf(skillId);
    return number.has_value() && *number >= kFirstHeroSkillNumber;
}

}  // namespace battle
