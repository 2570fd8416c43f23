/*
 * Opens the equipment popup by its signal in a test world and checks its tabs, grid, buttons and
 * rune icons. Tests fill the hero's records first and call Open afterwards, since the grid is
 * built from those records; a later change shows once a signal asks for a refresh. Taps and drags
 * go through the test driver by scene path, while results are read from the popup's own state or
 * from signals caught by listeners. Popups that open on top are closed with the back key before
 * the test goes on.
 */
#include "features/equipment/EquipmentPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "features/equipment/ShownPieces.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using equipment_test::Piece;

using config::EquipmentType;
using config::InventoryType;
using features::EquipmentInventoryItemView;
using features::EquipmentPopup;
using ui_test::ShellWorld;

// Scene path of the popup under the first popup camera. The tests append the tab, button and
// scroll names to it, so a renamed part in the template breaks them here.
constexpr const char* kPopup = "UI_Camera1/EquipmentPopup";

// The shipped popup for the world's hero, opened the way the hub opens it.
class EquipmentPopupTest : public testing::Test {
protected:
    // The empty records are there before any test opens the popup. The background listener is also
    // added first, so it hears the request sent while opening.
    void SetUp() override {
        equipment_test::GiveEmptyRecords(world.Hero());
        world.Get<ui::ShowBackgroundPopupSignal>().AddListener([this](const std::string& b) { backgrounds.push_back(b); });
    }

    // Writes the record only, under the collect id as text. A popup that is already open does not
    // learn of it until a signal such as the sale success is sent.
    void Own(const userdata::EquipmentCollectData& piece) {
        world.Hero().GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
    }
    // Marks a piece as worn without moving it out of the inventory record, so a worn piece is
    // normally added with Own as well.
    void Wear(const std::string& slot, int32_t collectId) {
        world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set(slot, collectId);
    }
    // Sends the signal, waits for the opening and then finds the popup by path. Calling it again
    // after closing gives the same object, which the reopening test checks.
    EquipmentPopup& Open() {
        world.Get<dungeon::ShowEquipmentPopupSignal>().Dispatch();
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<EquipmentPopup>();
    }
    // The collect ids the grid's shown cells hold, row by row.
    std::vector<int32_t> Listed(const EquipmentPopup& popup) const {
        // Reads the inventory's list and not the cell objects, and keeps its order, so comparing
        // with a vector checks the sorting as well as the contents.
        std::vector<int32_t> ids;
        for (const auto& key : popup.Inventory()->collectdata) ids.push_back(key.collectID);
        return ids;
    }
    // The scroll content holds rows and each row holds cells, so the first cell is the first child
    // of the first child. Returns null for a grid without rows, or a first row without cells;
    // tests check this before using it.
    EquipmentInventoryItemView* FirstCell() const {
        auto* object = platform::ui::FindByPath(world.Scene(), std::string(kPopup) + "/Inventory/Scroll/Content");
        if (object == nullptr || object->ChildCount() == 0) return nullptr;
        platform::engine::SceneObject* row = object->GetChild(0);
        return row->ChildCount() > 0 ? row->GetChild(0)->GetComponent<EquipmentInventoryItemView>() : nullptr;
    }

    // Mutable because the const helper FirstCell needs the scene of this world.
    mutable ShellWorld world;
    std::vector<std::string> backgrounds;
};

TEST(EquipmentTabTest, EachKindClearsItsCategoryAndPointsToItsShop) {
    using config::EquipmentCategory;
    using Find = ui::ShortCutFindItem::FindItemType;
    // The kind of tab, the category it marks as seen and the shop its shortcut leads to. Pets keep
    // their own category but point to the weapon shop, and runes use the weapon values for both,
    // so these two rows record the fallback.
    struct Case {
        InventoryType type;
        EquipmentCategory seen;
        Find shortcut;
    };
    for (const Case& c : {Case{InventoryType::WEAPON, EquipmentCategory::WEAPON, Find::WEAPON},
                          Case{InventoryType::ARMOR, EquipmentCategory::ARMOR, Find::ARMOR},
                          Case{InventoryType::ACCESORIES, EquipmentCategory::ACCESSORY, Find::ACCESSORY},
                          Case{InventoryType::COSMETIC, EquipmentCategory::COSMETIC, Find::COSMETIC},
                          Case{InventoryType::ANCIENT, EquipmentCategory::ANCIENT, Find::ANCIENT},
                          Case{InventoryType::PET, EquipmentCategory::PET, Find::WEAPON},
                          Case{InventoryType::RUNE, EquipmentCategory::WEAPON, Find::WEAPON}}) {
        const features::EquipmentTab tab = features::EquipmentTabOf(c.type);
        // The number of the tab kind is added to the message because all rows run in one test.
        EXPECT_EQ(tab.seenCategory, c.seen) << static_cast<int>(c.type);
        EXPECT_EQ(tab.findItem, c.shortcut) << static_cast<int>(c.type);
    }
}

