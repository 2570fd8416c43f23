#include "battle/templates/BoardMonsterSpawner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace battle {
namespace GAME_FILE_LOCAL {

class NotingSpawner final : public skills::MonsterSpawner {
public:
    void Spawn(const std::string& id, float x, float, OnSpawnSuccess) override {
        spawned.push_back(id + "@" + std::to_string(static_cast<int>(x)));
    }
    std::vector<std::string> spawned;
};

// The hero is built before the dungeon's set-up stores the spawner its
// summoning skills use.
TEST(BoardMonsterSpawnerTest, SpawnsThroughTheSpawnerOnTheBoardAtTheTimeOfTheSpawn) {
    core::BlackBoard board;
    BoardMonsterSpawner spawner(board);
    EXPECT_THROW(spawner.Spawn("1002_1_1", 3.0f, 0.0f, {}), core::InvalidOperationError);

    NotingSpawner stored;
    board.SetEntry<skills::MonsterSpawner*>(DungeonBlackBoardName::SKILL_MONSTER_SPAWNER, &stored);
    spawner.Spawn("1002_1_1", 3.0f, 0.0f, {});
    EXPECT_EQ(stored.spawned, (std::vector<std::string>{"1002_1_1@3"}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
