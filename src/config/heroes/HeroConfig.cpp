/*
 * Turns the loaded hero tables into per-hero lookups of level curves, stat caps and active,
 * signature and passive skills. JsonFields binds the loaded members, Map() then groups pointers to
 * their rows by hero key, and the const lookups read those indexes, so Map() has to run after
 * loading and before them. Lookups by full skill key mostly go straight to the tables. A miss
 * gives null, false, an empty list, a logged error or a ConfigDataError, depending on the method.
 * Some lookups read sub-id 1's rows for sub-id 2 and others do not, so the sub-id rule has to be
 * checked for each.
 */
#include "config/heroes/HeroConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "helpers/utils/TextUtils.h"

namespace config {
namespace {

using helpers::Utils::GetGroupSubSkillId;

// Group 2 with sub-id 1 gives "2_1", the key form shared by the per-hero indexes and the cap
// table.
std::string HeroKey(int32_t groupId, int32_t subId) { return GetGroupSubSkillId(groupId, subId); }

// Builds the key from the ids inside the row, not from the key the row is stored under.
std::string RowSkillKey(const ISkillStat& row) { return GetGroupSubSkillId(row.groupId, row.subId, row.skillId); }

// Group 3's sub-id 2 shares sub-id 1's level rows and cap row.
int32_t LevelSubId(int32_t groupId, int32_t subId) { return groupId == 3 && subId == 2 ? 1 : subId; }

// Sorts each hero's rows by their order value; the stable sort leaves rows of equal order as they
// stood in the table.
template <class Row>
void SortByOrder(OrderedMap<std::vector<const Row*>>& index) {
    for (auto&& [key, rows] : index) {
        std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->order < b->order; });
    }
}

// Ascending by level; rows of the same level stay in the order they were added.
void SortByLevel(OrderedMap<std::vector<const HeroLevelStats*>>& index) {
    for (auto&& [key, rows] : index) {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const HeroLevelStats* a, const HeroLevelStats* b) { return a->level < b->level; });
    }
}

// Returns a copy of the pointer list, which the caller may reorder; the rows still belong to the
// tables. An unknown key gives an empty list and logs nothing.
template <class Row>
std::vector<const Row*> ListOrEmpty(const OrderedMap<std::vector<const Row*>>& index, const std::string& key) {
    const auto* rows = index.Find(key);
    return rows ? *rows : std::vector<const Row*>{};
}

}  // namespace

// Membership is all that counts in these two lists: the order of the names does not set the order
// of the moves found. They are built during static initialization, so static initializers in other
// source files cannot count on them.
const std::vector<std::string> HeroConfig::comboNames{"Attack1", "Attack2", "Attack3", "Attack4"};
const std::vector<std::string> HeroConfig::jumpAttackNames{"JumpAttack1", "JumpAttack2"};

const TableType& HeroConfig::Type() {
    static const TableType type = MakeTableType<HeroConfig>("HeroConfig");
    return type;
}

// Takes the base's keys first, then adds the hero tables. The indexes are not listed because Map()
// derives them from these members.
const FieldTable<HeroConfig>& HeroConfig::JsonFields() {
    using S = HeroConfig;
    static const auto fields = FieldTable<S>("HeroConfig")
                                   .Members(AbsHeroConfig::BaseFields())
                                   .Field("characterActiveSkillStats", &S::characterActiveSkillStats)
                                   .Field("signatureSkillStats", &S::signatureSkillStats)
                                   .Field("passiveSkillStats", &S::passiveSkillStats)
                                   .Field("oldExp", &S::oldExp)
                                   .Field("statsCaps", &S::statsCaps)
                                   .Field("level_1_1", &S::level_1_1)
                                   .Field("level_2_1", &S::level_2_1)
                                   .Field("level_3_1", &S::level_3_1)
                                   .Field("level_4_1", &S::level_4_1);
    return fields;
}

