/*
 * Runs the rune manager popup through signals, taps and direct calls, then checks its tabs, grids,
 * detail view and piece panel. There are two ways in: on a rune, to look through the stacks, or
 * for a piece of equipment, to choose runes for it. In the second case RuneDataManager holds the
 * piece until the popup hides, so the fixture registers a new one before each test. What the
 * player asks for leaves the popup as signals, and the tests collect these instead of looking for
 * their effects. Hiding and reopening keeps the same popup object, and several tests hold on to
 * one reference throughout.
 */
#include "features/crafting/ui/RuneManagerPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Service.h"
#include "features/crafting/RuneDataManager.h"
#include "features/crafting/RuneSignals.h"
#include "features/crafting/ui/RuneInventoryView.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using features::RuneInventoryTabType;
using features::RuneManagerPopup;
using features::ViewRuneInfoType;
using userdata::RuneRarity;
using userdata::RuneType;
using Tab = RuneInventoryTabType;
using Stacks = std::vector<std::pair<RuneType, RuneRarity>>;

constexpr const char* kPopup = "UI_Camera2/RuneManagerPopup";

// Looks at the whole chain of parents, so a part that is switched on inside a hidden container
// counts as not shown. Checks that need only the part's own switch call ActiveSelf directly.
bool Shown(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveInHierarchy();
}

// Builds a weapon that belongs to nobody yet; Own puts it into the inventory. The slots are found
// by index from 0, so a weapon with 3 slots has 0, 1 and 2, and one with 0 slots has nowhere to
// put a rune.
userdata::EquipmentCollectData Weapon(int32_t collectId, int32_t slots) {
    userdata::EquipmentCollectData piece;
    piece.collectID = collectId;
    piece.configId.collectId = collectId;
    piece.configId.EquipmentType = config::EquipmentType::WEAPON;
    piece.configId.Rarity = config::Rarity::RARE;
    piece.configId.Tier = config::EquipmentTier::ONE;
    piece.configId.visualId = 5;
    for (int32_t i = 0; i < slots; ++i) piece.AddRuneSlot();
    return piece;
}

