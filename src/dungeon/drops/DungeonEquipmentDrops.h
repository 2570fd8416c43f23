#pragma once

#include <functional>
#include <memory>

#include "dungeon/drops/CurrentHeroEquipmentRolls.h"
#include "dungeon/ports/DungeonEquipmentDropLogic.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// The battles' drop rules over the current tables: each battle's rule rolls
// over the hero's own generation tables (by the record's hero group) and the
// dungeon drop table.
class GameDungeonEquipmentDrops final : public DungeonEquipmentDrops {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    explicit GameDungeonEquipmentDrops(ConfigSource configManager) : configManager(std::move(configManager)) {}

    // Throws config::ConfigDataError when no tables are loaded or the hero's
    // group has none.
    std::shared_ptr<DungeonEquipmentDropLogic> CreateDungeonEquipmentDropLogic(const DungeonDataManager& record,
                                                                               battle::SeededDraws& draws) override;

private:
    ConfigSource configManager;
};

// Binds DungeonEquipmentDrops to the game's drop rules, and
// CurrentHeroEquipmentRolls (also as EquipmentGenerator) to the rolls of the
// current hero's generator.
void BindDungeonEquipmentDrops(platform::inject::InjectionBinder& binder,
                               GameDungeonEquipmentDrops::ConfigSource configManager,
                               CurrentHeroEquipmentRolls::GeneratorSource currentHero);

}  // namespace dungeon
