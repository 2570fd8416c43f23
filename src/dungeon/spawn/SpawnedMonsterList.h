#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "dungeon/model/DungeonCycles.h"
#include "platform/memory/ObjectList.h"

namespace skills {
class BattleRandom;
}

namespace dungeon {

class Dungeon;

// One monster the dungeon asked for: its ticket, whether its entity was
// built and whether it can be beaten.
class SpawnedMonster {
public:
    explicit SpawnedMonster(int32_t ticketId) : ticketId_(ticketId) {}
    int32_t TicketId() const { return ticketId_; }
    bool IsSpawned() const { return isSpawned_; }
    bool IsBeatable() const { return beatable_; }
    // A ticket still waiting for its template blocks a stage clear.
    bool IsPending() const { return !isSpawned_ && !failed_; }
    bool IsFailed() const { return failed_; }

private:
    friend class SpawnedMonsterList;
    bool isSpawned_ = false;
    int32_t ticketId_;
    bool beatable_ = false;
    bool failed_ = false;
};

// Hands every monster the dungeon spawns a ticket (1, 2, 3 ... for the
// whole run) and files it under the stage it was spawned in. The dungeon and
// the generator must outlive the list.
class SpawnedMonsterList {
public:
    // A stage's monsters in ticket order: in the memory of an ended list's
    // room, as a stage's list grows with every monster it spawns.
    using StageMonsters = platform::memory::ObjectList<SpawnedMonster>;

    SpawnedMonsterList(Dungeon& dungeon, skills::BattleRandom& battleRandom);
    virtual ~SpawnedMonsterList();
    SpawnedMonsterList(const SpawnedMonsterList&) = delete;
    SpawnedMonsterList& operator=(const SpawnedMonsterList&) = delete;

    virtual int32_t ObtainTicket();
    // On every recorded monster with that ticket, in every stage; an unknown
    // ticket changes nothing.
    void MarkMonsterAsSpawned(int32_t spawnedTicketId);
    void MarkMonsterBeatable(int32_t spawnedTicketId, bool beatable);
    // Its template failed to load: the ticket never blocks a stage clear.
    void MarkMonsterFailed(int32_t spawnedTicketId);
    // Throws "Cannot find spawned monster list of stage order {n}".
    std::vector<SpawnedMonster> ListAllSpawnedMonsterOfStage(int32_t stageOrder) const;
    // The same, without a copy.
    const StageMonsters& SpawnedMonstersOfStage(int32_t stageOrder) const;
    // A ticket below every ticket of the stage (below the last ticket issued
    // when it has none), drawn from the battle's generator upward from the
    // lowest 32-bit integer.
    int32_t RandomUnusedTicketId(int32_t stageOrder) const;

    void OnStageCycle(int32_t stageOrder, StageCycle cycle);
    int32_t CurrentStageOrder() const { return currentStageOrder_; }
    int32_t LastTicketId() const { return ticketId_; }
    // Every stage's monsters, by stage order.
    const std::map<int32_t, StageMonsters>& SpawnedMonstersByStage() const {
        return spawnedMonsterByStage_;
    }

protected:
    // A list that listens to no dungeon.
    explicit SpawnedMonsterList(skills::BattleRandom& battleRandom);

private:
    template <class Change>
    void ForEachWithTicket(int32_t spawnedTicketId, Change change);

    Dungeon* dungeon_ = nullptr;
    skills::BattleRandom& battleRandom_;
    std::map<int32_t, StageMonsters> spawnedMonsterByStage_;
    int32_t ticketId_ = 0;
    int32_t currentStageOrder_ = 0;
};

// For battles without a dungeon model: hands out ticket 0 and records
// nothing.
class DoNothingSpawnedMonsterList final : public SpawnedMonsterList {
public:
    explicit DoNothingSpawnedMonsterList(skills::BattleRandom& battleRandom) : SpawnedMonsterList(battleRandom) {}
    int32_t ObtainTicket() override { return 0; }
};

}  // namespace dungeon
