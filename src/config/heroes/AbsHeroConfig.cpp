#include "config/heroes/AbsHeroConfig.h"

#include <fmt/format.h>

#include <charconv>

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/utils/TextUtils.h"
#include "platform/memory/ThreadSpares.h"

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

void AbsHeroConfig::AppendSkillRowsBy(int32_t groupId, int32_t id, bool isActiveSkill,
                                      std::vector<const SkillRow*>& rows) const {
    const std::size_t first = rows.size();
    for (const SkillRow& entry : skillStats) {
        const SkillStats& row = entry.second;
        if (row.isActiveSkill != isActiveSkill || row.groupId != groupId || row.subId != id) continue;
        // Placed after the rows of its number or below (a stable sort by
        // skill number, built as the rows come: a kind has a few).
        std::size_t place = rows.size();
        while (place > first && rows[place - 1]->second.skillId > row.skillId) --place;
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(place), &entry);
    }
}

std::vector<std::string> AbsHeroConfig::KeysOf(const std::vector<const SkillRow*>& rows) {
    // Monsters list their skills as they spawn: the list takes the room of
    // one an ended monster handed back.
    std::vector<std::string> keys = platform::memory::TakeSpareList<std::string>();
    platform::memory::MakeRoom(keys, rows.size());
    for (const SkillRow* row : rows) keys.push_back(row->first);
    return keys;
}

std::vector<std::string> AbsHeroConfig::ListAllSkillsBy(int32_t groupId, int32_t id, bool isActiveSkill) const {
    platform::memory::SpareList<const SkillRow*> rows;
    AppendSkillRowsBy(groupId, id, isActiveSkill, *rows);
    return KeysOf(*rows);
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
    platform::memory::SpareList<const SkillRow*> rows;
    AppendSkillRowsBy(groupId, subId, true, *rows);
    AppendSkillRowsBy(groupId, subId, false, *rows);
    return KeysOf(*rows);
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
