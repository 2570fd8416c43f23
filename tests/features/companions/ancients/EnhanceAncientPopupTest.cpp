/*
 * Drives the relic enhancement screen in a simulated shell, from the signal that opens it to the
 * souls, materials and analytics events that result. Signals and taps change a selection shared
 * through the service locator, and the tests then read the grid, cells, labels and the hero's
 * inventory to see that they agree. An enhancement request carries its own relic and material
 * list, and a success brings up a second popup over the screen. The rule for which stats get a row
 * is also tested alone, without the shell.
 */
#include "features/companions/ancients/EnhanceAncientPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/companions/AncientEnhanceMaterialData.h"
#include "features/companions/ancients/AncientEnhanceInventoryView.h"
#include "features/companions/ancients/AncientEnhanceMaterialContainer.h"
#include "features/companions/ancients/AncientEnhanceStatContainer.h"
#include "features/companions/ancients/AncientSignals.h"
#include "features/companions/ancients/EnhanceAncientSuccessPopup.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/ShownPieces.h"
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "services/currency/CurrencySignals.h"
#include "support/services/RecordedEvents.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::Rarity;
using platform::ui::parts::TextOf;

constexpr const char* kPopup = "UI_Camera2/EnhanceAncientPopup";
constexpr const char* kSuccess = "UI_Camera2/EnhanceAncientSuccessPopup";
// This is the first cell of the first row. Later cells carry a number at the end of the same name,
// so the second is this path plus 1 and the first has no suffix.
const std::string kGridCell = std::string(kPopup) + "/Inventory/Scroll/Content/Row0/BaseInventoryItem";

// The shipped relic tables: a RARE relic's levels 2 to 5 ask for 20, 30, 40
// and 50 exp at 500, 800, 1,200 and 2,000 souls a material (300 below level
// 2); a MAGIC piece gives 10 exp, a RARE one 20; skill 7005 runs from level 1
// to 5, its power from 100% to 150%, its cooldown from 28 s to 22 s. The
// world's hero holds 100,000 souls.
class EnhanceAncientPopupTest : public testing::Test {
protected:
    void SetUp() override {
        // The test and the screen hold the same selection object, so a test can both prepare it
        // and read what the screen did to it. It must be registered before a screen opens.
        core::Service::Set(selection);
        equipment_test::GiveEmptyRecords(world.Hero());
        world.Hero().SetSoul(100000, "test");
        // The listener takes the place of the bound command and charges the hero during the
        // dispatch, so the balance can be read straight afterwards. The balance is widened to 64
        // bits before the subtraction.
        world.Commands().Unbind<app::ConsumeSoulSignal>();
        world.Get<app::ConsumeSoulSignal>().AddListener([this](int32_t value, std::string, helpers::Reason) {
            world.Hero().SetSoul(int64_t{world.Hero().GetSoul()} - value, "test");
        });
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& shown) { tooltips.push_back(shown.message); });
    }
    void TearDown() override { core::Service::Unset<features::AncientEnhanceMaterialData>(); }

    // A relic of skill 7005 (or none with skill -1) in the hero's inventory.
    userdata::EquipmentCollectData Own(int32_t collectId, Rarity rarity, float mainStat = 10.0f, int32_t skill = 7005) {
        // The returned piece is a snapshot for opening screens and building requests. Exp gained
        // later shows on the inventory's piece, which is read with Owned.
        userdata::EquipmentCollectData piece = equipment_test::Piece(collectId, EquipmentType::ANCIENT, mainStat);
        piece.configId.Rarity = rarity;
        if (skill >= 0) piece.configId.ancientSkills = {{skill, 1}};
        world.Hero().GetInventoryData()->equipmentCollectDatas.Set(std::to_string(collectId), piece);
        return piece;
    }
    // Looks the piece up on each call and gives null once it has been consumed. Replacing the
    // inventory or removing pieces can end the life of an earlier pointer, so tests ask again
    // instead of keeping one.
    const userdata::EquipmentCollectData* Owned(int32_t collectId) {
        return world.Hero().GetInventoryData()->GetEquipmentCollectData(collectId);
    }
    // Opens the screen the way the item panel's enhance button does.
    features::EnhanceAncientPopup& Open(const userdata::EquipmentCollectData& relic) {
        // The screen is found only after the shell has been given time to open it. Grid, Cells,
        // Materials and the rest read through the popup pointer set here, so Open has to come
        // before them.
        world.Get<features::ShowEnhanceAncientPopupSignal>().Dispatch(std::make_shared<features::EquipmentItem>(relic));
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        popup = object ? object->GetComponent<features::EnhanceAncientPopup>() : nullptr;
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Adds the piece by signal, without a tap on its cell, so its place in the grid does not
    // matter. The hero must own it, because the lookup's result is dereferenced.
    void Choose(int32_t collectId) { world.Get<features::AddEnhanceAncientMaterialSignal>().Dispatch(*Owned(collectId)); }
    std::vector<int32_t> Grid() const {
        std::vector<int32_t> ids;
        for (const auto& key : popup->Inventory()->collectdata) ids.push_back(key.collectID);
        return ids;
    }
    // The collect ids of the material cells, in cell order; 0 for an empty cell
    // before the last shown one.
    std::vector<int32_t> Cells() const {
        std::vector<int32_t> ids;
        // With relics 2 and 4 in the first and third cells this gives 2, 0, 4: the gap is kept,
        // and the empty cells after 4 are cut off below.
        for (const auto* view : popup->Materials()->MaterialViews()) ids.push_back(view->IsShown() ? view->Item()->collectID() : 0);
        while (!ids.empty() && ids.back() == 0) ids.pop_back();
        return ids;
    }
    features::AncientEnhanceMaterialContainer& Materials() { return *popup->Materials(); }
    static float Bar(const platform::engine::ObjectHandle& bar) {
        return platform::ui::parts::ComponentOf<platform::ui::ProgressBar>(bar)->Value();
    }
    bool Marked(int cell) { return world.IsShown(kGridCell + (cell == 0 ? "" : std::to_string(cell)) + "/Select"); }

    ui_test::ShellWorld world;
    std::shared_ptr<features::AncientEnhanceMaterialData> selection =
        std::make_shared<features::AncientEnhanceMaterialData>();
    features::EnhanceAncientPopup* popup = nullptr;
    std::vector<std::string> tooltips;
};

