/*
 * Answers the questions an equipment roll asks of its generation tables: which row fits a grade,
 * rarity, slot, hero or skill, and whether a chance hits. After the sheets are filled, OnMapValue
 * parses the weapon skill rows and builds two indexes of pointers into the active skill stats; the
 * lookups that take an EquipmentSkillInfo read those indexes, the others scan the sheets. Some
 * lookups copy the row out and some return a pointer into the table, which holds only as long as
 * the table is neither changed nor destroyed. Randomness comes from the caller's generator, so the
 * order of calls is part of the result. The derived tables reuse all of this and differ in table
 * name, with wing stats added for cosmetics.
 */
#include "config/economy/drops/JsonEquipmentDropConfig.h"

#include <fmt/format.h>

#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "helpers/utils/TextUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/memory/ThreadSpares.h"

namespace config {
namespace {

// Backs the lookups that answer true or false. The whole row is copied, lists included, so the
// caller's copy is independent of the table; without a match `out` keeps what it held.
template <class Row, class Match>
bool CopyFirstMatch(const OrderedMap<Row>& rows, Row& out, Match match) {
    const Row* found = FindFirst(rows, match);
    if (found) out = *found;
    return found != nullptr;
}

}  // namespace

const TableType& JsonEquipmentDropConfig::Type() {
    static const TableType type = MakeTableType<JsonEquipmentDropConfig>("JsonEquipmentDropConfig");
    return type;
}

const FieldTable<JsonEquipmentDropConfig>& JsonEquipmentDropConfig::JsonFields() {
    using S = JsonEquipmentDropConfig;
    // The derived tables take this list over through Members, so a field added here becomes part
    // of their tables too.
    static const auto fields = FieldTable<S>("JsonEquipmentDropConfig")
                                   .Field("weaponMainStats", &S::weaponMainStats)
                                   .Field("helmetArmorMainStats", &S::helmetArmorMainStats)
                                   .Field("chestArmorMainStats", &S::chestArmorMainStats)
                                   .Field("pantArmorMainStats", &S::pantArmorMainStats)
                                   .Field("accessoryMainStats", &S::accessoryMainStats)
                                   .Field("bonusStatsTypes", &S::bonusStatsTypes)
                                   .Field("bonusStatsQuantities", &S::bonusStatsQuantities)
                                   .Field("bonusStatsValues", &S::bonusStatsValues)
                                   .Field("weaponActiveSkills", &S::weaponActiveSkills)
                                   .Field("weaponActiveSkillsStats", &S::weaponActiveSkillsStats)
                                   .Field("runeSlotAvailability", &S::runeSlotAvailability)
                                   .Field("weaponPassiveSkillsStats", &S::weaponPassiveSkillsStats)
                                   .Field("weaponPassiveSkills", &S::weaponPassiveSkills)
                                   .Field("weaponPassivSkillAvailability", &S::weaponPassivSkillAvailability);
    return fields;
}

void JsonEquipmentDropConfig::OnMapValue(const std::string& content) {
    // The rows are bound by reference because Parse writes the parsed lists into the row itself,
    // where the rolls later read them.
    for (auto&& [key, row] : weaponActiveSkills) row.Parse();
    for (auto&& [key, row] : weaponPassiveSkillsStats) row.Parse();
    for (auto&& [key, row] : weaponPassiveSkills) row.Parse();
    // The result is dropped on purpose: the call is made for its exception, so that an unknown
    // rarity name stops the load and not a later roll.
    for (const auto& [key, row] : weaponPassivSkillAvailability) row.RarityValue();
    // Both indexes hold addresses of rows from the sheet below. They are emptied first because a
    // reload may replace those rows, and TryAdd would keep the old address under an existing key.
    m_weaponActiveSkillStats.Clear();
    _maxLevelWeaponActiveSkillStats.Clear();
    for (const auto& [key, row] : weaponActiveSkillsStats) {
        // Hero "1_1", skill 2, level 5 is filed as "1_1_2_5"; if two rows share a key, the first
        // stays. The address of the row in the sheet is stored, so `row` has to remain a
        // reference, and rows must not be added or removed after this step.
        m_weaponActiveSkillStats.TryAdd(fmt::format("{0}_{1}_{2}", row.characterId, row.skillId, row.skillLevel), &row);
        // This is a reference to the slot in the index, so the assignment below updates the index
        // directly. A new slot is null until its first row is stored.
        const WeaponActiveSkillStats*& highest =
            _maxLevelWeaponActiveSkillStats.GetOrAdd(fmt::format("{0}_{1}", row.characterId, row.skillId));
        // Levels 1, 3, 2 in table order leave the level 3 row here. The comparison is strict, so
        // of two rows with the same highest level the earlier one stays.
        if (!highest || highest->skillLevel < row.skillLevel) highest = &row;
    }
}

// Shared by all slots: the caller chooses the sheet. It is static and takes the sheet as an
// argument, which lets the cosmetic table use it for wings as well.
bool JsonEquipmentDropConfig::FindMainStats(const OrderedMap<MainStats>& data, int32_t grade, Rarity rarity,
                                            MainStats& mainStats) {
    // The grade is compared first because Rarity() parses text at each call; rows of another grade
    // skip that work.
    return CopyFirstMatch(data, mainStats,
                          [&](const MainStats& row) { return row.grade == grade && row.Rarity() == rarity; });
}

bool JsonEquipmentDropConfig::FindWeaponMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const {
    return FindMainStats(weaponMainStats, grade, rarity, mainStats);
}

bool JsonEquipmentDropConfig::FindHelmetMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const {
    return FindMainStats(helmetArmorMainStats, grade, rarity, mainStats);
}

bool JsonEquipmentDropConfig::FindChestMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const {
    return FindMainStats(chestArmorMainStats, grade, rarity, mainStats);
}

bool JsonEquipmentDropConfig::FindPantMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const {
    return FindMainStats(pantArmorMainStats, grade, rarity, mainStats);
}

bool JsonEquipmentDropConfig::FindAccessoryMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const {
    return FindMainStats(accessoryMainStats, grade, rarity, mainStats);
}

const JsonEquipmentDropConfig::BonusStatsQuantity* JsonEquipmentDropConfig::FindBonusStatsQuantity(
    Rarity rarity) const {
    return FindFirst(bonusStatsQuantities, [&](const BonusStatsQuantity& row) { return row.Rarity() == rarity; });
}

std::vector<const JsonEquipmentDropConfig::BonusStatsType*> JsonEquipmentDropConfig::FindBonusStatsTypes(
    EquipmentType equipmentType) const {
    // Room for every row, in a spare list when one has it: callers hand the
    // list back once read (see DefaultEquipmentDropConfig).
    std::vector<const BonusStatsType*> offered;
    platform::memory::MakeRoom(offered, bonusStatsTypes.Count());
    // The list holds addresses of table rows, not copies, so it must not outlive the table.
    for (const auto& [key, row] : bonusStatsTypes) {
        // The type is parsed before the availability flag is looked at, so an unknown type name
        // throws even on a row that is not offered.
        if (row.EquipmentType() == equipmentType && row.availability) offered.push_back(&row);
    }
    if (offered.empty()) {
        core::DLog::LogError(fmt::format("Cannot find any bonus stats types for equipment of type '{0}'",
                                         helpers::EnumToString(equipmentType)));
    }
    return offered;
}

const JsonEquipmentDropConfig::BonusStatsValue* JsonEquipmentDropConfig::FindBonusStatsValue(Rarity rarity,
                                                                                             StatType statType) const {
    return FindFirst(bonusStatsValues, [&](const BonusStatsValue& row) {
        return row.Rarity() == rarity && row.StatsType() == statType;
    });
}

const JsonEquipmentDropConfig::WeaponActiveSkill* JsonEquipmentDropConfig::FindWeaponActiveSkill(
    int32_t characterGroupId, int32_t characterSubId, int32_t grade, Rarity rarity) const {
    // Built once before the scan, since the rows store the hero as text and each is compared with
    // it.
    const std::string hero = CharacterKey(characterGroupId, characterSubId);
    // The two plain comparisons come before the rarity, which is parsed from text and so is read
    // only for rows of the right hero and grade.
    if (const WeaponActiveSkill* found = FindFirst(weaponActiveSkills, [&](const WeaponActiveSkill& row) {
            return row.characterId == hero && row.grade == grade && row.RarityValue() == rarity;
        })) {
        return found;
    }
    core::DLog::LogError(fmt::format("Cannot find weapon active skill for character id '{0}' grade '{1}' rarity '{2}'",
                                     hero, grade, helpers::EnumToString(rarity)));
    // TableClass is virtual, so this line names the table that was really searched, such as that
    // of another hero group. The row count tells an empty table from one that lacks just this
    // combination.
    core::DLog::LogError(fmt::format("{0} {1}", TableClass().className, weaponActiveSkills.Count()));
    return nullptr;
}

bool JsonEquipmentDropConfig::FindWeaponPassiveSkill(int32_t characterGroupId, int32_t characterSubId, int32_t grade,
                                                     Rarity rarity, WeaponPassiveSkill& weaponPassiveSkill) const {
    const std::string hero = CharacterKey(characterGroupId, characterSubId);
    // The copy includes the name and level weights that the load step parsed, so the caller need
    // not parse the row again.
    if (CopyFirstMatch(weaponPassiveSkills, weaponPassiveSkill, [&](const WeaponPassiveSkill& row) {
            return row.characterId == hero && row.grade == grade && row.RarityValue() == rarity;
        })) {
        return true;
    }
    core::DLog::LogError(fmt::format("Cannot find weapon passive skill for character id '{0}' grade '{1}' rarity '{2}'",
                                     hero, grade, helpers::EnumToString(rarity)));
    return false;
}

const JsonEquipmentDropConfig::WeaponPassiveSkillAvailability* JsonEquipmentDropConfig::FindPassiveSkillAvailability(
    Rarity rarity) const {
    return FindFirst(weaponPassivSkillAvailability,
                     [&](const WeaponPassiveSkillAvailability& r) { return r.RarityValue() == rarity; });
}

bool JsonEquipmentDropConfig::IsPassiveSkillAvailableForWeaponOf(Rarity rarity,
                                                                 platform::engine::Random& generator) const {
    const auto* row = FindPassiveSkillAvailability(rarity);
    if (!row) return false;
    // The row holds a percent and RandomHit takes a fraction: a rate of 25 is passed as 0.25.
    return helpers::Utils::RandomHit(static_cast<float>(row->rate) / 100.0f, generator);
}

bool JsonEquipmentDropConfig::CanWeaponOfRarityHavePassiveSkill(Rarity rarity) const {
    const auto* row = FindPassiveSkillAvailability(rarity);
    // A row with rate 0 gives the same answer as no row at all.
    return row != nullptr && row->rate > 0;
}

bool JsonEquipmentDropConfig::FindRuneSlotCount(EquipmentType type, Rarity rarity, int32_t& count,
                                                platform::engine::Random& generator) const {
    const auto* row = FindFirst(runeSlotAvailability, [&](const RuneSlotAvailability& r) {
        return r.EquipmentTypeValue() == type && r.RarityValue() == rarity;
    });
    if (!row) return false;
    // Unlike the passive skill rate, this value is already a fraction and is passed on without
    // dividing by 100.
    const float chance = static_cast<float>(row->rateEachTryTime);
    // Reset only once a row is found, so a caller's own value survives a false answer.
    count = 0;
    // RandomHit is called once per try whatever the earlier tries gave: with 3 tries that hit,
    // miss and hit, the count is 2. Ending the loop early would change what later rolls get from
    // the same generator. A try count of 0 leaves the count at 0 and still answers true.
    for (int32_t i = 0; i < row->tryCount; ++i) count += helpers::Utils::RandomHit(chance, generator) ? 1 : 0;
    return true;
}

bool JsonEquipmentDropConfig::FindMaxRuneSlotCount(EquipmentType type, Rarity rarity, int32_t& count) const {
    const auto* row = FindFirst(runeSlotAvailability, [&](const RuneSlotAvailability& r) {
        return r.EquipmentTypeValue() == type && r.RarityValue() == rarity;
    });
    if (!row) return false;
    // Each try adds at most one slot, so the try count is the upper bound and no generator is
    // needed.
    count = row->tryCount;
    return true;
}

bool JsonEquipmentDropConfig::FindWeaponActiveSkillStats(int32_t characterGroupId, int32_t characterSubId,
                                                         int32_t skillId, int32_t skillLevel,
                                                         WeaponActiveSkillStats& weaponActiveSkillStats) const {
    const std::string hero = CharacterKey(characterGroupId, characterSubId);
    // Scans the sheet itself and not the index, so it also works on rows that the load step has
    // not indexed.
    if (CopyFirstMatch(weaponActiveSkillsStats, weaponActiveSkillStats, [&](const WeaponActiveSkillStats& row) {
            return row.characterId == hero && row.skillId == skillId && row.skillLevel == skillLevel;
        })) {
        return true;
    }
    core::DLog::LogError(fmt::format(
        "Cannot find weapon active skill stats for character id '{0}' skill id '{1}' skill level_1_1 '{2}'", hero,
        skillId, skillLevel));
    return false;
}

const JsonEquipmentDropConfig::WeaponActiveSkillStats* JsonEquipmentDropConfig::FindWeaponActiveSkillStats(
    const EquipmentSkillInfo& equipmentSkillInfo) const {
    // The skill id already contains the hero, as the index key does: id "1_1_2" with level 5 gives
    // "1_1_2_5". This format has to stay in step with the one in OnMapValue.
    const std::string key = fmt::format("{0}_{1}", equipmentSkillInfo.skillId, equipmentSkillInfo.lv);
    // The index stores pointers, so Find yields a pointer to a pointer; one dereference gives the
    // address of the table row.
    if (const auto* row = m_weaponActiveSkillStats.Find(key)) return *row;
    core::DLog::LogError("Cannot find weapon active skill stats: " + key);
    return nullptr;
}

const JsonEquipmentDropConfig::WeaponActiveSkillStats* JsonEquipmentDropConfig::FindMaxLevelWeaponActiveSkillStats(
    const EquipmentSkillInfo& equipmentSkillInfo) const {
    // The level in the argument is ignored. The skill id alone, such as "1_1_2", is the whole key
    // of this index.
    if (const auto* row = _maxLevelWeaponActiveSkillStats.Find(equipmentSkillInfo.skillId)) return *row;
    core::DLog::LogError("Cannot find max level weapon active skill stats: " + equipmentSkillInfo.skillId);
    return nullptr;
}

bool JsonEquipmentDropConfig::FindWeaponPassiveSkillStats(int32_t characterGroupId, int32_t characterSubId,
                                                          WeaponPassiveSkillName skillName, int32_t skillLevel,
                                                          WeaponPassiveSkillStats& value) const {
    const std::string hero = CharacterKey(characterGroupId, characterSubId);
    // The enum is turned into text once and compared with the name column, which avoids parsing
    // that column for each row.
    const std::string name = helpers::EnumToString(skillName);
    // A miss is not logged here, unlike in the active skill lookups, so reporting it is left to
    // the caller.
    return CopyFirstMatch(weaponPassiveSkillsStats, value, [&](const WeaponPassiveSkillStats& row) {
        return row.characterId == hero && row.name == name && row.skillLevel == skillLevel;
    });
}

// The lookups by group and sub-id all build their hero text here; it must match the characterId
// columns character for character or no row is found.
std::string JsonEquipmentDropConfig::CharacterKey(int32_t characterGroupId, int32_t characterSubId) {
    return helpers::Utils::GetGroupSubSkillId(characterGroupId, characterSubId);
}

// Defines the two static functions of a derived table. #Class turns the class name into the table
// name, so renaming a class also renames its table. Each expansion has its own statics, built at
// the first call from the base class's field list.
#define GAME_EQUIPMENT_GENERATION_CLASS(Class)                                                               \
    const TableType& Class::Type() {                                                                         \
        static const TableType type = MakeTableType<Class>(#Class);                                          \
        return type;                                                                                         \
    }                                                                                                        \
    const FieldTable<Class>& Class::JsonFields() {                                                           \
        static const auto fields = FieldTable<Class>(#Class).Members(JsonEquipmentDropConfig::JsonFields()); \
        return fields;                                                                                       \
    }

// Another hero group needs a line here as well as its class in the header.
GAME_EQUIPMENT_GENERATION_CLASS(EquipmentGenerationConfigChar2)
GAME_EQUIPMENT_GENERATION_CLASS(EquipmentGenerationConfigChar3)
GAME_EQUIPMENT_GENERATION_CLASS(EquipmentGenerationConfigChar4)
GAME_EQUIPMENT_GENERATION_CLASS(EquipmentGenerationConfigChar5)

#undef GAME_EQUIPMENT_GENERATION_CLASS

const TableType& JsonCosmeticEquipmentDropConfig::Type() {
    // Written out without the macro because this table has a field of its own.
    static const TableType type = MakeTableType<JsonCosmeticEquipmentDropConfig>("JsonCosmeticEquipmentDropConfig");
    return type;
}

const FieldTable<JsonCosmeticEquipmentDropConfig>& JsonCosmeticEquipmentDropConfig::JsonFields() {
    using S = JsonCosmeticEquipmentDropConfig;
    // The inherited fields come first, then the wings sheet. OnMapValue is inherited unchanged and
    // does not visit wing rows, so an unknown rarity name there shows up only when a lookup
    // reaches that row.
    static const auto fields = FieldTable<S>("JsonCosmeticEquipmentDropConfig")
                                   .Members(JsonEquipmentDropConfig::JsonFields())
                                   .Field("wingsMainStats", &S::wingsMainStats);
    return fields;
}

bool JsonCosmeticEquipmentDropConfig::FindWingsMainStats(int32_t grade, Rarity rarity, MainStats& mainStats) const {
    return FindMainStats(wingsMainStats, grade, rarity, mainStats);
}

}  // namespace config
