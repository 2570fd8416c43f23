/*
 * Maps the pet tables from JSON and answers lookups on them without building an index. Skill lists
 * are found by scanning skillStats and comparing the ids inside the rows, while lookups by kind,
 * grade or stat type build a string key. The sorted skill rows feed the active-then-passive key
 * list, and the place search works out positions in that list by counting. Returned pointers and
 * references lead into the tables, so they last only as long as the rows do.
 */
#include "config/economy/pets/PetConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"

namespace config {

const FieldTable<PetSkillStats>& PetSkillStats::JsonFields() {
    using S = PetSkillStats;
    static const auto fields = FieldTable<S>("PetSkillStats")
                                   .Members(AbsHeroConfig::SkillStats::JsonFields())
                                   .Field("icon", &S::icon)
                                   .Field("skillNameLocalize", &S::skillNameLocalize)
                                   .Field("skillDescLocalize", &S::skillDescLocalize)
                                   .Field("priority", &S::priority)
                                   .Field("skillGroup", &S::skillGroup);
    return fields;
}

const TableType& PetConfig::Type() {
    static const TableType type = MakeTableType<PetConfig>("PetConfig");
    return type;
}

const FieldTable<PetConfig>& PetConfig::JsonFields() {
    using S = PetConfig;
    static const auto fields = FieldTable<S>("PetConfig")
                                   .Field("basic", &S::basic)
                                   .Field("skillStats", &S::skillStats)
                                   .Field("statEnhanceConstants", &S::statEnhanceConstants)
                                   .Field("mainStatToSoulConstants", &S::mainStatToSoulConstants)
                                   .Field("priceBases", &S::priceBases)
                                   .Field("sellPriceConstants", &S::sellPriceConstants)
                                   .Field("awakenInfos", &S::awakenInfos)
                                   .Field("awakenConstant", &S::awakenConstant);
    return fields;
}

const PetBasicStats* PetConfig::FindHeroAdvanceStats(int32_t groupId, int32_t subId) const {
    // A skill id of -1 leaves the skill part out of the key: group 2 and sub-id 1 give "2_1".
    return basic.Find(helpers::Utils::GetGroupSubSkillId(groupId, subId, -1));
}

std::vector<const PetSkillStats*> PetConfig::SortedSkills(int32_t groupId, int32_t subId) const {
    std::vector<const PetSkillStats*> rows;
    for (const auto& [key, row] : skillStats) {
        if (row.groupId == groupId && row.subId == subId) rows.push_back(&row);
    }
    // std::sort may reorder rows that share a skill number, so nothing may rely on their relative
    // order.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->skillId < b->skillId; });
    return rows;
}

std::vector<std::string> PetConfig::ListAllSkillsBy(int32_t groupId, int32_t subId, bool isActiveSkill) const {
    std::vector<std::string> keys;
    for (const auto* row : SortedSkills(groupId, subId)) {
        if (row->isActiveSkill == isActiveSkill) {
            // The key is rebuilt from the row's own ids, not taken from the table's key.
            keys.push_back(helpers::Utils::GetGroupSubSkillId(row->groupId, row->subId, row->skillId));
        }
    }
    return keys;
}

std::vector<std::string> PetConfig::ListAllActiveAndPassiveSkills(int32_t groupId, int32_t subId) const {
    std::vector<std::string> keys = ListAllSkillsBy(groupId, subId, true);
    for (auto& key : ListAllSkillsBy(groupId, subId, false)) keys.push_back(std::move(key));
    return keys;
}

// Two passes replace building the list: the first finds the key's number and half, the second
// counts the keys ahead of it. With skills 1 and 3 active and 2 and 4 passive, the list runs 1, 3,
// 2, 4. The key of skill 4 has both active rows and passive skill 2 before it, so its place is 3;
// the key of skill 3 has only skill 1 before it, so its place is 1.
std::optional<AbsHeroConfig::SkillListPlace> PetConfig::FindSkillPlace(int32_t groupId, int32_t subId,
                                                                       const std::string& skillKey) const {
    // The list names rows by their ids, so every row the key names has one
    // skill number; the key stands where the first of them is listed.
    std::optional<int32_t> number;
    bool active = false;
    for (const auto& [key, row] : skillStats) {
        if (row.groupId != groupId || row.subId != subId) continue;
        if (!helpers::Utils::IsGroupSubSkillId(skillKey, groupId, subId, row.skillId)) continue;
        number = row.skillId;
        // Among rows sharing the number, one active row is enough to put the key in the active
        // half, which is listed first.
        active = active || row.isActiveSkill;
    }
    if (!number) return std::nullopt;
    std::size_t before = 0;
    for (const auto& [key, row] : skillStats) {
        if (row.groupId != groupId || row.subId != subId) continue;
        // A row of the key's own half counts when its number is lower; a row of the other half
        // counts only if it is active, since active keys precede all passive ones.
        if (row.isActiveSkill == active ? row.skillId < *number : row.isActiveSkill) ++before;
    }
    return AbsHeroConfig::SkillListPlace{active, before};
}

const PetSkillStats& PetConfig::FindSkillStatsById(const std::string& skillKey) const {
    if (const auto* row = skillStats.Find(skillKey)) return *row;
    throw ConfigDataError(fmt::format("Not found skill of id '{0}'", skillKey));
}

std::vector<const PetSkillStats*> PetConfig::GetAllSkillStatses(int32_t groupId, int32_t subId) const {
    return SortedSkills(groupId, subId);
}

const PetSkillStats* PetConfig::GetSkillStats(int32_t groupId, int32_t subId, int32_t skillId) const {
    return FindFirst(skillStats, [&](const auto& row) {
        return row.groupId == groupId && row.subId == subId && row.skillId == skillId;
    });
}

const AwakenEquipmentExpInfo* PetConfig::GetAwakenEquipmentExpInfo(Rarity rarity, EquipmentTier tier) const {
    // Rarity number 2 with tier number 1 is looked up as "7", from 2 × 3 + 1.
    return awakenInfos.Find(std::to_string(GradeRarityNumber(rarity, tier)));
}

const AwakenEquipmentConstant* PetConfig::GetAwakenEquipmentConstant() const {
    return awakenConstant.Empty() ? nullptr : &awakenConstant.begin()->second;
}

const EquipmentSellPriceBase& PetConfig::GetEquipmentSellPriceBase(EquipmentTier tier, Rarity rarity) const {
    // The parameters come tier first, but GradeRarityNumber takes the rarity first.
    return At(priceBases, std::to_string(GradeRarityNumber(rarity, tier)));
}

const EquipmentEnhanceStatConstant& PetConfig::GetEquipmentEnhanceStatConstant(EquipmentTier tier,
                                                                               Rarity rarity) const {
    return At(statEnhanceConstants, std::to_string(GradeRarityNumber(rarity, tier)));
}

const EquipmentEnhanceStatToSoulConstant& PetConfig::GetEquipmentEnhanceStatToSoulConstant(StatType statType) const {
    return At(mainStatToSoulConstants, helpers::EnumToString(statType));
}

const EquipmentSellPriceConstant& PetConfig::GetEquipmentSellPriceConstant() const {
    return At(sellPriceConstants, "1");
}

}  // namespace config