// The shipped rune manager for the world's hero, opened by its two signals.
class RuneManagerPopupTest : public testing::Test {
protected:
    void SetUp() override {
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        // The start-up step that makes the managers is not run here.
        core::Service::Unset<features::RuneDataManager>();
        // One test calls SetUp again for each of its cases. The Unset above then drops the manager
        // of the case before, and this puts a new one in its place.
        core::Service::Set(std::make_shared<features::RuneDataManager>());
        // This is the same signal that opens the manager, so openings made by the tests land in
        // the list too. OpenOn clears them out.
        world.Get<features::ShowRuneManagerPopupSignal>().AddListener(
            [this](userdata::Rune rune) { reopenedOn.push_back(rune); });
    }
    // The service registry lives outside the fixture, so a manager left in it would still be there
    // for the next test.
    void TearDown() override { core::Service::Unset<features::RuneDataManager>(); }
    userdata::InventoryData& Inventory() { return *world.Hero().GetInventoryData(); }
    // A count of 0 adds nothing, which makes the call a way to fetch a stack already held, or to
    // leave an empty one in the inventory.
    userdata::Rune Stack(RuneType type, RuneRarity rarity, int32_t count) {
        Inventory().AddRune(type, rarity, count, userdata::RewardReason::GiftCode);
        return *Inventory().FindRune(type, rarity);
    }
    // The inventory files the piece under its id as text, so id 7 goes under "7". The piece is
    // handed back so that the call can be nested inside OpenFor.
    userdata::EquipmentCollectData Own(userdata::EquipmentCollectData piece) {
        Inventory().equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
        return piece;
    }
    RuneManagerPopup& Popup() {
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<RuneManagerPopup>();
    }
    // The second clear drops the entry made by this very Dispatch. Whatever is in reopenedOn
    // afterwards was sent by the popup itself.
    RuneManagerPopup& OpenOn(const userdata::Rune& rune) {
        reopenedOn.clear();
        world.Get<features::ShowRuneManagerPopupSignal>().Dispatch(rune);
        world.Opened();
        reopenedOn.clear();
        return Popup();
    }
    // Uses another signal than OpenOn, so it leaves reopenedOn alone.
    RuneManagerPopup& OpenFor(const userdata::EquipmentCollectData& piece) {
        world.Get<features::ShowChangeRunePopupSignal>().Dispatch(piece);
        world.Opened();
        return Popup();
    }
    // The stacks the main tab's grid lists, in order.
    Stacks Listed(const RuneManagerPopup& popup) {
        Stacks listed;
        // The view keeps only collect entries, so each id is matched back to a rune in the
        // inventory. The outer loop follows the view's list, which keeps the result in grid order;
        // an entry without a matching rune is left out.
        for (const auto& key : popup.Inventory(popup.CurrentMainTab())->collectdata)
            for (const userdata::Rune& rune : Inventory().runes)
                if (rune.collectId == key.collectID) listed.push_back({rune.type, rune.rarity});
        return listed;
    }
    // The cells of the main tab's grid showing a stack, in order.
    std::vector<features::RuneInventoryItemView*> Cells(const RuneManagerPopup& popup) {
        // Unlike Listed, which reads the view's data, this walks the scene and finds what the grid
        // really draws. Rune and ore tabs have a grid each, and the current main tab decides which
        // one is read.
        std::vector<features::RuneInventoryItemView*> cells;
        const std::string grid = popup.IsOreTab(popup.CurrentMainTab()) ? "/InventoryOre" : "/Inventory";
        auto* content = platform::ui::FindByPath(world.Scene(), std::string(kPopup) + grid + "/Scroll/Content");
        if (content == nullptr) return cells;
        // The content's children are rows and the cells are their children. Cells that are hidden
        // or carry no data are passed over, so the result can be shorter than the grid.
        for (int32_t r = 0; r < content->ChildCount(); ++r)
            for (int32_t c = 0; c < content->GetChild(r)->ChildCount(); ++c)
                if (auto* cell = content->GetChild(r)->GetChild(c)->GetComponent<features::RuneInventoryItemView>();
                    cell && cell->Owner().ActiveInHierarchy() && cell->GetCollectData())
                    cells.push_back(cell);
        return cells;
    }
    // The detail view is one object that moves between containers, so comparing its parent with
    // the anchor tells where it stands now.
    bool InfoUnder(const RuneManagerPopup& popup, const platform::engine::ObjectHandle& anchor) {
        return popup.Info()->Owner().Parent() == anchor.Get();
    }

    ui_test::ShellWorld world;
    std::vector<userdata::Rune> reopenedOn;
};

TEST_F(RuneManagerPopupTest, OpensOnARuneOnTheTabOfItsKind) {
    struct Case {
        const char* name;
        RuneType type;
        // Chosen during an earlier opening, to see what the next opening makes of it.
        Tab subTabBefore;
        Tab main, sub;
    };
    for (const Case& c : {
             // Opening on a rune changes the sub tab only when the current one would not list it.
             // An ore rune leaves it alone, a defense rune moves OFFENSE to DEFENSE, and
             // ALL_EQUIPPABLE_RUNE already lists defense and stays.
             Case{"a reforge rune", RuneType::REFORGE_TIER, Tab::ALL_EQUIPPABLE_RUNE, Tab::ORE, Tab::ALL_EQUIPPABLE_RUNE},
             Case{"a defense rune while the offense tab is on", RuneType::DEFENSE, Tab::OFFENSE, Tab::RUNE, Tab::DEFENSE},
             Case{"a defense rune while every kind is listed", RuneType::DEFENSE, Tab::ALL_EQUIPPABLE_RUNE, Tab::RUNE,
                  Tab::ALL_EQUIPPABLE_RUNE},
         }) {
        SCOPED_TRACE(c.name);
        // This first opening on an offense rune only sets the scene; the one being checked comes
        // after the popup has been hidden.
        RuneManagerPopup& popup = OpenOn(Stack(RuneType::OFFENSE, RuneRarity::COMMON, 1));
        popup.ShowInventoryWithSubTab(c.subTabBefore);
        popup.Hide();
        world.Seconds(0.5f);
        // The sub tab has to outlive the hiding. If it fell back to ALL_EQUIPPABLE_RUNE, the
        // second case would end there and not on DEFENSE.
        OpenOn(Stack(c.type, RuneRarity::MAGIC, 2));
        EXPECT_TRUE(world.IsShown(kPopup));
        EXPECT_EQ(popup.CurrentMainTab(), c.main);
        EXPECT_EQ(popup.CurrentSubTab(), c.sub);
        EXPECT_EQ(Shown(popup.subTabContainer), c.main != Tab::ORE);
        EXPECT_TRUE(Shown(popup.Info()->Owner().Handle()));
        EXPECT_TRUE(InfoUnder(popup, popup.runeInfoContainer));
        EXPECT_EQ(popup.Info()->rune.type, c.type);
        EXPECT_TRUE(Shown(popup.Info()->btn_sell));
        // No piece is involved when the manager opens on a rune, so its panel stays away.
        EXPECT_FALSE(Shown(popup.PiecePanel()->Owner().Handle()));
        popup.Hide();
        world.Seconds(0.5f);
    }
}

