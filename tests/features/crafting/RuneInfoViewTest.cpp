/*
 * Drives the rune detail popup from outside: a signal opens it in a shell world, the test finds it
 * by its scene path and then reads the parts of its view. After that the tests call the view's own
 * methods, such as Show, Combine and Craft, and watch which tooltips or signals come back. The
 * fixture gives the hero a new inventory and gathers the tooltip messages. A popup can be looked
 * up only after the signal is sent and the world has let it open.
 */
#include "features/crafting/ui/RuneInfoView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "features/crafting/RuneSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using features::RuneInfoView;
using features::ViewRuneInfoPopup;
using features::ViewRuneInfoType;
using platform::ui::parts::TextOf;
using userdata::RuneRarity;
using userdata::RuneType;

constexpr const char* kPopup = "UI_Camera2/ViewRuneInfoPopup";

// Reads the part's own switch through ActiveSelf. A handle without an object counts as not shown,
// so a false expectation also holds for a part that is absent, while a true one needs a live
// object.
bool Shown(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveSelf();
}

// The shipped tables: offense runes add attack (10 at common, 20 at magic),
// three commons make a magic rune.
class RuneInfoViewTest : public testing::Test {
protected:
    // The inventory has to be in place before any call to Stack, which reads it straight from the
    // hero.
    void SetUp() override {
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
    }
    // Adds to what is already held, so calling it with 2 and then 1 for the same kind and rarity
    // makes 3. The result is a copy of the stack as it stands after the addition.
    userdata::Rune Stack(RuneType type, RuneRarity rarity, int32_t held) {
        world.Hero().GetInventoryData()->AddRune(type, rarity, held, userdata::RewardReason::GiftCode);
        return *world.Hero().GetInventoryData()->FindRune(type, rarity);
    }
    ViewRuneInfoPopup& Open(const userdata::Rune& rune) {
        world.Get<features::ShowViewRuneInfoPopupSignal>().Dispatch(rune);
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<ViewRuneInfoPopup>();
    }

    ui_test::ShellWorld world;
    std::vector<std::string> tooltips;
};

TEST_F(RuneInfoViewTest, EachPlaceShowsItsButtons) {
    // One view serves all the rows below, so each Show must also undo the buttons of the row
    // before: OK is on in the first row and has to be off again in the second.
    RuneInfoView& info = *Open(Stack(RuneType::OFFENSE, RuneRarity::COMMON, 5)).Info();
    struct Case {
        ViewRuneInfoType mode;
        RuneType type;
        bool ok, sell, combine, craft;
    };
    const Case cases[] = {
        {ViewRuneInfoType::NEW_RUNE, RuneType::OFFENSE, true, false, false, false},
        {ViewRuneInfoType::IN_INVENTORY, RuneType::OFFENSE, false, true, true, false},
        // No piece is chosen: nothing to equip.
        {ViewRuneInfoType::INVENTORY_SELECT_TO_EQUIP, RuneType::OFFENSE, false, false, true, false},
        {ViewRuneInfoType::IN_INVENTORY, RuneType::REFORGE_TIER, false, true, false, true},
    };
    for (const Case& c : cases) {
        // The rune is made on the spot and not taken from the inventory, which holds only the five
        // common offense runes.
        info.Show(userdata::Rune::WithInitialCount(0, 1, c.type, RuneRarity::COMMON), c.mode);
        const std::string what = helpers::EnumToString(c.type) + " in mode " + std::to_string(static_cast<int>(c.mode));
        EXPECT_TRUE(Shown(info.btn_close)) << what;
        EXPECT_EQ(Shown(info.btn_oke), c.ok) << what;
        EXPECT_EQ(Shown(info.btn_sell), c.sell) << what;
        EXPECT_EQ(Shown(info.btn_synthesize), c.combine) << what;
        EXPECT_EQ(Shown(info.btn_craft), c.craft) << what;
        EXPECT_FALSE(Shown(info.btn_equip)) << what;
        EXPECT_FALSE(Shown(info.btn_disassemble)) << what;
        EXPECT_EQ(Shown(info.statsContainer), c.type == RuneType::OFFENSE) << what;
    }
    // The last row leaves the reforge rune on view, so this text and the Craft call below belong
    // to it. The single tooltip also proves that none of the Show calls raised one.
    EXPECT_EQ(TextOf(info.lb_info), "Reforges the tier of a piece.");
    info.Craft();
    EXPECT_EQ(tooltips, std::vector<std::string>{"Coming soon"});
}

