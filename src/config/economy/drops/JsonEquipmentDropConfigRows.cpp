// The rows of the equipment generation tables: their keys, enum columns and
// the parse and total checks of the weapon skill rows.

#include <fmt/format.h>

#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/registry/ConfigDataError.h"
#include "core/DLog.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

// Rows keep their enum columns as the text read from JSON. Each accessor built on this converts
// that text again at every call and caches nothing, so a caller that needs the value repeatedly
// should hold on to it.
template <class E>
E Parsed(const std::string& text) {
    return helpers::EnumParseUtils::ParseStrict<E>(text);
}

using Failed = std::vector<std::pair<std::string, float>>;

// Writes every message to the log before throwing, so one load attempt shows all the failed totals
// of a row and not just the first. The exception itself carries a fixed text, so the row id is
// found only in the log. An empty list logs nothing and returns normally.
void LogAndThrow(const Failed& failed) {
    for (const auto& [message, total] : failed) core::DLog::LogError(message);
    if (!failed.empty()) throw ConfigDataError("error of total rate");
}

}  // namespace

// Binds JSON column names to members. The strings are the names used in the data, so renaming a
// member is free while changing a string changes the expected format. The table is a
// function-local static: it is built on the first call, and the returned reference stays valid for
// later callers.
const FieldTable<JsonEquipmentDropConfig::MainStats>& JsonEquipmentDropConfig::MainStats::JsonFields() {
    using S = MainStats;
    static const auto fields = FieldTable<S>("MainStats")
                                   .Field("id", &S::id)
                                   .Field("grade", &S::grade)
                                   .Field("rarity", &S::rarity)
                                   .Field("min", &S::min)
                                   .Field("max", &S::max);
    return fields;
}

// The enum is written as config::Rarity because inside this class the plain name finds the member
// function Rarity first. The return type stands before the class qualifier and is looked up in the
// namespace, so it needs no prefix.
Rarity JsonEquipmentDropConfig::MainStats::Rarity() const { return Parsed<config::Rarity>(rarity); }

const FieldTable<JsonEquipmentDropConfig::BonusStatsType>& JsonEquipmentDropConfig::BonusStatsType::JsonFields() {
    using S = BonusStatsType;
    static const auto fields = FieldTable<S>("BonusStatsType")
                                   .Field("id", &S::id)
                                   .Field("equipmentType", &S::equipmentType)
                                   .Field("statsType", &S::statsType)
                                   .Field("availability", &S::availability);
    return fields;
}

// As with the rarity accessors, the method shares its name with the enum, so the template argument
// has to be qualified. StatsType below differs from its enum StatType by one letter and needs no
// prefix.
EquipmentType JsonEquipmentDropConfig::BonusStatsType::EquipmentType() const {
    return Parsed<config::EquipmentType>(equipmentType);
}
StatType JsonEquipmentDropConfig::BonusStatsType::StatsType() const { return Parsed<StatType>(statsType); }

const FieldTable<JsonEquipmentDropConfig::BonusStatsQuantity>&
JsonEquipmentDropConfig::BonusStatsQuantity::JsonFields() {
    using S = BonusStatsQuantity;
    static const auto fields = FieldTable<S>("BonusStatsQuantity")
                                   .Field("id", &S::id)
                                   .Field("rarity", &S::rarity)
                                   .Field("quantity", &S::quantity);
    return fields;
}

Rarity JsonEquipmentDropConfig::BonusStatsQuantity::Rarity() const { return Parsed<config::Rarity>(rarity); }

const FieldTable<JsonEquipmentDropConfig::BonusStatsValue>& JsonEquipmentDropConfig::BonusStatsValue::JsonFields() {
    using S = BonusStatsValue;
    static const auto fields = FieldTable<S>("BonusStatsValue")
                                   .Field("id", &S::id)
                                   .Field("rarity", &S::rarity)
                                   .Field("statsType", &S::statsType)
                                   .Field("value", &S::value)
                                   .Field("oldValue", &S::oldValue);
    return fields;
}

Rarity JsonEquipmentDropConfig::BonusStatsValue::Rarity() const { return Parsed<config::Rarity>(rarity); }
StatType JsonEquipmentDropConfig::BonusStatsValue::StatsType() const { return Parsed<StatType>(statsType); }