// Four pieces cover the cases: 1 and 2 are listed weapons, 3 belongs to the armour tab and 4 is
// worn. With strengths 10 and 30 the list is 2, then 1; piece 4 is left out although its 50 is the
// highest.
TEST_F(EquipmentPopupTest, OpensOnTheWeaponsWithTheInventoryBackgroundAndTheSlotCounter) {
    Own(Piece(1, EquipmentType::WEAPON, 10.0f));
    Own(Piece(2, EquipmentType::WEAPON, 30.0f));
    Own(Piece(3, EquipmentType::CHEST_ARMOR, 20.0f));
    Own(Piece(4, EquipmentType::WEAPON, 50.0f));
    Wear("WEAPON", 4);
    EquipmentPopup& popup = Open();
    EXPECT_TRUE(world.IsShown(kPopup));
    EXPECT_EQ(popup.CurrentTab(), InventoryType::WEAPON);
    EXPECT_TRUE(popup.Tab(InventoryType::WEAPON)->IsOn());
    EXPECT_FALSE(popup.Tab(InventoryType::ARMOR)->IsOn());
    // The worn weapon is not listed; the stronger of the others comes first.
    EXPECT_EQ(Listed(popup), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(backgrounds, std::vector<std::string>{EquipmentPopup::kBackground});
    // Three of the four owned pieces count, the worn one being left out, while the chest armour
    // counts although its tab is not open. Only the part up to the slash is compared, so the
    // capacity may change.
    EXPECT_EQ(platform::ui::parts::TextOf(popup.Inventory()->lb_slotcount).rfind("3/", 0), 0u)
        << platform::ui::parts::TextOf(popup.Inventory()->lb_slotcount);
    // The shortcut is for empty tabs, and this one lists two weapons.
    EXPECT_FALSE(popup.ShortCut()->Owner().ActiveSelf());
}

TEST_F(EquipmentPopupTest, EachTabListsItsKindAndAnEmptyOneShowsItsShortcut) {
    Own(Piece(1, EquipmentType::WEAPON, 10.0f));
    Own(Piece(2, EquipmentType::RING, 10.0f));
    EquipmentPopup& popup = Open();
    // One tab to tap and what it should show. The order starts with Armor and ends with Weapon
    // because the popup opens on the weapons, so each tap is a real change of tab.
    struct Case {
        const char* tab;
        InventoryType type;
        std::vector<int32_t> listed;
        const char* shortcut;  // null: hidden
    };
    for (const Case& c : {Case{"Armor", InventoryType::ARMOR, {}, "You have no armor yet."},
                          Case{"Accessory", InventoryType::ACCESORIES, {2}, nullptr},
                          Case{"Cosmetic", InventoryType::COSMETIC, {}, "You have no costume yet."},
                          Case{"Ancient", InventoryType::ANCIENT, {}, "You have no relic yet."},
                          Case{"Weapon", InventoryType::WEAPON, {1}, nullptr}}) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Tabs/" + c.tab));
        world.Frames();
        EXPECT_EQ(popup.CurrentTab(), c.type);
        EXPECT_TRUE(popup.Tab(c.type)->IsOn());
        // Going through the popup's own tab order means that a tab added there is checked as well.
        for (const InventoryType other : EquipmentPopup::kTabOrder) {
            if (other != c.type) {
                EXPECT_FALSE(popup.Tab(other)->IsOn()) << "only one tab is lit";
            }
        }
        // The lit and unlit looks are two separate objects under the tab. Both are checked, since
        // showing one does not by itself hide the other.
        EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Tabs/" + c.tab + "/Active"));
        EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/Tabs/" + c.tab + "/Idle"));
        EXPECT_EQ(Listed(popup), c.listed);
        EXPECT_EQ(popup.ShortCut()->Owner().ActiveSelf(), c.shortcut != nullptr);
        if (c.shortcut) {
            EXPECT_EQ(platform::ui::parts::TextOf(popup.ShortCut()->lb_shortCut), c.shortcut);
        }
    }
}

// A drag of the grid to its end and back leaves the tabs answering the
// next tap.
TEST_F(EquipmentPopupTest, ATabTapAfterAGridDragIsTaken) {
    // Forty weapons give the grid something to scroll. The single armour piece, 41, makes the
    // result of the later tab change easy to tell from the weapon list.
    for (int32_t id = 1; id <= 40; ++id) Own(Piece(id, EquipmentType::WEAPON, static_cast<float>(id)));
    Own(Piece(41, EquipmentType::CHEST_ARMOR, 1.0f));
    EquipmentPopup& popup = Open();
    const std::string scroll = std::string(kPopup) + "/Inventory/Scroll";
    // The press lands on a cell, which hands its drags to the grid.
    world.Driver().Drag(scroll, {0.0f, -400.0f}, 20);
    // The second drag is equal and opposite to the first, so the grid is brought back before the
    // tab is tapped.
    world.Driver().Drag(scroll, {0.0f, 400.0f}, 20);
    world.Frames();
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Tabs/Armor"));
    world.Frames();
    EXPECT_EQ(popup.CurrentTab(), InventoryType::ARMOR);
    EXPECT_EQ(Listed(popup), std::vector<int32_t>{41});
}

