#include <gtest/gtest.h>

#include <memory>

#include "core/ecs/EntityWorld.h"
#include "dungeon/corpse/CursePlayerCorpseCmd.h"
#include "dungeon/corpse/PlayerCorpseData.h"
#include "dungeon/scene/DungeonService.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

// A battle without the player-corpse system (every mode but the adventure)
// has no tomb to take and raises no corpse.
TEST(CurseWithoutTombsTest, ACurseWithoutTheCorpseSystemDoesNothing) {
    SpawnPlayerCorpseSignal spawn;
    int spawned = 0;
    spawn.AddListener([&spawned](PlayerCorpse) { ++spawned; });
    const auto corpse = std::make_shared<const PlayerCorpseData>(std::make_shared<const userdata::MainCharacterData>(),
                                                                 platform::engine::Vector3{2.0f, 1.0f, 0.0f});
    DungeonService withoutWorld;
    CursePlayerCorpseCmd(&withoutWorld, &spawn).Execute(corpse);
    core::EntityWorld world;
    DungeonService withWorld;
    withWorld.SetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD, &world);
    CursePlayerCorpseCmd(&withWorld, &spawn).Execute(corpse);
    EXPECT_EQ(spawned, 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