// Builds every index from scratch. The indexes hold addresses of rows inside the member tables, so
// a table that is reloaded or changed needs Map() again before the next lookup. In the base's
// loading sequence this runs before RemappingSkill(), which does no harm here because the base's
// skillStats is not read.
void HeroConfig::Map() {
    // Cleared first because the loops below append: a second run would otherwise keep old pointers
    // and list rows twice.
    listUserExp.Clear();
    listUserExpOld.Clear();
    for (auto* curves : {&level_1_1, &level_2_1, &level_3_1, &level_4_1}) {
        // Rows are grouped by the ids they carry, not by the curve member they were loaded into,
        // so one hero's rows from several curves end up in one list.
        for (auto&& [key, row] : *curves) listUserExp.GetOrAdd(HeroKey(row.groupId, row.id)).push_back(&row);
        SortByLevel(listUserExp);
    }
    // The old curves go into an index of their own and never mix with the current ones.
    for (auto&& [key, row] : oldExp) listUserExpOld.GetOrAdd(HeroKey(row.groupId, row.id)).push_back(&row);
    SortByLevel(listUserExpOld);

    activeSkillsByHeroGroupdAndSubId.Clear();
    signatureSkillsByHeroGroupAndSubId.Clear();
    passiveSkillsByHeroGroupAndSubId.Clear();
    allSkillsByHeroGroupAndSubId.Clear();
    allSkillStats.Clear();
    // Generic over the row type, so the same steps serve the active, signature and passive tables.
    // Each row lands in its own kind's list, in the hero's combined list and in the map by full
    // skill key.
    auto index = [this](auto& rows, auto& byHero) {
        for (auto&& [key, row] : rows) {
            const std::string hero = HeroKey(row.groupId, row.subId);
            byHero.GetOrAdd(hero).push_back(&row);
            allSkillsByHeroGroupAndSubId.GetOrAdd(hero).push_back(&row);
            allSkillStats.Set(RowSkillKey(row), &row);
        }
        // Only the per-kind lists are sorted. The combined list stays as filled: active, then
        // signature, then passive rows, each group in table order.
        SortByOrder(byHero);
    };
    index(characterActiveSkillStats, activeSkillsByHeroGroupdAndSubId);
    index(signatureSkillStats, signatureSkillsByHeroGroupAndSubId);
    index(passiveSkillStats, passiveSkillsByHeroGroupAndSubId);
    // Both move lists are derived from the signature index, so they have to come after it is
    // filled. Assignment replaces the old lists, which is why they are not cleared above.
    combosByHero = MovesByHero(signatureSkillsByHeroGroupAndSubId, comboNames);
    jumpAttacksByHero = MovesByHero(signatureSkillsByHeroGroupAndSubId, jumpAttackNames);
}

// Collects, for each hero with signature rows, the skill keys of the rows whose name is in the
// given list.
OrderedMap<std::vector<std::string>> HeroConfig::MovesByHero(
    const OrderedMap<std::vector<const CharacterSignatureSkillStat*>>& rowsByHero,
    const std::vector<std::string>& names) {
    OrderedMap<std::vector<std::string>> moves;
    for (const auto& [hero, rows] : rowsByHero) {
        // Added even if no row matches, so a hero without such moves has an empty list and is not
        // taken for an unknown hero.
        std::vector<std::string>& ids = moves.GetOrAdd(hero);
        for (const auto* row : rows) {
            if (std::find(names.begin(), names.end(), row->name) != names.end()) ids.push_back(RowSkillKey(*row));
        }
        // The keys are sorted as text, not by number or by the rows' order value: "2_1_10" would
        // come before "2_1_9".
        std::sort(ids.begin(), ids.end());
    }
    return moves;
}

// Tries the four curves in turn and returns the first hit. For group 3, sub-id 2, level 10 the key
// is "3_1_10", as that sub-id uses sub-id 1's rows. Logs nothing, so a caller can probe for a
// level.
const HeroLevelStats* HeroConfig::LevelRowOrNull(int32_t groupId, int32_t id, int32_t levelNumber) const {
    const std::string key = GetGroupSubSkillId(groupId, LevelSubId(groupId, id), levelNumber);
    for (auto* rows : {&level_1_1, &level_3_1, &level_2_1, &level_4_1}) {
        if (const HeroLevelStats* row = rows->Find(key)) return row;
    }
    return nullptr;
}

// The logged key is the one searched for, so a miss for group 3, sub-id 2 is reported under sub-id
// 1.
const HeroLevelStats* HeroConfig::FindHeroBasicStats(int32_t groupId, int32_t id, int32_t levelNumber) const {
    if (const HeroLevelStats* row = LevelRowOrNull(groupId, id, levelNumber)) return row;
    core::DLog::LogError("Not found stats Hero: " + GetGroupSubSkillId(groupId, LevelSubId(groupId, id), levelNumber));
    return nullptr;
}

