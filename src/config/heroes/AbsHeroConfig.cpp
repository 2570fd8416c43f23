/*
 * Prepares the hero tables after loading and answers lookups of basic, level and skill rows.
 * Loading takes the ids of each skill row from its key, then builds a sorted index with one entry
 * per fighter kind, its active skills ahead of its passive ones. The skill list queries read only
 * that index, so it has to be rebuilt whenever the skill rows change.
 */
#include "config/heroes/AbsHeroConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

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
        // Only the text up to the next separator is read, so "12_3_4" gives 12, 3 and 4, and
        // anything after a third separator is ignored.
        const std::size_t separator = rest.find('_');
        const std::string_view part = rest.substr(0, separator);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        const bool missing = i < 2 && separator == std::string_view::npos;
        // The number must fill its whole part: "1a", an empty part and a value too large for 32
        // bits all throw, and so does "12_3", which has no separator after its second part.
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
    // Built once, on the first call, and shared by later calls.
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
    // The order matters: both later steps walk the skill rows, and the index is sorted by the ids
    // that RemappingSkill writes.
    Map();
    RemappingSkill();
    ListSkillKeysByKind();
}

void AbsHeroConfig::RemappingSkill() {
    // The key decides: ids read from the row's own fields are overwritten. A malformed key throws
    // and ends the loading before the index is built.
    for (auto&& [key, row] : skillStats) {
        int32_t parts[3];
        SplitSkillKey(key, parts);
        row.groupId = parts[0];
        row.subId = parts[1];
        row.skillId = parts[2];
    }
}

const HeroBasicStats* AbsHeroConfig::FindHeroAdvanceStats(int32_t groupId, int32_t id) const {
    // A missing row gives null without a log entry, unlike the level and skill lookups below.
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

void AbsHeroConfig::ListSkillKeysByKind() {
    using SkillRow = OrderedMap<SkillStats>::Entry;
    // Pointers are sorted instead of rows, so the table keeps its own order; they hold because the
    // table is not changed in this function.
    std::vector<const SkillRow*> rows;
    rows.reserve(skillStats.Count());
    for (const SkillRow& entry : std::as_const(skillStats)) rows.push_back(&entry);
    // Kind by kind, the actives before the passives, each by skill number;
    // rows of one number keep their table order.
    const auto order = [](const SkillRow* entry) {
        // The active flag is negated in the tuple because false sorts before true, which puts the
        // actives first.
        const SkillStats& row = entry->second;
        return std::tuple(row.groupId, row.subId, !row.isActiveSkill, row.skillId);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&order](const SkillRow* a, const SkillRow* b) { return order(a) < order(b); });
    skillKeysByKind_.clear();
    for (const SkillRow* entry : rows) {
        const SkillStats& row = entry->second;
        // Sorting made the rows of a kind adjacent, so comparing with the last entry is enough to
        // tell when a new kind starts.
        if (skillKeysByKind_.empty() || skillKeysByKind_.back().groupId != row.groupId ||
            skillKeysByKind_.back().subId != row.subId) {
            skillKeysByKind_.push_back(KindSkillKeys{row.groupId, row.subId, 0, {}});
        }
        KindSkillKeys& kind = skillKeysByKind_.back();
        kind.keys.push_back(entry->first);
        // The count marks where the passives begin. Active skills 3 and 2 with passive skill 1 are
        // stored as 2, 3, 1 with a count of 2.
        if (row.isActiveSkill) ++kind.activeCount;
    }
}

const AbsHeroConfig::KindSkillKeys* AbsHeroConfig::FindKindSkillKeys(int32_t groupId, int32_t subId) const {
    // The binary search depends on the index being ordered by group id and then sub-id, as
    // ListSkillKeysByKind leaves it.
    const auto found = std::lower_bound(
        skillKeysByKind_.begin(), skillKeysByKind_.end(), std::pair(groupId, subId),
        [](const KindSkillKeys& kind, const std::pair<int32_t, int32_t>& wanted) {
            return std::pair(kind.groupId, kind.subId) < wanted;
        });
    // The search stops at the first kind not below the wanted one, which may be a different kind,
    // so both ids are checked again.
    if (found == skillKeysByKind_.end() || found->groupId != groupId || found->subId != subId) return nullptr;
    return &*found;
}

std::vector<std::string> AbsHeroConfig::ListAllSkillsBy(int32_t groupId, int32_t id, bool isActiveSkill) const {
    const KindSkillKeys* kind = FindKindSkillKeys(groupId, id);
    if (!kind) return {};
    // Splits the joined list in two; when a kind has no actives or no passives, the matching half
    // is empty.
    const auto firstPassive = kind->keys.begin() + static_cast<std::ptrdiff_t>(kind->activeCount);
    return isActiveSkill ? std::vector<std::string>(kind->keys.begin(), firstPassive)
                         : std::vector<std::string>(firstPassive, kind->keys.end());
}

std::size_t AbsHeroConfig::CountSkillsBy(int32_t groupId, int32_t id, bool isActiveSkill) const {
    const KindSkillKeys* kind = FindKindSkillKeys(groupId, id);
    if (!kind) return 0;
    return isActiveSkill ? kind->activeCount : kind->keys.size() - kind->activeCount;
}

// Returns a view into the index, not a copy as ListAllSkillsBy does, so it must not be kept across
// a reload. An unknown kind gives an empty view.
std::span<const std::string> AbsHeroConfig::ListAllActiveAndPassiveSkills(int32_t groupId, int32_t subId) const {
    const KindSkillKeys* kind = FindKindSkillKeys(groupId, subId);
    if (!kind) return {};
    return kind->keys;
}

std::optional<AbsHeroConfig::SkillListPlace> AbsHeroConfig::FindSkillPlace(int32_t groupId, int32_t subId,
                                                                           const std::string& skillKey) const {
    const KindSkillKeys* kind = FindKindSkillKeys(groupId, subId);
    if (!kind) return std::nullopt;
    const auto found = std::find(kind->keys.begin(), kind->keys.end(), skillKey);
    if (found == kind->keys.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(found - kind->keys.begin());
    // The index counts through the joined list and does not restart at the passives: with two
    // actives, the first passive has index 2.
    return SkillListPlace{index < kind->activeCount, index};
}

}  // namespace config
