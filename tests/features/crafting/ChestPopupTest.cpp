/*
 * Checks the chest popup's tab counts, grid order, shortcut for empty tabs and remembered tab. The
 * first test calls the counting functions directly on a bare inventory. The fixture tests put
 * runes in the hero's inventory, dispatch the show signal and then read the popup's scene objects
 * by path. The inventory has to be filled before the popup opens, because the tests read labels
 * and grid straight after opening. Clicks on a grid cell are seen through a listener that records
 * each rune the manager signal carries.
 */
#include "features/crafting/ui/ChestPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/crafting/CraftingSignals.h"
#include "features/crafting/RuneSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using features::ChestPopup;
using features::ChestTabType;
using userdata::RuneRarity;
using userdata::RuneType;

// Scene path of the popup, and the prefix from which the helpers build the paths of tabs and grid
// content.
constexpr const char* kPopup = "UI_Camera2/ChestPopup";

void GiveRunes(userdata::InventoryData& inventory, RuneType type, RuneRarity rarity, int32_t count) {
    inventory.AddRune(type, rarity, count, userdata::RewardReason::GiftCode);
}

// Needs no scene: the counting functions work from an inventory alone, so this test stands outside
// the fixture.
TEST(ChestTabTextTest, EachTabCountsItsPiecesOverEveryRarity) {
    userdata::InventoryData inventory;
    GiveRunes(inventory, RuneType::OFFENSE, RuneRarity::COMMON, 3);
    GiveRunes(inventory, RuneType::OFFENSE, RuneRarity::RARE, 2);
    GiveRunes(inventory, RuneType::REFORGE_TIER, RuneRarity::MAGIC, 4);
    GiveRunes(inventory, RuneType::REFORGE_SKILL_LEVEL, RuneRarity::DAMAGED, 1);
    GiveRunes(inventory, RuneType::FORGE, RuneRarity::COMMON, 7);  // counted nowhere
    inventory.AddMaterial(userdata::CraftingMaterialType::POWDER, config::Rarity::DAMAGED, 10,
                          userdata::RewardReason::GiftCode);
    inventory.AddMaterial(userdata::CraftingMaterialType::POWDER, config::Rarity::ULTIMATE, 2,
                          userdata::RewardReason::GiftCode);
    struct Case {
        ChestTabType tab;
        int64_t count;
    };
    // Offense is 3 + 2 = 5 over two rarities. The forge tab adds two rune types, REFORGE_TIER 4
    // and REFORGE_SKILL_LEVEL 1, to make 5, while the 7 FORGE runes stay out of it. Materials are
    // 10 + 2 = 12, and a tab without stacks counts 0.
    for (const Case& c : {Case{ChestTabType::RUNE_OFFENSE, 5}, Case{ChestTabType::RUNE_DEFENSE, 0},
                          Case{ChestTabType::RUNE_FORGE, 5}, Case{ChestTabType::CRAFTING_MATERIAL, 12}}) {
        EXPECT_EQ(features::ChestTabCount(inventory, c.tab), c.count) << helpers::EnumToString(c.tab);
    }
    // Stacks near the 32-bit limit add up without wrapping.
    GiveRunes(inventory, RuneType::DEFENSE, RuneRarity::COMMON, 2147483647);
    GiveRunes(inventory, RuneType::DEFENSE, RuneRarity::RARE, 2147483647);
    // The two stacks have different rarities, so each holds the 32-bit maximum by itself. Their
    // sum, 4294967294, fits only because the count is 64 bits wide; the int64_t factor keeps the
    // expected value from overflowing too.
    EXPECT_EQ(features::ChestTabCount(inventory, ChestTabType::RUNE_DEFENSE), int64_t{2} * 2147483647);
    // A tab value outside the handled ones yields empty text, not a label with a count.
    EXPECT_EQ(features::ChestTabText(static_cast<ChestTabType>(9), &inventory), "");
}

// The shipped chest for the world's hero, opened the way the hub opens it.
class ChestPopupTest : public testing::Test {
protected:
    // The hero needs an inventory before anything opens, since Inventory() dereferences it. The
    // listener only records runes, so a test can tell both that the manager was asked for and for
    // which rune.
    void SetUp() override {
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        world.Get<features::ShowRuneManagerPopupSignal>().AddListener(
            [this](userdata::Rune rune) { managerOpenedOn.push_back(rune); });
    }
    userdata::InventoryData& Inventory() { return *world.Hero().GetInventoryData(); }
    // Dispatches the signal, lets the world finish opening, and only then looks the popup up by
    // path. It can be called again after a close, as the reopening test does.
    ChestPopup& Open() {
        world.Get<features::ShowChestPopupSignal>().Dispatch();
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<ChestPopup>();
    }
    // The stacks the grid lists, in order, as (kind, rarity).
    std::vector<std::pair<RuneType, RuneRarity>> Listed(const ChestPopup& popup) {
        std::vector<std::pair<RuneType, RuneRarity>> listed;
        // The popup's list holds keys, not runes, so each key is joined to the inventory by
        // collect id. The outer loop runs over the keys, which keeps the popup's order; a key with
        // no matching rune adds nothing, so a stale key would show up as a shorter list.
        for (const auto& key : popup.Inventory()->collectdata)
            for (const userdata::Rune& rune : Inventory().runes)
                if (rune.collectId == key.collectID) listed.push_back({rune.type, rune.rarity});
        return listed;
    }
    // Walks from content to first row to first cell, as the grid nests cells in rows. Gives null
    // when there is no row or the row is empty, so callers must check before clicking.
    features::ChestItemView* FirstCell() const {
        auto* content = platform::ui::FindByPath(world.Scene(), std::string(kPopup) + "/Inventory/Scroll/Content");
        if (content == nullptr || content->ChildCount() == 0) return nullptr;
        platform::engine::SceneObject* row = content->GetChild(0);
        return row->ChildCount() > 0 ? row->GetChild(0)->GetComponent<features::ChestItemView>() : nullptr;
    }
    // Reads the text on the tab's Idle child, which carries the count for the selected tab as well
    // as for the others.
    std::string TabLabel(const char* tab) {
        return platform::ui::parts::TextOf(
            platform::ui::FindByPath(world.Scene(), std::string(kPopup) + "/Tabs/" + tab + "/Idle")->Handle());
    }