// Copies the cap row into statsCap. On false statsCap is left as it was, so the caller has to
// check the result or set a default beforehand.
bool HeroConfig::FindStatsCap(int32_t groupId, int32_t subId, StatsCap& statsCap) const {
    const StatsCap* row = statsCaps.Find(HeroKey(groupId, LevelSubId(groupId, subId)));
    if (!row) return false;
    statsCap = *row;
    return true;
}

// Here sub-id 2 reads sub-id 1's curve in every group, not just in group 3: (2, 2) looks up "2_1".
// The list is by ascending level and belongs to this table; the pointer holds until Map() runs
// again.
const std::vector<const HeroLevelStats*>* HeroConfig::GetListUserExp(int32_t groupId, int32_t subId) const {
    const int32_t curveSubId = subId == 2 ? 1 : subId;
    if (const auto* rows = listUserExp.Find(HeroKey(groupId, curveSubId))) return rows;
    core::DLog::LogError(fmt::format("Not found config stat hero: GROUPID: {0}|SUBID: {1}", groupId, curveSubId));
    return nullptr;
}

// Unlike the current curves, the old ones are looked up under the sub-id as given, with no change
// from 2 to 1.
const std::vector<const HeroLevelStats*>* HeroConfig::GetListUserExpOld(int32_t groupId, int32_t subId) const {
    if (const auto* rows = listUserExpOld.Find(HeroKey(groupId, subId))) return rows;
    core::DLog::LogError(fmt::format("Not found config stat hero: GROUPID: {0}|SUBID: {1}", groupId, subId));
    return nullptr;
}

// Searches by the key the row is stored under; null when there is none, with nothing logged. The
// signature and passive versions below behave the same way.
const CharacterActiveSkillStat* HeroConfig::GetCharacterActiveSkillStat(const std::string& key) const {
    return characterActiveSkillStats.Find(key);
}

const CharacterActiveSkillStat* HeroConfig::GetCharacterActiveSkillStat(int32_t groupId, int32_t subId,
                                                                        int32_t skillId) const {
    return GetCharacterActiveSkillStat(GetGroupSubSkillId(groupId, subId, skillId));
}

const CharacterSignatureSkillStat* HeroConfig::GetCharacterSignatureSkillStat(const std::string& key) const {
    return signatureSkillStats.Find(key);
}

const CharacterSignatureSkillStat* HeroConfig::GetCharacterSignatureSkillStat(int32_t groupId, int32_t subId,
                                                                              int32_t skillId) const {
    return GetCharacterSignatureSkillStat(GetGroupSubSkillId(groupId, subId, skillId));
}

const CharacterPassiveSkillStat* HeroConfig::GetCharacterPassiveSkillStat(const std::string& key) const {
    return passiveSkillStats.Find(key);
}

const CharacterPassiveSkillStat* HeroConfig::GetCharacterPassiveSkillStat(int32_t groupId, int32_t subId,
                                                                          int32_t skillId) const {
    return GetCharacterPassiveSkillStat(GetGroupSubSkillId(groupId, subId, skillId));
}

// Sorted by the rows' order value, and empty for an unknown hero.
std::vector<const CharacterActiveSkillStat*> HeroConfig::GetAllCharacterActiveSkillStats(int32_t groupId,
                                                                                         int32_t subId) const {
    return ListOrEmpty(activeSkillsByHeroGroupdAndSubId, HeroKey(groupId, subId));
}

// The keys follow the order of the rows above and are rebuilt from each row's ids.
std::vector<std::string> HeroConfig::GetAllCharacterActiveSkillStatsId(int32_t groupId, int32_t subId) const {
    std::vector<std::string> ids;
    for (const auto* row : GetAllCharacterActiveSkillStats(groupId, subId)) ids.push_back(RowSkillKey(*row));
    return ids;
}

// Compares the key with the ids of this hero's rows, so another hero's active skill gives false,
// where IsActiveSkill would accept it. It reads the index in place, without copying the list.
bool HeroConfig::HasCharacterActiveSkill(int32_t groupId, int32_t subId, const std::string& skillKey) const {
    const auto* rows = activeSkillsByHeroGroupdAndSubId.Find(HeroKey(groupId, subId));
    return rows && std::any_of(rows->begin(), rows->end(), [&](const CharacterActiveSkillStat* row) {
               return helpers::Utils::IsGroupSubSkillId(skillKey, row->groupId, row->subId, row->skillId);
           });
}