// Each opening starts a fresh selection with its relic as the main one, over
// the inventory background; the grid lists the other relics neither worn
// nor locked, strongest first; without one the shortcut offers the shop.
TEST_F(EnhanceAncientPopupTest, OpeningListsTheRelicsThatMayFeedTheMainOne) {
    std::vector<std::string> backgrounds;
    world.Get<ui::ShowBackgroundPopupSignal>().AddListener(
        [&backgrounds](std::string path) { backgrounds.push_back(std::move(path)); });
    const auto relic = Own(1, Rarity::RARE, 10.0f);
    // The strengths 20, 40 and 30 do not follow the ids, so the expected order 3, 4, 2 can only
    // come from sorting by strength.
    Own(2, Rarity::RARE, 20.0f);
    Own(3, Rarity::RARE, 40.0f);
    Own(4, Rarity::RARE, 30.0f);
    Own(5, Rarity::RARE, 50.0f);
    // Piece 5 is the strongest relic and the weapon below is stronger still. Either would head the
    // list if the lock or the equipment type were ignored.
    world.Hero().GetItemLockData().listCollectId.push_back(5);
    userdata::EquipmentCollectData weapon = equipment_test::Piece(6, EquipmentType::WEAPON, 90.0f);
    world.Hero().GetInventoryData()->equipmentCollectDatas.Set("6", weapon);
    // Leaves a choice behind on purpose, to show that opening the screen drops it.
    selection->AddMaterial(*Owned(2));
    Open(relic);
    EXPECT_EQ(selection->GetMainAncient()->collectID, 1);
    EXPECT_EQ(selection->MaterialCount(), 0u) << "the last screen's choice is dropped";
    EXPECT_EQ(Grid(), (std::vector<int32_t>{3, 4, 2}));
    EXPECT_EQ(backgrounds, std::vector<std::string>{"GUITextures/BG/BGinventory"});
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/ShortCut/Box"));
    // A treasure bought in the shop lists its relics at once.
    Own(7, Rarity::RARE, 35.0f);
    // Strength 35 belongs between 40 and 30, so the new relic has to be sorted in, not put at the
    // end.
    world.Get<features::OnBuyTreasureSuccessSignal>().Dispatch();
    EXPECT_EQ(Grid(), (std::vector<int32_t>{3, 7, 4, 2}));

    const auto alone = Own(8, Rarity::RARE);
    // The hero is left with the main relic alone. Since a relic is never offered as its own
    // material, the grid is empty and the shortcut appears.
    world.Hero().GetInventoryData()->equipmentCollectDatas = {};
    world.Hero().GetInventoryData()->equipmentCollectDatas.Set("8", alone);
    Open(alone);
    EXPECT_TRUE(Grid().empty());
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/ShortCut/Box"));
    EXPECT_EQ(world.Driver().Text(std::string(kPopup) + "/ShortCut/Box/Message"), "You have no relic yet.");
}