    // Mutable because the const FirstCell() has to ask the world for its scene.
    mutable ui_test::ShellWorld world;
    std::vector<userdata::Rune> managerOpenedOn;
};

TEST_F(ChestPopupTest, OpensOnTheOffenseTabWithCountedTabsAndTheHighestRarityFirst) {
    GiveRunes(Inventory(), RuneType::OFFENSE, RuneRarity::COMMON, 3);
    GiveRunes(Inventory(), RuneType::OFFENSE, RuneRarity::RARE, 2);
    GiveRunes(Inventory(), RuneType::OFFENSE, RuneRarity::MAGIC, 0);  // an empty stack is not listed
    GiveRunes(Inventory(), RuneType::DEFENSE, RuneRarity::RARE, 1);
    // Marks one offense and one defense rune as newly obtained. These calls leave the tab counts
    // alone: the labels below still read 5 and 1, which come from the inventory stacks. The two
    // marks let the test tell clearing one type from clearing both.
    app::PlayState()->ObtainNewRune(userdata::Rune::WithInitialCount(0, 1, RuneType::OFFENSE, RuneRarity::RARE));
    app::PlayState()->ObtainNewRune(userdata::Rune::WithInitialCount(0, 1, RuneType::DEFENSE, RuneRarity::RARE));
    ChestPopup& popup = Open();
    EXPECT_TRUE(world.IsShown(kPopup));
    EXPECT_EQ(popup.CurrentTab(), ChestTabType::RUNE_OFFENSE);
    EXPECT_EQ(Listed(popup), (std::vector<std::pair<RuneType, RuneRarity>>{{RuneType::OFFENSE, RuneRarity::RARE},
                                                                          {RuneType::OFFENSE, RuneRarity::COMMON}}));
    EXPECT_EQ(TabLabel("Offense"), "Offense (5)");
    EXPECT_EQ(TabLabel("Defense"), "Defense (1)");
    EXPECT_EQ(TabLabel("Ore"), "Ore (0)");
    // The shortcut is for empty tabs, and this tab lists two stacks, so it stays hidden.
    EXPECT_FALSE(popup.ShortCut()->Owner().ActiveSelf());
    // Showing the offense tab cleared its mark only.
    EXPECT_FALSE(app::PlayState()->HasObtainNewRune(RuneType::OFFENSE));
    EXPECT_TRUE(app::PlayState()->HasObtainNewRune(RuneType::DEFENSE));

    features::ChestItemView* first = FirstCell();
    ASSERT_NE(first, nullptr);
    // The first cell must stand for the first listed stack, so the click has to report the rare
    // rune and not the common one that was added earlier.
    first->ClickItem();
    ASSERT_EQ(managerOpenedOn.size(), 1u);
    EXPECT_EQ(managerOpenedOn[0].rarity, RuneRarity::RARE);
}

// The inventory is left empty, so each tab visited has nothing to list.
TEST_F(ChestPopupTest, AnEmptyTabOffersItsShortcutAndTheChestReopensOnTheLastTab) {
    ChestPopup& popup = Open();
    struct Case {
        const char* tab;
        ChestTabType type;
        const char* message;
    };
    for (const Case& c : {Case{"Ore", ChestTabType::RUNE_FORGE, "NO_RUNE_IN_INVENTORY"},
                          Case{"Materials", ChestTabType::CRAFTING_MATERIAL, "NO_CRAFTING_MATERIAL_IN_INVENTORY"},
                          Case{"Tactic", ChestTabType::RUNE_TACTIC, "NO_RUNE_IN_INVENTORY"}}) {
        // The tap goes through the test driver like a player's, and frames must run before the tab
        // change is read. Ore and Tactic share the rune message, while Materials has its own, so
        // the message follows the kind of item and not the single tab.
        world.Driver().Tap(std::string(kPopup) + "/Tabs/" + c.tab);
        world.Frames();
        EXPECT_EQ(popup.CurrentTab(), c.type) << c.tab;
        EXPECT_TRUE(popup.ShortCut()->Owner().ActiveSelf()) << c.tab;
        EXPECT_EQ(ui::ShortCutFindItem::MessageKey(popup.ShortCut()->findItemType), std::string(c.message)) << c.tab;
    }
    world.PressBack();
    // Half a second lets the close finish before the popup is checked as hidden.
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kPopup));
    Open();
    // Tactic was the last case tapped, so reopening must not fall back to the offense tab. The
    // reference taken before the close is read again here, which relies on the same component
    // serving both openings.
    EXPECT_EQ(popup.CurrentTab(), ChestTabType::RUNE_TACTIC);
}

}  // namespace GAME_FILE_LOCAL
