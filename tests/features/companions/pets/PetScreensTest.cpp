/*
 * Drives the pet list and pet manager popups inside a shell world, from the signal that opens them
 * to the records they change. Tests put pets and pieces into the hero's inventory, open a screen
 * through OpenList or OpenManager, then act on its buttons, cells or methods and read back both
 * views and user data. The selected pet is shared state held in GameStaticData, reached through
 * the service locator: it is set while a manager is open and cleared when the manager hides. After
 * an action, the world has to run its frames or its opening step before a view is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Service.h"
#include "features/companions/CompanionsSignals.h"
#include "features/companions/pets/PetInfoContainer.h"
#include "features/companions/pets/PetListPopup.h"
#include "features/companions/pets/PetManagerPopup.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/ScenePath.h"
#include "features/equipment/ShownPieces.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "features/equipment/ui/AutoEquipEquipmentPopup.h"
#include "features/equipment/ui/EquipmentComparerPopup.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/state/GameStaticData.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/ShellPopups.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::Rarity;
using features::PetListPopup;
using features::PetListTabType;
using features::PetManagerPopup;
using platform::ui::parts::TextOf;

// Scene paths of the popup roots, used to ask whether a popup is shown and to find the list's
// cells.
constexpr const char* kList = "UI_Camera2/PetListPopup";
constexpr const char* kManager = "UI_Camera2/PetManagerPopup";
constexpr const char* kComparer = "UI_Camera2/EquipmentComparerPopup";
constexpr const char* kAutoEquip = "UI_Camera2/AutoEquipEquipmentPopup";

// Visual id 1 is the default; rarity, attack and id are what the tests vary. Enhance level and
// awaken exp are left alone, so a test that needs the awaken badge sets them itself.
userdata::PetCollectData Pet(int32_t collectId, float attack, Rarity rarity, int32_t visualId = 1) {
    userdata::PetCollectData pet;
    pet.collectID = collectId;
    pet.PetConfigId.visualId = visualId;
    pet.PetConfigId.Rarity = rarity;
    pet.PetConfigId.mainStat = {{attack, config::StatType::BONUS_ATK}};
    pet.PetConfigId.shareStats = {{0.03f, userdata::ShareStatType::SHARE_ATK}};
    return pet;
}

class PetScreensTest : public testing::Test {
protected:
    // The popups and helpers read the hero's records, so these must exist before anything is owned
    // or opened.
    void SetUp() override { equipment_test::GiveEmptyRecords(world.Hero()); }
    // The state sits behind the service locator, so a pet left selected by a test that ends with
    // the manager open could reach the next one. The null check covers a world without that state.
    void TearDown() override {
        if (const auto state = core::Service::Get<app::GameStaticData>()) state->UnSelectPet();
    }
    userdata::InventoryData& Inventory() { return *world.Hero().GetInventoryData(); }
    void Own(const userdata::PetCollectData& pet) { Inventory().petCollectDatas.Set(std::to_string(pet.collectID), pet); }
    void Own(const userdata::EquipmentCollectData& piece) {
        Inventory().equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
    }
    // Opens through the signal, as the game does, and returns the popup owned by the shell. The
    // check is an EXPECT because GoogleTest's ASSERT macros return void and can't be used in a
    // function that returns a reference.
    PetListPopup& OpenList() {
        world.Get<features::ShowPetListPopupSignal>().Dispatch();
        world.Opened();
        EXPECT_TRUE(world.IsShown(kList));
        return *ui::ShellPopup<PetListPopup>(world.Binder());
    }
    // The pet must already be owned: the lookup result is dereferenced and passed along with the
    // signal.
    PetManagerPopup& OpenManager(int32_t collectId) {
        world.Get<features::ShowPetManagerPopupSignal>().Dispatch(*Inventory().GetPetCollectData(collectId));
        world.Opened();
        EXPECT_TRUE(world.IsShown(kManager));
        return *ui::ShellPopup<PetManagerPopup>(world.Binder());
    }
    // Works on the list grid and the manager grid alike, since both expose collectdata in the
    // order shown.
    template <class Grid>
    static std::vector<int32_t> Listed(const Grid& grid) {
        std::vector<int32_t> ids;
        for (const auto& key : grid.collectdata) ids.push_back(key.collectID);
        return ids;
    }
    // A missing shortcut counts as hidden. ActiveSelf reads the object's own flag, whatever the
    // state of its parents.
    static bool ShortCutShown(const ui::ShortCutFindItem* shortCut) {
        return shortCut != nullptr && shortCut->Owner().ActiveSelf();
    }
    // Goes through the test driver by scene path, so the object must be reachable for a tap and
    // not merely exist. False means that the tap did not land.
    bool Tap(const platform::engine::SceneObject& object) {
        const bool tapped = world.Driver().Tap(equipment_test::PathOf(object));
        world.Opened();
        return tapped;
    }
    // Null stands both for no state service and for no selected pet, so a test can compare it with
    // nullptr directly.
    const userdata::PetCollectData* Selected() {
        const auto state = core::Service::Get<app::GameStaticData>();
        return state ? state->GetCurrentPetSelected().get() : nullptr;
    }

    ui_test::ShellWorld world;
};

// The companion is the weakest pet at 30 and still leads ALL, ahead of 90 and 60, and again leads
// on MAGIC. The shortcut must be visible exactly when a tab lists nothing, which the first showing
// checks without any pets and the loop checks tab by tab.
TEST_F(PetScreensTest, ListTabsKeepTheirRarityWithTheCompanionFirstAndTheShortcutWhenEmpty) {
    PetListPopup& empty = OpenList();
    EXPECT_TRUE(Listed(*empty.Inventory()).empty());
    EXPECT_TRUE(ShortCutShown(empty.ShortCut())) << "no pets at all";
    empty.Hide();

    Own(Pet(1, 30, Rarity::MAGIC));
    Own(Pet(2, 90, Rarity::RARE, 2));
    Own(Pet(3, 60, Rarity::MAGIC));
    world.Hero().GetPetEquippedData().EquipPet(1);
    PetListPopup& list = OpenList();
    EXPECT_EQ(list.CurrentTab(), PetListTabType::ALL);
    struct Case {
        PetListTabType tab;
        std::vector<int32_t> listed;
    };
    const Case cases[] = {{PetListTabType::ALL, {1, 2, 3}},
                          {PetListTabType::MAGIC, {1, 3}},
                          {PetListTabType::RARE, {2}},
                          {PetListTabType::LEGENDARY, {}},
                          {PetListTabType::ULTIMATE, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        list.ShowInventoryWithTab(c.tab);
        // The grid is read after the frames have run, so that the tab change has reached the
        // views.
        world.Frames();
        EXPECT_EQ(Listed(*list.Inventory()), c.listed);
        EXPECT_EQ(ShortCutShown(list.ShortCut()), c.listed.empty());
    }
    // The loop leaves the popup on ULTIMATE, so finding ALL after reopening shows that the tab was
    // reset and not just kept.
    list.Hide();
    PetListPopup& again = OpenList();
    EXPECT_EQ(again.CurrentTab(), PetListTabType::ALL) << "every showing opens on ALL";
}

// Pet 1 has both enhance 20 and awaken exp, pet 2 has neither, so one cell must show the badge and
// the other must not. Pet 2 is weaker but is the companion, which fixes the cell order as 2, then
// 1.
TEST_F(PetScreensTest, ListCellsMarkTheCompanionAndShowTheAwakenBadgeFromEnhanceTwenty) {
    userdata::PetCollectData awakened = Pet(1, 30, Rarity::MAGIC);
    awakened.enhanceLevel = 20;
    awakened.awakenExp = 150;
    Own(awakened);
    Own(Pet(2, 10, Rarity::MAGIC));
    world.Hero().GetPetEquippedData().EquipPet(2);
    OpenList();
    std::vector<features::PetListInventoryItemView*> cells;
    platform::engine::SceneObject* list = platform::ui::FindByPath(world.Scene(), kList);
    // Keeps just the cells active in the scene, so inactive ones can't upset the count or the
    // indices used below.
    for (const auto& cell : platform::engine::ComponentsInChildren<features::PetListInventoryItemView>(*list))
        if (cell->Owner().ActiveInHierarchy()) cells.push_back(cell.get());
    // Fatal on purpose: the lines after it index cells 0 and 1.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->GetCollectID(), 2) << "the companion first";
    EXPECT_TRUE(cells[0]->wg_inUse.Get()->ActiveSelf());
    EXPECT_FALSE(cells[1]->wg_inUse.Get()->ActiveSelf());
    ASSERT_NE(cells[1]->awakenLevelView, nullptr);
    EXPECT_TRUE(cells[1]->awakenLevelView->Owner().ActiveSelf()) << "enhance 20 with awaken exp";
    EXPECT_EQ(TextOf(cells[1]->lb_leftTop), "");
    EXPECT_FALSE(cells[0]->awakenLevelView->Owner().ActiveSelf());

    // Its tap opens the pet's manager with the pet selected.
    cells[1]->ClickItem();
    world.Opened();
    ASSERT_TRUE(world.IsShown(kManager));
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->collectID, 1);
}

// Three pieces separate what is free from what is offered: weapon 3 is on the hero, weapon 1 is
// free and fits the open tab, ring 2 is free but belongs to another tab. The steps depend on each
// other, from equipping a piece through unequipping it to equipping the pet.
TEST_F(PetScreensTest, TheManagerPutsPiecesOnItsPetAndClosesWhenThePetItselfIsEquipped) {
    Own(equipment_test::Piece(1, EquipmentType::WEAPON, 40.0f));
    Own(equipment_test::Piece(2, EquipmentType::RING, 10.0f));
    Own(equipment_test::Piece(3, EquipmentType::WEAPON, 20.0f));
    // The hero's slots are keyed by the type's name, and the value is the collect id of the worn
    // piece.
    world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("WEAPON", 3);
    Own(Pet(5, 30, Rarity::MAGIC));
    PetManagerPopup& manager = OpenManager(5);
    features::PetManagerInventoryView& grid = *manager.Inventory();
    EXPECT_EQ(manager.CurrentTab(), config::InventoryType::WEAPON);
    EXPECT_EQ(Listed(grid), std::vector<int32_t>{1}) << "the hero's worn weapon is not offered";
    // The count covers free pieces of all types, so it starts at 2 (weapon 1 and ring 2) although
    // the weapon tab lists one. The whole text is kept to compare with after unequipping.
    const std::string freeBefore = TextOf(grid.lb_slotcount);
    EXPECT_EQ(freeBefore.substr(0, 2), "2/");

    // A cell opens the comparer for the pet; its equip button puts the
    // piece on the pet and the manager redraws.
    std::vector<features::PetManagerInventoryItemView*> cells;
    for (const auto& cell : platform::engine::ComponentsInChildren<features::PetManagerInventoryItemView>(manager.Owner()))
        if (cell->Owner().ActiveInHierarchy()) cells.push_back(cell.get());
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_TRUE(Tap(cells[0]->Owner()));
    auto* comparer = ui::ShellPopup<features::EquipmentComparerPopup>(world.Binder());
    ASSERT_TRUE(world.IsShown(kComparer));
    // The target decides who receives the piece. With the hero as target, the click below would
    // replace weapon 3 instead of filling the pet's slot.
    EXPECT_EQ(comparer->Parameter().EquipmentTarget, config::EquipmentTarget::PET);
    comparer->RightPanel()->equipButton->Click();
    world.Opened();
    EXPECT_EQ(Inventory().GetPetCollectData(5)->petEquippedEquipmentData.GetEquipppedEquipmentCollectId(EquipmentType::WEAPON), 1);
    EXPECT_EQ(world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Find("WEAPON") != nullptr &&
                  *world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Find("WEAPON") == 3,
              true)
        << "the hero keeps its weapon";
    ASSERT_TRUE(world.IsShown(kManager));
    // Slot view 0 is the weapon slot; it must show the piece while the grid, now out of free
    // weapons, is empty.
    EXPECT_EQ(manager.InfoContainer()->slotViews[0]->Shown()->collectID, 1);
    EXPECT_TRUE(Listed(grid).empty()) << "the piece is worn now";
    EXPECT_EQ(TextOf(grid.lb_slotcount).substr(0, 2), "1/") << "a piece worn by the pet is not free";

    // Unequip-all frees it again.
    grid.Unequip();
    world.Frames();
    EXPECT_EQ(TextOf(grid.lb_slotcount), freeBefore);
    EXPECT_EQ(manager.InfoContainer()->slotViews[0]->Shown(), nullptr);

    // The pet's own equip button makes it the companion and closes the screen.
    manager.InfoContainer()->equipButton->Click();
    world.Frames();
    EXPECT_TRUE(world.Hero().GetPetEquippedData().IsEquipped(5));
    EXPECT_FALSE(world.IsShown(kManager));
    EXPECT_EQ(Selected(), nullptr) << "hiding clears the selected pet";
    world.Opened();
    EXPECT_TRUE(world.IsShown(kList)) << "back on the pet list, not on an empty screen";
}

// Covers three calls of AutoEquip on one manager: with a better piece, with nothing better, and
// with no pet selected. The manager reference is still used after Hide, so the popup object must
// survive being hidden.
TEST_F(PetScreensTest, AutoEquipProposesForTheOpenPetOnly) {
    Own(equipment_test::Piece(1, EquipmentType::WEAPON, 40.0f));
    Own(Pet(5, 30, Rarity::MAGIC));
    PetManagerPopup& manager = OpenManager(5);
    manager.Inventory()->AutoEquip();
    world.Opened();
    ASSERT_TRUE(world.IsShown(kAutoEquip));
    ui::ShellPopup<features::AutoEquipEquipmentPopup>(world.Binder())->ClickAccept();
    world.Opened();
    EXPECT_EQ(Inventory().GetPetCollectData(5)->petEquippedEquipmentData.GetEquipppedEquipmentCollectId(EquipmentType::WEAPON), 1);
    EXPECT_EQ(manager.InfoContainer()->slotViews[0]->Shown()->collectID, 1) << "the manager redraws";

    // What the pet wears stays proposed when nothing beats it.
    manager.Inventory()->AutoEquip();
    world.Opened();
    ASSERT_TRUE(world.IsShown(kAutoEquip));
    // Dismissed without accepting, so the pet still wears piece 1 and the popup is out of the way
    // for the last check.
    ui::ShellPopup<features::AutoEquipEquipmentPopup>(world.Binder())->Hide();
    world.Frames();

    // With no pet open nothing is proposed.
    manager.Hide();
    // The ring added next is a free piece that could be proposed, so the missing popup can be put
    // down to the missing pet and not to a lack of pieces.
    ASSERT_EQ(Selected(), nullptr);
    Own(equipment_test::Piece(2, EquipmentType::RING, 10.0f));
    manager.Inventory()->AutoEquip();
    world.Opened();
    EXPECT_FALSE(world.IsShown(kAutoEquip));
}

}  // namespace GAME_FILE_LOCAL