TEST_F(RuneManagerPopupTest, EachTabListsItsKindsInTheMixedOrderAndAnEmptyTabOffersTheShortcut) {
    Stack(RuneType::DEFENSE, RuneRarity::RARE, 1);
    Stack(RuneType::OFFENSE, RuneRarity::COMMON, 3);
    Stack(RuneType::OFFENSE, RuneRarity::LEGENDARY, 1);
    Stack(RuneType::TACTIC, RuneRarity::MAGIC, 0);  // empty: listed nowhere
    Stack(RuneType::REFORGE_SOCKET, RuneRarity::RARE, 1);
    Stack(RuneType::REFORGE_STAT_TYPE, RuneRarity::LEGENDARY, 1);
    Stack(RuneType::REFORGE_SOCKET, RuneRarity::DAMAGED, 1);
    // Adds nothing and only fetches the stack of 3 added above, so that the manager can open on
    // it.
    RuneManagerPopup& popup = OpenOn(Stack(RuneType::OFFENSE, RuneRarity::COMMON, 0));
    // Kind comes first and rarity second. The empty tactic stack is missing, and the three reforge
    // stacks belong to the ore tab.
    EXPECT_EQ(Listed(popup), (Stacks{{RuneType::OFFENSE, RuneRarity::LEGENDARY},
                                     {RuneType::OFFENSE, RuneRarity::COMMON},
                                     {RuneType::DEFENSE, RuneRarity::RARE}}));
    EXPECT_FALSE(popup.ShortCut()->Owner().ActiveSelf());

    // Goes through a real tap on the button, and the frames that follow let the popup react before
    // it is read.
    world.Driver().Tap(std::string(kPopup) + "/SubTabs/Defense");
    world.Frames();
    EXPECT_EQ(popup.CurrentSubTab(), Tab::DEFENSE);
    EXPECT_EQ(Listed(popup), (Stacks{{RuneType::DEFENSE, RuneRarity::RARE}}));

    world.Driver().Tap(std::string(kPopup) + "/SubTabs/Tactic");
    world.Frames();
    // The only tactic stack has a count of 0, so the tab has nothing to list and the shortcut
    // takes its place.
    EXPECT_TRUE(Listed(popup).empty());
    EXPECT_TRUE(popup.ShortCut()->Owner().ActiveSelf());
    EXPECT_EQ(ui::ShortCutFindItem::MessageKey(popup.ShortCut()->findItemType), std::string("NO_RUNE_IN_INVENTORY"));

    // The ore tab: the rare socket rune (key 530) ties with the legendary
    // stat-type rune and both come before the damaged socket rune (500).
    world.Driver().Tap(std::string(kPopup) + "/MainTabs/Ore");
    world.Frames();
    EXPECT_EQ(popup.CurrentMainTab(), Tab::ORE);
    EXPECT_FALSE(Shown(popup.subTabContainer));
    // Only the size and the last entry are checked, because the first two tie and may come in
    // either order.
    const Stacks ore = Listed(popup);
    ASSERT_EQ(ore.size(), 3u);
    EXPECT_EQ(ore[2], (std::pair{RuneType::REFORGE_SOCKET, RuneRarity::DAMAGED}));
    EXPECT_FALSE(popup.ShortCut()->Owner().ActiveSelf());

    // Back on the rune tab, the sub tab chosen before is on again.
    world.Driver().Tap(std::string(kPopup) + "/MainTabs/Rune");
    world.Frames();
    EXPECT_EQ(popup.CurrentSubTab(), Tab::TACTIC);
    EXPECT_TRUE(Shown(popup.subTabContainer));
}