std::vector<std::string> HeroConfig::ListActiveSkills(int32_t groupId, int32_t subId) const {
    return GetAllCharacterActiveSkillStatsId(groupId, subId);
}

// Returns a reference, so the miss case needs an empty list that outlives the call; hence the
// static. A miss also logs the key and every known hero.
const std::vector<const CharacterSignatureSkillStat*>& HeroConfig::GetAllSignatureSkillStats(int32_t groupId,
                                                                                              int32_t subId) const {
    static const std::vector<const CharacterSignatureSkillStat*> kNone;
    const std::string key = HeroKey(groupId, subId);
    if (const auto* rows = signatureSkillsByHeroGroupAndSubId.Find(key)) return *rows;
    LogUnknownSignatureHero(key);
    return kNone;
}

// The quiet form: null for a hero without signature rows, and no log.
const std::vector<const CharacterSignatureSkillStat*>* HeroConfig::FindSignatureSkillStats(int32_t groupId,
                                                                                           int32_t subId) const {
    return signatureSkillsByHeroGroupAndSubId.Find(HeroKey(groupId, subId));
}

// Logs the missing key, then each hero key that does have signature rows, to show what the data
// holds.
void HeroConfig::LogUnknownSignatureHero(const std::string& key) const {
    core::DLog::LogError(key);
    for (const auto& [known, rows] : signatureSkillsByHeroGroupAndSubId) core::DLog::LogError("----- " + known);
}

// Sub-id 2 uses sub-id 1's passives except in group 3: (1, 2) reads "1_1" while (3, 2) reads
// "3_2". This is the reverse of the level rows, where group 3 is the one that shares.
std::vector<const CharacterPassiveSkillStat*> HeroConfig::GetAllPassiveSkillStats(int32_t groupId,
                                                                                  int32_t subId) const {
    const int32_t passiveSubId = subId == 2 && groupId != 3 ? 1 : subId;
    return ListOrEmpty(passiveSkillsByHeroGroupAndSubId, HeroKey(groupId, passiveSubId));
}

// Takes the sub-id as given, so for sub-id 2 outside group 3 its passives can differ from what
// GetAllPassiveSkillStats returns.
std::vector<const ISkillStat*> HeroConfig::GetSkillStatsListFromAllStatsLists(int32_t groupId, int32_t subId) const {
    return ListOrEmpty(allSkillsByHeroGroupAndSubId, HeroKey(groupId, subId));
}

// Returns a reference and so has no way to report a miss but to throw. The map stores row pointers
// and Find gives a pointer to the stored one, hence the double dereference.
const ISkillStat& HeroConfig::GetSkillStatsFromAllStatsLists(int32_t groupId, int32_t subId, int32_t skillId) const {
    const std::string key = GetGroupSubSkillId(groupId, subId, skillId);
    if (const ISkillStat* const* row = allSkillStats.Find(key)) return **row;
    throw ConfigDataError("Cannot find skill stats of id: " + key);
}

bool HeroConfig::IsActiveSkill(int32_t groupId, int32_t subId, int32_t skillId) const {
    return IsActiveSkill(GetGroupSubSkillId(groupId, subId, skillId));
}

// A skill's kind is decided by which table holds its key; the signature and passive checks work
// alike.
bool HeroConfig::IsActiveSkill(const std::string& fullSkillId) const {
    return characterActiveSkillStats.Contains(fullSkillId);
}

bool HeroConfig::IsSignatureSkill(int32_t groupId, int32_t subId, int32_t skillId) const {
    return IsSignatureSkill(GetGroupSubSkillId(groupId, subId, skillId));
}

bool HeroConfig::IsSignatureSkill(const std::string& fullSkillId) const {
    return signatureSkillStats.Contains(fullSkillId);
}

bool HeroConfig::IsPassiveSkill(int32_t groupId, int32_t subId, int32_t skillId) const {
    return IsPassiveSkill(GetGroupSubSkillId(groupId, subId, skillId));
}

bool HeroConfig::IsPassiveSkill(const std::string& fullSkillId) const {
    return passiveSkillStats.Contains(fullSkillId);
}

