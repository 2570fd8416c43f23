#include "config/heroes/AbsHeroConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/utils/TextUtils.h"

namespace config {
namespace {

// The first three "_"-separated parts of a skill key as numbers.
void SplitSkillKey(const std::string& key, int32_t (&parts)[3]) {
    std::string_view rest = key;
    for (int i = 0; i < 3; ++i) {
        const std::size_t separator = rest.find('_');
        const std::string_view part = rest.substr(0, separator);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        const bool missing = i < 2 && separator == std::string_view::npos;
        if (missing || part.empty() || error != std::errc() || end != part.data() + part.size()) {
            throw core::FormatError(fmt::format(
                "The skill key '{0}' is not a group id, a sub-id and a skill number joined by \"_\"", key));
        }
        rest = separator == std::string_view::npos ? std::string_view{} : rest.substr(separator + 1);
    }
}

}  // namespace

const FieldTable<AbsHeroConfig::SkillStats>& AbsHeroConfig::SkillStats::JsonFields() {
    using S = SkillStats;
    static const auto fields = FieldTable<S>("SkillStats")
                                   .Field("groupId", &S::groupId)
                                   .Field("subId", &S::subId)
                                   .Field("skillId", &S::skillId)
                                   .Field("scalePower", &S::scalePower)
                                   .Field("skillPower", &S::skillPower)
                                   .Field("damageType", &S::damageType)
                                   .Field("isActiveSkill", &S::isActiveSkill)
                                   .Field("cooldown", &S::cooldown);
    return fields;
}

const FieldTable<AbsHeroConfig>& AbsHeroConfig::BaseFields() {
    using S = AbsHeroConfig;
    static const auto fields =
        FieldTable<S>("AbsHeroConfig").Field("basic", &S::basic).Field("level", &S::level).Field("skillStats", &S::skillStats);
    return fields;
}

void AbsHeroConfig::OnMapValue(const std::string& content) {
    Map();
    RemappingSkill();
}

void AbsHeroConfig::RemappingSkill() {
    for (auto&& [key, row] : skillStats) {
        int32_t parts[3];
        SplitSkillKey(key, parts);
        row.groupId = parts[0];
        row.subId = parts[1];
        row.skillId = parts[2];
    }
}

const HeroBasicStats* AbsHeroConfig::FindHeroAdvanceStats(int32_t groupId, int32_t id) const {
    return basic.Find(helpers::Utils::GetGroupSubSkillId(groupId, id));
}

const HeroLevelStats* AbsHeroConfig::FindHeroBasicStats(int32_t groupId, int32_t id, int32_t levelNumber) const {
    const std::string key = helpers::Utils::GetGroupSubSkillId(groupId, id, levelNumber);
    if (const HeroLevelStats* row = level.Find(key)) return row;
    core::DLog::LogError("Not found stats Hero: " + key);
    return nullptr;
}

const AbsHeroConfig::SkillStats* AbsHeroConfig::FindSkillStatsById(const std::string& id) const {
    if (const SkillStats* row = skillStats.Find(id)) return row;
    core::DLog::LogError(fmt::format("Not found skill of id '{0}'", id));
    return nullptr;
}

std::vector<std::string> AbsHeroConfig::ListAllSkillsBy(int32_t groupId, int32_t id, bool isActiveSkill) const {
    std::vector<const std::pair<std::string, SkillStats>*> kept;
    for (const auto& entry : skillStats) {
        const SkillStats& row = entry.second;
        if (row.isActiveSkill == isActiveSkill && row.groupId == groupId && row.subId == id) kept.push_back(&entry);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto* a, const auto* b) { return a->second.skillId < b->second.skillId; });
    std::vector<std::string> keys;
    keys.reserve(kept.size());
    for (const auto* entry : kept) keys.push_back(entry->first);
    return keys;
}

std::size_t AbsHeroConfig::CountSkillsBy(int32_t groupId, int32_t id, bool isActiveSkill) const {
    std::size_t count = 0;
    for (const auto& entry : skillStats) {
        const SkillStats& row = entry.second;
        if (row.isActiveSkill == isActiveSkill && row.groupId == groupId && row.subId == id) ++count;
    }
    return count;
}

std::vector<std::string> AbsHeroConfig::ListAllActiveAndPassiveSkills(int32_t groupId, int32_t subId) const {
    std::vector<std::string> keys = ListAllSkillsBy(groupId, subId, true);
    for (auto& key : ListAllSkillsBy(groupId, subId, false)) keys.push_back(std::move(key));
    return keys;
}

std::optional<AbsHeroConfig::SkillListPlace> AbsHeroConfig::FindSkillPlace(int32_t groupId, int32_t subId,
                                                                           const std::string& skillKey) const {
    const SkillStats* wanted = skillStats.Find(skillKey);
    if (!wanted || wanted->groupId != groupId || wanted->subId != subId) return std::nullopt;
    // Counts the kind's rows listed before it: the actives when it is passive,
    // then its own half by skill number, rows of one number in table order.
    std::size_t before = 0;
    bool wantedPassed = false;
    for (const auto& [key, row] : skillStats) {
        if (&row == wanted) {
            wantedPassed = true;
        } else if (row.groupId == groupId && row.subId == subId) {
            if (row.isActiveSkill != wanted->isActiveSkill) {
                before += row.isActiveSkill ? 1 : 0;
            } else if (row.skillId < wanted->skillId || (row.skillId == wanted->skillId && !wantedPassed)) {
                ++before;
            }
        }
    }
    return SkillListPlace{wanted->isActiveSkill, before};
}

}  // namespace config