TEST_F(RuneManagerPopupTest, ShowingATabClearsTheNewMarkOfItsKind) {
    // Pairs a tab with the one kind whose mark goes when that tab is shown.
    struct Case {
        Tab tab;
        RuneType cleared;
    };
    const RuneType kinds[] = {RuneType::OFFENSE, RuneType::DEFENSE, RuneType::SURVIVAL, RuneType::TACTIC,
                              RuneType::FORGE};
    RuneManagerPopup& popup = OpenOn(Stack(RuneType::OFFENSE, RuneRarity::COMMON, 1));
    // A tab covering several kinds still clears a single mark: ALL_EQUIPPABLE_RUNE and RUNE clear
    // only OFFENSE. ORE clears FORGE, although plain FORGE stacks are not listed on that tab.
    for (const Case& c : {Case{Tab::ALL_EQUIPPABLE_RUNE, RuneType::OFFENSE}, Case{Tab::SURVIVAL, RuneType::SURVIVAL},
                          Case{Tab::ORE, RuneType::FORGE}, Case{Tab::RUNE, RuneType::OFFENSE}}) {
        // Marks every kind again in each round, since the round before cleared one of them.
        for (const RuneType kind : kinds)
            app::PlayState()->ObtainNewRune(userdata::Rune::WithInitialCount(0, 1, kind, RuneRarity::COMMON));
        popup.ShowInventoryWithTab(c.tab);
        // Checks all five kinds, so a tab that cleared too much would fail just like one that
        // cleared nothing.
        for (const RuneType kind : kinds)
            EXPECT_EQ(app::PlayState()->HasObtainNewRune(kind), kind != c.cleared)
                << helpers::EnumToString(c.tab) << " " << helpers::EnumToString(kind);
    }
}

TEST_F(RuneManagerPopupTest, ACellReopensTheManagerOnItsRuneAndMarksTheChosenOne) {
    Stack(RuneType::OFFENSE, RuneRarity::RARE, 1);
    RuneManagerPopup& popup = OpenOn(Stack(RuneType::OFFENSE, RuneRarity::COMMON, 2));
    // Both stacks are offense runes, so rarity decides and the rare one takes the first cell.
    const auto cells = Cells(popup);
    ASSERT_EQ(cells.size(), 2u);
    // The manager was opened on the common stack, the second cell.
    EXPECT_FALSE(Shown(cells[0]->wg_select));
    EXPECT_TRUE(Shown(cells[1]->wg_select));
    // In rune mode a click does not switch the detail directly. The cell sends the manager's own
    // opening signal with its rune, and the fixture's listener catches it.
    cells[0]->ClickItem();
    ASSERT_EQ(reopenedOn.size(), 1u);
    EXPECT_EQ(reopenedOn[0].rarity, RuneRarity::RARE);
}

