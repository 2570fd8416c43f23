/*
 * Two set-up steps subscribe to entity deaths and write the position of the dead fighter's model
 * to the run's record. Both go through one helper that finds the damage system by way of the
 * board's entity world, so world and system must exist when Run is called. They differ in the
 * filter, tag or group, and in the field they write.
 */
#include "dungeon/memoryshard/PositionTrackingCommands.h"

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

namespace {

using Keys = battle::DungeonBlackBoardName;

// Gives no position when the mediator or its scene object is missing, so a caller cannot mistake
// the origin for a place of death.
std::optional<platform::engine::Vector3> TrackerModelPositionOf(const core::Entity& dead) {
    const auto* mediator = dead.GetComponent<battle::CharacterMediatorComponent>();
    const platform::engine::SceneObject* model = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    if (model == nullptr) return std::nullopt;
    return model->GetTransform().Position();
}

// Every death of the battle goes to the writer with the run's record, when
// the battle keeps one then.
template <class Writer>
void TrackerListenToDeaths(DungeonService& board, Writer write) {
    core::EntityWorld& world = Required(board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD), "EntityWorld");
    auto& damage = Required(world.SystemManager().GetSystem<battle::DamageCalculationSystem>(), "DamageCalculationSystem");
    // The listener outlives this call, so it holds the board's pointer and its own copy of the
    // writer; the board must live as long as the listener may fire. The run record is looked up at
    // each death, so one set or replaced after set-up is still found.
    damage.ListenToEntityDeath([board = &board, write](core::Entity& dead) {
        if (auto* run = board->GetEntry<DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER)) write(*run, dead);
    });
}

}  // namespace

// A null board is accepted here and is only required once Run is called.
BossPositionTrackingCommand::BossPositionTrackingCommand(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(BattleSceneServices::Of(binder).sceneLoader), board(BattleSceneServices::Of(binder).board) {}

std::optional<platform::engine::Vector3> BossPositionTrackingCommand::BossDeathPosition(const core::Entity& dead) {
    // Bosses go by tag, while the other command goes by group; a boss that is also in the enemy
    // group is therefore recorded by both.
    if (dead.Tag() != battle::BattleUtils::BOSS_TAG) return std::nullopt;
    return TrackerModelPositionOf(dead);
}

void BossPositionTrackingCommand::Run() {
    TrackerListenToDeaths(Required(board, "DungeonService"), [](DungeonDataManager& run, const core::Entity& dead) {
        if (const auto position = BossDeathPosition(dead)) run.DeathPositionOfBoss(*position);
    });
}

LastDeadMonsterPositionTrackingCommand::LastDeadMonsterPositionTrackingCommand(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(BattleSceneServices::Of(binder).sceneLoader), board(BattleSceneServices::Of(binder).board) {}

std::optional<platform::engine::Vector3> LastDeadMonsterPositionTrackingCommand::EnemyDeathPosition(const core::Entity& dead) {
    if (dead.Group() != battle::BattleUtils::ENEMY_GROUP) return std::nullopt;
    return TrackerModelPositionOf(dead);
}

void LastDeadMonsterPositionTrackingCommand::Run() {
    TrackerListenToDeaths(Required(board, "DungeonService"), [](DungeonDataManager& run, const core::Entity& dead) {
        // Called for each enemy death in turn, so the latest one is written last. After three
        // deaths at x 1, 4 and 9 the last write is 9; an enemy without a model writes nothing and
        // leaves the earlier position standing.
        if (const auto position = EnemyDeathPosition(dead)) run.DeathPositionOfLastMonster(*position);
    });
}

}  // namespace dungeon
