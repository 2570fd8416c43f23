#include "dungeon/drops/DungeonEquipmentDropConfig.h"

#include "core/DLog.h"

namespace dungeon {

config::GradeDropConfigs DefaultDungeonEquipmentDropConfig::DefaultDungeonDropConfig::ShowGradesDropConfig() const {
    return config::AdaptPercentages<config::GradeDropPercentageAdapter, config::GradeDropConfig>(
        drop.GradeDropPercentages());
}

config::RarityDropConfigs DefaultDungeonEquipmentDropConfig::DefaultDungeonDropConfig::ShowRaritiesDropConfig() const {
    return config::AdaptPercentages<config::RarityDropPercentageAdapter, config::RarityDropConfig>(
        drop.RarityDropPercentages());
}

config::TypeDropConfigs DefaultDungeonEquipmentDropConfig::DefaultDungeonDropConfig::ShowTypesDropConfig() const {
    return config::AdaptPercentages<config::TypeDropPercentageAdapter, config::TypeDropConfig>(
        drop.TypeDropPercentages());
}

bool DefaultDungeonEquipmentDropConfig::FindDungeonDropConfig(int32_t dungeonId, std::unique_ptr<DungeonDropConfig>& dungeonDropConfig) const {
    Drops::DungeonDrop drop;
    if (!rawJsonDungeonDropConfig || !rawJsonDungeonDropConfig->FindDungeonDrop(dungeonId, drop)) {
        core::DLog::LogError("Cannot find dungeon drop of dungeon of id " + std::to_string(dungeonId));
        return false;
    }
    dungeonDropConfig = std::make_unique<DefaultDungeonDropConfig>(std::move(drop));
    return true;
}

}  // namespace dungeon
