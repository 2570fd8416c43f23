/*
 * Builds the drop rules of a battle from the loaded tables and binds the drop and roll services.
 * The tables are fetched for each battle, so newly loaded ones apply from the next battle. What
 * can be prepared early, the bonus stat rolls and the run's drop definition, is done while the
 * rules are made.
 */
#include "dungeon/drops/DungeonEquipmentDrops.h"

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/drops/DefaultDungeonEquipmentDropLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "userdata/MainCharacterData.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

std::shared_ptr<DungeonEquipmentDropLogic> GameDungeonEquipmentDrops::CreateDungeonEquipmentDropLogic(
    const DungeonDataManager& record, battle::SeededDraws& draws) {
    const auto configs = configManager ? configManager() : nullptr;
    if (!configs) throw config::ConfigDataError("No tables are loaded for the battle's drops");
    const auto hero = config::GenerateEquipmentLogic(*configs, record.mainCharacterData.groupId);
    auto visuals = configs->GetConfig<config::EquipmentVisualConfig>();
    // The visuals are required, but the dungeon drop table may be null: every lookup then fails
    // and no kill drops.
    if (!visuals) throw config::ConfigDataError("The battle's drops need the table EquipmentVisualConfig");
    const auto drops = configs->GetConfig<config::JsonDungeonDropConfig>();
    const auto rollTables = hero->GetEquipmentDropConfig();
    // Done before the tables are handed to the drop logic, so the preparation is not left to a
    // kill.
    rollTables->PrepareBonusStatsRolls();
    auto logic = std::make_shared<DefaultDungeonEquipmentDropLogic>(
        std::make_shared<DefaultDungeonEquipmentDropConfig>(drops),
        std::make_shared<config::DefaultEquipmentDropLogic>(rollTables), std::move(visuals), record, draws);
    // The run's own dungeon drops from its first kill on: its definition is
    // read now, when the table has one.
    config::JsonDungeonDropConfig::DungeonDrop row;
    // Asks the raw table first, because preparing a dungeon that has no row would log an error.
    if (drops && drops->FindDungeonDrop(record.GetNode(), row)) logic->PrepareDefinitionOf(record.GetNode());
    return logic;
}

void BindDungeonEquipmentDrops(platform::inject::InjectionBinder& binder,
                               GameDungeonEquipmentDrops::ConfigSource configManager,
                               CurrentHeroEquipmentRolls::GeneratorSource currentHero) {
    binder.Bind<DungeonEquipmentDrops>().ToValue(std::make_shared<GameDungeonEquipmentDrops>(std::move(configManager)));
    // One object is bound under both types, so both resolve to the same hero source.
    const auto rolls = std::make_shared<CurrentHeroEquipmentRolls>(std::move(currentHero));
    binder.Bind<CurrentHeroEquipmentRolls>().ToValue(rolls);
    binder.Bind<EquipmentGenerator>().ToValue(rolls);
}

}  // namespace dungeon