TEST_F(EnhanceAncientPopupTest, TheLevelPercentageBarCountAndPriceFollowTheMaterials) {
    struct Case {
        const char* name;
        std::vector<Rarity> materials;
        const char* level;
        const char* percent;
        float bar;
        const char* count;
        const char* price;
    };
    // The price is the number of materials times the rate of the level they reach. Rare and magic
    // give 30 exp: 20 pay for level 2 and the other 10 are a third of level 3's 30, at 2 x 500 =
    // 1,000 souls. Seven rare pieces give 140, which is exactly 20 + 30 + 40 + 50, at 7 x 2,000 =
    // 14,000.
    const Case cases[] = {
        {"no material: level 1, priced below level 2", {}, "Lv.1", "0 %", 0.0f, "0/20", "0"},
        {"one magic piece: half of level 2's 20 exp", {Rarity::MAGIC}, "Lv.1", "50 %", 0.5f, "1/20", "300"},
        {"a rare piece: exactly level 2", {Rarity::RARE}, "Lv.2", "0 %", 0.0f, "1/20", "500"},
        {"rare and magic: a third of level 3", {Rarity::RARE, Rarity::MAGIC}, "Lv.2", "33 %", 1.0f / 3.0f, "2/20", "1,000"},
        {"140 exp: the last level", {Rarity::RARE, Rarity::RARE, Rarity::RARE, Rarity::RARE, Rarity::RARE, Rarity::RARE,
                                     Rarity::RARE},
         "Lv.5", "Max level", 1.0f, "7/20", "14,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is shared by the cases, so the inventory is emptied first, and opening the
        // screen again resets the selection.
        world.Hero().GetInventoryData()->equipmentCollectDatas = {};
        const auto relic = Own(1, Rarity::RARE);
        Open(relic);
        for (std::size_t i = 0; i < c.materials.size(); ++i) {
            // Material ids start at 10 to stay clear of the relic's id 1, which would otherwise be
            // overwritten.
            Own(static_cast<int32_t>(10 + i), c.materials[i]);
            Choose(static_cast<int32_t>(10 + i));
        }
        EXPECT_EQ(TextOf(Materials().lb_lv), c.level);
        EXPECT_EQ(TextOf(Materials().lb_percent), c.percent);
        EXPECT_NEAR(Bar(Materials().ProgressBar), c.bar, 1e-4f);
        EXPECT_EQ(TextOf(Materials().lb_materialCount), c.count);
        EXPECT_EQ(TextOf(Materials().lb_price), c.price);
    }
}

TEST_F(EnhanceAncientPopupTest, AChoiceIsRefusedPastTwentyMaterialsOrOnceTheLastLevelIsReached) {
    const auto relic = Own(100, Rarity::RARE, 1.0f);
    // Strength falls as the id rises, from 99 for piece 1 to 79 for piece 21, so the grid runs in
    // id order and piece 1 is in the first cell.
    for (int32_t id = 1; id <= 21; ++id) Own(id, Rarity::DAMAGED, 100.0f - static_cast<float>(id));
    Open(relic);
    // Ids 2 to 21 are twenty pieces, which leaves piece 1 as the one too many.
    for (int32_t id = 2; id <= 21; ++id) Choose(id);
    ASSERT_EQ(selection->MaterialCount(), 20u) << "damaged pieces give no exp: the level stays";
    ASSERT_TRUE(world.Driver().Tap(kGridCell));  // piece 1, the strongest
    EXPECT_EQ(selection->MaterialCount(), 20u);
    EXPECT_EQ(tooltips, std::vector<std::string>{"No more than 20 materials"});

    // Seven rare pieces bring the relic to level 5: an eighth is refused,
    // yet a chosen one can always be given back.
    world.Hero().GetInventoryData()->equipmentCollectDatas = {};
    Own(100, Rarity::RARE, 1.0f);
    // Pieces 2 to 8 add up to 140 exp, the full way to level 5. Seven is far below twenty, so the
    // refusal that follows can only come from the level.
    for (int32_t id = 1; id <= 8; ++id) Own(id, Rarity::RARE, 100.0f - static_cast<float>(id));
    Open(relic);
    for (int32_t id = 2; id <= 8; ++id) Choose(id);
    // The recorder keeps messages for the whole test, so the one about twenty materials is dropped
    // before the next comparison.
    tooltips.clear();
    ASSERT_TRUE(world.Driver().Tap(kGridCell));
    EXPECT_FALSE(selection->IsMaterial(*Owned(1)));
    EXPECT_EQ(tooltips, std::vector<std::string>{"These materials already bring the relic to its last level"});
    // The second cell holds piece 2, already chosen. Its tap is a removal, which the level limit
    // must not block, and the count goes from 7 to 6.
    ASSERT_TRUE(world.Driver().Tap(kGridCell + "1"));
    EXPECT_FALSE(selection->IsMaterial(*Owned(2)));
    EXPECT_EQ(selection->MaterialCount(), 6u);
}

TEST_F(EnhanceAncientPopupTest, GivingMaterialsBackEmptiesTheirCellsAndTheirMarks) {
    const auto relic = Own(1, Rarity::RARE);
    Own(2, Rarity::MAGIC, 30.0f);
    Own(3, Rarity::MAGIC, 20.0f);
    Own(4, Rarity::MAGIC, 10.0f);
    Own(5, Rarity::MAGIC, 5.0f);
    Open(relic);
    // The strengths 30, 20 and 10 put pieces 2, 3 and 4 in the first three grid cells, so tapping
    // in cell order also chooses them in id order.
    for (int cell = 0; cell < 3; ++cell) ASSERT_TRUE(world.Driver().Tap(kGridCell + (cell == 0 ? "" : std::to_string(cell))));
    EXPECT_EQ(Cells(), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_TRUE(Marked(0) && Marked(1) && Marked(2));

    // The middle one's cell is tapped: it empties and its grid mark goes.
    Materials().MaterialViews()[1]->Remove();
    // The other materials do not move up: piece 4 stays in the third cell.
    EXPECT_EQ(Cells(), (std::vector<int32_t>{2, 0, 4}));
    EXPECT_FALSE(Marked(1));
    EXPECT_EQ(TextOf(Materials().lb_materialCount), "2/20");
    // The next choice takes the empty cell: each material in exactly one.
    ASSERT_TRUE(world.Driver().Tap(kGridCell + "3"));
    // Piece 5 goes into the gap in the middle, not after piece 4.
    EXPECT_EQ(Cells(), (std::vector<int32_t>{2, 5, 4}));
    // A chosen one tapped in the grid is given back too.
    ASSERT_TRUE(world.Driver().Tap(kGridCell));
    EXPECT_EQ(Cells(), (std::vector<int32_t>{0, 5, 4}));
    EXPECT_FALSE(Marked(0));
    EXPECT_FALSE(selection->IsMaterial(*Owned(2)));
}

// Skill 7005 moves its power, attack, defence and duration and lowers its
// cooldown: one row each, in that order; the sixth row view stays hidden.
TEST_F(EnhanceAncientPopupTest, TheStatRowsShowTheSkillBeforeAndAfterTheMaterials) {
    const auto relic = Own(1, Rarity::RARE);
    Own(2, Rarity::RARE);
    // The container belongs to the open screen, so the same row views are read again after each
    // change of materials.
    features::AncientEnhanceStatContainer& stats = *Open(relic).Stats();
    const std::vector<features::AncientEnhanceStatRow*>& rows = stats.Rows();
    ASSERT_EQ(rows.size(), 6u);
    // Five stats move and there are six row views, so the last has nothing to show.
    EXPECT_FALSE(rows[5]->Owner().ActiveSelf());
    const std::vector<std::string> names = {"Power", "Attack bonus", "Defence bonus", "Duration", "Cooldown"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(TextOf(rows[i]->lbDesc), names[i]);
        // The later value is wrapped in a colour tag. This colour marks an unchanged value, and
        // the other one, used further down, marks an improvement.
        EXPECT_EQ(TextOf(rows[i]->lbAfter), "[E3DBB4FF]" + TextOf(rows[i]->lbBefore) + "[-]") << "no material: no change";
    }
    // One rare piece gives 20 exp, just enough for level 2, the first of four steps to level 5.
    // Power becomes 100 + 50 / 4 = 112.5, shown as 113%, and the cooldown 28 - 6 / 4 = 26.5.
    Choose(2);  // level 2: a quarter of the way
    EXPECT_EQ(TextOf(rows[0]->lbBefore), "100%");
    EXPECT_EQ(TextOf(rows[0]->lbAfter), "[A2CB27FF]113%[-]");
    EXPECT_EQ(TextOf(rows[3]->lbBefore), "6s");
    EXPECT_EQ(TextOf(rows[3]->lbAfter), "[A2CB27FF]7s[-]");
    EXPECT_EQ(TextOf(rows[4]->lbBefore), "28s");
    // A shorter cooldown gets the improvement colour although the number falls.
    EXPECT_EQ(TextOf(rows[4]->lbAfter), "[A2CB27FF]26s[-]") << "26.5 s in whole seconds";
    // Taking the material back must recompute the rows, not just the material cells.
    world.Get<features::RemoveEnhanceAncientMaterialSignal>().Dispatch(*Owned(2));
    EXPECT_EQ(TextOf(rows[4]->lbAfter), "[E3DBB4FF]28s[-]");
}

// The cases the table of rows skips: a power that does not scale, equal
// extra-stat ends and a rising cooldown.
TEST(AncientEnhanceStatRows, OnlyTheStatsThatMoveAreListed) {
    config::AncientEquipmentConfig::AncientActiveSkillStat row;
    // Equal ends for the power, a cooldown that rises from 10 to 12 and an attackBonus of 0.1 at
    // both ends must each give no row. That leaves duration and hpThreshold.
    row.minScalePower = row.maxScalePower = 1.0;
    row.minCooldown = 10.0;
    row.maxCooldown = 12.0;
    row.maxEnhancedLevel = 5;
    row.minExtraStats = {"attackBonus=0.1", "duration=6", "hpThreshold=0.5"};
    row.maxExtraStats = {"attackBonus=0.1", "duration=10", "hpThreshold=0.3"};
    // Has to follow the two assignments above, since it works on the texts they put in the row.
    row.ParseExtraStats();
    const auto built = features::AncientEnhanceStatContainer::Generate(row, 1, 5);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].type, config::SkillExtraStatType::duration);
    // Level 5 is the row's last level, so the value after is the upper end itself, 10.
    EXPECT_DOUBLE_EQ(built[0].statAfter, 10.0);
    EXPECT_EQ(built[1].type, config::SkillExtraStatType::hpThreshold);
    // The threshold falls from 0.5 to 0.3 and still counts as up: for this stat the lower value is
    // the gain.
    EXPECT_TRUE(built[1].isUp);
    // From level 3 to level 3 nothing changes, yet the row is still listed. A stat is chosen by
    // the two ends of its range, and only isUp compares the two levels.
    EXPECT_FALSE(features::AncientEnhanceStatContainer::Generate(row, 3, 3)[0].isUp);
}