// The columns skillCounts, skillIds and skillLevels hold text items such as "2=40". They become
// usable numbers only through ParseRates, which fills the separate Values members and Chances.
const FieldTable<JsonEquipmentDropConfig::WeaponActiveSkill>& JsonEquipmentDropConfig::WeaponActiveSkill::JsonFields() {
    using S = WeaponActiveSkill;
    static const auto fields = FieldTable<S>("WeaponActiveSkill")
                                   .Field("id", &S::id)
                                   .Field("characterId", &S::characterId)
                                   .Field("grade", &S::grade)
                                   .Field("rarity", &S::rarity)
                                   .Field("skillCounts", &S::skillCounts)
                                   .Field("skillIds", &S::skillIds)
                                   .Field("skillLevels", &S::skillLevels);
    return fields;
}

// Named with the suffix Value, this accessor does not hide the enum, so Rarity can be used
// unqualified here.
Rarity JsonEquipmentDropConfig::WeaponActiveSkill::RarityValue() const { return Parsed<Rarity>(rarity); }

// Turns the three text lists into parsed rates and then into the single-precision Chances. All
// parsing goes into local vectors first: a malformed item throws before any member is assigned, so
// the row keeps the values it had.
void JsonEquipmentDropConfig::WeaponActiveSkill::ParseRates() {
    std::vector<SkillCountRate> counts;
    for (const auto& text : skillCounts) counts.push_back(SkillCountRate::Parse(text));
    std::vector<SkillIdRate> ids;
    for (const auto& text : skillIds) ids.push_back(SkillIdRate::Parse(text));
    std::vector<SkillLevelRate> levels;
    for (const auto& text : skillLevels) levels.push_back(SkillLevelRate::Parse(text));
    // The row has one level distribution, and every skill id receives its own copy of it. With the
    // ids 11 and 12 and the levels "1=50" and "2=50", two entries result, each listing level 1 at
    // 0.5 and level 2 at 0.5.
    std::vector<SkillLevelsBySkillId> levelsById;
    for (const auto& id : ids) levelsById.push_back({id.id, levels});
    SkillCountValues = std::move(counts);
    SkillIdValues = std::move(ids);
    SkillLevelsBySkillIdsValues = std::move(levelsById);
    // Chances is emptied before the appends below; without this, a second parse of the same row
    // would add every choice again.
    Chances = {};
    for (const auto& count : SkillCountValues) {
        // The parsed items keep their rates in double precision, and only the copy in Chances is
        // narrowed to float.
        Chances.SkillCountConfigs.push_back({count.Count(), static_cast<float>(count.Rate())});
    }
    for (const auto& id : SkillIdValues) Chances.SkillIdConfigs.push_back({id.Id(), static_cast<float>(id.Rate())});
    for (const auto& levels : SkillLevelsBySkillIdsValues) {
        Chances.SkillLevelsBySkillIdConfigs.push_back({levels.SkillId(), LevelRateConfigs(levels.SkillLevelRates())});
    }
}

// Converts a level list one to one, keeping its order. Totals are not looked at here; FailedTotals
// does that on the parsed lists.
std::vector<SkillLevelRateConfig> JsonEquipmentDropConfig::LevelRateConfigs(const std::vector<SkillLevelRate>& rates) {
    std::vector<SkillLevelRateConfig> configs;
    configs.reserve(rates.size());
    for (const auto& rate : rates) configs.push_back({rate.Level(), static_cast<float>(rate.Rate())});
    return configs;
}

