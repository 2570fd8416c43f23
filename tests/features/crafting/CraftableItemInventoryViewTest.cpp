/*
 * Checks how the list of craftable recipes is cut into grid rows, and how a single recipe row
 * shows its name, countdown and selection mark. The cutting is tested on plain items without a
 * scene. The row tests build real rows from the shipped template after the fixture has set the
 * crafting service and the hero's equipment logic. Rows then react to signals, to passing time and
 * to each other's selection.
 */
#include "features/crafting/ui/CraftableItemInventoryView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/equipment/ShownPieces.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "services/state/PlayState.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "userdata/CraftingDataRules.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::CraftableItem;
using features::CraftableItemInventoryItemView;
using features::CraftableItemInventoryView;
using platform::ui::parts::TextOf;

TEST(CraftableItemInventoryViewRows, CutsTheListIntoRowsInOrder) {
    struct Case {
        int items, columns;
        std::vector<std::vector<int32_t>> rows;
    };
    // Five items in rows of two leave a short last row, and three in rows of three leave no empty
    // row behind. With no items, or with zero columns, there are no rows at all.
    const Case cases[] = {
        {0, 3, {}},
        {5, 2, {{0, 1}, {2, 3}, {4}}},
        {3, 3, {{0, 1, 2}}},
        {2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " in rows of " + std::to_string(c.columns));
        std::vector<CraftableItem> items(static_cast<std::size_t>(c.items));
        // Each item's id is its index, so the ids in the result show order, losses and duplicates
        // together.
        for (int i = 0; i < c.items; ++i) items[static_cast<std::size_t>(i)].id = i;
        std::vector<std::vector<int32_t>> rows;
        for (const auto& row : CraftableItemInventoryView::CutIntoRows(items, c.columns)) {
            rows.emplace_back();
            for (const CraftableItem& item : row.Items) rows.back().push_back(item.id);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// Recipe rows made from the shipped template for the world's hero.
class CraftableItemInventoryItemViewTest : public testing::Test {
protected:
    // The service and the equipment logic live outside the fixture and would outlast it, so
    // TearDown has to take both back. The hero also needs its records before a row can show
    // anything from them.
    void SetUp() override {
        core::Service::Set(std::make_shared<features::CraftingDataManager>());
        equipment_test::GiveEmptyRecords(world.Hero());
        app::PlayState()->SetCharacterEquipmentGenerateLogic(
            config::GenerateEquipmentLogic(*world.Binder().Get<config::ConfigManager>(), 1));
    }
    void TearDown() override {
        app::PlayState()->SetCharacterEquipmentGenerateLogic(nullptr);
        core::Service::Unset<features::CraftingDataManager>();
    }
    // Each call makes its own holder object, so two rows never share a parent.
    CraftableItemInventoryItemView& NewRow() {
        platform::engine::SceneObject& parent = world.Scene().CreateObject("Holder");
        platform::engine::SceneObject* made =
            features::MakeTemplateUnder(&world.Binder(), CraftableItemInventoryItemView::kTemplatePath, parent);
        EXPECT_NE(made, nullptr);
        return *made->GetComponent<CraftableItemInventoryItemView>();
    }
    CraftableItem Recipe(int32_t id, int32_t visualId) {
        return CraftableItem::Of(*features::CraftUtils::Current()->GetConfig().GetCraftRecipe(id), visualId);
    }
    static bool Marked(const CraftableItemInventoryItemView& row) { return row.wgSelect.Get()->ActiveSelf(); }

    ui_test::ShellWorld world;
};

TEST_F(CraftableItemInventoryItemViewTest, ARowNamesItsRecipeAndCountsDownItsCraft) {
    // Fixes the time at which the craft starts, so that the remaining time is exact and not off by
    // a second.
    test_support::ManualClockScope clock("2026-01-01T00:00:00");
    CraftableItemInventoryItemView& row = NewRow();
    const CraftableItem weapon = Recipe(1, 5);
    row.Show(weapon);
    // Taken before any craft runs, this text is the baseline; the later checks expect it
    // unchanged, with the countdown added after it.
    const std::string name = TextOf(row.lbName);
    ASSERT_EQ(name.rfind("- [", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 3), "[-]");
    // The text starts with "- [", which fills positions 0 to 2. Six colour digits take 3 to 8, so
    // the closing bracket must be at 9.
    EXPECT_EQ(name[9], ']') << "six hex digits of the rarity's colour: " << name;

    // Twenty minutes to go, counted down once a second with no other event.
    userdata::CraftItem(world.Hero().GetCraftingData(), weapon.id, weapon.visualId,
                        helpers::TimeUtils::CurrentTimeInSecond());
    // The craft was written straight into the hero's data, so the row learns of it only through
    // this signal.
    world.Get<features::OnUpdateCraftingDataSignal>().Dispatch();
    EXPECT_EQ(TextOf(row.lbName), name + "[10B2A1FF] (00:20:00)[-]");
    clock.Set("2026-01-01T00:20:00");
    // Setting the clock moves only the time that is read; the row redraws when its once-a-second
    // tick runs. 1.1 seconds is just enough to be sure of one tick.
    world.Seconds(1.1f);
    // With the full twenty minutes gone the colour tag changes. Finding it exactly at name.size()
    // proves that the name before it is intact and that the old countdown was replaced, not added
    // to.
    EXPECT_EQ(TextOf(row.lbName).find("[4EA133FF] ("), name.size()) << TextOf(row.lbName);
}

// The rows sit under separate holders, so the unmarking cannot depend on a common parent.
TEST_F(CraftableItemInventoryItemViewTest, ChoosingARowUnmarksTheOthers) {
    CraftableItemInventoryItemView& first = NewRow();
    CraftableItemInventoryItemView& second = NewRow();
    first.Show(Recipe(1, 5));
    second.Show(Recipe(24, 0));
    // Showing a recipe does not select it; the mark appears only through Select().
    EXPECT_FALSE(Marked(first));
    first.Select();
    EXPECT_TRUE(Marked(first));
    EXPECT_FALSE(Marked(second));
    second.Select();
    EXPECT_FALSE(Marked(first));
    EXPECT_TRUE(Marked(second));
    // Selecting a grid row must leave the data manager's current item view unset.
    EXPECT_EQ(core::Service::Get<features::CraftingDataManager>()->GetCraftableItemView(), nullptr)
        << "a grid row is no list cell";
}

}  // namespace GAME_FILE_LOCAL
