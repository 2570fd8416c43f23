/*
 * Checks that a battle scene's item drops are registered lazily in its injection binder:
 * registration succeeds before the inputs exist, and the first Get resolves them. Two binders are
 * stacked, the application's below and the scene's on top, so a request to the scene can be
 * answered from both. A test decides which ports and which battle to add before it asks, and the
 * answer, an exception or a null is the result under test.
 */
#include "dungeon/drops/BattleItemDrops.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleSouls.h"
#include "battle/damage/ItemDropPorts.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/drops/ItemDropPresentation.h"
#include "dungeon/ports/DungeonEquipmentDropLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "platform/Error.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace GAME_FILE_LOCAL {

class NoDrops final : public dungeon::DungeonEquipmentDrops {
public:
    std::shared_ptr<dungeon::DungeonEquipmentDropLogic> CreateDungeonEquipmentDropLogic(
        const dungeon::DungeonDataManager&, battle::SeededDraws&) override {
        return nullptr;
    }
};

class SoulLinks final : public dungeon::SoulLinkDropRates {
public:
    float SoulLinkDropRateBonus(const dungeon::DungeonDataManager&) override { return 0.25f; }
};

// An application binder with what the drops read, and a scene's binder
// under it.
struct DropBinders {
    // The body runs after the members below are initialized, so it may already use assets and both
    // binders.
    DropBinders() {
        application.Bind<core::ResourcesLoader>().ToValue(std::make_shared<dungeon_test::SynchronousResources>(assets));
        application.Bind<skills::HackToolsForEffector>().ToValue(std::make_shared<skills::HackToolsForEffector>(std::vector<skills::EffectEditorInfo>{}));
        scene.Bind<dungeon::DungeonService>().ToValue(std::make_shared<dungeon::DungeonService>());
    }
    // Declaration order matters here: assets is built from queue and scene from the address of
    // application, so both sources must come first and are destroyed last.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    platform::inject::InjectionBinder application;
    platform::inject::InjectionBinder scene{&application};

    // The drop ports the application binds.
    void BindDropPorts() {
        application.Bind<dungeon::DungeonEquipmentDrops>().ToValue(std::make_shared<NoDrops>());
        application.Bind<dungeon::SoulLinkDropRates>().ToValue(std::make_shared<SoulLinks>());
    }
};

TEST(BattleItemDropsTest, EveryBattleSceneGetsOneSetOfDropsSharedByBothPorts) {
    DropBinders binders;
    binders.BindDropPorts();
    binders.scene.Bind<dungeon::BattleField>().ToValue(std::make_shared<dungeon::BattleField>(7));
    dungeon::BindBattleItemDrops(binders.scene);
    const auto ports = binders.scene.Get<battle::ItemDropPorts>();
    ASSERT_NE(ports, nullptr);
    // A second Get must return the same pointer, one set for the scene rather than a new one per
    // request.
    EXPECT_EQ(binders.scene.Get<battle::ItemDropPorts>(), ports);
    EXPECT_NE(binders.scene.Get<dungeon::ItemDropPresentation>(), nullptr);
}

TEST(BattleItemDropsTest, WhatTheDropsReadIsAskedForOnlyWhenTheyAreFirstUsed) {
    DropBinders binders;
    EXPECT_NO_THROW(dungeon::BindBattleItemDrops(binders.scene));
    // Neither the drop ports nor a BattleField is bound in this test, so the failure surfaces on
    // this first request and not at the binding above.
    EXPECT_THROW(binders.scene.Get<battle::ItemDropPorts>(), platform::Error);
}

// Souls need the battle's effects, which the entity-world step makes: until
// then, or in a battle without them, nothing throws souls and the drops
// show none.
TEST(BattleItemDropsTest, NoSoulThrowerBeforeTheBattlesEffectsExist) {
    DropBinders binders;
    binders.BindDropPorts();
    dungeon::BindBattleItemDrops(binders.scene);
    // TryGet answers null where Get would throw, which suits an absence that is a normal state
    // here.
    EXPECT_EQ(binders.scene.TryGet<battle::BattleSouls>(), nullptr) << "no battle";
    binders.scene.Bind<dungeon::BattleField>().ToValue(std::make_shared<dungeon::BattleField>(7));
    EXPECT_EQ(binders.scene.TryGet<battle::BattleSouls>(), nullptr) << "a battle without its effects yet";
    EXPECT_NE(binders.scene.Get<dungeon::ItemDropPresentation>(), nullptr);
}

}  // namespace GAME_FILE_LOCAL