// Collects one message for each list whose fractions do not add up to exactly 1.0f, and leaves
// logging and throwing to the caller. It reads the parsed members, so ParseRates has to run first.
// There is no tolerance: three items of 33.33 percent give about 0.9999 and are reported. An empty
// list of counts or ids totals 0 and is reported as well.
Failed JsonEquipmentDropConfig::WeaponActiveSkill::FailedTotals() const {
    Failed failed;
    if (const float total = RateTotals::Plain(SkillCountValues); total != 1.0f) {
        failed.emplace_back(fmt::format("Total rate of skill counts is not 100. Id: '{0}'", id), total);
    }
    // Ids are summed with Tenths while counts and levels use Plain. The order of scaling and
    // narrowing decides how the float sum rounds, and the comparison is exact, so swapping one
    // total for the other can change which rows are accepted.
    if (const float total = RateTotals::Tenths(SkillIdValues); total != 1.0f) {
        failed.emplace_back(fmt::format("Total rate of skill ids is not 100. Id: {0}", id), total);
    }
    // All entries share the same level list, so a wrong level total is reported once for each
    // skill id of the row. A row without ids skips this loop but has already failed the id total
    // above.
    for (const auto& levels : SkillLevelsBySkillIdsValues) {
        if (const float total = RateTotals::Plain(levels.skillLevelRates); total != 1.0f) {
            failed.emplace_back(
                fmt::format("Total rate of skill level_1_1 is not 100. Id: {0} skill : {1}", id, levels.skillId), total);
        }
    }
    return failed;
}

// The order matters, since the totals are taken from what ParseRates stored. When a total is wrong
// the exception comes after the assignment, so the row then already holds the new, rejected
// values.
void JsonEquipmentDropConfig::WeaponActiveSkill::Parse() {
    ParseRates();
    LogAndThrow(FailedTotals());
}

const FieldTable<JsonEquipmentDropConfig::WeaponActiveSkillStats>&
JsonEquipmentDropConfig::WeaponActiveSkillStats::JsonFields() {
    using S = WeaponActiveSkillStats;
    static const auto fields = FieldTable<S>("WeaponActiveSkillStats")
                                   .Field("id", &S::id)
                                   .Field("characterId", &S::characterId)
                                   .Field("skillId", &S::skillId)
                                   .Field("skillLevel", &S::skillLevel)
                                   .Field("power", &S::power)
                                   .Field("cooldownReduction", &S::cooldownReduction)
                                   .Field("localizeDesc", &S::localizeDesc)
                                   .Field("localizeDescInSkillManager", &S::localizeDescInSkillManager);
    return fields;
}

const FieldTable<JsonEquipmentDropConfig::RuneSlotAvailability>&
JsonEquipmentDropConfig::RuneSlotAvailability::JsonFields() {
    using S = RuneSlotAvailability;
    static const auto fields = FieldTable<S>("RuneSlotAvailability")
                                   .Field("id", &S::id)
                                   .Field("equipmentType", &S::equipmentType)
                                   .Field("rarity", &S::rarity)
                                   .Field("rateEachTryTime", &S::rateEachTryTime)
                                   .Field("tryCount", &S::tryCount);
    return fields;
}

EquipmentType JsonEquipmentDropConfig::RuneSlotAvailability::EquipmentTypeValue() const {
    return Parsed<EquipmentType>(equipmentType);
}
Rarity JsonEquipmentDropConfig::RuneSlotAvailability::RarityValue() const { return Parsed<Rarity>(rarity); }

// Unlike the other rows of these tables, this one maps no id column. Its value column is a list of
// "name=number" texts that Parse converts into Values.
const FieldTable<JsonEquipmentDropConfig::WeaponPassiveSkillStats>&
JsonEquipmentDropConfig::WeaponPassiveSkillStats::JsonFields() {
    using S = WeaponPassiveSkillStats;
    static const auto fields = FieldTable<S>("WeaponPassiveSkillStats")
                                   .Field("characterId", &S::characterId)
                                   .Field("name", &S::name)
                                   .Field("skillId", &S::skillId)
                                   .Field("skillLevel", &S::skillLevel)
                                   .Field("value", &S::value);
    return fields;
}

WeaponPassiveSkillName JsonEquipmentDropConfig::WeaponPassiveSkillStats::NameValue() const {
    return Parsed<WeaponPassiveSkillName>(name);
}

// The result of NameValue is dropped on purpose of the check alone: the call sends the name column
// through the strict conversion while the row is being parsed, not first when somebody asks for
// it. The value items are gathered locally, so a malformed one throws before Values is replaced.
void JsonEquipmentDropConfig::WeaponPassiveSkillStats::Parse() {
    NameValue();
    std::vector<WeaponPassiveSkillValue> values;
    for (const auto& text : value) values.push_back(WeaponPassiveSkillValue::Parse(text));
    Values = std::move(values);
}

