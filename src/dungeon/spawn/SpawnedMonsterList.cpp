/*
 * Issues rising ticket numbers for monsters and keeps one record per ticket under the stage that
 * was current when the ticket was drawn. A stage's start event makes that stage current and
 * empties its records. Later marks find their record by ticket alone, so a mark that arrives after
 * the stage has changed still lands. Readers take a stage's records whole or draw a number that
 * none of them holds.
 */
#include "dungeon/spawn/SpawnedMonsterList.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/model/Dungeon.h"
#include "helpers/EnumNames.h"
#include "skills/engine/BattleRandom.h"

namespace dungeon {

SpawnedMonsterList::SpawnedMonsterList(Dungeon& dungeon, skills::BattleRandom& battleRandom)
    : dungeon_(&dungeon), battleRandom_(battleRandom) {
    dungeon.ListenToStageCycle(Dungeon::StageCycleListener(this, &SpawnedMonsterList::OnStageCycle));
}

SpawnedMonsterList::SpawnedMonsterList(skills::BattleRandom& battleRandom) : battleRandom_(battleRandom) {}

SpawnedMonsterList::~SpawnedMonsterList() {
    // Builds the listener from the same object and method as the constructor did; a list without a
    // dungeon never registered one.
    if (dungeon_) dungeon_->UnlistenToStageCycle(Dungeon::StageCycleListener(this, &SpawnedMonsterList::OnStageCycle));
}

void SpawnedMonsterList::OnStageCycle(int32_t stageOrder, StageCycle cycle) {
    core::DLog::Log(fmt::format("stage: {0}", helpers::EnumToString(cycle)));
    // Other cycles leave the records alone, so a stage can still be read until it starts again.
    if (cycle != StageCycle::Start) return;
    currentStageOrder_ = stageOrder;
    // The index creates a missing entry, so a started stage without monsters yields an empty list
    // instead of the error for an unknown stage.
    spawnedMonsterByStage_[stageOrder].clear();
}

int32_t SpawnedMonsterList::ObtainTicket() {
    ++ticketId_;
    // Until a stage has started, tickets are filed under order 0.
    spawnedMonsterByStage_[currentStageOrder_].emplace_back(ticketId_);
    return ticketId_;
}

template <class Change>
void SpawnedMonsterList::ForEachWithTicket(int32_t spawnedTicketId, Change change) {
    for (auto& [order, monsters] : spawnedMonsterByStage_) {
        for (auto& monster : monsters) {
            if (monster.ticketId_ == spawnedTicketId) change(monster);
        }
    }
}

void SpawnedMonsterList::MarkMonsterAsSpawned(int32_t spawnedTicketId) {
    ForEachWithTicket(spawnedTicketId, [](SpawnedMonster& monster) { monster.isSpawned_ = true; });
}

void SpawnedMonsterList::MarkMonsterBeatable(int32_t spawnedTicketId, bool beatable) {
    ForEachWithTicket(spawnedTicketId, [beatable](SpawnedMonster& monster) { monster.beatable_ = beatable; });
}

void SpawnedMonsterList::MarkMonsterFailed(int32_t spawnedTicketId) {
    ForEachWithTicket(spawnedTicketId, [](SpawnedMonster& monster) { monster.failed_ = true; });
}

const SpawnedMonsterList::StageMonsters& SpawnedMonsterList::SpawnedMonstersOfStage(int32_t stageOrder) const {
    const auto found = spawnedMonsterByStage_.find(stageOrder);
    if (found == spawnedMonsterByStage_.end()) {
        throw core::InvalidOperationError(fmt::format("Cannot find spawned monster list of stage order {0}", stageOrder));
    }
    return found->second;
}

std::vector<SpawnedMonster> SpawnedMonsterList::ListAllSpawnedMonsterOfStage(int32_t stageOrder) const {
    const StageMonsters& monsters = SpawnedMonstersOfStage(stageOrder);
    return {monsters.begin(), monsters.end()};
}

int32_t SpawnedMonsterList::RandomUnusedTicketId(int32_t stageOrder) const {
    // Covers a stage with no records; otherwise tickets 4, 5 and 6 pull the bound down to 4.
    int32_t bound = ticketId_;
    if (const auto found = spawnedMonsterByStage_.find(stageOrder); found != spawnedMonsterByStage_.end()) {
        for (const auto& monster : found->second) bound = std::min(bound, monster.TicketId());
    }
    return battleRandom_.RandomRangeInteger(std::numeric_limits<int32_t>::min(), bound);
}

}  // namespace dungeon