// The move maps have an entry for each hero in the signature index, so a miss means the hero has
// no signature rows at all, and the log lists the right heroes. A known hero without such moves
// gets an empty list and no log.
const std::vector<std::string>& HeroConfig::ListedMoves(const OrderedMap<std::vector<std::string>>& movesByHero,
                                                        int32_t groupId, int32_t subId) const {
    static const std::vector<std::string> kNone;
    const std::string key = HeroKey(groupId, subId);
    if (const auto* ids = movesByHero.Find(key)) return *ids;
    LogUnknownSignatureHero(key);
    return kNone;
}

const std::vector<std::string>& HeroConfig::ListCombos(int32_t groupId, int32_t subId) const {
    return ListedMoves(combosByHero, groupId, subId);
}

const std::vector<std::string>& HeroConfig::ListJumpAttacks(int32_t groupId, int32_t subId) const {
    return ListedMoves(jumpAttacksByHero, groupId, subId);
}

// Returns the key of the first row with this name, in order-value sequence. For an unknown hero
// the signature lookup logs first and then the throw follows. The message is chosen at run time,
// so fmt::runtime is needed to skip the compile-time format check; {0} and {1} receive the two
// ids.
std::string HeroConfig::FirstMove(int32_t groupId, int32_t subId, const char* name, const char* message) const {
    for (const auto* row : GetAllSignatureSkillStats(groupId, subId)) {
        if (row->name == name) return RowSkillKey(*row);
    }
    throw ConfigDataError(fmt::format(fmt::runtime(message), groupId, subId));
}

std::string HeroConfig::Dash(int32_t groupId, int32_t subId) const {
    return FirstMove(groupId, subId, DASH, "Cannot find Dash for group id '{0}' sub id '{1}'");
}

std::string HeroConfig::DashAtk(int32_t groupId, int32_t subId) const {
    return FirstMove(groupId, subId, DASH_ATTACK, "Cannot find Dash for group id '{0}' sub id '{1}'");
}

std::string HeroConfig::Jump(int32_t groupId, int32_t subId) const {
    return FirstMove(groupId, subId, JUMP, "Cannot find Jump for group id '{0}' sub id '{1}'");
}

std::string HeroConfig::SecondJump(int32_t groupId, int32_t subId) const {
    return FirstMove(groupId, subId, JUMP_2ND, "Cannot find SecondJump for group id '{0}' sub id '{1}'");
}

// Checks that the passive exists, then builds the id from the arguments and not from the row. For
// group 1, sub-id 2 the rows searched are those of "1_1", yet the returned id carries sub-id 2.
SkillConfigId HeroConfig::StatPassive(int32_t groupId, int32_t subId, int32_t skillNumber,
                                      const char* message) const {
    for (const auto* row : GetAllPassiveSkillStats(groupId, subId)) {
        if (row->skillId == skillNumber) return SkillConfigId(groupId, subId, skillNumber);
    }
    throw ConfigDataError(message);
}

// This and the lookups below differ only in the fixed skill number and the message; each throws
// ConfigDataError if the hero's passives lack that number.
SkillConfigId HeroConfig::SkillIdOfAttackIncreasePassiveSkill(int32_t groupId, int32_t subId) const {
    return StatPassive(groupId, subId, 2001, "There is no config of passive skill of attack increase");
}

SkillConfigId HeroConfig::SkillIdOfCritRatePassiveSkill(int32_t groupId, int32_t subId) const {
    return StatPassive(groupId, subId, 2002, "There is no config of passive skill of crit rate");
}

SkillConfigId HeroConfig::SkillIdOfCritDamagePassiveSkill(int32_t groupId, int32_t subId) const {
    return StatPassive(groupId, subId, 2003, "There is no config of passive skill of crit damage");
}

SkillConfigId HeroConfig::SkillIdOfMaxHpPassiveSkill(int32_t groupId, int32_t subId) const {
    return StatPassive(groupId, subId, 2004, "There is no config of passive skill of Daz hp");
}

SkillConfigId HeroConfig::SkillIdOfDefPassiveSkill(int32_t groupId, int32_t subId) const {
    return StatPassive(groupId, subId, 2005, "There is no config of passive skill of Def");
}

SkillConfigId HeroConfig::SkillIdOfMagicResistPassiveSkill(int32_t groupId, int32_t subId) const {
    return StatPassive(groupId, subId, 2006, "There is no config of passive skill of Magic resist");
}

}  // namespace config
