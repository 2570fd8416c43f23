/*
 * Drives the item comparer popup inside a test world and checks which of its two sides shows after
 * each way of opening it and after each command result. A case prepares the hero's records,
 * dispatches signals or taps a button, lets the world run, and then condenses the popup into one
 * Sides value to compare. Result signals are dispatched directly, so a case that needs a record
 * changed has to write it before dispatching. The rows of one table share a single world and
 * therefore reset it between runs.
 */
#include "features/equipment/ui/EquipmentComparerPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/ShownPieces.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using features::EquipmentComparerPopup;
using features::EquipmentInfoContainer;
using features::ShowItemComparerParameter;
using platform::ui::parts::TextOf;

constexpr const char* kPopup = "UI_Camera2/EquipmentComparerPopup";
// Both ids differ from 0, which Sides uses for a side that shows nothing. Turned into text they
// are also the inventory keys, "1" and "2".
constexpr int32_t kWorn = 1;
constexpr int32_t kOther = 2;

// Whether the popup is shown, and the collect id each side shows (0 for
// none).
struct Sides {
    bool popup;
    int32_t left, right;
    // Compares all three members, so one EXPECT_EQ covers the popup and both sides.
    bool operator==(const Sides&) const = default;
};

// GoogleTest prints a failed comparison through this operator, for example as "shown left 1 right
// 2". It has to stay in the namespace of Sides to be found.
std::ostream& operator<<(std::ostream& out, const Sides& s) {
    return out << (s.popup ? "shown" : "hidden") << " left " << s.left << " right " << s.right;
}

// The shipped comparer for the world's hero, who wears weapon 1 (attack 10)
// and owns weapon 2 (attack 30).
class EquipmentComparerPopupTest : public testing::Test {
public:
    // Public, so the cases' steps below can drive the world.
    void SetUp() override {
        // The records have to exist before Own and the slot assignment below write into them.
        equipment_test::GiveEmptyRecords(world.Hero());
        Own(equipment_test::Piece(kWorn, EquipmentType::WEAPON, 10.0f));
        Own(equipment_test::Piece(kOther, EquipmentType::WEAPON, 30.0f));
        // The slot stores a collect id, and this entry is what makes piece 1 the worn one.
        world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("WEAPON", kWorn);
    }
    void Own(const userdata::EquipmentCollectData& piece) {
        // The key is the piece's own collectID as text, and Item relies on the two agreeing.
        world.Hero().GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
    }
    std::shared_ptr<const features::IItem> Item(int32_t collectId) {
        // The result of Find is dereferenced unchecked, so the hero must own the piece at the
        // moment of the call.
        return std::make_shared<features::EquipmentItem>(
            *world.Hero().GetInventoryData()->equipmentCollectDatas.Find(std::to_string(collectId)));
    }
    // A cell tap: the worn piece on the left, not shown; the piece tapped
    // on the right.
    void TapCell(int32_t collectId, bool wearing = true) {
        // With the last argument false the worn piece is passed for comparison but does not open
        // its side: starting from a closed popup this gives left 0, right 2. If TapSlot has opened
        // the left side before, that side stays open and the result is left 1, right 2.
        Send({wearing ? Item(kWorn) : nullptr, Item(collectId), config::EquipmentTarget::CHARACTER, false});
    }
    // A worn slot's tap: the worn piece alone, shown.
    void TapSlot() { Send({Item(kWorn), nullptr, config::EquipmentTarget::CHARACTER, true}); }
    void Send(ShowItemComparerParameter parameter) {
        world.Get<features::ShowItemComparerPopupSignal>().Dispatch(parameter);
        world.Opened();
    }
    EquipmentComparerPopup* Popup() {
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        // Gives null when the scene has no object at the popup's path, so callers check the result
        // before hiding the popup.
        return object ? object->GetComponent<EquipmentComparerPopup>() : nullptr;
    }
    bool PopupShown() { return world.IsShown(kPopup); }
    Sides Now() {
        EquipmentComparerPopup* popup = Popup();
        // A side counts as showing when four things hold together: the panel exists, its isShow
        // flag is set, its scene object is active, and it has item data. If one fails the answer
        // is 0, so a panel flagged as shown on an inactive object counts as empty.
        const auto shownId = [](const ui::AbsItemInfoContainer* panel) {
            return panel && panel->isShow && panel->Owner().ActiveSelf() && panel->collectData
                       ? panel->collectData->collectID()
                       : 0;
        };
        // The panels of a hidden popup show nothing to the player.
        if (popup == nullptr || !PopupShown()) return {false, 0, 0};
        return {PopupShown(), shownId(popup->LeftPanel()), shownId(popup->RightPanel())};
    }

