#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/check/ContentRules.h"

namespace config {

// The cookie texts the game's feeders write for a metric, position by
// position: a rule whose cookies are of another form is never fed.
enum class CookieForm : int32_t {
    Number,          // a decimal id or floor
    Difficulty,      // a ScenarioDifficulty name: NORMAL, HARD, HELL, INSANE
    RuneKindLower,   // power, arcane, tactic
    RarityLower,     // an equipment rarity in lower case
    CategoryLower,   // weapon, armor, accessory, cosmetic, pet, ancient
    RarityUpper,     // an equipment rarity's member name
    ItemKind,        // Equipment, Pet, Rune, CraftingMaterial
    ArenaTierName,   // BRONZE ... CHAMPION
    ArenaDivisionName,  // ONE ... FIVE
};

struct MetricCookieForms {
    int32_t group = 0;
    std::vector<CookieForm> forms;
};

// The forms of the achievements' metrics (0 to 16) and of the campaign's
// (0 to 10), as their feeders write them.
const std::vector<MetricCookieForms>& AchievementCookieForms();
const std::vector<MetricCookieForms>& CampaignCookieForms();

// A finding for a rule whose group has no feeder or whose cookies are not of
// its metric's form.
void ExpectFedCookies(Findings& findings, const std::string& where, int32_t group, const std::vector<std::string>& cookies,
                      const std::vector<MetricCookieForms>& forms);

}  // namespace config
