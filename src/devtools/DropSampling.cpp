/*
 * Rolls equipment pieces repeatedly and tallies what came out. DoSample passes each piece to
 * Report::Record, which hands it to one small report per property, such as grade, rarity or skill.
 * Lines then turns the tallies into JSON text, which the console output also uses. Counts are
 * keyed by text, so enum values and skill levels are converted to strings first.
 */
#include "devtools/DropSampling.h"

#include "config/fighters/EquipmentSkills.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"

namespace devtools {
namespace {

// A map entry starts at 0 before its first increment.
int32_t& CountOf(Counts& counts, const std::string& key) { return counts.GetOrAdd(key); }

template <class T>
std::string Hinted(const T& value) {
    return platform::json::Write(value, platform::json::WriteOptions{.typeHinting = true});
}

template <class T>
std::string Plain(const T& value) {
    return platform::json::Write(value, platform::json::WriteOptions{.typeHinting = false});
}

}  // namespace

void Report::GradeReport::Record(const userdata::EquipmentConfigId& piece) {
    ++CountOf(countByGrade, helpers::EnumToString(piece.Tier));
}

void Report::RarityReport::Record(const userdata::EquipmentConfigId& piece) {
    ++CountOf(countByRarity, helpers::EnumToString(piece.Rarity));
}

void Report::SkillIdReport::Record(const userdata::EquipmentConfigId& piece) {
    ++CountOf(countBySkillId, piece.skillId);
}

// Keeps two tallies: levels within each skill, and pieces per skill. Two pieces with skill "a" at
// levels 1 and 3 give a nested entry of "1": 1 and "3": 1, and a total of 2 for "a".
void Report::SkillLevelReport::Record(const userdata::EquipmentConfigId& piece) {
    ++CountOf(report.GetOrAdd(piece.skillId), std::to_string(piece.skillLevel));
    ++CountOf(countBySkillId, piece.skillId);
}

// Counts stats, not pieces: a piece with two stats of one type adds 2 to it, and a piece with none
// adds nothing, so the sum need not equal the drop count.
void Report::BonusStatReport::Record(const userdata::EquipmentConfigId& piece) {
    for (const auto& stat : piece.Stats) ++CountOf(countByStatType, helpers::EnumToString(stat.type));
}

void Report::EquipmentHasSkillReport::Record(const userdata::EquipmentConfigId& piece) {
    // The entry is made before the skill test, so a rarity that was rolled but had no active skill
    // shows as 0 instead of being absent.
    int32_t& count = CountOf(countByRarity, helpers::EnumToString(piece.Rarity));
    if (config::EquipmentSkills::GetActiveSkillInfo(piece)) ++count;
}

// Keeps the stats of every piece in roll order rather than a count, so memory and the length of
// its report line grow with the sample.
void Report::BonusStatTypesReport::Record(const userdata::EquipmentConfigId& piece) {
    bonusStatsList.push_back(piece.Stats);
}

// A roll that gave no piece changes nothing, so dropCount equals the sum of the grade counts and
// the sum of the rarity counts.
void Report::Record(bool dropped, const userdata::EquipmentConfigId& piece) {
    if (!dropped) return;
    ++dropCount;
    gradeReport.Record(piece);
    rarityReport.Record(piece);
    skillIdReport.Record(piece);
    skillLevelReport.Record(piece);
    bonusStatReport.Record(piece);
    equipmentHasSkillReport.Record(piece);
    bonusStatTypesReport.Record(piece);
}

// The SkillLevel entry contains a line break of its own: levels within each skill come first, then
// the totals per skill. A reader of the output cannot assume one printed line per entry.
std::vector<std::string> Report::Lines() const {
    return {
        "Drop count: " + std::to_string(dropCount),
        "Grade: " + Hinted(gradeReport.countByGrade),
        "Rarity: " + Hinted(rarityReport.countByRarity),
        "SkillId: " + Plain(skillIdReport.countBySkillId),
        "SkillLevel: " + Plain(skillLevelReport.report) + "\n" + Plain(skillLevelReport.countBySkillId),
        "Bonus Stat: " + Plain(bonusStatReport.countByStatType),
        "Equipment has skill: " + Hinted(equipmentHasSkillReport.countByRarity),
        "Bonus stat types: " + Hinted(bonusStatTypesReport.bonusStatsList),
    };
}

void Report::ShowReportToConsole() const {
    for (const auto& line : Lines()) core::DLog::Log(line);
}

DropSampling::DropSampling(int32_t count, config::GradeDropConfigs grades, config::RarityDropConfigs rarities,
                           config::TypeDropConfigs types, std::string visualCategory,
                           std::shared_ptr<config::EquipmentDropLogic> equipmentDropLogic)
    : count(count),
      grades(std::move(grades)),
      rarities(std::move(rarities)),
      types(std::move(types)),
      visualCategory(std::move(visualCategory)),
      equipmentDropLogic(std::move(equipmentDropLogic)) {}

// Adds to the existing report without clearing it: two calls with a count of 100 leave a drop
// count of 200. The generator's state carries over from one roll to the next.
void DropSampling::DoSample(platform::engine::Random& generator) {
    const config::CharacterId hero{1, 1, 1};
    for (int32_t i = 0; i < count; ++i) {
        report.Record(true, equipmentDropLogic->Drop(hero, grades, rarities, types, visualCategory, nullptr, generator));
    }
}

}  // namespace devtools
