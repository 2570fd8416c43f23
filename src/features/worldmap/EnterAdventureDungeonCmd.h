#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/fighters/EquipmentSkills.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/TowerEntryMetric.h"
#include "platform/inject/Command.h"
#include "userdata/records/InventoryData.h"

namespace config {
class Dungeon;
class ConfigManager;
}  // namespace config
namespace dungeon {
class GameStaticData;
class HeroProgress;
class IBattleModeLogic;
class Metric;
}  // namespace dungeon
namespace platform::engine {
class TimeSource;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// Enters a world-map node whose entry was accepted, in this order: spends
// the switched-on tickets (experience, soul, auto; the HP potion is spent
// when drunk in battle), takes the node's stamina (never below 0), requests
// a save, sends the entry analytics and loads the battle with the node's
// adventure mode and a battle seed. It tests nothing itself: the node's
// check comes before it. Bound in the application's context.
class EnterAdventureDungeonCmd final : public platform::inject::Command<int32_t> {
public:
    struct Services {
        // The configuration registry (dungeon, hero and relic tables) and
        // the boost switches.
        dungeon::GameStaticData* playState = nullptr;
        // Switches a boost kind on or off in the device's preferences.
        std::function<void(userdata::BoostItemType, bool)> setUseBoostItem;
        std::function<userdata::MainCharacterData*()> currentHero;
        // The hero's level and its fighter data with its equipment.
        dungeon::HeroProgress* heroProgress = nullptr;
        // The hero's distinct charged relics in equip order.
        std::function<std::vector<config::ChargedAncientSkill>(userdata::MainCharacterData&)> equippedAncients;
        // The debounced save of the account.
        std::function<void()> requestSave;
        // The node's battle mode.
        std::function<std::shared_ptr<dungeon::IBattleModeLogic>(const config::Dungeon&)> makeMode;
        // The battle's seed; none draws one from the menu generator.
        std::function<dungeon::BattleSeed()> battleSeed;
        dungeon::LoadDungeonSignal* loadDungeon = nullptr;
        dungeon::Metric* metric = nullptr;
        // The engine's game clock.
        const platform::engine::TimeSource* time = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit EnterAdventureDungeonCmd(Services services);
    // The services bound in the application's context.
    explicit EnterAdventureDungeonCmd(const platform::inject::InjectionBinder& binder);

    // A node the table lacks, or no hero, throws before anything is spent.
    void Execute(int32_t nodeId) override;

    // The tickets switched on: an experience ticket counts only below the
    // hero's maximum level (at it, it is neither spent nor switched off); a
    // ticket switched on without stock is switched off.
    void CheckAndConsumeBoostItem(userdata::MainCharacterData& hero, config::ConfigManager& configs);
    void SendMetrics(int32_t nodeId, userdata::MainCharacterData& hero, config::ConfigManager& configs);

private:
    std::vector<dungeon::AncientEquipmentMetric> AncientSlots(userdata::MainCharacterData& hero,
                                                              config::ConfigManager& configs);
    dungeon::BattleSeed DrawSeed(int32_t nodeId);

    Services services_;
};

}  // namespace features
