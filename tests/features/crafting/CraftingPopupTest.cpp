/*
 * Drives the crafting popup through a simulated shell world: each test dispatches the show signal,
 * taps scene paths or calls a view directly, and then reads back texts, visibility and manager
 * state. The base fixture puts a fresh crafting manager and the world's signal manager into the
 * global services, and the salvage fixture adds helpers for picks and inventory cells. Input
 * usually needs frames to run before the result is read, and a popup needs the world's opened
 * wait. Where a test must control or observe a command's effect, it unbinds the real command and
 * lets a listener stand in for it. Recipes are tapped by position, so the header and cell numbers
 * in the paths depend on the list order checked in the first test.
 */
#include "features/crafting/ui/CraftingPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/ui/CraftableItemFilterPopup.h"
#include "features/crafting/ui/CraftableItemListView.h"
#include "features/crafting/ui/CraftingInfoContainerView.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/crafting/ui/CraftingInventoryView.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "features/crafting/ui/CraftingPopupSalvageView.h"
#include "services/rewards/AddRewardParameter.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/ShownPieces.h"
#include "features/equipment/ui/SellAllEquipmentPopup.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/state/PlayState.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/CraftingDataRules.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::Rarity;
using features::CraftableItemListView;
using features::CraftingPopup;
using features::CraftingPopupCraftView;
using platform::ui::parts::TextOf;
using ui::CraftingTabType;

// Both paths are constexpr, so they are ready before kList and kInfo are built from them during
// static initialisation.
constexpr const char* kPopup = "UI_Camera2/CraftingPopup";
constexpr const char* kFilter = "UI_Camera2/CraftableItemFilterPopup";
const std::string kList = std::string(kPopup) + "/Craft/List/Scroll/Content";
const std::string kInfo = std::string(kPopup) + "/Craft/Info/CraftingInfoContainer";

// The shipped popup for the world's hero, with the hero's generator in the
// play state and the crafting state in the services, as logging in leaves
// them.
class CraftingPopupTest : public testing::Test {
protected:
    // The services and the play state are global, so a manager left behind by an earlier test
    // would leak its choice and picks into this one. The assertion stops the test in that case;
    // gtest skips the body after a fatal failure in SetUp but still runs TearDown.
    void SetUp() override {
        ASSERT_FALSE(core::Service::IsSet<features::CraftingDataManager>());
        core::Service::Set(std::make_shared<features::CraftingDataManager>());
        // The signal manager comes from the world's own binder, so that the service and the popup
        // under test share one instance instead of each having signals the other does not hear.
        core::Service::Set(world.Binder().Get<features::CraftingSignalManager>());
        equipment_test::GiveEmptyRecords(world.Hero());
        // The starter rewards were taken: their popup stays out of the way.
        for (const auto feature : {config::CraftConfig::Feature::CRAFT, config::CraftConfig::Feature::SALVAGE})
            userdata::ClaimInitRewards(world.Hero().GetCraftingData(), static_cast<int32_t>(feature));
        app::PlayState()->SetCharacterEquipmentGenerateLogic(
            config::GenerateEquipmentLogic(*world.Binder().Get<config::ConfigManager>(), 1));
        // Listens beside whatever is bound to the signal and replaces nothing. Each claim request
        // lands in claims in the order it was sent, which lets a test check both which feature was
        // asked for and that it was asked for once.
        world.Get<features::ClaimCraftInitRewardsSignal>().AddListener(
            [this](config::CraftConfig::Feature feature) { claims.push_back(feature); });
    }
    // gtest calls this before the fixture's members are destroyed, so the global slots are emptied
    // while the world still exists. Leaving out the crafting manager's Unset would make the next
    // test's SetUp fail at its first assertion.
    void TearDown() override {
        app::PlayState()->SetCharacterEquipmentGenerateLogic(nullptr);
        core::Service::Unset<features::CraftingDataManager>();
        core::Service::Unset<features::CraftingSignalManager>();
    }