TEST_F(EnhanceAncientPopupTest, EnhancingTakesTheSoulsAndMaterialsAndReturnsToTheRefreshedScreen) {
    const auto relic = Own(1, Rarity::RARE);
    Own(2, Rarity::RARE, 30.0f);
    Own(3, Rarity::MAGIC, 20.0f);
    Own(4, Rarity::MAGIC, 10.0f);
    Open(relic);
    // With nothing chosen the button only shows a message and no soul is taken.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Materials/Enhance"));
    EXPECT_EQ(tooltips, std::vector<std::string>{"Select at least one material"});
    EXPECT_EQ(world.Hero().GetSoul(), 100000);

    // A rare and a magic piece bring 20 + 10 = 30 exp, which is level 2 with 10 of the next 30.
    Choose(2);
    Choose(3);
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Materials/Enhance"));
    world.Opened();
    EXPECT_EQ(world.Hero().GetSoul(), 99000) << "two materials at level 2's 500 souls";
    EXPECT_EQ(Owned(1)->ancientExp(), 30);
    EXPECT_EQ(Owned(2), nullptr);
    EXPECT_EQ(Owned(3), nullptr);
    // The consumed pieces must leave the selection as well as the inventory.
    EXPECT_EQ(selection->MaterialCount(), 0u);
    ASSERT_TRUE(world.IsShown(kSuccess));
    auto* success = platform::ui::FindByPath(world.Scene(), kSuccess)->GetComponent<features::EnhanceAncientSuccessPopup>();
    EXPECT_EQ(success->Panel()->collectData->collectID(), 1);

    ASSERT_TRUE(world.Driver().Tap(std::string(kSuccess) + "/Pane/Detail/EquipmentInfoContainer/Bottom/Ok"));
    world.Opened();
    EXPECT_FALSE(world.IsShown(kSuccess));
    ASSERT_TRUE(world.IsShown(kPopup));
    // The popup pointer still comes from the first opening, so this is the same screen refreshed
    // in place. It has to read the relic from the inventory again, because the piece it was opened
    // with had no exp.
    EXPECT_EQ(popup->MainAncient()->ancientExp(), 30) << "the relic as the hero now owns it";
    EXPECT_EQ(TextOf(Materials().lb_lv), "Lv.2");
    EXPECT_EQ(TextOf(Materials().lb_percent), "33 %");
    EXPECT_EQ(Cells(), std::vector<int32_t>{});
    // Pieces 2 and 3 were consumed, so only piece 4 is left to offer.
    EXPECT_EQ(Grid(), std::vector<int32_t>{4});
}

