/*
 * Serves dungeon drop definitions from the JSON drop table. A lookup copies the row into a
 * definition of its own, which then converts the row's grade, rarity and type percentages on
 * demand and keeps the results.
 */
#include "dungeon/drops/DungeonEquipmentDropConfig.h"

#include "core/DLog.h"

namespace dungeon {

const config::GradeDropConfigs& DefaultDungeonEquipmentDropConfig::DefaultDungeonDropConfig::ShowGradesDropConfig() const {
    // The member is set only after the conversion succeeds, so an exception leaves it empty. The
    // returned reference lives as long as the definition.
    if (!grades_) {
        grades_ = config::AdaptPercentages<config::GradeDropPercentageAdapter, config::GradeDropConfig>(
            drop.GradeDropPercentages());
    }
    return *grades_;
}

const config::RarityDropConfigs& DefaultDungeonEquipmentDropConfig::DefaultDungeonDropConfig::ShowRaritiesDropConfig() const {
    if (!rarities_) {
        rarities_ = config::AdaptPercentages<config::RarityDropPercentageAdapter, config::RarityDropConfig>(
            drop.RarityDropPercentages());
    }
    return *rarities_;
}

const config::TypeDropConfigs& DefaultDungeonEquipmentDropConfig::DefaultDungeonDropConfig::ShowTypesDropConfig() const {
    if (!types_) {
        types_ = config::AdaptPercentages<config::TypeDropPercentageAdapter, config::TypeDropConfig>(
            drop.TypeDropPercentages());
    }
    return *types_;
}

bool DefaultDungeonEquipmentDropConfig::FindDungeonDropConfig(int32_t dungeonId, std::unique_ptr<DungeonDropConfig>& dungeonDropConfig) const {
    Drops::DungeonDrop drop;
    // A missing table is treated like a missing row, and the caller's pointer is left untouched in
    // both cases.
    if (!rawJsonDungeonDropConfig || !rawJsonDungeonDropConfig->FindDungeonDrop(dungeonId, drop)) {
        core::DLog::LogError("Cannot find dungeon drop of dungeon of id " + std::to_string(dungeonId));
        return false;
    }
    dungeonDropConfig = std::make_unique<DefaultDungeonDropConfig>(std::move(drop));
    return true;
}

}  // namespace dungeon
