/*
 * Marks the monsters that the current stage's goals ask the player to kill. Stage notifications
 * resolve the stage record and rebuild the list of target ids; the per-entity step compares each
 * inactive indicator with that list, activates it on a match and advances the active ones. Death
 * or removal from the world ends an effect.
 */
#include "dungeon/ui/navigation/DungeonIndicatorSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/damage/HealthComponent.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/dungeon/Stage.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/model/Dungeon.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace dungeon {

DungeonIndicatorSystem::DungeonIndicatorSystem(IBattleModeLogic& battleModeLogic, std::shared_ptr<Dungeon> dungeon,
                                               bool subscribeSimTime, skills::ModifierWorld& modifiers)
    : ComponentProcessingSystem(subscribeSimTime),
      battleModeLogic(battleModeLogic),
      dungeon(std::move(dungeon)),
      modifiers(modifiers) {
    const config::IDungeonInfo* found = nullptr;
    // The lookup may fail, in which case dungeonInfo stays null and no subscription is made.
    if (battleModeLogic.FindDungeonInfo(battleModeLogic.CurrentlyEnterDungeonId(), found)) dungeonInfo = found;
    if (dungeonInfo != nullptr && this->dungeon != nullptr) {
        this->dungeon->ListenToStageCycle(Dungeon::StageCycleListener(this, &DungeonIndicatorSystem::OnStageCycle));
    }
}

DungeonIndicatorSystem::~DungeonIndicatorSystem() {
    // Repeats the constructor's condition; neither pointer changes in between, so the listener is
    // removed exactly when it was added.
    if (dungeonInfo != nullptr && dungeon != nullptr) {
        dungeon->UnlistenToStageCycle(Dungeon::StageCycleListener(this, &DungeonIndicatorSystem::OnStageCycle));
    }
}

void DungeonIndicatorSystem::Process(core::Entity& entity, battle::MonsterIndicatorComponent& indicator,
                                     float deltaTime) {
    const auto* health = entity.GetComponent<battle::HealthComponent>();
    // An entity without health counts as dead.
    if (health == nullptr || !health->IsAlive()) {
        indicator.Deactivate();
        return;
    }
    // Only an inactive indicator is tested against the targets, so a running effect survives a
    // change of stage. Without a modifier entity nothing is activated, and the next step tries
    // again.
    if (!indicator.IsActivated() && IsValidTarget(indicator)) {
        if (skills::ModifierEntity* monster = modifiers.GetEntity(entity.Id())) {
            indicator.Activate(*monster, modifiers.EffectTable());
        }
    }
    // Asked again instead of using else, so an indicator activated just above gets its first
    // update in the same step.
    if (indicator.IsActivated()) indicator.Update(deltaTime);
}

void DungeonIndicatorSystem::OnRemoved(core::Entity& entity) {
    if (auto* indicator = entity.GetComponent<battle::MonsterIndicatorComponent>()) indicator->Deactivate();
}

bool DungeonIndicatorSystem::IsValidTarget(const battle::MonsterIndicatorComponent& indicator) const {
    const std::string& monsterId = indicator.MonsterId();
    // The list holds pointers, so the strings themselves are compared and not their addresses.
    return std::any_of(targetMonsterIds.begin(), targetMonsterIds.end(),
                       [&monsterId](const std::string* targetId) { return *targetId == monsterId; });
}

void DungeonIndicatorSystem::ListTargetMonsterIds() {
    targetMonsterIds.clear();
    if (curStage == nullptr || curStage->Goals() == nullptr) return;
    for (const config::Goal& goal : *curStage->Goals()) {
        // Only the first cookie is read as the monster id; a kill goal with no cookies is skipped,
        // which also keeps front() valid.
        if (goal.name != kKillEnemyOfSpecificId || goal.cookies.empty()) continue;
        targetMonsterIds.push_back(&goal.cookies.front());
    }
}

// The phase is ignored, so each notification resolves the stage again. Orders count from 1: with
// three stages, order 1 reads index 0 and order 3 index 2, while 0 and 4 are logged.
void DungeonIndicatorSystem::OnStageCycle(int32_t order, StageCycle) {
    stageOrder = order;
    if (dungeonInfo == nullptr) return;
    const auto& stageIds = dungeonInfo->stageIds;
    if (order < 1 || static_cast<std::size_t>(order) > stageIds.size()) {
        core::DLog::LogError(fmt::format("The dungeon {0} has no stage {1}", dungeonInfo->id, order));
        curStage = nullptr;
        // With curStage null this empties the list, so the previous stage's targets are not
        // matched any longer.
        ListTargetMonsterIds();
        return;
    }
    curStage = &battleModeLogic.GetStageInfo(stageIds[static_cast<std::size_t>(order) - 1]);
    ListTargetMonsterIds();
}

}  // namespace dungeon