// The back key closes the success popup first, the screen showing its
// relic again, then the screen.
TEST_F(EnhanceAncientPopupTest, TheBackKeyClosesTheSuccessPopupThenTheScreen) {
    const auto relic = Own(1, Rarity::RARE);
    Open(relic);
    int refreshes = 0;
    world.Get<features::UpdateEnhanceAncientPopupSignal>().AddListener([&refreshes] { ++refreshes; });
    // The success signal is sent by hand, so the popup comes up without an enhancement and nothing
    // is consumed.
    world.Get<features::OnEnhanceAncientSuccessSignal>().Dispatch(relic);
    world.Opened();
    ASSERT_TRUE(world.IsShown(kSuccess));
    world.PressBack();
    world.Opened();
    EXPECT_FALSE(world.IsShown(kSuccess));
    // Closing the success popup by the back key asks the screen to refresh once, and that same key
    // press must not close the screen too.
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(world.IsShown(kPopup));
    world.PressBack();
    world.Opened();
    EXPECT_FALSE(world.IsShown(kPopup));
}

TEST_F(EnhanceAncientPopupTest, AnEnhancementThatCannotBePaidOrPricedChangesNothing) {
    struct Case {
        const char* name;
        Rarity relicRarity;
        int32_t souls;
    };
    // 999 souls are one short of the price, while 100,000 would be plenty. In the second case only
    // the missing price can stop the enhancement.
    const Case cases[] = {
        // 2 rare pieces to level 2: 1,000 souls.
        {"too few souls", Rarity::RARE, 999},
        // A magic relic has no exp sheet: no price for its level.
        {"a rarity without prices", Rarity::MAGIC, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Hero().GetInventoryData()->equipmentCollectDatas = {};
        world.Hero().SetSoul(c.souls, "test");
        const auto relic = Own(1, c.relicRarity);
        Own(2, Rarity::RARE);
        Own(3, Rarity::RARE);
        Open(relic);
        Choose(2);
        Choose(3);
        // The request is sent directly instead of through the button, so what is tested is how the
        // request itself is handled.
        world.Get<features::EnhanceAncientSignal>().Dispatch(
            features::EnhanceAncientParams(relic, selection->GetMaterials()));
        world.Opened();
        EXPECT_EQ(world.Hero().GetSoul(), c.souls);
        EXPECT_EQ(Owned(1)->ancientExp(), 0);
        EXPECT_NE(Owned(2), nullptr);
        // A refused request also leaves both materials chosen.
        EXPECT_EQ(selection->MaterialCount(), 2u);
        EXPECT_FALSE(world.IsShown(kSuccess));
    }
}

// Materials past the last level: all their exp is kept and the price is
// that of the capped level; the request's own list is the one consumed,
// whatever the selection holds by then.
TEST_F(EnhanceAncientPopupTest, AllTheExpIsKeptPastTheLastLevelAndTheSentListIsConsumed) {
    const auto relic = Own(1, Rarity::RARE);
    // Eight rare pieces give 160 exp, 20 more than the 140 that reach level 5. The price stays at
    // the last level's rate, 8 x 2,000 = 16,000 souls.
    for (int32_t id = 2; id <= 9; ++id) Own(id, Rarity::RARE);
    Open(relic);
    std::vector<userdata::EquipmentCollectData> sent;
    for (int32_t id = 2; id <= 9; ++id) sent.push_back(*Owned(id));
    // Only piece 9 is in the selection while the request lists eight. If the selection decided
    // what is consumed, pieces 2 to 8 would remain.
    Choose(9);
    world.Get<features::EnhanceAncientSignal>().Dispatch(features::EnhanceAncientParams(relic, sent));
    EXPECT_EQ(Owned(1)->ancientExp(), 160);
    EXPECT_EQ(world.Hero().GetSoul(), 100000 - 8 * 2000);
    for (int32_t id = 2; id <= 9; ++id) EXPECT_EQ(Owned(id), nullptr) << id;
    // The selection is emptied even though it did not match the request.
    EXPECT_EQ(selection->MaterialCount(), 0u);
}

// A relic with a skill reports its enhancement with the level reached and
// its skill in the first slot; one without a skill, or an enhancement
// refused, reports nothing.
TEST_F(EnhanceAncientPopupTest, AnEnhancedRelicWithASkillReportsTheLevelReached) {
    struct Case {
        const char* name;
        int32_t skill;
        int32_t materials;
        int32_t souls;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        // 2 rare pieces, 40 exp: level 3 (20 + 30 exp) is not reached.
        {"two materials", 7005, 2, 100000, {"Ancient.Enhance", "core_enhance"}},
        // 3 rare pieces, 60 exp: level 3.
        {"three materials", 7005, 3, 100000, {"Ancient.Enhance", "core_enhance"}},
        {"a relic without a skill", -1, 2, 100000, {}},
        {"too few souls", 7005, 2, 999, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sender lives as long as the world, across all cases. A new sink for each case holds
        // that case's events only, so the lists can be compared exactly.
        auto analytics = std::make_shared<platform::cloud::RecordingSink>();
        world.Get<services::Metric>().GetSender().AddTarget(std::make_unique<services::EngineAnalyticsTarget>(analytics));
        world.Hero().GetInventoryData()->equipmentCollectDatas = {};
        world.Hero().SetSoul(c.souls, "test");
        const auto relic = Own(1, Rarity::RARE, 10.0f, c.skill);
        std::vector<userdata::EquipmentCollectData> sent;
        for (int32_t id = 2; id < 2 + c.materials; ++id) sent.push_back(Own(id, Rarity::RARE));
        world.Get<features::EnhanceAncientSignal>().Dispatch(features::EnhanceAncientParams(relic, sent));
        EXPECT_EQ(test_support::EngineEventNames(*analytics), c.events);
        // Without events there are no parameters to read.
        if (c.events.empty()) continue;
        // Two rare pieces give 40 exp: level 2 takes 20, and the remaining 20 fall short of level
        // 3's 30. Three give 60, past the 50 needed for level 3.
        const std::string level = c.materials == 2 ? "2" : "3";
        EXPECT_EQ(test_support::EngineParamText(*analytics, "Ancient.Enhance", "targetLevel"), level);
        EXPECT_EQ(test_support::EngineParamText(*analytics, "core_enhance", "target_level"), level);
        EXPECT_EQ(test_support::EngineParamText(*analytics, "Ancient.Enhance", "visualName1"), "Soul Tether");
        EXPECT_EQ(test_support::EngineParamText(*analytics, "Ancient.Enhance", "skillId1"), "7005");
    }
}

TEST_F(EnhanceAncientPopupTest, IsDrawnWithEveryPartFromItsAtlases) {
    const auto relic = Own(1, Rarity::RARE);
    Own(2, Rarity::RARE);
    Open(relic);
    // A chosen material fills a cell and marks its grid entry, so those sprites are drawn and
    // checked as well.
    Choose(2);
    world.Frames(3);
    // Below the item pictures, whose icons are the test pieces' own.
    EXPECT_FALSE(world.DrawsMissingSprite(0, 300, 1280, 720)) << "a sprite missing from its atlas";
}

}  // namespace GAME_FILE_LOCAL