// Searches Values in order, so the first of several entries with the same name wins. On a miss it
// returns false and leaves found as the caller set it. The number comes back as written in the
// data: an entry of 40 gives 40, not 0.4.
bool JsonEquipmentDropConfig::WeaponPassiveSkillStats::Find(WeaponPassiveSkillValueEnum wpsve, double& found) const {
    for (const auto& entry : Values) {
        if (entry.name == wpsve) {
            found = entry.value;
            return true;
        }
    }
    return false;
}

const FieldTable<JsonEquipmentDropConfig::WeaponPassiveSkill>&
JsonEquipmentDropConfig::WeaponPassiveSkill::JsonFields() {
    using S = WeaponPassiveSkill;
    static const auto fields = FieldTable<S>("WeaponPassiveSkill")
                                   .Field("id", &S::id)
                                   .Field("characterId", &S::characterId)
                                   .Field("grade", &S::grade)
                                   .Field("rarity", &S::rarity)
                                   .Field("skillNames", &S::skillNames)
                                   .Field("skillLevelsBySkillNames", &S::skillLevelsBySkillNames);
    return fields;
}

Rarity JsonEquipmentDropConfig::WeaponPassiveSkill::RarityValue() const { return Parsed<Rarity>(rarity); }

// Both lists must have the same length, and this is tested before any item is parsed: three names
// with two level entries throw at once. Each level entry carries its own skill name in its text.
// As in the active skill row, the members are replaced only after both lists have parsed
// completely.
void JsonEquipmentDropConfig::WeaponPassiveSkill::ParseRates() {
    if (skillNames.size() != skillLevelsBySkillNames.size()) {
        throw ConfigDataError(fmt::format(
            "Mismatch dimension between 2 arrays: skillIds & skillLevelsBySkillIds. Config id: '{0}'", id));
    }
    std::vector<SkillNameRate> names;
    for (const auto& text : skillNames) names.push_back(SkillNameRate::Parse(text));
    std::vector<SkillLevelsBySkillName> levels;
    for (const auto& text : skillLevelsBySkillNames) levels.push_back(SkillLevelsBySkillName::Parse(text));
    SkillNameValues = std::move(names);
    SkillLevelsBySkillNamesValues = std::move(levels);
}

// Here each skill name has its own level distribution, so a failure points to one particular entry
// and its message names that skill. The name rates go through Hundredths, the level rates through
// Plain, and both must equal 1.0f exactly. An empty name list totals 0 and fails.
Failed JsonEquipmentDropConfig::WeaponPassiveSkill::FailedTotals() const {
    Failed failed;
    if (const float total = RateTotals::Hundredths(SkillNameValues); total != 1.0f) {
        failed.emplace_back(fmt::format("Total rate of skill ids is not 100. Id: {0}", id), total);
    }
    for (const auto& levels : SkillLevelsBySkillNamesValues) {
        if (const float total = RateTotals::Plain(levels.skillLevelRates); total != 1.0f) {
            failed.emplace_back(fmt::format("Total rate of skill level_1_1 is not 100. Id: {0} skill : {1}", id,
                                            helpers::EnumToString(levels.name)),
                                total);
        }
    }
    return failed;
}

// Parsing has to come first because the totals are computed from the parsed members. A malformed
// item throws its own error from ParseRates, and the total check is then not reached.
void JsonEquipmentDropConfig::WeaponPassiveSkill::Parse() {
    ParseRates();
    LogAndThrow(FailedTotals());
}

const FieldTable<JsonEquipmentDropConfig::WeaponPassiveSkillAvailability>&
JsonEquipmentDropConfig::WeaponPassiveSkillAvailability::JsonFields() {
    using S = WeaponPassiveSkillAvailability;
    static const auto fields = FieldTable<S>("WeaponPassiveSkillAvailability")
                                   .Field("id", &S::id)
                                   .Field("rarity", &S::rarity)
                                   .Field("rate", &S::rate);
    return fields;
}

Rarity JsonEquipmentDropConfig::WeaponPassiveSkillAvailability::RarityValue() const { return Parsed<Rarity>(rarity); }

}  // namespace config
