#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/drops/EquipmentDropLogic.h"
#include "platform/json/OrderedMap.h"

namespace platform::engine {
class Random;
}

namespace devtools {

using Counts = platform::json::OrderedMap<int32_t>;

// Counts of what a number of rolls gave, kept in the order each name first
// came up. Pieces are counted as the roll returns them, before any
// completion (bonus stats neither merged nor sorted).
class Report {
public:
    class GradeReport {
    public:
        void Record(const userdata::EquipmentConfigId& piece);
        Counts countByGrade;
    };
    class RarityReport {
    public:
        void Record(const userdata::EquipmentConfigId& piece);
        Counts countByRarity;
    };
    // By the primary active skill id, the empty text for none.
    class SkillIdReport {
    public:
        void Record(const userdata::EquipmentConfigId& piece);
        Counts countBySkillId;
    };
    class SkillLevelReport {
    public:
        void Record(const userdata::EquipmentConfigId& piece);
        platform::json::OrderedMap<Counts> report;
        Counts countBySkillId;
    };
    // Every bonus stat of every piece, by stat type.
    class BonusStatReport {
    public:
        void Record(const userdata::EquipmentConfigId& piece);
        Counts countByStatType;
    };
    // Pieces with an active skill per rarity; every rarity rolled has an
    // entry.
    class EquipmentHasSkillReport {
    public:
        void Record(const userdata::EquipmentConfigId& piece);
        Counts countByRarity;
    };
    class BonusStatTypesReport {
    public:
        void Record(const userdata::EquipmentConfigId& piece);
        std::vector<std::vector<userdata::EquipmentStat>> bonusStatsList;
    };

    // Nothing when not dropped; else the count and every sub-report.
    void Record(bool dropped, const userdata::EquipmentConfigId& piece);
    // The lines ShowReportToConsole writes: the drop count, then each
    // sub-report as JSON (grades, rarities, has-skill and bonus stat types
    // with type hints).
    std::vector<std::string> Lines() const;
    void ShowReportToConsole() const;

    int32_t dropCount = 0;
    GradeReport gradeReport;
    RarityReport rarityReport;
    SkillIdReport skillIdReport;
    SkillLevelReport skillLevelReport;
    BonusStatReport bonusStatReport;
    EquipmentHasSkillReport equipmentHasSkillReport;
    BonusStatTypesReport bonusStatTypesReport;
};

// Rolls `count` pieces for hero (1, 1, 1) with the given tables and counts
// them. A developer's check of drop tables; no game flow uses it.
class DropSampling {
public:
    DropSampling(int32_t count, config::GradeDropConfigs grades, config::RarityDropConfigs rarities,
                 config::TypeDropConfigs types, std::string visualCategory,
                 std::shared_ptr<config::EquipmentDropLogic> equipmentDropLogic);

    // Draws from `generator` as it stands; a failing roll throws.
    void DoSample(platform::engine::Random& generator);
    const Report& GetReport() const { return report; }

private:
    int32_t count;
    config::GradeDropConfigs grades;
    config::RarityDropConfigs rarities;
    config::TypeDropConfigs types;
    std::string visualCategory;
    std::shared_ptr<config::EquipmentDropLogic> equipmentDropLogic;
    Report report;
};

}  // namespace devtools
