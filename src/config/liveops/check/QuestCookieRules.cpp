/*
 * Decides whether the cookies of a quest rule have the shape its metric is fed with. Two constant
 * tables, one for achievements and one for campaigns, give each group number its list of forms,
 * and ExpectFedCookies matches a rule against the table its caller passes. Fits then judges one
 * cookie against one form, by exact and case-sensitive comparison.
 */
#include "config/liveops/check/QuestCookieRules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace config {

namespace {

using F = CookieForm;

bool OneOf(std::string_view text, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), text) != names.end();
}

// Number takes digits only, so "12" fits while "-1" and the empty text do not. The lambda takes
// unsigned char because isdigit is undefined for negative values.
bool Fits(CookieForm form, const std::string& text) {
    switch (form) {
        case F::Number:
            return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
        case F::Difficulty: return OneOf(text, {"NORMAL", "HARD", "HELL", "INSANE"});
        case F::RuneKindLower: return OneOf(text, {"power", "arcane", "tactic"});
        case F::RarityLower: return OneOf(text, {"damaged", "common", "magic", "rare", "legendary", "ultimate"});
        case F::CategoryLower: return OneOf(text, {"weapon", "armor", "accessory", "cosmetic", "pet", "ancient"});
        case F::RarityUpper: return OneOf(text, {"DAMAGED", "COMMON", "MAGIC", "RARE", "LEGENDARY", "ULTIMATE"});
        case F::ItemKind: return OneOf(text, {"Equipment", "Pet", "Rune", "CraftingMaterial"});
        case F::ArenaTierName: return OneOf(text, {"BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND", "CHAMPION"});
        case F::ArenaDivisionName: return OneOf(text, {"ONE", "TWO", "THREE", "FOUR", "FIVE"});
    }
    return false;
}

}  // namespace

// An empty form list means the group is fed without cookies, so a rule that carries one is a
// finding.
const std::vector<MetricCookieForms>& AchievementCookieForms() {
    static const std::vector<MetricCookieForms> forms = {
        {0, {F::Number, F::Difficulty}}, {1, {F::RuneKindLower}}, {2, {}}, {3, {F::Number, F::Difficulty}},
        {4, {}}, {5, {F::RarityLower, F::CategoryLower}}, {6, {}}, {7, {F::Number, F::Difficulty}}, {8, {}},
        {9, {}}, {10, {}}, {11, {}}, {12, {F::Number}}, {13, {}}, {14, {}}, {15, {F::RarityUpper}},
        {16, {F::ItemKind, F::RarityUpper}},
    };
    return forms;
}

const std::vector<MetricCookieForms>& CampaignCookieForms() {
    static const std::vector<MetricCookieForms> forms = {
        {0, {}}, {1, {F::Number, F::Number, F::Difficulty}}, {2, {}}, {3, {}}, {4, {}},
        {5, {F::ArenaTierName, F::ArenaDivisionName}}, {6, {F::Number}}, {7, {}}, {8, {}}, {9, {F::Difficulty}},
        {10, {}},
    };
    return forms;
}

void ExpectFedCookies(Findings& findings, const std::string& where, int32_t group, const std::vector<std::string>& cookies,
                      const std::vector<MetricCookieForms>& forms) {
    const auto metric = std::find_if(forms.begin(), forms.end(), [group](const MetricCookieForms& m) { return m.group == group; });
    if (metric == forms.end()) {
        findings.push_back(fmt::format("{0}: nothing feeds group {1}", where, group));
        return;
    }
    // The counts are compared first, which keeps the index into forms in range. For achievement
    // group 5, "rare;weapon" fits, "weapon;rare" fails at position 0 and "rare" alone fails on the
    // count.
    bool fits = cookies.size() == metric->forms.size();
    for (size_t i = 0; fits && i < cookies.size(); ++i) fits = Fits(metric->forms[i], cookies[i]);
    if (!fits)
        findings.push_back(fmt::format("{0}: the cookies '{1}' are not of the form group {2} is fed with", where,
                                       fmt::join(cookies, ";"), group));
}

}  // namespace config
