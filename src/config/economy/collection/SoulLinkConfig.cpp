/*
 * Lists the JSON fields of the soul-link table and answers lookups on it. The post-load step
 * groups pointers to the milestone rows by hero and sorts each group by threshold; the three
 * milestone lookups read only that index, so they find nothing until it has run. Bonus lookups
 * scan the loaded rows directly instead.
 */
#include "config/economy/collection/SoulLinkConfig.h"

#include <algorithm>

#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"

namespace config {

const FieldTable<SoulLinkConfig::Constants>& SoulLinkConfig::Constants::JsonFields() {
    using S = Constants;
    static const auto fields =
        FieldTable<S>("Constants").Field("enabled", &S::enabled).Field("characterOrder", &S::characterOrder);
    return fields;
}

const FieldTable<SoulLinkConfig::BonusInfo>& SoulLinkConfig::BonusInfo::JsonFields() {
    using S = BonusInfo;
    static const auto fields = FieldTable<S>("BonusInfo")
                                   .Field("characterId", &S::characterId)
                                   .Field("type", &S::type)
                                   .Field("maxBonus", &S::maxBonus);
    return fields;
}

SoulLinkConfig::BonusType SoulLinkConfig::BonusInfo::BonusType() const {
    // The enum needs its outer class name here, because inside BonusInfo the plain name BonusType
    // means this method.
    return helpers::EnumParseUtils::ParseStrict<SoulLinkConfig::BonusType>(type);
}

const FieldTable<SoulLinkConfig::Milestone>& SoulLinkConfig::Milestone::JsonFields() {
    using S = Milestone;
    static const auto fields = FieldTable<S>("Milestone")
                                   .Field("characterId", &S::characterId)
                                   .Field("powerThreshold", &S::powerThreshold)
                                   .Field("bonus", &S::bonus);
    return fields;
}

const TableType& SoulLinkConfig::Type() {
    static const TableType type = MakeTableType<SoulLinkConfig>("SoulLinkConfig");
    return type;
}

const FieldTable<SoulLinkConfig>& SoulLinkConfig::JsonFields() {
    static const auto fields = FieldTable<SoulLinkConfig>("SoulLinkConfig")
                                   .Field("constants", &SoulLinkConfig::constants)
                                   .Field("bonusInfos", &SoulLinkConfig::bonusInfos)
                                   .Field("milestones", &SoulLinkConfig::milestones);
    return fields;
}

void SoulLinkConfig::OnMapValue(const std::string&) {
    // Starting from an empty index keeps a second run from listing milestones twice. The lists
    // hold pointers into the milestones table, so a change to that table calls for another run.
    dictMilestones.clear();
    for (const auto& [key, milestone] : milestones) dictMilestones[milestone.characterId].push_back(&milestone);
    for (auto& [hero, list] : dictMilestones) {
        std::sort(list.begin(), list.end(),
                  [](const auto* a, const auto* b) { return a->powerThreshold < b->powerThreshold; });
    }
}

const SoulLinkConfig::Constants& SoulLinkConfig::GetConfigConstants() const { return At(constants, "0"); }

const SoulLinkConfig::BonusInfo* SoulLinkConfig::FindBonusInfo(BonusType type) const {
    // The type text is parsed for each row tested, so an unknown name met on the way throws
    // instead of being skipped.
    return FindFirst(bonusInfos, [&](const auto& bonus) { return bonus.BonusType() == type; });
}

const SoulLinkConfig::BonusInfo* SoulLinkConfig::FindBonusInfo(int32_t characterId) const {
    return FindFirst(bonusInfos, [&](const auto& bonus) { return bonus.characterId == characterId; });
}

const SoulLinkConfig::Milestone* SoulLinkConfig::FindMilestone(int32_t characterId, int32_t power) const {
    const auto found = dictMilestones.find(characterId);
    if (found == dictMilestones.end()) return nullptr;
    // Remembers the last threshold reached; the early stop relies on the ascending order. With
    // thresholds 100, 200 and 300, a power of 250 keeps 100, then 200, and stops at 300, while a
    // power of 50 stops at once and gives null.
    const Milestone* kept = nullptr;
    for (const auto* milestone : found->second) {
        if (milestone->powerThreshold > power) break;
        kept = milestone;
    }
    return kept;
}

const SoulLinkConfig::Milestone* SoulLinkConfig::FindNextMilestone(int32_t characterId, int32_t power) const {
    const auto found = dictMilestones.find(characterId);
    if (found == dictMilestones.end()) return nullptr;
    for (const auto* milestone : found->second) {
        // Strictly above: with thresholds 100, 200 and 300, a power of 200 gives 300. A power of
        // 300 gives null, the same answer as for a hero without milestones.
        if (milestone->powerThreshold > power) return milestone;
    }
    return nullptr;
}

const SoulLinkConfig::Milestone* SoulLinkConfig::GetLowestMilestone(int32_t characterId) const {
    const auto found = dictMilestones.find(characterId);
    return found == dictMilestones.end() || found->second.empty() ? nullptr : found->second.front();
}

}  // namespace config