TEST_F(EquipmentPopupTest, ReopensOnTheTabThatWasOpenAndFollowsTabChangesFromOutside) {
    Own(Piece(1, EquipmentType::CHEST_ARMOR, 10.0f));
    EquipmentPopup& popup = Open();
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Tabs/Armor"));
    world.Frames();
    world.PressBack();
    // Gives the popup time to finish closing; without it the check that it is hidden, and the
    // opening after it, could meet a popup that is still on its way out.
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kPopup));
    EquipmentPopup& again = Open();
    // The same address shows that the popup is kept while closed and not built anew, which fits
    // the open tab being remembered.
    EXPECT_EQ(&again, &popup);
    EXPECT_EQ(again.CurrentTab(), InventoryType::ARMOR);
    EXPECT_TRUE(again.Tab(InventoryType::ARMOR)->IsOn());
    EXPECT_EQ(Listed(again), std::vector<int32_t>{1});

    // No tap is involved and no frame is run: the tab has to change while the signal is being
    // sent.
    world.Get<features::ChangeEquipmentInventoryTabSignal>().Dispatch(InventoryType::ANCIENT);
    EXPECT_EQ(again.CurrentTab(), InventoryType::ANCIENT);
    EXPECT_TRUE(again.Tab(InventoryType::ANCIENT)->IsOn());
    EXPECT_FALSE(again.Tab(InventoryType::ARMOR)->IsOn());
}

TEST_F(EquipmentPopupTest, AnEquipmentChangeRefreshesTheGrid) {
    EquipmentPopup& popup = Open();
    EXPECT_TRUE(Listed(popup).empty());
    // Added while the popup is open, so the grid does not know of piece 7 yet. The sale signal
    // serves here only as a notice that the equipment changed; the list must follow during the
    // dispatch, and the shortcut of the empty tab must go.
    Own(Piece(7, EquipmentType::WEAPON, 10.0f));
    world.Get<features::OnSellOneEquipmentSuccessSignal>().Dispatch();
    EXPECT_EQ(Listed(popup), std::vector<int32_t>{7});
    EXPECT_FALSE(popup.ShortCut()->Owner().ActiveSelf());
}

TEST_F(EquipmentPopupTest, TheButtonsAndACellSendTheirRequests) {
    Own(Piece(1, EquipmentType::WEAPON, 10.0f));
    Own(Piece(2, EquipmentType::WEAPON, 30.0f));
    Wear("WEAPON", 2);
    // The listeners are added next to the world's own handling and do not replace it. That is why
    // a tap both adds an entry here and opens the real popup checked below.
    std::vector<config::EquipmentCombinedType> sold;
    int expands = 0;
    std::vector<features::ShowItemComparerParameter> compared;
    world.Get<features::ShowSellAllEquipmentPopupSignal>().AddListener(
        [&](config::EquipmentCombinedType type) { sold.push_back(type); });
    world.Get<features::ShowInventoryExpandPopupSignal>().AddListener([&] { ++expands; });
    world.Get<features::ShowItemComparerPopupSignal>().AddListener(
        [&](const features::ShowItemComparerParameter& p) { compared.push_back(p); });
    Open();

    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Inventory/SellAll"));
    // The bulk sale opens over the popup; the back key closes it.
    world.Opened();
    EXPECT_TRUE(world.IsShown("UI_Camera2/SellAllEquipmentPopup"));
    world.PressBack();
    world.Seconds(0.5f);
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Inventory/BuySlot"));
    // The bulk sale carries the kind of the open tab, which is still the weapon tab, and one tap
    // gives exactly one entry.
    EXPECT_EQ(sold, std::vector<config::EquipmentCombinedType>{config::EquipmentCombinedType::WEAPON});
    EXPECT_EQ(expands, 1);
    // The slot purchase opens over the popup; the back key closes it.
    world.Opened();
    EXPECT_TRUE(world.IsShown("UI_Camera2/InventoryExpandPopup"));
    world.PressBack();
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown("UI_Camera2/InventoryExpandPopup"));
    EXPECT_TRUE(world.IsShown(kPopup));

    // The picks keep the worn weapon when nothing beats it, so a hero who
    // wears something always gets a proposal.
    int proposals = 0;
    world.Get<features::ShowAutoEquipEquipmentPopupSignal>().AddListener(
        [&](std::shared_ptr<features::IAutoEquipEquipmentParameter> p) { proposals += p != nullptr ? 1 : 0; });
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Inventory/AutoEquip"));
    EXPECT_EQ(proposals, 1);

    // Weapon 2 is worn and therefore not in the grid, which leaves weapon 1 as the first cell.
    EquipmentInventoryItemView* cell = FirstCell();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->GetEquipmentCollectData(), nullptr);
    EXPECT_EQ(cell->GetEquipmentCollectData()->collectID, 1);
    // Calls the cell's click directly and not through a tap on the screen.
    cell->ClickItem();
    ASSERT_EQ(compared.size(), 1u);
    // The comparison carries items by their general type, and the cast gives null if one is
    // something other than equipment. The worn piece (2) has to be on the left and the clicked one
    // (1) on the right.
    const auto* left = dynamic_cast<const features::EquipmentItem*>(compared[0].LeftCollectData.get());
    const auto* right = dynamic_cast<const features::EquipmentItem*>(compared[0].rightCollectData.get());
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->Data().collectID, 2);
    EXPECT_EQ(right->Data().collectID, 1);
    EXPECT_FALSE(compared[0].showLeft);
}

