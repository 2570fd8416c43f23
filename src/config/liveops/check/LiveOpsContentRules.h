#pragma once

#include <string>
#include <string_view>

#include "config/check/ContentRules.h"

// The content rules of the live-ops tables (see check/ContentRules.h).
namespace config {

void CheckTutorialRewards(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckSocialRewards(const IConfig& table, ConfigManager& configs, Findings& findings);

// Quests, achievements and campaign quests: one properties string of the
// five tokens each (a second one would lose progress), reward kinds and ids
// that exist, master quest windows that read, the campaign's constants.
void CheckDailyQuests(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckAchievements(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckCampaign(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDailyLogin(const IConfig& table, ConfigManager& configs, Findings& findings);
// A reward of an amount (a currency, a stack) keeps it in its id (configId,
// value): a reward whose id is 0 or less gives nothing.
void ExpectAmountInId(Findings& findings, const std::string& where, std::string_view rewardType, int32_t configId);

// Live and seasonal events: the window rows their features read, windows
// that read and last days to a few weeks, as an event does, reward kinds and
// ids that exist, amounts in the ids, spend-more thresholds rising and each
// with a reward, calendars with a reward row for each of their days, the
// invasion's pass product.
void CheckEvents(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckEventLogin(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckEventShop(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckEventWar(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDemonInvasion(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckXmasEvent(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckFirstAnniversaryEvent(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDoublePackageValueEvent(const IConfig& table, ConfigManager& configs, Findings& findings);

// Service tables: the key rows "s", "v" and "a", feature names that read,
// gift-code reward kinds.
void CheckKeys(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckFeatureUnlocks(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckGiftCodeRewards(const IConfig& table, ConfigManager& configs, Findings& findings);

}  // namespace config