    // Goes through the same signal the game uses, then waits for the popup to be opened before
    // looking it up by path. The reference belongs to the scene object, so it is good for as long
    // as that object lives.
    CraftingPopup& Open(CraftingTabType tab) {
        world.Get<ui::ShowCraftingPopupSignal>().Dispatch(tab);
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<CraftingPopup>();
    }
    CraftingPopupCraftView& Panel(CraftingPopup& popup) { return *popup.CraftView(); }
    // Looks the popup up again by path, for tests that did not keep the reference returned by
    // Open. It needs the popup to be in the scene already.
    CraftingPopup& popup() { return *platform::ui::FindByPath(world.Scene(), kPopup)->GetComponent<CraftingPopup>(); }
    features::CraftingInfoContainerView& Info(CraftingPopup& popup) { return *Panel(popup).InfoContainer(); }
    CraftableItemListView& List(CraftingPopup& popup) { return *platform::ui::parts::ComponentOf<CraftableItemListView>(Panel(popup).ListView); }
    // The shown headers' titles, and the recipe ids under each.
    std::vector<std::string> Titles(CraftingPopup& popup) {
        // Inactive headers are skipped because the list keeps spare ones for reuse. After the
        // equipment tab has made four, the rune tab shows one and the other three stay in
        // HeaderViews with old content.
        std::vector<std::string> titles;
        for (auto* header : List(popup).HeaderViews())
            if (header->Owner().ActiveSelf()) titles.push_back(TextOf(header->lbName));
        return titles;
    }
    std::vector<int32_t> RecipeIds(CraftingPopup& popup) {
        // Flattens the list into display order, header by header and cell by cell. Cells need
        // their own active check, since a shown header can hold hidden ones, as after filtering.
        std::vector<int32_t> ids;
        for (auto* header : List(popup).HeaderViews()) {
            if (!header->Owner().ActiveSelf()) continue;
            for (auto* cell : header->ItemViews())
                if (cell->Owner().ActiveSelf()) ids.push_back(cell->ItemData().id);
        }
        return ids;
    }
    // Adds to what the hero already has, so repeated calls pile up. A list that is already on
    // screen is redrawn by the test before its badges are checked.
    void Stock(Rarity rarity, int32_t count) {
        world.Hero().GetInventoryData()->AddMaterial(userdata::CraftingMaterialType::POWDER, rarity, count,
                                                     userdata::RewardReason{});
    }
    std::shared_ptr<features::CraftingDataManager> Manager() { return core::Service::Get<features::CraftingDataManager>(); }

    // gtest builds a new fixture object for each test, so every test starts with its own world and
    // hero, and with no claims recorded.
    ui_test::ShellWorld world;
    std::vector<config::CraftConfig::Feature> claims;
};

