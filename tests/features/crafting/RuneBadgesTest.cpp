/*
 * Checks the notification marks for runes and crafting materials against the flags kept by the
 * play state. Obtaining something raises a flag, marking a rune type as seen lowers it, and each
 * mark reads the flags that belong to it. The first test asks the components directly without
 * running frames, the second runs the world and watches the mark object itself.
 */
#include "features/crafting/ui/RuneBadges.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using features::ChestTabType;
using userdata::RuneRarity;
using userdata::RuneType;

TEST(RuneBadgesTest, EachMarkReadsTheFlagsOfItsKinds) {
    ui_test::ShellWorld world;
    auto& hub = world.Scene().CreateObject("Hub").AddComponent<features::MainSceneButtonRuneNotify>();
    auto& defenseTab = world.Scene().CreateObject("Defense").AddComponent<features::ChestTabNotify>();
    // The tab type selects which flag the component reads, so it has to be set before IsNotify is
    // asked.
    defenseTab.chestTabType = ChestTabType::RUNE_DEFENSE;
    auto& forgeTab = world.Scene().CreateObject("Forge").AddComponent<features::ChestTabNotify>();
    forgeTab.chestTabType = ChestTabType::RUNE_FORGE;
    auto& materialTab = world.Scene().CreateObject("Materials").AddComponent<features::ChestTabNotify>();
    materialTab.chestTabType = ChestTabType::CRAFTING_MATERIAL;
    auto& managerTab = world.Scene().CreateObject("Manager").AddComponent<features::RuneInventoryTabNotify>();
    managerTab.RuneType = RuneType::DEFENSE;

    // All marks start dark, which ties every later change to the calls made here.
    EXPECT_FALSE(hub.IsNotify() || defenseTab.IsNotify() || forgeTab.IsNotify() || materialTab.IsNotify() ||
                 managerTab.IsNotify());
    app::PlayState()->ObtainNewRune(userdata::Rune::WithInitialCount(0, 1, RuneType::DEFENSE, RuneRarity::RARE));
    EXPECT_TRUE(hub.IsNotify());
    EXPECT_TRUE(defenseTab.IsNotify());
    EXPECT_TRUE(managerTab.IsNotify());
    // One defense rune lights the hub and both defense marks but must not spill over to the forge
    // tab.
    EXPECT_FALSE(forgeTab.IsNotify());
    // A reforge rune lights its own kind's flag, which the hub does not
    // read, and the ore tab's.
    app::PlayState()->SetHasSeenRuneWithType(RuneType::DEFENSE);
    // The defense flag was lowered just before, so a lit hub could come from nothing but this
    // rune.
    app::PlayState()->ObtainNewRune(userdata::Rune::WithInitialCount(0, 1, RuneType::REFORGE_TIER, RuneRarity::RARE));
    EXPECT_FALSE(hub.IsNotify());
    EXPECT_TRUE(forgeTab.IsNotify());
    // Seen is reported for FORGE although the rune was a REFORGE_TIER one, and the tab still goes
    // dark: it follows a flag the forge kinds share.
    app::PlayState()->SetHasSeenRuneWithType(RuneType::FORGE);
    EXPECT_FALSE(forgeTab.IsNotify());
    app::PlayState()->ObtainNewRune(userdata::Rune::WithInitialCount(0, 1, RuneType::FORGE, RuneRarity::RARE));
    EXPECT_TRUE(forgeTab.IsNotify());
    app::PlayState()->ObtainNewCraftingMaterial();
    EXPECT_TRUE(materialTab.IsNotify());
}

TEST(RuneBadgesTest, TheHubMarkShowsWithinATenthOfASecond) {
    ui_test::ShellWorld world;
    platform::engine::SceneObject& button = world.Scene().CreateObject("Rune");
    platform::engine::SceneObject& mark = world.Scene().CreateObject("Mark");
    // Starts inactive, so that the badge itself has to switch it on.
    mark.SetActive(false);
    auto& badge = button.AddComponent<features::MainSceneButtonRuneNotify>();
    badge.icon_notify = mark.Handle();
    // Runs the badge with no flag raised, to show that running alone does not light the mark.
    world.Frames();
    EXPECT_FALSE(mark.ActiveSelf());
    app::PlayState()->ObtainNewRune(userdata::Rune::WithInitialCount(0, 1, RuneType::TACTIC, RuneRarity::COMMON));
    // Slightly more than a tenth of a second, so one full interval fits in.
    world.Seconds(0.12f);
    EXPECT_TRUE(mark.ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