TEST_F(RuneInfoViewTest, TheDetailTellsTheStatsAndTheNextRarityOrNoneFromLegendary) {
    ViewRuneInfoPopup& popup = Open(Stack(RuneType::OFFENSE, RuneRarity::COMMON, 5));
    RuneInfoView& info = *popup.Info();
    // Only the value sits inside the colour tags. The next-rarity line below is plain text and
    // shows +20, the value at magic, one rarity above this common rune.
    EXPECT_EQ(TextOf(info.lb_stat[0]), "Weapon: Attack [63893BFF]+10[-]");
    EXPECT_EQ(TextOf(info.lb_stat[1]), "Armour: Attack [63893BFF]+10[-]");
    EXPECT_TRUE(Shown(info.wgLevelUpStat));
    EXPECT_EQ(TextOf(info.lb_nextRarityStat[0]), "Weapon: Attack +20");
    EXPECT_EQ(TextOf(info.lb_maxStack), "Stacks up to 999");

    // A common offense rune does offer combining in this same mode, so here it is the rarity that
    // hides the button.
    info.Show(userdata::Rune::WithInitialCount(0, 1, RuneType::OFFENSE, RuneRarity::LEGENDARY),
              ViewRuneInfoType::IN_INVENTORY);
    EXPECT_FALSE(Shown(info.wgLevelUpStat));
    EXPECT_FALSE(Shown(info.btn_synthesize));

    // Close and OK both hide the popup.
    info.Show(userdata::Rune::WithInitialCount(0, 1, RuneType::OFFENSE, RuneRarity::COMMON), ViewRuneInfoType::NEW_RUNE);
    info.Close();
    // Moves the world on by half a second before looking, so that hiding may take some time.
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kPopup));
}

TEST_F(RuneInfoViewTest, CombiningNeedsTheRequirementHeld) {
    std::vector<userdata::Rune> combineAsked;
    world.Get<features::ShowCombineRunePopupSignal>().AddListener(
        [&combineAsked](userdata::Rune rune) { combineAsked.push_back(rune); });
    RuneInfoView& info = *Open(Stack(RuneType::OFFENSE, RuneRarity::COMMON, 2)).Info();
    // Hands the view the rune it already holds, so only the mode changes.
    info.Show(info.rune, ViewRuneInfoType::IN_INVENTORY);
    info.Combine();
    EXPECT_EQ(tooltips, std::vector<std::string>{"It takes 3 runes to combine"});
    EXPECT_TRUE(combineAsked.empty());
    // Raises the stack from 2 to 3. The view is not shown again, so the next Combine must go by
    // what the hero holds now and not by the 2 it was opened with.
    Stack(RuneType::OFFENSE, RuneRarity::COMMON, 1);
    info.Combine();
    ASSERT_EQ(combineAsked.size(), 1u);
    EXPECT_EQ(combineAsked[0].rarity, RuneRarity::COMMON);
}

TEST_F(RuneInfoViewTest, TheShopOpensAnInstanceOfItsOwn) {
    ViewRuneInfoPopup& popup = Open(Stack(RuneType::OFFENSE, RuneRarity::COMMON, 1));
    world.Get<features::ShowViewRuneInfoPopupInShopSignal>().Dispatch(
        userdata::Rune::WithInitialCount(0, 1, RuneType::DEFENSE, RuneRarity::RARE));
    world.Opened();
    // The first popup was never closed, so its unchanged offense rune proves that the shop's
    // signal did not reuse its view.
    EXPECT_EQ(popup.Info()->rune.type, RuneType::OFFENSE);
    platform::engine::SceneObject* shop = platform::ui::FindByPath(world.Scene(), "UI_Camera4/ViewRuneInfoPopup");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetComponent<ViewRuneInfoPopup>()->Info()->rune.type, RuneType::DEFENSE);
}

}  // namespace GAME_FILE_LOCAL
