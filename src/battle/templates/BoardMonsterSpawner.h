#pragma once

#include <string>
#include <utility>

#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "skills/engine/MonsterSpawner.h"

namespace battle {

// The battle's skill monster spawner as a fighter's skills reach it: the one
// on the blackboard under SKILL_MONSTER_SPAWNER when a skill spawns, so a
// fighter built before the dungeon's set-up has stored it (the hero) summons
// through it all the same. Spawning before then fails with "The battle has
// no monster spawner". The blackboard must outlive it.
class BoardMonsterSpawner final : public skills::MonsterSpawner {
public:
    explicit BoardMonsterSpawner(const core::BlackBoard& dungeonBlackBoard) : dungeonBlackBoard(dungeonBlackBoard) {}

    void Spawn(const std::string& id, float x, float y, OnSpawnSuccess onSpawnSuccess) override {
        auto* spawner = dungeonBlackBoard.GetEntry<skills::MonsterSpawner*>(DungeonBlackBoardName::SKILL_MONSTER_SPAWNER);
        if (!spawner) throw core::InvalidOperationError("The battle has no monster spawner");
        spawner->Spawn(id, x, y, std::move(onSpawnSuccess));
    }

private:
    const core::BlackBoard& dungeonBlackBoard;
};

}  // namespace battle
