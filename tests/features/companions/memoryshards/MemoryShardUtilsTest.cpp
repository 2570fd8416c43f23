/*
 * Checks how collected memory shards are keyed in the inventory and when a mirror counts as
 * unlocked. Shards go in through AddMemoryShard, and the MemoryShardUtils queries read them back,
 * with the table built from kMirrors telling them which shards a mirror has and whether it is
 * available.
 */
#include "features/companions/memoryshards/MemoryShardUtils.h"

#include <gtest/gtest.h>

#include "config/economy/collection/MemoryShardConfig.h"
#include "config/TableFixtures.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using features::MemoryShardUtils;

// Mirror 1001 (available) of four shards, mirror 1002 (not available) of
// one, mirror 1003 (available) without shards.
constexpr const char* kMirrors = R"({
  "shards": {"1": {"mirror": 1001, "shard": 1, "node": "1_3_NORMAL", "rate": 20},
             "2": {"mirror": 1001, "shard": 2, "node": "1_6_NORMAL", "rate": 20},
             "3": {"mirror": 1001, "shard": 3, "node": "1_9_NORMAL", "rate": 20},
             "4": {"mirror": 1001, "shard": 4, "node": "1_12_NORMAL", "rate": 20},
             "5": {"mirror": 1002, "shard": 1, "node": "2_3_NORMAL", "rate": 20}},
  "mirrors": {"1001": {"mirror": 1001, "available": true}, "1002": {"mirror": 1002, "available": false},
              "1003": {"mirror": 1003, "available": true}}})";

TEST(MemoryShardUtilsTest, TheCollectIdIsTheMirrorTimesAThousandPlusTheShard) {
    EXPECT_EQ(MemoryShardUtils::MirrorIdAndShardToCollectId(1001, 3), 1001003);
    userdata::InventoryData inventory;
    inventory.AddMemoryShard(1001, 3);
    // The key is the collect id as decimal text: 1001 * 1000 + 3 gives "1001003".
    EXPECT_TRUE(inventory.memoryShardCollectDatas.Contains("1001003"));
}

TEST(MemoryShardUtilsTest, AMirrorUnlocksWithItsLastShardWhenItIsAvailable) {
    const auto table = config_test::LoadTable<config::MemoryShardConfig>(kMirrors);
    userdata::InventoryData inventory;
    for (int32_t shard = 1; shard <= 3; ++shard) inventory.AddMemoryShard(1001, shard);
    // GetShardInfo's result is dereferenced, so both shards must be in kMirrors, collected or not.
    EXPECT_TRUE(MemoryShardUtils::IsShardCollected(inventory, *table->GetShardInfo(1001, 3)));
    EXPECT_FALSE(MemoryShardUtils::IsShardCollected(inventory, *table->GetShardInfo(1001, 4)));
    EXPECT_FALSE(MemoryShardUtils::IsMirrorUnlocked(*table, inventory, 1001)) << "three of four";
    inventory.AddMemoryShard(1001, 4);
    EXPECT_TRUE(MemoryShardUtils::IsMirrorUnlocked(*table, inventory, 1001));

    // This is the whole of mirror 1002, so the availability flag alone keeps it locked.
    inventory.AddMemoryShard(1002, 1);
    EXPECT_FALSE(MemoryShardUtils::IsMirrorUnlocked(*table, inventory, 1002)) << "an unavailable mirror";
    // With no shards nothing is missing, so a plain "all collected" test would wrongly pass here.
    EXPECT_FALSE(MemoryShardUtils::IsMirrorUnlocked(*table, inventory, 1003)) << "a mirror without shards";
    EXPECT_FALSE(MemoryShardUtils::IsMirrorUnlocked(*table, inventory, 1999)) << "no such mirror";
}

}  // namespace GAME_FILE_LOCAL
