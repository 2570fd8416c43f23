/*
 * Judges the stars of a won run and orders their rules. Rules that compare figures get them at
 * construction, so completion stays the same between counting and sorting. Descriptions are looked
 * up by key at each call.
 */
#include "dungeon/stars/StarRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "av/localization/LocalizationText.h"

namespace dungeon {

std::string CompleteAllObjectiveStarRule::Description() const {
    return av::LocalizationText::GetString(kDescriptionKey, true);
}

namespace {

// The localised text of a key with {0} filled in.
template <class Value>
std::string FormatStarRuleText(const char* key, const Value& value) {
    const std::string text = av::LocalizationText::GetString(key, true);
    // The pattern is known only at run time, so a malformed one surfaces as an exception here and
    // not at compile time.
    try {
        return fmt::format(fmt::runtime(text), value);
    } catch (const fmt::format_error&) {
        // A translation with broken braces shows as written.
        return text;
    }
}

}  // namespace

std::string DamageTakenStarRule::Description() const {
    // In float, as the threshold is written: 0.29 shows 29.
    return FormatStarRuleText(kDescriptionKey, static_cast<int32_t>(std::trunc(_hpThreshold * 100.0f)));
}

std::string ClearWithinTimeStarRule::Description() const { return FormatStarRuleText(kDescriptionKey, _timeThreshold); }

std::string NoHpPotionUsedStarRule::Description() const {
    return av::LocalizationText::GetString(kDescriptionKey, true);
}

int32_t CountStars(const std::vector<std::unique_ptr<IDungeonGetStarRule>>& rules) {
    return static_cast<int32_t>(
        std::count_if(rules.begin(), rules.end(), [](const auto& rule) { return rule->IsComplete(); }));
}

void SortStarRules(std::vector<std::unique_ptr<IDungeonGetStarRule>>& rules) {
    // Completion outranks priority: completed rules of priority 0 and 3 both come before an
    // unfinished one of priority 1. The stable sort keeps equal rules in their given order.
    std::stable_sort(rules.begin(), rules.end(), [](const auto& a, const auto& b) {
        if (a->IsComplete() != b->IsComplete()) return a->IsComplete();
        return a->Priority() < b->Priority();
    });
}

}  // namespace dungeon
