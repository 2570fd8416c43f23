#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/fighters/EquipmentSkills.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/TowerEntryMetric.h"
#include "platform/inject/Command.h"

namespace config {
class BloodyTowerFloorInfo;
class ConfigManager;
}  // namespace config
namespace platform::engine {
class TimeSource;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class GameStaticData;
class IBattleModeLogic;
struct UpdateFirstAnniversaryQuestProgressSignal;

// Enters a tower floor whose entry was accepted, in this order: takes the
// floor's stamina from the current hero (never below 0), records the entry
// on the hero's tower progress, feeds the anniversary quest, requests a save
// of the account, loads the battle with the floor's tower mode, then sends
// the seven entry analytics events. It tests nothing itself: the floor's
// check comes before it. Bound in the application's context.
class EnterBloodyTowerCmd final : public platform::inject::Command<std::shared_ptr<const config::BloodyTowerFloorInfo>> {
public:
    struct Services {
        // The configuration registry (dungeon, tower and relic tables) and
        // the boost toggles.
        GameStaticData* playState = nullptr;
        std::function<userdata::MainCharacterData*()> currentHero;
        // The hero's charged relics in equip order.
        std::function<std::vector<config::ChargedAncientSkill>(userdata::MainCharacterData&)> equippedAncients;
        // The debounced save of the account.
        std::function<void()> requestSave;
        // The floor's battle mode.
        std::function<std::shared_ptr<IBattleModeLogic>(std::shared_ptr<const config::BloodyTowerFloorInfo>)> makeMode;
        // The battle's seed; none draws one at load.
        std::function<BattleSeed()> battleSeed;
        UpdateFirstAnniversaryQuestProgressSignal* questProgress = nullptr;
        LoadDungeonSignal* loadDungeon = nullptr;
        TowerEntryMetric* metric = nullptr;
        // The engine's game clock.
        const platform::engine::TimeSource* time = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit EnterBloodyTowerCmd(Services services);
    // The services bound in the application's context.
    explicit EnterBloodyTowerCmd(const platform::inject::InjectionBinder& binder);

    // A missing floor or hero throws "{0} is null", before anything is paid.
    void Execute(std::shared_ptr<const config::BloodyTowerFloorInfo> info) override;

    // The two relic slots: the hero's relics fill slots 1 and 2 in turn.
    static std::vector<AncientEquipmentMetric> AncientSlots(const std::vector<config::ChargedAncientSkill>& ancients,
                                                            config::ConfigManager& configs);

private:
    void SendEntryAnalytics(const config::BloodyTowerFloorInfo& info, userdata::MainCharacterData& hero,
                            config::ConfigManager& configs);

    Services services_;
};

}  // namespace dungeon
