#include "config/liveops/check/LiveOpsContentRules.h"

#include <algorithm>
#include <string>

#include "config/economy/progression/MasteryConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/liveops/FacebookRewardConfig.h"
#include "config/liveops/TutorialRewardConfig.h"
#include "config/shop/check/ItemReferences.h"

namespace config {
namespace {

// The tutorial group whose prepared items the combat tutorial hands over:
// the mastery lesson, which trains the first mastery with one of them.
constexpr int32_t kGroupWithPreparedItems = 4;

// A random rune of that id that can only be drawn of that kind.
bool AlwaysDrawsKind(const RandomRuneConfig& runes, int32_t id, userdata::RuneType kind) {
    const RandomRuneConfig::RandomRune* rune = runes.FindRandomRune(std::to_string(id));
    if (rune == nullptr || rune->TypeRates().empty()) return false;
    return std::all_of(rune->TypeRates().begin(), rune->TypeRates().end(),
                       [kind](const RandomRuneConfig::TypeRate& rate) {
                           return rate.RuneType() == kind || rate.Rate() <= 0.0;
                       });
}

// The mastery lesson points at the first mastery and then at a rune of the
// mastery screen's inventory: a hero without runes holds only what the
// lesson prepares, so one prepared rune must fit that mastery.
void ExpectLessonRune(const TutorialRewardConfig& tutorial, ConfigManager& configs, Findings& findings) {
    const auto masteries = configs.GetConfig<MasteryConfig>();
    const auto runes = configs.GetConfig<RandomRuneConfig>();
    if (!masteries || !runes || masteries->GetMasteryInfos().empty()) return;
    const userdata::RuneType kind = masteries->GetMasteryInfos().front()->GetRuneType();
    const auto& prepared = tutorial.GetPrepareItemInfos(kGroupWithPreparedItems);
    const bool fits = std::any_of(prepared.begin(), prepared.end(), [&](const userdata::ItemInfo& item) {
        return item.type == userdata::ItemType::RandomRune && AlwaysDrawsKind(*runes, item.value, kind);
    });
    if (!fits) {
        findings.push_back(fmt::format("tutorial group {0} prepares no rune of the first mastery's kind {1}",
                                       kGroupWithPreparedItems, masteries->GetMasteryInfos().front()->runeTypeRequireToLevelUp));
    }
}

template <class Row>
void ExpectSocialRewards(Findings& findings, const char* dictionary, const OrderedMap<Row>& rows,
                         ConfigManager& configs) {
    for (const auto& [key, row] : rows) {
        ExpectItemExists(findings, fmt::format("{0} row '{1}'", dictionary, key), row.rewardType, row.value, configs);
    }
}

}  // namespace

void CheckTutorialRewards(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& tutorial = static_cast<const TutorialRewardConfig&>(table);
    if (tutorial.GetPrepareItemInfos(kGroupWithPreparedItems).empty()) {
        findings.push_back(fmt::format("tutorial group {0} prepares no items", kGroupWithPreparedItems));
    }
    ExpectLessonRune(tutorial, configs, findings);
    for (const auto& [key, item] : tutorial.prepareItems) {
        ExpectItemExists(findings, fmt::format("prepareItems row '{0}'", key), item.type, item.value, configs);
    }
    for (const auto& [key, item] : tutorial.rewardItems) {
        ExpectItemExists(findings, fmt::format("rewardItems row '{0}'", key), item.type, item.value, configs);
    }
}

void CheckSocialRewards(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& social = static_cast<const FacebookRewardConfig&>(table);
    ExpectSocialRewards(findings, "like", social.like, configs);
    ExpectSocialRewards(findings, "invite", social.invite, configs);
    ExpectSocialRewards(findings, "share", social.share, configs);
    ExpectSocialRewards(findings, "joinUs", social.joinUs, configs);
    ExpectSocialRewards(findings, "login", social.login, configs);
}

}  // namespace config
