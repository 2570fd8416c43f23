#include "config/economy/collection/SoulLinkConfig.h"

#include <algorithm>

#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"

namespace config {

using Self = SoulLinkConfig;

const FieldTable<Self::Constants>& Self::Constants::JsonFields() {
    using S = Constants;
    static const auto fields =
        FieldTable<S>("Constants").Field("enabled", &S::enabled).Field("characterOrder", &S::characterOrder);
    return fields;
}

const FieldTable<Self::BonusInfo>& Self::BonusInfo::JsonFields() {
    using S = BonusInfo;
    static const auto fields = FieldTable<S>("BonusInfo")
                                   .Field("characterId", &S::characterId)
                                   .Field("type", &S::type)
                                   .Field("maxBonus", &S::maxBonus);
    return fields;
}

Self::BonusType Self::BonusInfo::BonusType() const {
    return helpers::EnumParseUtils::ParseStrict<SoulLinkConfig::BonusType>(type);
}

const FieldTable<Self::Milestone>& Self::Milestone::JsonFields() {
    using S = Milestone;
    static const auto fields = FieldTable<S>("Milestone")
                                   .Field("characterId", &S::characterId)
                                   .Field("powerThreshold", &S::powerThreshold)
                                   .Field("bonus", &S::bonus);
    return fields;
}

const TableType& Self::Type() {
    static const TableType type = MakeTableType<SoulLinkConfig>("SoulLinkConfig");
    return type;
}

const FieldTable<Self>& Self::JsonFields() {
    static const auto fields = FieldTable<Self>("SoulLinkConfig")
                                   .Field("constants", &Self::constants)
                                   .Field("bonusInfos", &Self::bonusInfos)
                                   .Field("milestones", &Self::milestones);
    return fields;
}

void Self::OnMapValue(const std::string&) {
    dictMilestones.clear();
    for (const auto& [key, milestone] : milestones) dictMilestones[milestone.characterId].push_back(&milestone);
    for (auto& [hero, list] : dictMilestones) {
        std::sort(list.begin(), list.end(),
                  [](const auto* a, const auto* b) { return a->powerThreshold < b->powerThreshold; });
    }
}

const Self::Constants& Self::GetConfigConstants() const { return At(constants, "0"); }

const Self::BonusInfo* Self::FindBonusInfo(BonusType type) const {
    for (const auto& [key, bonus] : bonusInfos) {
        if (bonus.BonusType() == type) return &bonus;
    }
    return nullptr;
}

const Self::BonusInfo* Self::FindBonusInfo(int32_t characterId) const {
    for (const auto& [key, bonus] : bonusInfos) {
        if (bonus.characterId == characterId) return &bonus;
    }
    return nullptr;
}

const Self::Milestone* Self::FindMilestone(int32_t characterId, int32_t power) const {
    const auto found = dictMilestones.find(characterId);
    if (found == dictMilestones.end()) return nullptr;
    const Milestone* kept = nullptr;
    for (const auto* milestone : found->second) {
        if (milestone->powerThreshold > power) break;
        kept = milestone;
    }
    return kept;
}

const Self::Milestone* Self::FindNextMilestone(int32_t characterId, int32_t power) const {
    const auto found = dictMilestones.find(characterId);
    if (found == dictMilestones.end()) return nullptr;
    for (const auto* milestone : found->second) {
        if (milestone->powerThreshold > power) return milestone;
    }
    return nullptr;
}

const Self::Milestone* Self::GetLowestMilestone(int32_t characterId) const {
    const auto found = dictMilestones.find(characterId);
    return found == dictMilestones.end() || found->second.empty() ? nullptr : found->second.front();
}

}  // namespace config
