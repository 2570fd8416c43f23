#pragma once

#include <functional>

#include "battle/signals/DungeonSpawnSignals.h"
#include "platform/engine/Vector3.h"

namespace battle {
class EntityTemplateManager;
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

// The battle's part of spawning the hero: the shared hero-spawning sequence
// calls these at its fixed points. Every service must outlive the command.
class SpawnMainCharacterCmd {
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
    };

    // A missing service throws "{0} is null".
    explicit SpawnMainCharacterCmd(Services services);

    const userdata::MainCharacterData& MainCharacterData() const;
    // The hero spawn location of the dungeon being entered.
    platform::engine::Vector3 PositionSpawn() const;
    // Records the hero's health and bonuses, then builds the hero; null when
    // the template manager could not (it logs why).
    core::Entity* CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args);
    // Publishes the hero as the battle's main character and announces it.
    void CreateEntityFinish(core::Entity& entity);
    bool EnableModifyStatTest() const { return true; }

private:
    Services services_;
};

}  // namespace dungeon