// The hero owns and wears nothing here. Every proposal signal counts, even one without a
// parameter, so 0 means that no signal was sent; the exact list also proves that the message
// appears once.
TEST_F(EquipmentPopupTest, AutoEquipWithNothingToPutOnSaysSoAndOpensNothing) {
    std::vector<std::string> tooltips;
    int proposals = 0;
    world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
        [&](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
    world.Get<features::ShowAutoEquipEquipmentPopupSignal>().AddListener(
        [&](std::shared_ptr<features::IAutoEquipEquipmentParameter>) { ++proposals; });
    Open();
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Inventory/AutoEquip"));
    EXPECT_EQ(tooltips, std::vector<std::string>{"No better equipment to put on"});
    EXPECT_EQ(proposals, 0);
}

TEST_F(EquipmentPopupTest, RuneIconsFollowThePiecesSlots) {
    // A local copy that the cases change freely. The one stored by Own exists only so that the
    // grid has a cell whose icons can be examined.
    userdata::EquipmentCollectData piece = Piece(1, EquipmentType::WEAPON, 10.0f);
    Own(piece);
    Open();
    EquipmentInventoryItemView* cell = FirstCell();
    ASSERT_NE(cell, nullptr);
    platform::engine::SceneObject* runes = cell->table_rune.Get();
    ASSERT_NE(runes, nullptr);
    // Shown means that the slot exists and its icon object is active; drawn means that a rune sits
    // in it and its sprite is enabled. For {false, true} both icons are shown but only the second
    // is drawn.
    struct Case {
        std::vector<bool> filled;  // per slot
        bool shown0, shown1, drawn0, drawn1;
    };
    for (const Case& c : {Case{{}, false, false, false, false}, Case{{true}, true, false, true, false},
                          Case{{false, true}, true, true, false, true}}) {
        piece.runeSlots.clear();
        for (const bool filled : c.filled) {
            userdata::RuneSlot slot;
            if (filled) slot.Equip(userdata::RuneType::DEFENSE, userdata::RuneRarity::RARE);
            piece.runeSlots.push_back(slot);
        }
        // Called directly with the changed copy, so neither the records nor a grid refresh take
        // part. All cases reuse one cell, so going from {true} to {false, true} also proves that
        // the first sprite is switched off again.
        EquipmentInventoryItemView::UpdateRune(piece, cell->table_rune);
        SCOPED_TRACE(std::to_string(c.filled.size()) + " slots");
        EXPECT_EQ(runes->GetChild(0)->ActiveSelf(), c.shown0);
        EXPECT_EQ(runes->GetChild(1)->ActiveSelf(), c.shown1);
        const bool drawn0 = runes->GetChild(0)->GetComponent<platform::ui::Sprite>()->Enabled();
        const bool drawn1 = runes->GetChild(1)->GetComponent<platform::ui::Sprite>()->Enabled();
        // Whether the sprite is enabled matters only for a visible icon, so hidden ones are not
        // compared.
        if (c.shown0) {
            EXPECT_EQ(drawn0, c.drawn0);
        }
        if (c.shown1) {
            EXPECT_EQ(drawn1, c.drawn1);
        }
        for (int i = 0; i < 2; ++i) {
            const bool drawn = i == 0 ? c.drawn0 : c.drawn1;
            if (!drawn) continue;
            // The name follows the rune put in above, DEFENSE and RARE.
            EXPECT_EQ(runes->GetChild(i)->GetComponent<platform::ui::Sprite>()->spriteName, "rune_defense_rare")
                << "slot " << i << " shows its rune";
        }
    }
}

}  // namespace GAME_FILE_LOCAL
