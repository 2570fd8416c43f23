/*
 * Extends the equipment generation table with relic stats and skills and answers lookups in them.
 * JsonFields joins the base table's fields with four relic maps; OnMapValue then checks the skill
 * weights and parses the extra stat texts. Until that step has run, MinExtraStats and
 * MaxExtraStats of a loaded row are empty. The Find methods report success and fill an object of
 * the caller's, the skill stat getters return a pointer to the stored row, and GetExtraStatConfig
 * returns a copy or a default.
 */
#include "config/economy/relics/AncientEquipmentConfig.h"

#include <fmt/format.h>

#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"

namespace config {

const FieldTable<AncientEquipmentConfig::AncientActiveSkill>& AncientEquipmentConfig::AncientActiveSkill::JsonFields() {
    // The type adds no fields of its own but needs a table of its own type, so it takes over the
    // members of WeaponActiveSkill.
    static const auto fields =
        FieldTable<AncientActiveSkill>("AncientActiveSkill").Members(WeaponActiveSkill::JsonFields());
    return fields;
}

const FieldTable<AncientEquipmentConfig::AncientActiveSkillStat>&
AncientEquipmentConfig::AncientActiveSkillStat::JsonFields() {
    using S = AncientActiveSkillStat;
    // minExtraStatValues and maxExtraStatValues have no entry here because ParseExtraStats derives
    // them from the two text lists.
    static const auto fields = FieldTable<S>("AncientActiveSkillStat")
                                   .Members(ISkillStat::CommonFields())
                                   .Field("level", &S::level)
                                   .Field("maxCharge", &S::maxCharge)
                                   .Field("minCooldown", &S::minCooldown)
                                   .Field("maxCooldown", &S::maxCooldown)
                                   .Field("minScalePower", &S::minScalePower)
                                   .Field("maxScalePower", &S::maxScalePower)
                                   .Field("maxEnhancedLevel", &S::maxEnhancedLevel)
                                   .Field("minExtraStats", &S::minExtraStats)
                                   .Field("maxExtraStats", &S::maxExtraStats);
    return fields;
}

void AncientEquipmentConfig::AncientActiveSkillStat::ParseExtraStats() {
    // Both lists are parsed into locals first, so a text that throws leaves the values of an
    // earlier run as they were. The final moves replace the old lists, so parsing again adds no
    // duplicates.
    std::vector<SkillExtraStat> mins;
    for (const auto& text : minExtraStats) mins.emplace_back(text);
    std::vector<SkillExtraStat> maxs;
    for (const auto& text : maxExtraStats) maxs.emplace_back(text);
    minExtraStatValues = std::move(mins);
    maxExtraStatValues = std::move(maxs);
}

const TableType& AncientEquipmentConfig::Type() {
    static const TableType type = MakeTableType<AncientEquipmentConfig>("AncientEquipmentConfig");
    return type;
}

const FieldTable<AncientEquipmentConfig>& AncientEquipmentConfig::JsonFields() {
    static const auto fields = FieldTable<AncientEquipmentConfig>("AncientEquipmentConfig")
                                   .Members(JsonEquipmentDropConfig::JsonFields())
                                   .Field("ancientMainStats", &AncientEquipmentConfig::ancientMainStats)
                                   .Field("activeSkillStats", &AncientEquipmentConfig::activeSkillStats)
                                   .Field("activeSkills", &AncientEquipmentConfig::activeSkills)
                                   .Field("statConfig", &AncientEquipmentConfig::statConfig);
    return fields;
}

void AncientEquipmentConfig::OnMapValue(const std::string&) {
    for (auto&& [key, row] : activeSkills) row.Parse();
    // ParseExtraStats writes into the row, so the loop has to reach the stored row and not a copy.
    // A throw in the weight check above ends the step before any extra stats are parsed.
    for (auto&& [key, row] : activeSkillStats) row.ParseExtraStats();
}

// Grade comes before rarity here, the reverse of FindAncientActiveSkill.
bool AncientEquipmentConfig::FindAncientMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const {
    return FindMainStats(ancientMainStats, grade, rarity, mainStats);
}

bool AncientEquipmentConfig::FindAncientActiveSkill(Rarity rarity, int32_t grade,
                                                    AncientActiveSkill& ancientActiveSkill) const {
    if (const auto* found = FindFirst(
            activeSkills, [&](const auto& row) { return row.RarityValue() == rarity && row.grade == grade; })) {
        // Assigned only on a match; otherwise the caller's object keeps its former content, so the
        // result has to be checked.
        ancientActiveSkill = *found;
        return true;
    }
    // Also reached when the rarity has rows but none of this grade; the message names the rarity
    // alone.
    core::DLog::LogError(fmt::format("Cannot find ancient skill for rarity '{0}'", helpers::EnumToString(rarity)));
    return false;
}

const AncientEquipmentConfig::AncientActiveSkillStat* AncientEquipmentConfig::GetAncientActiveSkillStat(
    const std::string& configId, int32_t level) const {
    return GetAncientActiveSkillStat(fmt::format("{0}_{1}", configId, level));
}

// The key must already include the level, as in 0_0_7000_1; the overload above builds it from the
// two parts.
const AncientEquipmentConfig::AncientActiveSkillStat* AncientEquipmentConfig::GetAncientActiveSkillStat(
    const std::string& key) const {
    return activeSkillStats.Find(key);
}

SkillExtraStatConfig AncientEquipmentConfig::GetExtraStatConfig(SkillExtraStatType type) const {
    const auto* found = statConfig.Find(helpers::EnumToString(type));
    // Returned by value because the default row is a temporary, to which a pointer or reference
    // would not stay valid.
    return found ? *found : SkillExtraStatConfig{};
}

}  // namespace config
