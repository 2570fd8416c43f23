/*
 * Tests the panel that shows the memory shard's appear effect and shard piece at a marker.
 * SpawnEffects queues two loads, the store answers them when the test says, and a battle step then
 * lets the scene settle. The tests hold the objects by handle, because a handle can still be asked
 * whether its object is alive after the object is gone.
 */
#include "dungeon/memoryshard/MemoryShardEffectConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "support/skills/ShippedSkillRecords.h"

namespace GAME_FILE_LOCAL {

using dungeon::MemoryShardEffectConfig;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// The panel in a battle whose store holds the shipped appear effect and
// shard piece, answered when the test says; its marker stands at (5, 1).
struct SpawnPanel {
    // Puts both templates in the store under the paths the effect table gives, then hands the
    // panel its marker and services. This must be done before SpawnEffects, which uses them.
    SpawnPanel() {
        using skills::EffectPathIndex;
        for (EffectPathIndex index : {EffectPathIndex::MemoryShardAppear, EffectPathIndex::MemoryShardPiece}) {
            const std::string& path = battle.effectTable.GetEffectPath(index);
            Store().Add(platform::engine::SceneTemplate::Parse(path, skills::testing::ShippedTemplateText(path)).Value());
        }
        SceneObject& marker = battle.scene.CreateObject("Marker");
        marker.GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
        panel.deathPosition = marker.Handle();
        panel.services = {&battle.resources, &battle.effectTable};
    }
    // The cast is to a reference, so it throws if the battle's store is of another type.
    test_support::QueuedAssetStore& Store() { return dynamic_cast<test_support::QueuedAssetStore&>(battle.resources.Assets()); }
    // One full round: ask, answer both loads, and step once so that pending creation and
    // destruction take effect.
    void Spawn() {
        panel.SpawnEffects();
        Store().DeliverAll();
        battle.Step();
    }

    // Declared first, since the panel's object is made in this battle's scene.
    battle::testing::BattleSystemsWorld battle{11};
    SceneObject& panelObject = battle.scene.CreateObject("MemoryShardEffectConfig");
    MemoryShardEffectConfig& panel = panelObject.AddComponent<MemoryShardEffectConfig>();
};

// A second spawn must replace the pair and not add to it, and DestroyEffects must leave neither
// object behind.
TEST(MemoryShardEffectConfigTest, SpawnMakesThePairAtTheMarkerAgainAndAgainAndDestroyRemovesIt) {
    SpawnPanel scene;
    scene.Spawn();
    SceneObject* appear = scene.panel.appearObject.Get();
    SceneObject* shard = scene.panel.shardObject.Get();
    ASSERT_NE(appear, nullptr);
    ASSERT_NE(shard, nullptr);
    EXPECT_EQ(shard->GetTransform().Position(), (Vector3{5.0f, 1.0f, 0.0f}));
    EXPECT_EQ(appear->GetTransform().Position(), (Vector3{5.0f, 1.0f, 0.0f}));

    // Copied before the second spawn, which puts a new handle in the panel's field; the copy is
    // the only way left to ask about the first shard.
    const platform::engine::ObjectHandle firstShard = scene.panel.shardObject;
    scene.panel.SpawnEffects();
    // The template is empty again as soon as the spawn is asked for, and both loads are pending
    // until the store answers.
    EXPECT_FALSE(scene.panel.shardTemplate) << "the piece is loaded afresh";
    EXPECT_EQ(scene.Store().PendingCount(), 2u);
    scene.Store().DeliverAll();
    scene.battle.Step();
    EXPECT_FALSE(firstShard.Alive()) << "the new pair takes the old one's place";
    ASSERT_TRUE(scene.panel.shardObject.Alive());

    const platform::engine::ObjectHandle second = scene.panel.shardObject;
    scene.panel.DestroyEffects();
    scene.battle.Step();
    EXPECT_FALSE(second.Alive());
    EXPECT_FALSE(scene.panel.appearObject.Alive());
}

TEST(MemoryShardEffectConfigTest, AFailedLoadIsLoggedAndThePanelsGoingTakesThePairAndTheMarker) {
    SpawnPanel scene;
    test_support::LogCapture log;
    scene.panel.SpawnEffects();
    // Fails the second of the two queued loads. The first is answered normally below, so one good
    // template alone must make nothing.
    scene.Store().Fail(1, "gone");
    scene.Store().DeliverAll();
    scene.battle.Step();
    EXPECT_TRUE(log.HasError("could not load"));
    EXPECT_FALSE(scene.panel.shardObject.Alive()) << "nothing is made without both templates";

    // The failure leaves the panel usable: the same panel spawns its pair on the next try.
    scene.Spawn();
    const platform::engine::ObjectHandle shard = scene.panel.shardObject;
    const platform::engine::ObjectHandle marker = scene.panel.deathPosition;
    ASSERT_TRUE(shard.Alive());
    // The marker and the pair are not passed to Destroy here, so the panel has to remove them
    // itself when its object goes.
    SceneObject::Destroy(scene.panelObject);
    scene.battle.Step();
    EXPECT_FALSE(shard.Alive());
    EXPECT_FALSE(marker.Alive());
}

}  // namespace GAME_FILE_LOCAL
