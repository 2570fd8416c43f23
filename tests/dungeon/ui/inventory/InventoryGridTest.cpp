/*
 * Drives the inventory grid through showing, scrolling, refilling and overlay picking, with a
 * small set of row views reused for lists of up to 1000 items. A show hands the grid a list of
 * collect data, the wrap container gives each row view a grid row index, and the row's cells look
 * their items up in the inventory. Tests therefore compare three things that must agree: where a
 * row stands, its rowIndex and the collect ids in its cells. The later tests replace the inventory
 * or the overlays under a grid or cell that is already filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ui/inventory/ShowInventoryCmd.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/ScrollView.h"
#include "support/dungeon/InventoryGridWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using userdata::ICollectData;

// The grid world with checks of where its rows stand.
class InventoryGridTest : public ::testing::Test, protected testsupport::InventoryGridWorld {
protected:
    void ShowAll(config::InventoryType type = config::InventoryType::WEAPON) { Show(type); }

    // Every shown row stands where its grid row belongs and shows that
    // row's items, cell by cell, by ascending collect id (1, 2, ...).
    void ExpectRowsInPlace() const {
        for (BaseInventoryRowView* row : Rows()) {
            if (!row->Owner().ActiveSelf()) continue;
            const float y = row->GetTransform().LocalPosition().y;
            // Works the grid row out from the height alone, so a row that was moved without being
            // refilled, or refilled without being moved, fails here.
            EXPECT_EQ(wrap->RowPlaceAt(y), row->rowIndex) << row->Owner().Name();
            for (std::size_t i = 0; i < row->itemViews.size(); ++i) {
                const BaseInventoryItemView& cell = *row->itemViews[i];
                // The last grid row may be part full; its spare cells are hidden and may hold any
                // id.
                if (!cell.Owner().ActiveSelf()) continue;
                // Five cells make a row and ids start at 1, so cell 2 of grid row 3 must show 3 *
                // 5 + 2 + 1 = 18.
                EXPECT_EQ(cell.GetCollectID(), row->rowIndex * 5 + static_cast<int32_t>(i) + 1);
            }
        }
    }
};

TEST_F(InventoryGridTest, RowCountsAreWholeRowsOfTheCellsPerRow) {
    struct Case {
        int32_t items;
        int32_t rows;
    };
    // 10 and 11 are the edge: ten items fill two rows exactly, and the eleventh opens a third.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{10, 2}, Case{11, 3}, Case{1000, 200}})
        EXPECT_EQ(grid->CalculateRowCount(c.items), c.rows) << c.items << " items";
}

TEST_F(InventoryGridTest, AShowFillsTheWindowsRowsPlusThreeFromGridRowZero) {
    struct Case {
        int items;
        int shownRows;
        int cellsInLastRow;
    };
    // 60 items need 12 grid rows, but only the 8 row views there are can show. With 11 items the
    // last shown row holds the single item left after two full rows.
    for (const Case& c : {Case{0, 0, 0}, Case{10, 2, 5}, Case{11, 3, 1}, Case{60, 8, 5}}) {
        SCOPED_TRACE(std::to_string(c.items) + " items");
        // AddEquipment adds to what is there, so each case needs a fresh inventory for its count
        // and for ids that start at 1 again.
        inventory = userdata::InventoryData{};
        AddEquipment(c.items);
        ShowAll();
        // The row views number 8 even for an empty list; the item count decides only how many of
        // them are active.
        EXPECT_EQ(wrap->RowsMade(), 8);
        EXPECT_EQ(wrap->count, grid->CalculateRowCount(c.items));
        EXPECT_EQ(grid->hookItems, static_cast<std::size_t>(c.items));
        EXPECT_EQ(ShownRows(), c.shownRows);
        ExpectRowsInPlace();
        // With no rows shown, the index below would be -1 cast to size_t, far outside the vector.
        if (c.shownRows == 0) continue;
        int cells = 0;
        for (const BaseInventoryItemView* cell : Rows()[static_cast<std::size_t>(c.shownRows - 1)]->itemViews)
            cells += cell->Owner().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(cells, c.cellsInLastRow);
    }
    // The counter runs on across the cases: one run for each of the four shows, the empty one
    // included.
    EXPECT_EQ(grid->hookRuns, 4);
}

TEST_F(InventoryGridTest, ScrollingToTheEndAndBackRecyclesTheRowsBetweenTheTwoLocks) {
    AddEquipment(1000);  // 200 grid rows
    ShowAll();
    // Taken after the first show, which makes the row views, so that a later rise can come only
    // from scrolling.
    const int madeAfterFirstShow = made;
    // The start's wrap tried to move the bottom row above grid row 0.
    EXPECT_EQ(wrap->lock, platform::ui::WrapContent::Edge::Top);
    scroll->Scroll(-300.0f);  // past the start: held there
    EXPECT_EQ(Rows()[0]->rowIndex, 0);
    EXPECT_FLOAT_EQ(scroll->GetTransform().LocalPosition().y, 0.0f);

    // 2000 steps of 37 ask for 74000, well past the end at 25430, so the remaining steps push
    // against the bottom lock.
    for (int step = 0; step < 2000; ++step) scroll->Scroll(37.0f);
    EXPECT_EQ(wrap->lock, platform::ui::WrapContent::Edge::Bottom);
    ExpectRowsInPlace();
    int32_t deepest = 0;
    for (BaseInventoryRowView* row : Rows()) deepest = std::max(deepest, row->rowIndex);
    EXPECT_EQ(deepest, 199);
    // 200 rows span 199 * 130 + 120; the window shows the last 560 of them.
    EXPECT_NEAR(scroll->GetTransform().LocalPosition().y, 199 * 130.0f + 120.0f - 560.0f, 1e-2f);

    // 2000 * 41 = 82000 upwards, again more than the whole way. The step differs from the one used
    // going down, so the rows are not simply met at the same offsets in reverse.
    for (int step = 0; step < 2000; ++step) scroll->Scroll(-41.0f);
    EXPECT_EQ(wrap->lock, platform::ui::WrapContent::Edge::Top);
    ExpectRowsInPlace();
    // Starts from the last grid row, as the loop can only lower it.
    int32_t highest = 199;
    for (BaseInventoryRowView* row : Rows()) highest = std::min(highest, row->rowIndex);
    EXPECT_EQ(highest, 0);
    EXPECT_EQ(made, madeAfterFirstShow) << "scrolling made objects";
}

TEST_F(InventoryGridTest, AShowStartsAgainFromTheTopWithTheSameRows) {
    AddEquipment(1000);
    ShowAll();
    // Moves 5000 down, so the row views hold grid rows far from the top when the shorter list
    // arrives and must be put back to the first rows.
    for (int step = 0; step < 100; ++step) scroll->Scroll(50.0f);
    const int madeBefore = made;
    inventory = userdata::InventoryData{};
    AddEquipment(12);
    ShowAll();
    EXPECT_EQ(made, madeBefore);
    EXPECT_FLOAT_EQ(scroll->GetTransform().LocalPosition().y, 0.0f);
    // 12 items make rows of 5, 5 and 2; the other row views, filled by the earlier list, have to
    // hide.
    EXPECT_EQ(ShownRows(), 3);
    ExpectRowsInPlace();
}

TEST_F(InventoryGridTest, ADragOnACellScrollsTheGrid) {
    AddEquipment(100);
    ShowAll();
    scene.Update(0.02f);  // the cells' drag forwarding finds the scroll view
    BaseInventoryItemView& cell = *Rows()[1]->itemViews[2];
    auto* forward = cell.Owner().GetComponent<platform::ui::DragScrollView>();
    ASSERT_NE(forward, nullptr);
    // The drag's y and the scroll offset run opposite ways: -60 on the cell moves the content by
    // +60.
    forward->OnUiDrag({0.0f, -60.0f});  // the touch moves up the screen
    EXPECT_FLOAT_EQ(scroll->GetTransform().LocalPosition().y, 60.0f);
}

TEST_F(InventoryGridTest, TheCommandShowsTheKindsListClearsForConsumablesAndIgnoresOtherKinds) {
    AddEquipment(7);
    ShowAll();
    ASSERT_EQ(ShownRows(), 2);
    struct Case {
        int type;
        bool listed;
        std::size_t items;
    };
    // An empty list and no list are different answers. Kinds 5, 6, 11 and 3 are listed with
    // nothing in them, which clears a grid, while 13 and -1 give no list and leave the grid alone.
    for (const Case& c : {Case{0, true, 7}, Case{12, true, 7}, Case{5, true, 0}, Case{6, true, 0}, Case{11, true, 0},
                          Case{3, true, 0}, Case{13, false, 0}, Case{-1, false, 0}}) {
        const ShowInventoryParameter parameter(grid, static_cast<config::InventoryType>(c.type), nullptr, nullptr);
        const auto list = ShowInventoryCmd::ListOf(inventory, parameter);
        ASSERT_EQ(list.has_value(), c.listed) << "type " << c.type;
        if (list) {
            EXPECT_EQ(list->size(), c.items) << "type " << c.type;
        }
    }
    // An unknown kind leaves the grid as it was; CONSUME empties it.
    ShowAll(static_cast<config::InventoryType>(13));
    EXPECT_EQ(ShownRows(), 2);
    ShowAll(config::InventoryType::CONSUME);
    EXPECT_EQ(ShownRows(), 0);
}

TEST_F(InventoryGridTest, ACellWhoseItemLeftTheInventoryHides) {
    AddEquipment(7);
    ShowAll();
    userdata::ItemLockData locks;
    userdata::CharacterEquippedEquipmentData worn;
    // Both records are empty, so piece 2 counts as neither locked nor worn and can be removed.
    ASSERT_TRUE(inventory.RemoveEquipment(2, locks, worn));
    BaseInventoryRowView& first = *Rows()[0];
    // The grid's list still dates from the show and names id 2, so cell 1 looks up a piece that is
    // gone. It hides in place: cell 2 keeps id 3 instead of moving up.
    first.Show(grid->GetRowData(grid->collectdata, 0), 0, &inventory);
    EXPECT_TRUE(first.itemViews[0]->Owner().ActiveSelf());
    EXPECT_FALSE(first.itemViews[1]->Owner().ActiveSelf());
    EXPECT_TRUE(first.itemViews[2]->Owner().ActiveSelf());
}

// The account's current hero, whose inventory the test may replace.
class OneHero final : public HeroInventory {
public:
    userdata::MainCharacterData hero;
    userdata::MainCharacterData* GetMainCharacterData() override { return &hero; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }
};

TEST_F(InventoryGridTest, TheCommandFillsTheGridFromTheCurrentHeroAndLooksItemsUpInItsInventoryOfTheMoment) {
    auto hero = std::make_shared<OneHero>();
    auto pieces = [](int n) {
        auto inventory = std::make_unique<userdata::InventoryData>();
        for (int i = 0; i < n; ++i) inventory->AddNewEquipment(userdata::EquipmentConfigId{});
        return inventory;
    };
    hero->hero.SetInventoryData(pieces(7));
    platform::inject::InjectionBinder binder;
    // The command is given only the binder, so the hero has to be bound before Execute looks for
    // the inventory port.
    binder.Bind<HeroInventory>().ToValue(hero);
    ShowInventoryCmd(binder).Execute(
        std::make_shared<ShowInventoryParameter>(grid, config::InventoryType::WEAPON, nullptr, nullptr));
    EXPECT_EQ(ShownRows(), 2);
    // The hero's records are replaced (a cloud load, say) while the grid
    // stays up: a refilled row finds the new records, and the gone ones hide.
    hero->hero.SetInventoryData(pieces(3));
    BaseInventoryRowView& first = *Rows()[0];
    // The grid's inventory is a call made at this moment, not a pointer kept from the fill. The
    // old list gives row 0 the ids 1 to 5, and the new inventory holds only 1 to 3, so two cells
    // hide.
    first.Show(grid->GetRowData(grid->collectdata, 0), 0, grid->inventory());
    int shown = 0;
    for (const BaseInventoryItemView* cell : first.itemViews) shown += cell->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
}

// Records the overlay calls into one log.
class LoggedOverlay final : public IOverlay {
public:
    // The log is held by reference, so the vector must outlive every call made on the overlay.
    LoggedOverlay(std::string name, int priority, bool applies, std::vector<std::string>& log)
        : name(std::move(name)), priority(priority), applies(applies), log(log) {}
    void OnEnable() override { log.push_back("+" + name); }
    void OnDisable() override { log.push_back("-" + name); }
    bool IsEnable() const override { return applies; }
    int Priority() const override { return priority; }

    std::string name;
    int priority;
    bool applies;
    std::vector<std::string>& log;
};

// Hands out whatever the test last put in next, so the overlays can change between two picks on
// the same cell.
class OverlaidCell final : public BaseInventoryItemView {
public:
    std::vector<std::shared_ptr<IOverlay>> next;

protected:
    std::vector<std::shared_ptr<IOverlay>> Overlay() override { return next; }
};

TEST_F(InventoryGridTest, ACellShowsOneApplicableOverlayOfTheHighestPriority) {
    struct Spec {
        const char* name;
        int priority;
        bool applies;
    };
    struct Case {
        const char* title;
        std::vector<Spec> overlays;
        const char* shown;  // null: none
    };
    // In the tie, x and y share priority 3 and y comes later in the list, so y wins although z is
    // the last of all.
    const std::vector<Case> cases = {
        {"both apply", {{"b", 2, true}, {"a", 1, true}}, "b"},
        {"only the lower applies", {{"b", 2, false}, {"a", 1, true}}, "a"},
        {"neither applies", {{"b", 2, false}, {"a", 1, false}}, nullptr},
        {"a tie goes to the one listed last", {{"x", 3, true}, {"y", 3, true}, {"z", 1, true}}, "y"},
        {"no overlays", {}, nullptr},
    };
    AddEquipment(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<std::string> log;
        SceneObject& object = scene.CreateObject("cell");
        auto& cell = object.AddComponent<OverlaidCell>();
        for (const Spec& spec : c.overlays)
            cell.next.push_back(std::make_shared<LoggedOverlay>(spec.name, spec.priority, spec.applies, log));
        // Show makes the pick itself, so next must be filled before it. Id 1 is the one piece
        // AddEquipment made.
        cell.Show(ICollectData(*inventory.GetEquipmentCollectData(1)));
        // Every overlay is hidden during the walk; the winner is shown last.
        EXPECT_EQ(log.size(), c.overlays.size() + (c.shown ? 1u : 0u));
        if (c.shown) {
            EXPECT_EQ(log.back(), std::string("+") + c.shown);
        }
        // A second pick hides the first pick's overlays first.
        log.clear();
        cell.next.clear();
        cell.CheckOverLay();
        // next is empty by now, so these entries can only be hides of the first pick's overlays:
        // the cell has to remember what it picked from.
        EXPECT_EQ(log.size(), c.overlays.size());
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