TEST_F(CraftingPopupTest, EachTabListsItsRecipesUnderTheirHeaders) {
    CraftingPopup& popup = Open(CraftingTabType::CraftEquipment);
    EXPECT_TRUE(world.IsShown(kPopup));
    EXPECT_EQ(popup.CurTab(), CraftingTabType::CraftEquipment);
    // The claim is requested on opening even though SetUp marked the starter rewards as taken, so
    // the popup sends the signal without checking that itself.
    EXPECT_EQ(claims, std::vector<config::CraftConfig::Feature>{config::CraftConfig::Feature::CRAFT});
    struct Case {
        const char* tab;
        std::vector<std::string> titles;
        std::vector<int32_t> ids;
    };
    // Weapons first and titled for the hero's group; within a group the
    // highest rarity first; ultimate relics never listed.
    const Case cases[] = {
        {"Equipment", {"Weapons", "Chest Armour", "Helmets", "Pants"}, {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
        {"Rune", {"Ore Runes"}, {37, 36, 35, 33, 32, 31, 29, 28, 27, 25, 24, 23}},
        {"Accessory", {"Rings", "Amulets"}, {15, 14, 13, 18, 17, 16}},
        {"Ancient", {"Ancients"}, {20, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The first case taps the tab that is already open, so a repeated tap must give the same
        // list as a first one.
        ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Tabs/" + c.tab));
        world.Frames();
        EXPECT_EQ(Titles(popup), c.titles);
        EXPECT_EQ(RecipeIds(popup), c.ids);
        EXPECT_FALSE(Manager()->GetCraftableItem().has_value()) << "a tab change clears the choice";
    }
    // The equipment tab needed four headers and the later tabs one, two and one. The count is
    // still four at the end because surplus headers are hidden and not destroyed.
    EXPECT_EQ(List(popup).HeaderViews().size(), 4u) << "headers are kept for later";
}

TEST_F(CraftingPopupTest, TheSalvageTabHidesThePanelAndClaimsItsRewards) {
    CraftingPopup& popup = Open(CraftingTabType::Salvage);
    EXPECT_EQ(popup.CurTab(), CraftingTabType::Salvage);
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/Craft"));
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Salvage"));
    // Opening straight on the salvage tab requests the salvage rewards alone; a craft claim sent
    // as well would make the vectors differ.
    EXPECT_EQ(claims, std::vector<config::CraftConfig::Feature>{config::CraftConfig::Feature::SALVAGE});
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Tabs/Equipment"));
    world.Frames();
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Craft"));
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/Salvage"));
}

TEST_F(CraftingPopupTest, AChosenRecipeShowsItsMaterialsCostAndTime) {
    // The two stocks sit on either side of the recipe's demand of five: seven magic is enough and
    // two common is not, so one opening shows both ways a material row can look.
    Stock(Rarity::MAGIC, 7);
    Stock(Rarity::COMMON, 2);
    CraftingPopup& popup = Open(CraftingTabType::CraftEquipment);
    CraftingPopupCraftView& panel = Panel(popup);
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/Craft/Detail/Craft")) << "nothing chosen yet";
    // The magic weapon asks for 5 magic and 5 common powder.
    ASSERT_TRUE(world.Driver().Tap(kList + "/Header0/Grid/Item2"));
    world.Frames();
    ASSERT_TRUE(Manager()->GetCraftableItem().has_value());
    EXPECT_EQ(Manager()->GetCraftableItem()->id, 1);
    // Three material cells exist although the recipe uses two. The third must be switched off, or
    // it would show something left from another recipe.
    ASSERT_EQ(panel.MaterialViews().size(), 3u);
    // The text is stock over demand inside a colour tag: white when there is enough, as with 7/5,
    // and dark red when short, as with 2/5.
    EXPECT_EQ(TextOf(panel.MaterialViews()[0]->lb_quantity), "[FFFFFFFF]7/5[-]");
    EXPECT_EQ(TextOf(panel.MaterialViews()[1]->lb_quantity), "[A7000CFF]2/5[-]");
    EXPECT_FALSE(panel.MaterialViews()[2]->Owner().ActiveSelf());
    EXPECT_EQ(TextOf(panel.lb_time), "(Time: 00:20:00)");
    EXPECT_NE(TextOf(panel.lbSoulCost), "Free");
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Craft/Detail/Craft"));
    // Only the cells whose every material is in stock carry the badge.
    EXPECT_FALSE(world.IsShown(kList + "/Header0/Grid/Item2/Badge"));

    // A rune recipe costs no souls.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Tabs/Rune"));
    world.Frames();
    // Counting from zero through 37, 36, 35, 33, 32, 31, 29, 28, 27, 25, 24, cell 10 is recipe 24.
    ASSERT_TRUE(world.Driver().Tap(kList + "/Header0/Grid/Item10"));
    world.Frames();
    EXPECT_EQ(Manager()->GetCraftableItem()->id, 24);
    EXPECT_EQ(TextOf(panel.lbSoulCost), "Free");
    Stock(Rarity::RARE, 5);
    // Tapping the open tab again redraws the list, and the badge is worked out from the new stock.
    // The five rare powder come on top of the seven magic and two common added earlier.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Tabs/Rune"));
    world.Frames();
    EXPECT_TRUE(world.IsShown(kList + "/Header0/Grid/Item10/Badge"));
}

TEST_F(CraftingPopupTest, TheDetailShowsWhatARecipeMakes) {
    Open(CraftingTabType::CraftEquipment);
    const std::string equipment = kInfo + "/Equipment";
    const std::string rune = kInfo + "/Rune";
    EXPECT_FALSE(world.IsShown(kInfo)) << "nothing chosen yet";
    // The magic chest armour: tiers one to three, no weapon skills.
    ASSERT_TRUE(world.Driver().Tap(kList + "/Header1/Grid/Item2"));
    world.Frames();
    ASSERT_EQ(Manager()->GetCraftableItem()->id, 4);
    EXPECT_TRUE(world.IsShown(equipment));
    EXPECT_FALSE(world.IsShown(rune));
    EXPECT_EQ(world.Driver().Text(equipment + "/Rows/Row0/Value"), "[A2CB27FF][FFED00FF]T1 - [FFED00FF]T3");
    EXPECT_FALSE(world.IsShown(equipment + "/Rows/Row3"));
    // The main stat is a range, since the finished piece is not fixed yet. The check looks for the
    // separator and leaves the numbers open, so balance changes do not break it.
    EXPECT_NE(world.Driver().Text(equipment + "/MainStatValue").find(" - "), std::string::npos);
    EXPECT_TRUE(world.IsShown(kInfo + "/Craft"));
    EXPECT_TRUE(world.IsShown(kInfo + "/Materials/Material0"));
    // A rune recipe shows its rune: named in its rarity's colours, its
    // kind's text, no count.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Tabs/Rune"));
    world.Frames();
    EXPECT_FALSE(world.IsShown(kInfo + "/Craft")) << "a tab change clears the choice";
    ASSERT_TRUE(world.Driver().Tap(kList + "/Header0/Grid/Item0"));
    world.Frames();
    EXPECT_FALSE(world.IsShown(equipment));
    ASSERT_TRUE(world.IsShown(rune));
    auto* runeView = Info(popup()).runeView.Get()->GetComponent<features::CraftableRuneView>();
    ASSERT_NE(runeView->Cell(), nullptr);
    EXPECT_FALSE(runeView->Cell()->lb_quantity.Get()->ActiveSelf());
    EXPECT_NE(TextOf(runeView->lbName), "");
    EXPECT_EQ(TextOf(runeView->lbDesc), "A tactic rune: it sharpens a piece's special stats.");
    // Closed, it stays closed until a recipe is chosen again.
    ASSERT_TRUE(world.Driver().Tap(kInfo + "/Close"));
    world.Frames();
    EXPECT_FALSE(world.IsShown(kInfo));
    // A different cell from the one chosen before closing, so the container has to come back for a
    // new choice and not just for the old one.
    ASSERT_TRUE(world.Driver().Tap(kList + "/Header0/Grid/Item1"));
    world.Frames();
    EXPECT_TRUE(world.IsShown(kInfo));
}

// The detail's Craft button against fake craft and receive steps: the craft
// step starts the entry when `pays`, the receive step takes it when
// `delivers`.
TEST_F(CraftingPopupTest, TheDetailCraftsAndCollectsAtOnce) {
    // The listeners capture both flags by reference, so each case below changes how the fake steps
    // behave without registering them again.
    bool pays = true;
    bool delivers = true;
    std::vector<std::string> steps;
    // With the real commands unbound, the listeners added next are the ones that act. Otherwise
    // the craft and receive steps would run twice, once for real and once faked.
    world.Commands().Unbind<features::CraftItemSignal>();
    world.Commands().Unbind<features::ReceiveCraftItemSignal>();
    world.Get<features::CraftItemSignal>().AddListener([&](const features::CrafItemParameter& parameter) {
        steps.push_back("craft " + std::to_string(parameter.item.id));
        // Writes the entry straight into the crafting data, as a successful payment would. When
        // pays is false the signal is still recorded but no entry appears, which is how the detail
        // can tell that the craft did not start.
        if (pays) userdata::CraftItem(world.Hero().GetCraftingData(), parameter.item.id, parameter.item.visualId, 0);
    });
    world.Get<features::ReceiveCraftItemSignal>().AddListener([&](const features::ReceiveCraftItemParams& params) {
        steps.push_back("receive " + std::to_string(params.Progress.recipeId));
        EXPECT_FALSE(params.callback) << "the detail asks for no follow-up";
        if (delivers)
            userdata::ReceiveItem(world.Hero().GetCraftingData(), params.Progress.recipeId, params.Progress.visualId);
    });
    std::vector<std::string> tooltips;
    world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
        [&](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
    CraftingPopup& shown = Open(CraftingTabType::CraftEquipment);
    std::vector<bool> reports;
    // Collects each result the detail reports. An empty list therefore means that nothing was
    // reported, which differs from a reported false.
    Info(shown).ListenOnSuccessCraft([&](bool success) { reports.push_back(success); });
    // The magic weapon asks for 5 magic and 5 common powder.
    ASSERT_TRUE(world.Driver().Tap(kList + "/Header0/Grid/Item2"));
    world.Frames();

    // Nothing is stocked yet, so the tap must end at the material check: one false report, one
    // tooltip and neither signal sent.
    ASSERT_TRUE(world.Driver().Tap(kInfo + "/Craft"));
    EXPECT_TRUE(steps.empty()) << "short of materials nothing is asked for";
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(tooltips, std::vector<std::string>{"Not enough crafting materials"});

    // Exactly the recipe's demand, given once for all the cases. The fake craft step takes no
    // powder, so the material check keeps passing from case to case.
    Stock(Rarity::MAGIC, 5);
    Stock(Rarity::COMMON, 5);
    struct Case {
        const char* name;
        bool pays, delivers;
        std::vector<std::string> steps;
        std::vector<bool> reports;
    };
    // The order matters because the crafting data carries over. The first case adds an entry and
    // removes it, the second adds none, the third adds one that stays, and the fourth finds that
    // entry, so it sends no signal although both flags are true again.
    const Case cases[] = {
        {"made and collected", true, true, {"craft 1", "receive 1"}, {true}},
        {"not paid: nothing to collect", false, true, {"craft 1"}, {}},
        {"the receive kept the entry", true, false, {"craft 1", "receive 1"}, {}},
        {"already under way: its timer stands", true, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pays = c.pays;
        delivers = c.delivers;
        // Both logs are emptied for each case, so the expected values hold just that tap's signals
        // and reports; the false report from the short stock above is dropped here too.
        steps.clear();
        reports.clear();
        ASSERT_TRUE(world.Driver().Tap(kInfo + "/Craft"));
        world.Frames();
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(reports, c.reports);
    }
    EXPECT_EQ(world.Hero().GetCraftingData().items.size(), 1u) << "the kept entry is still there";
}

TEST_F(CraftingPopupTest, TheFilterNarrowsTheListsUntilThePopupOpensAgain) {
    CraftingPopup& popup = Open(CraftingTabType::CraftEquipment);
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Craft/Filter"));
    world.Opened();
    ASSERT_TRUE(world.IsShown(kFilter));
    auto* filter = platform::ui::FindByPath(world.Scene(), kFilter)->GetComponent<features::CraftableItemFilterPopup>();
    EXPECT_EQ(filter->Rarities(), (std::vector<Rarity>{Rarity::ULTIMATE, Rarity::LEGENDARY, Rarity::RARE, Rarity::MAGIC}));
    // These boxes start ticked, so the taps untick them and leave LEGENDARY as the one rarity
    // still wanted.
    for (const char* box : {"ULTIMATE", "RARE", "MAGIC"})
        ASSERT_TRUE(world.Driver().Tap(std::string(kFilter) + "/Panel/Rarities/" + box + "/HitBox"));
    ASSERT_TRUE(world.Driver().Tap(std::string(kFilter) + "/Panel/Confirm"));
    world.Frames();
    EXPECT_FALSE(world.IsShown(kFilter));
    // One legendary recipe remains in each of the four equipment groups: the first cell of 3-2-1,
    // 6-5-4, 9-8-7 and 12-11-10.
    EXPECT_EQ(RecipeIds(popup), (std::vector<int32_t>{3, 6, 9, 12}));

    // Nothing ticked lists nothing.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Craft/Filter"));
    world.Opened();
    // The filter popup opens with the earlier choice still in force, so this single tap unticks
    // the last box. Had it reset itself, three rarities would remain and the list would not be
    // empty.
    ASSERT_TRUE(world.Driver().Tap(std::string(kFilter) + "/Panel/Rarities/LEGENDARY/HitBox"));
    ASSERT_TRUE(world.Driver().Tap(std::string(kFilter) + "/Panel/Confirm"));
    world.Frames();
    EXPECT_TRUE(RecipeIds(popup).empty());
    EXPECT_TRUE(Titles(popup).empty());

    world.PressBack();
    world.Frames();
    // The popup has to be closed first, since it is opening that resets the filter. The reference
    // from the first Open is read again below, so the test relies on the same component being
    // shown; twelve is four groups of three recipes.
    Open(CraftingTabType::CraftEquipment);
    EXPECT_EQ(RecipeIds(popup).size(), 12u) << "opening again resets the filter";
}

TEST_F(CraftingPopupTest, ARedrawnListKeepsTheChoiceInItsPlace) {
    CraftingPopup& popup = Open(CraftingTabType::CraftEquipment);
    // Header1 lists 6, 5, 4, so Item1 is recipe 5, a cell in the middle with neighbours on both
    // sides.
    ASSERT_TRUE(world.Driver().Tap(kList + "/Header1/Grid/Item1"));
    world.Frames();
    ASSERT_EQ(Manager()->GetCraftableItem()->id, 5);
    // A crafting-data change redraws the list with new looks; the cell that
    // chose still holds the same recipe.
    world.Get<features::OnUpdateCraftingDataSignal>().Dispatch();
    world.Frames();
    ASSERT_TRUE(Manager()->GetCraftableItem().has_value());
    EXPECT_EQ(Manager()->GetCraftableItem()->id, 5);
    // Compares view pointers, not just ids: after the redraw the manager must point at the cell
    // that now stands in that place, or the highlight and the choice could drift apart.
    EXPECT_EQ(Manager()->GetCraftableItemView(), List(popup).HeaderViews()[1]->ItemViews()[1]);
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Craft/Detail/Craft"));
}

TEST_F(CraftingPopupTest, ACraftUnderWayShowsItsTimer) {
    // The clock must be fixed before now is read. The start time, the percentage and the remaining
    // time are then all measured from the same instant, and the exact texts below cannot vary with
    // how long the test takes.
    test_support::ManualClockScope clock("2026-01-01T00:00:00");
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    CraftingPopup& popup = Open(CraftingTabType::CraftEquipment);
    ASSERT_TRUE(world.Driver().Tap(kList + "/Header0/Grid/Item2"));
    world.Frames();
    // Takes a copy, so the id and look used for the entry stay the same whatever the manager does
    // with its own choice afterwards.
    const features::CraftableItem chosen = *Manager()->GetCraftableItem();
    // The magic weapon takes 20 minutes; five have passed.
    userdata::CraftItem(world.Hero().GetCraftingData(), chosen.id, chosen.visualId, now - 300);
    // The entry was written directly into the user data with no signal sent, so the panel is told
    // to redraw by hand.
    Panel(popup).UpdateData();
    auto* timer = platform::ui::parts::ComponentOf<features::CraftItemProgressBar>(Panel(popup).ProgressBar);
    ASSERT_TRUE(timer->Progress().has_value());
    EXPECT_EQ(TextOf(timer->lb_progress), "25%");
    EXPECT_EQ(TextOf(timer->lb_button), "00:15:00");
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Craft/Timer/Progress"));
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/Craft/Timer/Receive"));
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/Craft/Detail/Craft"));

    // Finished: a full green bar and the receive button, within a second.
    clock.Set("2026-01-01T00:15:00");
    // The timer refreshes by itself here, without another UpdateData, so a little over one second
    // has to pass for its next tick.
    world.Seconds(1.1f);
    EXPECT_EQ(TextOf(timer->lb_progress), "100%");
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Craft/Timer/Receive"));
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/Craft/Timer/Progress"));
    EXPECT_EQ(platform::ui::parts::WidgetOf(timer->sp_fg)->color, (platform::engine::Color{0, 1, 0, 1}));
}

TEST_F(CraftingPopupTest, OpeningCollectsEveryCraftUnderWayOneAfterTheOther) {
    // Two entries are needed to show the chain, because collecting the first must lead on to the
    // second. Recipe 22 is not among the ids the tabs list, so collecting does not depend on a
    // recipe being on show.
    userdata::CraftItem(world.Hero().GetCraftingData(), 1, 5, 100);
    userdata::CraftItem(world.Hero().GetCraftingData(), 22, 0, 200);
    // The receive step as the command does it: the craft is taken and the
    // success popup's close runs the callback.
    world.Commands().Unbind<features::ReceiveCraftItemSignal>();
    std::vector<int32_t> received;
    world.Get<features::ReceiveCraftItemSignal>().AddListener([this, &received](const features::ReceiveCraftItemParams& params) {
        received.push_back(params.Progress.recipeId);
        // The entry is taken out before the callback runs, so that whatever the callback starts
        // finds the next craft and not this one again.
        userdata::ReceiveItem(world.Hero().GetCraftingData(), params.Progress.recipeId, params.Progress.visualId);
        // The callback may be empty, as it is when the detail collects, and calling an empty
        // std::function throws.
        if (params.callback) params.callback();
    });
    Open(CraftingTabType::CraftEquipment);
    EXPECT_EQ(received, (std::vector<int32_t>{1, 22}));
    EXPECT_TRUE(world.Hero().GetCraftingData().items.empty());
}

TEST_F(CraftingPopupTest, BackClosesThePopup) {
    Open(CraftingTabType::CraftEquipment);
    world.PressBack();
    world.Frames();
    EXPECT_FALSE(world.IsShown(kPopup));
}

// The salvage tab over the crafting inventory's weapons: picks by tap,
// their cells, the powder they can yield and the salvage itself.
class CraftingSalvageTest : public CraftingPopupTest {
protected:
    const std::string kSalvage = std::string(kPopup) + "/Salvage";
    // The first cell of a row has the template's name, the others a number after it.
    std::string Cell(int index) const {
        // Covers the first row of the grid, enough for the few pieces these tests add. Index 0
        // gives a path ending in BaseInventoryItem and index 1 one ending in BaseInventoryItem1.
        return std::string(kPopup) + "/Inventory/Grid/Scroll/Content/Row0/BaseInventoryItem" +
               (index == 0 ? "" : std::to_string(index));
    }

    // Adds a tier-one weapon that differs from the others just in rarity, and returns the collect
    // id by which the inventory finds or removes that piece later.
    int32_t NewWeapon(Rarity rarity) {
        userdata::EquipmentConfigId identity;
        identity.FakeData(config::EquipmentType::WEAPON, config::EquipmentTier::ONE, rarity, std::nullopt, {});
        return world.Hero().GetInventoryData()->AddNewEquipment(identity).collectID;
    }
    features::CraftingPopupSalvageView& Salvage(CraftingPopup& popup) { return *popup.SalvageView(); }
    // The rarity frames' pick cells shown, and whether each is drawn in full
    // (its name shown).
    std::vector<bool> PickCells(CraftingPopup& popup) {
        // The result's length is the number of picks shown, and its order is that of the cells, so
        // {false, true} means two picks with the second drawn in full.
        std::vector<bool> full;
        for (const auto* cell : Salvage(popup).EquipmentViews())
            if (cell->Owner().ActiveSelf()) full.push_back(cell->picture->lb_name.Get()->ActiveSelf());
        return full;
    }
    std::vector<Rarity> PossibleMaterials(CraftingPopup& popup) {
        // Keeps the order on screen, so comparing the result also checks that the highest rarity
        // comes first. Hidden cells are left out because they may hold a rarity from an earlier
        // set of picks.
        std::vector<Rarity> rarities;
        for (const auto* cell : Salvage(popup).MaterialViews())
            if (cell->Owner().ActiveSelf()) rarities.push_back(cell->Material().rarity);
        return rarities;
    }
    bool Marked(int cell) {
        return world.IsShown(Cell(cell) + "/Select");
    }
};

TEST_F(CraftingSalvageTest, TapsPickPiecesShownAboveEachOtherWithThePowderTheyCanYield) {
    NewWeapon(Rarity::RARE);
    NewWeapon(Rarity::MAGIC);
    NewWeapon(Rarity::COMMON);  // never offered for salvage
    CraftingPopup& popup = Open(CraftingTabType::Salvage);
    EXPECT_EQ(popup.CurInventoryTab(), config::InventoryType::WEAPON);
    // Three weapons were added but two are listed, as the common one is filtered out. Cell(0) and
    // Cell(1) are thus the rare and the magic piece.
    EXPECT_EQ(popup.Inventory()->collectdata.size(), 2u);
    EXPECT_EQ(TextOf(Salvage(popup).lbEquipmentCount), "0/20");
    EXPECT_TRUE(world.IsShown(kSalvage + "/Empty"));
    EXPECT_TRUE(PickCells(popup).empty());
    EXPECT_TRUE(PossibleMaterials(popup).empty());

    ASSERT_TRUE(world.Driver().Tap(Cell(0)));
    world.Frames();
    EXPECT_EQ(TextOf(Salvage(popup).lbEquipmentCount), "1/20");
    EXPECT_FALSE(world.IsShown(kSalvage + "/Empty"));
    EXPECT_EQ(PickCells(popup), std::vector<bool>{true});
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Marked(1));

    ASSERT_TRUE(world.Driver().Tap(Cell(1)));
    world.Frames();
    EXPECT_EQ(TextOf(Salvage(popup).lbEquipmentCount), "2/20");
    EXPECT_EQ(PickCells(popup), (std::vector<bool>{false, true})) << "only the last pick in full";
    EXPECT_TRUE(Marked(1));
    // A rare piece yields magic or rare powder, a magic one common or magic:
    // each rarity once, the highest first, with no quantity.
    EXPECT_EQ(PossibleMaterials(popup), (std::vector<Rarity>{Rarity::RARE, Rarity::MAGIC, Rarity::COMMON}));
    EXPECT_EQ(TextOf(Salvage(popup).MaterialViews()[0]->lb_quantity), "");

    // A second tap unpicks; the earlier pick is the last again, in full.
    ASSERT_TRUE(world.Driver().Tap(Cell(1)));
    world.Frames();
    EXPECT_EQ(PickCells(popup), std::vector<bool>{true});
    EXPECT_FALSE(Marked(1));
    // A tap on the pick cell puts it back too.
    ASSERT_TRUE(world.Driver().Tap(kSalvage + "/Picks/Pick0"));
    world.Frames();
    EXPECT_EQ(TextOf(Salvage(popup).lbEquipmentCount), "0/20");
    EXPECT_FALSE(Marked(0));
}

TEST_F(CraftingSalvageTest, SalvageTurnsThePicksIntoPowderAndRedrawsTheScreen) {
    const int32_t rare = NewWeapon(Rarity::RARE);
    const int32_t magic = NewWeapon(Rarity::MAGIC);
    CraftingPopup& popup = Open(CraftingTabType::Salvage);
    ASSERT_TRUE(world.Driver().Tap(Cell(0)));
    world.Frames();
    // A pick whose piece is gone drops out at the next redraw.
    ASSERT_TRUE(world.Driver().Tap(Cell(1)));
    world.Frames();
    ASSERT_EQ(Manager()->GetSalvageItemCount(), 2u);
    userdata::InventoryData& inventory = *world.Hero().GetInventoryData();
    // Removes the piece behind the popup's back. The manager still counts two picks until
    // UpdateData compares them with the inventory and drops the missing one, leaving the rare
    // weapon.
    ASSERT_TRUE(inventory.RemoveEquipment(magic, world.Hero().GetItemLockData(),
                                          *world.Hero().GetCharacterEquippedEquipmentData()));
    Salvage(popup).UpdateData();
    EXPECT_EQ(TextOf(Salvage(popup).lbEquipmentCount), "1/20");
    EXPECT_EQ(Manager()->GetSalvageItemCount(), 1u);

    std::vector<std::shared_ptr<app::AddRewardParameter>> grants;
    // With the real grant unbound, the reward is recorded and not paid out, so the inventory
    // changes below come from the salvage alone.
    world.Commands().Unbind<app::AddRewardFromItemInfoSignal>();
    world.Get<app::AddRewardFromItemInfoSignal>().AddListener(
        [&grants](const std::shared_ptr<app::AddRewardParameter>& grant) { grants.push_back(grant); });
    ASSERT_TRUE(world.Driver().Tap(kSalvage + "/Salvage"));
    world.Frames();
    EXPECT_EQ(inventory.GetEquipmentCollectData(rare), nullptr);
    // One rare piece yields 1 to 4 magic or rare powder.
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]->rewardReason, userdata::RewardReason::SalvageItem);
    int32_t powder = 0;
    // The yield varies and may be spread over several items of different rarity, so the quantities
    // are summed and the total is checked against its range.
    for (const auto& item : grants[0]->ItemInfos) powder += item->quantity;
    EXPECT_GE(powder, 1);
    EXPECT_LE(powder, 4);
    EXPECT_EQ(TextOf(Salvage(popup).lbEquipmentCount), "0/20");
    EXPECT_TRUE(popup.Inventory()->collectdata.empty()) << "the inventory lost the piece";
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Inventory/ShortCut/Box"));
    // An empty pick list salvages nothing and keeps the screen as it is.
    ASSERT_TRUE(world.Driver().Tap(kSalvage + "/Salvage"));
    world.Frames();
    EXPECT_EQ(TextOf(Salvage(popup).lbEquipmentCount), "0/20");
}

TEST_F(CraftingSalvageTest, TheInventoryTabsListTheirOwnKinds) {
    NewWeapon(Rarity::MAGIC);
    // Four powder of one rarity make a single stack, as do the two runes added next, so each of
    // those tabs lists one cell.
    Stock(Rarity::RARE, 4);
    world.Hero().GetInventoryData()->AddRune(userdata::RuneType::REFORGE_TIER, userdata::RuneRarity::MAGIC, 2,
                                             userdata::RewardReason::GiftCode);
    CraftingPopup& popup = Open(CraftingTabType::Salvage);
    struct Case {
        const char* tab;
        config::InventoryType type;
        std::size_t listed;
        bool subTabs;
    };
    // The cases run in sequence and each starts from the tab the last one left. Going from armour
    // to the equipment tab must land on weapons again, so that tab does not remember its sub-tab.
    const Case cases[] = {
        {"Tabs/Materials", config::InventoryType::CRAFTING_MATERIAL, 1, false},
        {"Tabs/Ore", config::InventoryType::RUNE, 1, false},
        {"EquipmentTabs/Armor", config::InventoryType::ARMOR, 0, true},
        {"Tabs/Equipment", config::InventoryType::WEAPON, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Sub-tabs show only under the equipment tab.
        const std::string path = std::string(kPopup) + "/Inventory/" + c.tab;
        // After the ore tab the sub-tabs are hidden, so the armour case first taps the equipment
        // tab to bring them back. The other cases use main tabs, which are already in view.
        if (!world.IsShown(path)) {
            ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Inventory/Tabs/Equipment"));
        }
        world.Frames();
        ASSERT_TRUE(world.Driver().Tap(path));
        world.Frames();
        EXPECT_EQ(popup.CurInventoryTab(), c.type);
        EXPECT_EQ(popup.Inventory()->collectdata.size(), c.listed);
        EXPECT_EQ(world.IsShown(std::string(kPopup) + "/Inventory/EquipmentTabs"), c.subTabs);
    }
}

TEST_F(CraftingSalvageTest, ATapOnACellOpensWhatTheTabAndTheKindCallFor) {
    NewWeapon(Rarity::MAGIC);
    Stock(Rarity::RARE, 4);
    int previews = 0;
    std::vector<userdata::CraftingMaterial> infos;
    world.Get<features::ShowEquipmentPreviewPopupSignal>().AddListener(
        [&previews](const features::ShowEquipmentPreviewParameter&) { ++previews; });
    // Unbinding takes away the command, so no real preview opens over the popup, but the listener
    // added just before stays and keeps counting.
    world.Commands().Unbind<features::ShowEquipmentPreviewPopupSignal>();
    world.Commands().Unbind<features::ShowCraftingMaterialInfoPopupSignal>();
    world.Get<features::ShowCraftingMaterialInfoPopupSignal>().AddListener(
        [&infos](userdata::CraftingMaterial material) { infos.push_back(material); });
    Open(CraftingTabType::Salvage);
    auto* cell = platform::ui::FindByPath(world.Scene(), Cell(0))->GetComponent<features::CraftingInventoryItemView>();
    ASSERT_NE(cell, nullptr);
    // On a craft tab a piece opens its preview and is not picked.
    Manager()->SetTabType(CraftingTabType::CraftEquipment);
    cell->ClickItem();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(Manager()->GetSalvageItemCount(), 0u);
    Manager()->SetTabType(CraftingTabType::Salvage);
    cell->ClickItem();
    // The count is still one, so the click on the salvage tab made a pick and did not open a
    // second preview.
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(Manager()->GetSalvageItemCount(), 1u);
    // A material opens its information.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Inventory/Tabs/Materials"));
    world.Frames();
    // The path is the same as the weapon's, but after the tab change its first cell shows the
    // powder. The tap is therefore decided by the kind of item, with the salvage type still set.
    ASSERT_TRUE(world.Driver().Tap(Cell(0)));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].rarity, Rarity::RARE);
}

}  // namespace GAME_FILE_LOCAL
