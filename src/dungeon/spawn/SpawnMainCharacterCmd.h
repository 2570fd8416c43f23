#pragma once

#include <functional>

#include "battle/signals/DungeonSpawnSignals.h"
#include "dungeon/setup/AbsSpawnCharacterCmd.h"
#include "platform/engine/Vector3.h"

namespace battle {
class EntityTemplateManager;
class HeroRunData;
class MainCharacterTemplateArgs;
}  // namespace battle
namespace config::Configs {
class DungeonConfig;
}
namespace core {
class BlackBoard;
class Entity;
}  // namespace core
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class IBattleModeLogic;

// What the hero's spawn writes into the run's records: its maximum health
// and the bonus exp and souls its stats give. The run's data manager
// implements it.
class HeroSpawnRunRecord {
public:
    virtual ~HeroSpawnRunRecord() = default;
    virtual void SetMainCharacterMaxHealth(double maxHealth) = 0;
    virtual void AddBonusExp(double bonusExp) = 0;
    virtual void MarkDoubleExp() = 0;
    virtual void AddBonusSoul(double bonusSoul) = 0;
};

// Spawns the main character of a dungeon run: the battle mode's hero at the
// dungeon's hero spawn location, built by the main-character template,
// recorded in the run and announced. Every service must outlive the
// command.
class SpawnMainCharacterCmd final : public AbsSpawnCharacterCmd {
public:
    struct Services {
        IBattleModeLogic* battleModeLogic = nullptr;
        const config::Configs::DungeonConfig* dungeonConfig = nullptr;
        battle::EntityTemplateManager* templates = nullptr;
        core::BlackBoard* dungeonBlackBoard = nullptr;
        HeroSpawnRunRecord* runRecord = nullptr;
        battle::OnSpawnMainCharacterSignal* onSpawnMainCharacterSignal = nullptr;
        // Whether the hero's double-exp shop buff still has time.
        std::function<bool()> hasDoubleExpTimeLeft;
        // The run's hero queries, whose hero is the mode's.
        battle::HeroRunData* heroRunData = nullptr;
    };

    // A missing service throws "{0} is null"; a missing service of the
    // shared spawn fails when the spawn runs. The shared spawn's mode is
    // this one's.
    explicit SpawnMainCharacterCmd(Services services, AbsSpawnCharacterCmd::Services spawn = {});

    // The mode's hero; null without the run's hero queries.
    std::shared_ptr<userdata::MainCharacterData> MainCharacterData() override;
    // The hero spawn location of the dungeon being entered.
    platform::engine::Vector3 PositionSpawn() override;
    // Records the hero's health and bonuses, then builds the hero; null when
    // the template manager could not (it logs why).
    core::Entity* CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args) override;
    // Publishes the hero as the battle's main character and announces it.
    void CreateEntityFinish(core::Entity& entity) override;
    bool EnableModifyStatTest() const override { return true; }

private:
    static AbsSpawnCharacterCmd::Services WithMode(AbsSpawnCharacterCmd::Services spawn, IBattleModeLogic* mode) {
        if (!spawn.battleModeLogic) spawn.battleModeLogic = mode;
        return spawn;
    }

    Services services_;
};

}  // namespace dungeon