TEST_F(RuneManagerPopupTest, APieceWithoutSlotsOpensOnTheOreTabAndOneWithSlotsShowsItsRows) {
    // With no slots there is no place for a rune, so the popup goes to the forge and shows neither
    // the piece panel nor a detail.
    RuneManagerPopup& popup = OpenFor(Own(Weapon(7, 0)));
    EXPECT_EQ(popup.CurrentMainTab(), Tab::ORE);
    EXPECT_EQ(popup.CurrentViewType(), ViewRuneInfoType::INVENTORY_SELECT_TO_EQUIP);
    EXPECT_TRUE(Shown(popup.equipmentForgeContainer));
    EXPECT_FALSE(Shown(popup.PiecePanel()->Owner().Handle()));
    EXPECT_FALSE(Shown(popup.Info()->Owner().Handle()));
    popup.Hide();
    world.Seconds(0.5f);
    // Hiding lets go of the piece.
    EXPECT_FALSE(core::Service::Get<features::RuneDataManager>()->EquipmentCollectData.has_value());

    // Slot 0 is left empty on purpose, to give the first row its placeholder text. The runes go in
    // before Own, which takes the piece by value and stores it.
    userdata::EquipmentCollectData piece = Weapon(8, 3);
    piece.FindRuneSlot(1)->Equip(RuneType::OFFENSE, RuneRarity::COMMON);
    piece.FindRuneSlot(2)->Equip(RuneType::REFORGE_TIER, RuneRarity::COMMON);  // adds nothing to a weapon
    // The result is dropped because popup still refers to the same object, now opened for the
    // second piece.
    OpenFor(Own(piece));
    EXPECT_EQ(popup.CurrentMainTab(), Tab::RUNE);
    EXPECT_FALSE(Shown(popup.equipmentForgeContainer));
    features::RuneManagerPopupEquipmentSelectInfo& panel = *popup.PiecePanel();
    EXPECT_TRUE(Shown(panel.Owner().Handle()));
    struct Row {
        bool shown;
        std::string desc;
        bool removable;
    };
    // The piece has three slots, so the fourth row must be hidden. An empty desc on a shown row
    // stands for a stat line of any wording. Only the offense rune can be removed: the first slot
    // has nothing in it, and the reforge rune offers no button.
    const std::vector<Row> rows = {{true, "Empty rune slot", false},
                                   {true, "", true},
                                   {true, "This rune adds nothing to this piece", false},
                                   {false, "", false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        features::RuneManagerPopupEquipmentRuneSlot* row = panel.Slot(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Owner().ActiveSelf(), rows[i].shown);
        if (!rows[i].shown) continue;
        const std::string desc = platform::ui::parts::TextOf(row->lb_desc);
        // Looks just for the plus sign, so the test does not depend on the exact value in the
        // shipped table.
        if (rows[i].desc.empty()) {
            EXPECT_NE(desc.find("+"), std::string::npos) << desc;
        } else {
            EXPECT_EQ(desc, rows[i].desc);
        }
        EXPECT_EQ(Shown(row->btn_remove), rows[i].removable);
    }
}

TEST_F(RuneManagerPopupTest, RemovingARuneAsksToPayItsPriceFirst) {
    std::vector<ui::ShowConfirmWithSoulPopupParameter> asked;
    // The request is moved into the list so that its onAccept can still be called after the
    // dispatch is over.
    world.Get<ui::ShowConfirmWithSoulPopupSignal>().AddListener(
        [&asked](ui::ShowConfirmWithSoulPopupParameter p) { asked.push_back(std::move(p)); });
    // Each entry is the id of the piece and the index of the slot.
    std::vector<std::pair<int32_t, int32_t>> removed;
    world.Get<features::UnequipRuneSignal>().AddListener(
        [&removed](userdata::EquipmentCollectData piece, int32_t slot) { removed.push_back({piece.collectID, slot}); });
    userdata::EquipmentCollectData piece = Weapon(8, 2);
    piece.FindRuneSlot(1)->Equip(RuneType::OFFENSE, RuneRarity::MAGIC);
    RuneManagerPopup& popup = OpenFor(Own(piece));
    // This only asks. Nothing may be removed until the player accepts, which the empty list below
    // confirms.
    popup.PiecePanel()->Slot(1)->Remove();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Note");
    EXPECT_EQ(asked[0].content, "Take the rune out of its slot? It goes back to your chest.");
    // Checks that there is a price without fixing the amount.
    EXPECT_GT(asked[0].soul, 0);
    EXPECT_TRUE(removed.empty());
    // Plays the part of the dialog's accept button; the signal then names piece 8 and slot 1.
    asked[0].onAccept();
    EXPECT_EQ(removed, (std::vector<std::pair<int32_t, int32_t>>{{8, 1}}));
    // An empty slot offers nothing to remove.
    popup.PiecePanel()->Slot(0)->Remove();
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(RuneManagerPopupTest, ChoosingARuneForAPieceOpensItsDetailOnTheRight) {
    std::vector<std::pair<int32_t, RuneType>> slotted;
    world.Get<features::EquipRuneToSlotSignal>().AddListener(
        [&slotted](userdata::EquipmentCollectData piece, userdata::Rune rune) {
            slotted.push_back({piece.collectID, rune.type});
        });
    // One stack for each main tab, so each grid shows exactly one cell.
    Stack(RuneType::SURVIVAL, RuneRarity::COMMON, 2);
    Stack(RuneType::REFORGE_SOCKET, RuneRarity::COMMON, 1);
    RuneManagerPopup& popup = OpenFor(Own(Weapon(9, 1)));
    auto cells = Cells(popup);
    ASSERT_EQ(cells.size(), 1u);
    // While a piece is being fitted, a click picks the rune inside the open popup and does not
    // send the opening signal again.
    cells[0]->ClickItem();
    EXPECT_TRUE(reopenedOn.empty());
    features::RuneInfoView& info = *popup.Info();
    EXPECT_TRUE(Shown(info.Owner().Handle()));
    // In rune mode the detail stands in runeInfoContainer; here it moves to the right-hand one.
    EXPECT_TRUE(InfoUnder(popup, popup.runeInfoContainerRight));
    EXPECT_TRUE(Shown(info.btn_equip));
    EXPECT_FALSE(Shown(info.btn_sell));
    // The signal carries both the piece the manager was opened for and the rune on view, so the
    // listener gets 9 and SURVIVAL.
    info.Equip();
    EXPECT_EQ(slotted, (std::vector<std::pair<int32_t, RuneType>>{{9, RuneType::SURVIVAL}}));
    // Its close hides the detail only.
    info.Close();
    EXPECT_FALSE(Shown(info.Owner().Handle()));
    EXPECT_TRUE(world.IsShown(kPopup));

    // On the ore tab a reforge rune is chosen for the forge, and marked.
    world.Driver().Tap(std::string(kPopup) + "/MainTabs/Ore");
    world.Frames();
    cells = Cells(popup);
    ASSERT_EQ(cells.size(), 1u);
    cells[0]->ClickItem();
    // The cells are read again after the click, so the mark is checked on what the grid shows now
    // and not through pointers taken earlier.
    cells = Cells(popup);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_TRUE(Shown(cells[0]->wg_select));
    // Choosing an ore rune only marks its cell; the detail closed earlier stays hidden.
    EXPECT_FALSE(Shown(info.Owner().Handle()));
}

TEST_F(RuneManagerPopupTest, TheDetailFollowsItsStackAfterACombinationOrASale) {
    struct Case {
        const char* name;
        bool forPiece;
        int32_t left;
        bool popupStays, detailShown;
    };
    // With runes left, the detail stays on them. With none left, rune mode has nothing more to
    // show and closes, while equipment mode still has its piece and only drops the detail.
    for (const Case& c : {Case{"runes left, rune mode", false, 2, true, true},
                          Case{"the last runes combined, rune mode", false, 0, false, false},
                          Case{"the last runes combined, equipment mode", true, 0, true, false}}) {
        SCOPED_TRACE(c.name);
        // Gives each case an empty inventory, so the stack below starts from 3 and not from what
        // the last case left.
        SetUp();
        const userdata::Rune rune = Stack(RuneType::TACTIC, RuneRarity::COMMON, 3);
        RuneManagerPopup& popup = c.forPiece ? OpenFor(Own(Weapon(3, 1))) : OpenOn(rune);
        // Opening for a piece shows no detail by itself, so the rune has to be chosen first.
        if (c.forPiece) popup.SelectRune(rune);
        // Stands in for the combination: the count is changed directly, and the signal then tells
        // the popup to look at its stack again.
        Inventory().FindRune(RuneType::TACTIC, RuneRarity::COMMON)->SetCount(c.left);
        world.Get<features::OnCombineRuneSuccessSignal>().Dispatch();
        world.Seconds(0.5f);
        EXPECT_EQ(world.IsShown(kPopup), c.popupStays);
        if (c.popupStays) {
            EXPECT_EQ(Shown(popup.Info()->Owner().Handle()), c.detailShown);
            if (c.detailShown) {
                // The detail must have picked up the new count of 2 and not kept the 3 it was
                // opened with.
                EXPECT_EQ(popup.Info()->rune.count(), c.left);
            }
        }
        // In the second case the popup is already closed, so Hide is also called on a hidden popup
        // here.
        popup.Hide();
        world.Seconds(0.5f);
    }
    // A sale from the detail closes the manager.
    OpenOn(Stack(RuneType::TACTIC, RuneRarity::RARE, 1));
    // The stack is left at 1, so it is the sale itself that closes the manager and not an empty
    // stack.
    world.Get<features::OnSellRuneSuccessSignal>().Dispatch();
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kPopup));
}

}  // namespace GAME_FILE_LOCAL
