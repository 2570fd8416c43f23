/*
 * Connects a dungeon to the clocks that may drive it: the battle tick, in seconds, or the
 * simulation clock, in milliseconds. The battle system also listens for finished monster spawns
 * from its construction to its destruction and passes bosses on to the warning signal.
 */
#include "dungeon/environment/DungeonSystem.h"

#include "battle/BattleUtils.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/run/DungeonDataManager.h"

namespace dungeon {

DungeonSystem::DungeonSystem(Dungeon& dungeon, battle::FinishSpawnMonsterSignal& finishSpawnMonsterSignal,
                             battle::StartBossWarningEffectSignal& startBossWarningEffectSignal,
                             DungeonDataManager* record)
    : dungeon_(dungeon),
      finishSpawnMonsterSignal_(finishSpawnMonsterSignal),
      startBossWarningEffectSignal_(startBossWarningEffectSignal),
      record_(record) {
    finishSpawnMonsterSignal_.AddListener(
        battle::FinishSpawnMonsterSignal::Listener(this, &DungeonSystem::OnFinishSpawnMonster));
}

DungeonSystem::~DungeonSystem() {
    // Names the same object and method as the registration; a listener left behind would be called
    // on a destroyed system.
    finishSpawnMonsterSignal_.RemoveListener(
        battle::FinishSpawnMonsterSignal::Listener(this, &DungeonSystem::OnFinishSpawnMonster));
}

void DungeonSystem::Process(float deltaTime) {
    // Pauses the dungeon and the record together; boss warnings arrive by signal and go on
    // regardless.
    if (!mEnable_) return;
    dungeon_.Update(deltaTime);
    if (record_) record_->Update(deltaTime);
}

void DungeonSystem::OnFinishSpawnMonster(core::Entity* entity) {
    if (entity && enableBossWarningFx_ && entity->Tag() == battle::BattleUtils::BOSS_TAG) {
        startBossWarningEffectSignal_.Dispatch(entity);
    }
}

DungeonLoop::DungeonLoop(Dungeon* dungeon) : dungeon_(dungeon) { core::NotNullReference::Check(dungeon, "dungeon"); }

// The cast comes before the division to keep fractions: 16 ms becomes 0.016 s, where whole-number
// division would give 0.
void DungeonLoop::OnSimTime(uint32_t dt) { dungeon_->Update(static_cast<float>(dt) / 1000.0f); }

DungeonSubSystem::DungeonSubSystem(Dungeon* dungeon) : dungeon_(dungeon) {
    core::NotNullReference::Check(dungeon, "dungeon");
}

void DungeonSubSystem::StartUp() { dungeon_->StartUp(); }

void DungeonSubSystem::ShutDown() { dungeon_->ShutDown(); }

}  // namespace dungeon
