/*
 * Turns texts from the battle-mode tables into difficulties, shortened keys and lists of
 * behaviours. The functions keep no state of their own: results are returned or appended to the
 * caller's vectors, so repeated calls accumulate there.
 */
#include "config/dungeon/ModeTableRules.h"

#include <algorithm>
#include <fmt/format.h>

#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigUtils.h"
#include "core/DLog.h"
#include "helpers/EnumParseUtils.h"

namespace config {

ScenarioDifficulty ParseDifficultyLogged(std::string_view text) {
    try {
        return helpers::EnumParseUtils::ParseStrict<ScenarioDifficulty>(text);
    } catch (const core::FormatError& error) {
        core::DLog::LogError(core::DescribeException(error));
        return ScenarioDifficulty::NORMAL;
    }
}

std::string RemoveAll(std::string_view text, std::string_view part) {
    std::string rest;
    std::size_t start = 0;
    while (true) {
        // An empty part counts as not found; find would match it at start each time and the loop
        // would never advance. For "monsters_HARD" without "monsters_", the first pass appends
        // nothing and moves start to 9, the second appends "HARD".
        const std::size_t found = part.empty() ? std::string_view::npos : text.find(part, start);
        rest.append(text.substr(start, found - start));
        if (found == std::string_view::npos) return rest;
        start = found + part.size();
    }
}

void AddBehaviour(const std::string& aiTag, std::vector<std::string>& behaviours, std::vector<std::string>& categories) {
    if (aiTag.empty()) return;
    if (std::find(behaviours.begin(), behaviours.end(), aiTag) == behaviours.end()) behaviours.push_back(aiTag);
    const std::string category = ConfigUtils::GetCategoryFromAITag(aiTag);
    if (!category.empty() && std::find(categories.begin(), categories.end(), category) == categories.end()) {
        categories.push_back(category);
    }
}

void ThrowDuplicatedSheet(std::string_view what) {
    throw ConfigDataError(fmt::format("The sheet of {0} is given twice", what));
}

}  // namespace config
