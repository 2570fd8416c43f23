#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/camera/MonsterIndicatorComponent.h"
#include "core/ecs/EntitySystem.h"
#include "dungeon/model/DungeonCycles.h"

namespace config {
struct IDungeonInfo;
struct Stage;
}  // namespace config
namespace skills {
class ModifierWorld;
}

namespace dungeon {

class Dungeon;
class IBattleModeLogic;

// The kill-target effects (layer 21), over the entities with a
// MonsterIndicatorComponent: a living monster whose configuration id the
// current stage's "KillEnemyOfSpecificId" goal names gets the effect, which
// ends for good when its health reaches 0. Without the dungeon's row (modes
// without a dungeon model) no stage is current and nothing is marked.
class DungeonIndicatorSystem final
    : public core::ComponentProcessingSystem<DungeonIndicatorSystem, battle::MonsterIndicatorComponent> {
public:
    static constexpr int kLayer = 21;
    static constexpr const char* kKillEnemyOfSpecificId = "KillEnemyOfSpecificId";

    // The dungeon is shared so it outlives the system's subscription; the
    // mode and the modifiers' world must outlive the system.
    DungeonIndicatorSystem(IBattleModeLogic& battleModeLogic, std::shared_ptr<Dungeon> dungeon, bool subscribeSimTime,
                           skills::ModifierWorld& modifiers);
    ~DungeonIndicatorSystem() override;
    DungeonIndicatorSystem(const DungeonIndicatorSystem&) = delete;
    DungeonIndicatorSystem& operator=(const DungeonIndicatorSystem&) = delete;

    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, battle::MonsterIndicatorComponent& indicator, float deltaTime);
    // An indicator leaving the world ends its effect.
    void OnRemoved(core::Entity& entity) override;

    bool IsValidTarget(const battle::MonsterIndicatorComponent& indicator) const;
    void OnStageCycle(int32_t stageOrder, StageCycle cycle);

    int32_t StageOrder() const { return stageOrder; }
    // Null before the first stage, without the dungeon's row, or for a
    // stage order the row does not list.
    const config::Stage* CurrentStage() const { return curStage; }

private:
    void ListTargetMonsterIds();

    IBattleModeLogic& battleModeLogic;
    std::shared_ptr<Dungeon> dungeon;
    skills::ModifierWorld& modifiers;
    const config::IDungeonInfo* dungeonInfo = nullptr;
    int32_t stageOrder = 1;
    const config::Stage* curStage = nullptr;
    // The monster ids curStage's kill-target goals name, pointing into its
    // goal records. Set with curStage in OnStageCycle and nowhere else, and
    // the stage records are read-only once the configuration is loaded, so the
    // list always matches curStage's goals.
    std::vector<const std::string*> targetMonsterIds;
};

}  // namespace dungeon
