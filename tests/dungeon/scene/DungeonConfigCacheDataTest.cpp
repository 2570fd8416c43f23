/*
 * Checks that a dungeon's cache of scene objects starts with nulls, gives back the last object
 * stored, and keeps its entries apart. A small table pairs each store method with its read method,
 * so one loop puts the three scene-object entries through the same steps.
 */
#include <gtest/gtest.h>

#include "dungeon/scene/DungeonConfigCacheData.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"

namespace GAME_FILE_LOCAL {

using dungeon::DungeonConfigCacheData;
using platform::engine::SceneObject;

// The store and the read of one scene-object entry of the cache.
struct SceneObjectEntry {
    // Appears in the failure trace. The two member pointers beside it must belong to the same
    // entry, or the test would store in one place and read from another.
    const char* name;
    void (DungeonConfigCacheData::*store)(SceneObject*);
    SceneObject* (DungeonConfigCacheData::*read)() const;
};

TEST(DungeonConfigCacheDataTest, EachEntryIsNullUntilStoredAndKeepsTheLastStore) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    SceneObject& first = scene.CreateObject("First");
    SceneObject& second = scene.CreateObject("Second");

    const SceneObjectEntry entries[] = {
        {"terrain", &DungeonConfigCacheData::CacheDungeonTerrain, &DungeonConfigCacheData::GetDungeonTerrain},
        {"stage cameras", &DungeonConfigCacheData::CacheDungeonStageCamera,
         &DungeonConfigCacheData::GetDungeonStageCamera},
        {"main camera", &DungeonConfigCacheData::CacheDungeonMainCamera,
         &DungeonConfigCacheData::GetDungeonMainCamera},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        // A new cache for each entry, so that nothing stored in an earlier pass can fill the
        // entries expected to be null.
        DungeonConfigCacheData cache;
        EXPECT_EQ((cache.*entry.read)(), nullptr);
        (cache.*entry.store)(&first);
        (cache.*entry.store)(&second);
        // The second store replaces the first and does not fail or get ignored.
        EXPECT_EQ((cache.*entry.read)(), &second);
        for (const auto& other : entries) {
            // Member pointers can be compared, which is how the entry just stored is left out and
            // the other two are read.
            if (other.read != entry.read) {
                EXPECT_EQ((cache.*other.read)(), nullptr) << "stored under " << other.name;
            }
        }
    }

    // These four reads return other types and do not fit the table, so only their empty start is
    // checked.
    DungeonConfigCacheData cache;
    EXPECT_EQ(cache.GetDungeonConfig(), nullptr);
    EXPECT_EQ(cache.GetDungeonTerrainCollider(), nullptr);
    EXPECT_EQ(cache.GetMovementInfluenceByEnvironmentConfig(), nullptr);
    EXPECT_EQ(cache.GetDungeonConfigInspector(), nullptr);
}

}  // namespace GAME_FILE_LOCAL
