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
namespace platform::inject {
class InjectionBinder;
}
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
// command. A mode's variant may place and build the hero its own way.
class SpawnMainCharacterCmd : public AbsSpawnCharacterCmd {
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
    // The run's record is its data manager (DUNGEON_DATA_MANAGER), the
    // double-exp buff the one bound for the hero's shop purchases.
    explicit SpawnMainCharacterCmd(const platform::inject::InjectionBinder& binder);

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

protected:
    // The hero's entity from the main-character template.
    virtual core::Entity* BuildHero(const battle::MainCharacterTemplateArgs& args);
    const Services& SpawnServices() const { return services_; }

private:
    // What the command is built from in a battle scene; the run record is
    // the command's own.
    struct SceneParts {
        Services services;
        AbsSpawnCharacterCmd::Services spawn;
        std::unique_ptr<HeroSpawnRunRecord> runRecord;
    };
    static SceneParts PartsOf(const platform::inject::InjectionBinder& binder);
    explicit SpawnMainCharacterCmd(SceneParts parts);

    static AbsSpawnCharacterCmd::Services WithMode(AbsSpawnCharacterCmd::Services spawn, IBattleModeLogic* mode) {
        if (!spawn.battleModeLogic) spawn.battleModeLogic = mode;
        return spawn;
    }

    std::unique_ptr<HeroSpawnRunRecord> ownedRunRecord_;
    Services services_;
};

}  // namespace dungeon