    ui_test::ShellWorld world;
};

TEST_F(EquipmentComparerPopupTest, WhichSidesShowForEachWayOfOpening) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // fixture as their argument instead.
        void (*open)(EquipmentComparerPopupTest&);
        Sides expected;
        bool rightArrow;  // the right main stat marked by its difference
    };
    // The arrow needs a worn piece to compare with, not an open left side. In the first row the
    // left side is closed, yet attack 30 against the worn 10 marks the stat; in the second there
    // is no worn item and no mark.
    const Case cases[] = {
        {"a cell while a weapon is worn", [](EquipmentComparerPopupTest& t) { t.TapCell(kOther); },
         {true, 0, kOther}, true},
        {"a cell while nothing is worn", [](EquipmentComparerPopupTest& t) { t.TapCell(kOther, false); },
         {true, 0, kOther}, false},
        {"a worn slot", [](EquipmentComparerPopupTest& t) { t.TapSlot(); }, {true, kWorn, 0}, false},
        {"a cell while the worn slot's side is open",
         [](EquipmentComparerPopupTest& t) {
             t.TapSlot();
             t.TapCell(kOther);
         },
         {true, kWorn, kOther}, true},
        {"nothing to show", [](EquipmentComparerPopupTest& t) { t.Send({}); }, {false, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A side left open by the previous row would count towards this one, so the popup is
        // closed first. On the first row there may be no popup yet.
        if (EquipmentComparerPopup* popup = Popup()) popup->Hide();
        c.open(*this);
        EXPECT_EQ(Now(), c.expected);
        if (c.expected.right == 0) continue;
        // The panel is handed out as its base type. Casting to a reference throws std::bad_cast if
        // it is another kind of container, so the arrow is not read from a wrong type.
        const auto& right = dynamic_cast<const EquipmentInfoContainer&>(*Popup()->RightPanel());
        EXPECT_EQ(right.mainArrow.Get()->ActiveSelf(), c.rightArrow) << TextOf(right.lb_mainStatValue);
    }
}

TEST_F(EquipmentComparerPopupTest, EachCommandResultClosesOrRedrawsTheSidesItConcerns) {
    struct Case {
        const char* name;
        // True starts the row from left 1, right 2; false starts it with the right side alone,
        // left 0, right 2.
        bool slotFirst;  // the worn slot's side open before the cell's
        void (*result)(EquipmentComparerPopupTest&);
        Sides expected;
    };
    // The two selling rows send the same signal and differ in their start: with both sides open
    // the worn piece remains, with the right side alone nothing is left and the popup hides. Piece
    // 2 stays in the inventory in both, so the signal itself closes the right side, not a missing
    // record.
    const Case cases[] = {
        {"equipping closes the popup", true,
         [](EquipmentComparerPopupTest& t) { t.world.Get<features::OnEquipEquipmentSuccessSignal>().Dispatch(t.Item(kOther)); },
         {false, 0, 0}},
        {"selling the right item leaves the worn one", true,
         [](EquipmentComparerPopupTest& t) { t.world.Get<features::OnSellOneEquipmentSuccessSignal>().Dispatch(); },
         {true, kWorn, 0}},
        {"selling the only side closes the popup", false,
         [](EquipmentComparerPopupTest& t) { t.world.Get<features::OnSellOneEquipmentSuccessSignal>().Dispatch(); },
         {false, 0, 0}},
        {"unequipping keeps the right item alone", true,
         [](EquipmentComparerPopupTest& t) {
             // The slot is emptied with -1 before the signal goes out, because the signal reports
             // a change and the redraw reads the records. The left side then drops to 0 while the
             // right keeps piece 2.
             t.world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("WEAPON", -1);
             t.world.Get<features::OnUnequipEquipmentSuccessSignal>().Dispatch(t.Item(kWorn));
         },
         {true, 0, kOther}},
        {"closing the only side closes the popup", false,
         [](EquipmentComparerPopupTest& t) {
             // A failed ASSERT_TRUE returns from this lambda alone, so the row still goes on to
             // its final comparison.
             ASSERT_TRUE(t.world.Driver().Tap(std::string(kPopup) + "/Right/EquipmentInfoContainer/Close"));
         },
         {false, 0, 0}},
        {"closing one of two sides keeps the other", true,
         [](EquipmentComparerPopupTest& t) {
             ASSERT_TRUE(t.world.Driver().Tap(std::string(kPopup) + "/Left/EquipmentInfoContainer/Close"));
         },
         {true, 0, kOther}},
        {"the comparer hides for the awaken screen", true,
         [](EquipmentComparerPopupTest& t) { t.world.Get<features::HideEquipmentComparerPopupSignal>().Dispatch(); },
         {false, 0, 0}},
        {"a locked item redraws both sides", true,
         [](EquipmentComparerPopupTest& t) { t.world.Get<features::OnLockEquipmentSuccessSignal>().Dispatch(t.Item(kOther)); },
         {true, kWorn, kOther}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp once; repeating it for each row puts piece 1 back into
        // the slot after the unequipping row has written -1 there.
        SetUp();
        if (EquipmentComparerPopup* popup = Popup()) popup->Hide();
        if (c.slotFirst) TapSlot();
        TapCell(kOther);
        c.result(*this);
        world.Frames(2);
        EXPECT_EQ(Now(), c.expected);
    }
}

// The sides are read from the hero's records at each show: an enhanced
// piece is redrawn with its new level, a piece sold elsewhere closes.
TEST_F(EquipmentComparerPopupTest, ARedrawReadsTheItemsAsTheHeroOwnsThemNow) {
    TapSlot();
    TapCell(kOther);
    // The record is changed while the popup is open, and the signal below prompts the redraw.
    // Reading level 5 from the right panel shows that the item was fetched anew.
    world.Hero().GetInventoryData()->equipmentCollectDatas.Find(std::to_string(kOther))->enhanceLevelObscuredInt = 5;
    world.Get<features::OnEnhanceEquipmentSuccessSignal>().Dispatch(Item(kOther));
    world.Frames();
    ASSERT_EQ(Now(), (Sides{true, kWorn, kOther}));
    EXPECT_EQ(Popup()->RightPanel()->collectData->enhanceLevel(), 5);

    // Piece 2 vanishes without a selling signal, and the signal that follows names piece 1. The
    // redraw still looks up both sides, so the right one closes.
    world.Hero().GetInventoryData()->equipmentCollectDatas.Remove(std::to_string(kOther));
    world.Get<features::OnLockEquipmentSuccessSignal>().Dispatch(Item(kWorn));
    world.Frames();
    EXPECT_EQ(Now(), (Sides{true, kWorn, 0}));

    // With neither piece left the popup closes.
    const std::shared_ptr<const features::IItem> worn = Item(kWorn);
    // The signal's item is built before this removal because Item could not find the piece
    // afterwards.
    world.Hero().GetInventoryData()->equipmentCollectDatas.Remove(std::to_string(kWorn));
    world.Get<features::OnLockEquipmentSuccessSignal>().Dispatch(worn);
    world.Frames();
    EXPECT_EQ(Now(), (Sides{false, 0, 0}));
}

TEST_F(EquipmentComparerPopupTest, TheBackKeyClosesIt) {
    TapCell(kOther);
    // Without this check a popup that failed to open would let the last expectation pass.
    ASSERT_TRUE(PopupShown());
    world.PressBack();
    world.Opened();
    EXPECT_FALSE(PopupShown());
}

}  // namespace GAME_FILE_LOCAL
