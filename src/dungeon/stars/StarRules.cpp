#include "dungeon/stars/StarRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "av/localization/LocalizationText.h"

namespace dungeon {

std::string CompleteAllObjectiveStarRule::Description() const {
    return av::LocalizationText::GetString(kDescriptionKey, true);
}

std::string DamageTakenStarRule::Description() const {
    // In float, as the threshold is written: 0.29 shows 29.
    const auto percent = static_cast<int32_t>(std::trunc(_hpThreshold * 100.0f));
    const std::string text = av::LocalizationText::GetString(kDescriptionKey, true);
    try {
        return fmt::format(fmt::runtime(text), percent);
    } catch (const fmt::format_error&) {
        // A translation with broken braces shows as written.
        return text;
    }
}

int32_t CountStars(const std::vector<std::unique_ptr<IDungeonGetStarRule>>& rules) {
    return static_cast<int32_t>(
        std::count_if(rules.begin(), rules.end(), [](const auto& rule) { return rule->IsComplete(); }));
}

void SortStarRules(std::vector<std::unique_ptr<IDungeonGetStarRule>>& rules) {
    std::stable_sort(rules.begin(), rules.end(), [](const auto& a, const auto& b) {
        if (a->IsComplete() != b->IsComplete()) return a->IsComplete();
        return a->Priority() < b->Priority();
    });
}

}  // namespace dungeon
