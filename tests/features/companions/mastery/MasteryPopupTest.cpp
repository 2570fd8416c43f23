/*
 * Drives the mastery popup the way a player does: a signal opens it, taps go to paths in the
 * scene, and the expectations read labels, bars and visibility back from those paths. The same
 * steps are checked against the bench service, which holds the mastery being trained and the runes
 * laid out for it. Two heroes matter here, the one the popup shows and the account's selected one,
 * so runes have to be given to both. A test sets levels and runes first, then opens the popup,
 * since it fills its views when it is shown.
 */
#include "features/companions/mastery/MasteryPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/economy/progression/MasteryConfig.h"
#include "config/fighters/MasteryUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/companions/mastery/MasterTableView.h"
#include "features/companions/mastery/MasteryPopupInventoryView.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/companions/mastery/TrainMasteryContainer.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "features/shop/ShopResultSignals.h"
#include "features/tutorial/TutorialTools.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/currency/CurrencySignals.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/ShellPopups.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MasteryDataRules.h"
#include "userdata/UserData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using features::MasteryPopup;
using features::RuneInventoryTabType;
using platform::ui::parts::TextOf;
using userdata::RuneRarity;
using userdata::RuneType;

constexpr const char* kPopup = "UI_Camera2/MasteryPopup";
constexpr const char* kSuccess = "UI_Camera2/TrainMasterySuccessPopup";
const std::string kTable = std::string(kPopup) + "/Table";
const std::string kBench = std::string(kPopup) + "/Training/Bench";
const std::string kCells = std::string(kPopup) + "/Inventory/Scroll/Content/Row0/BaseInventoryItem";

// Siblings of one kind share a name, and from the second on the index is appended: 0 gives
// ".../MasteryItemView", 2 gives ".../MasteryItemView2".
std::string Numbered(const std::string& path, int index) { return index == 0 ? path : path + std::to_string(index); }

// The shipped masteries (1 to 4 enabled: offense, defense, survival and
// tactic runes; 5 to 8 coming soon; level 1 of mastery 1 needs 3 common
// runes at 500 souls a rune, up to level 10) on the screen of the world's
// hero, who holds 100,000 souls and the runes a test gives. The account's
// hero, whose runes bound the bench, is given the same runes.
class MasteryPopupTest : public testing::Test {
protected:
    // Each service is unset before it is set, so the popup and the test work on the very bench and
    // account the fixture holds and can inspect.
    void SetUp() override {
        core::Service::Unset<features::TrainMasteryDataManager>();
        core::Service::Set(bench);
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        world.Hero().SetSoul(100000, "test");
        auto accountHero = std::make_unique<userdata::MainCharacterData>();
        accountHero->SetInventoryData(std::make_unique<userdata::InventoryData>());
        // The account takes ownership of the hero. The fixture keeps just a plain pointer to it,
        // which is good for as long as the account member lives.
        userdata::MainCharacterData& added = account->AddCharacter(std::move(accountHero));
        account->SetSelectCharacter(added.id);
        accountsHero = &added;
        core::Service::Unset<userdata::UserData>();
        core::Service::Set<userdata::UserData>(account);
        // The bound command is taken off before the listener goes on, so a payment is deducted
        // once, and from the hero whose souls the tests read. The subtraction is done in 64 bits
        // before the result is handed on.
        world.Commands().Unbind<app::ConsumeSoulSignal>();
        world.Get<app::ConsumeSoulSignal>().AddListener([this](int32_t value, std::string, helpers::Reason) {
            world.Hero().SetSoul(int64_t{world.Hero().GetSoul()} - value, "test");
        });
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
    }
    // The services are registered globally, not in the fixture, so they are taken out here to keep
    // one test's bench and account from reaching the next.
    void TearDown() override {
        core::Service::Unset<features::TrainMasteryDataManager>();
        core::Service::Unset<userdata::UserData>();
    }

    const config::MasteryConfig& Table() { return *world.Get<config::ConfigManager>().GetConfig<config::MasteryConfig>(); }
    const config::MasteryInfo& Info(int32_t id) {
        for (const config::MasteryInfo* info : Table().GetMasteryInfos())
            if (info->id == id) return *info;
        throw std::runtime_error("no mastery");
    }
    // A rune given to the shown hero alone would be listed in the inventory but could not go onto
    // the bench, which is bounded by the account's hero.
    void Give(RuneType type, RuneRarity rarity, int32_t count) {
        for (userdata::MainCharacterData* hero : {&world.Hero(), accountsHero})
            hero->GetInventoryData()->AddRune(type, rarity, count, userdata::RewardReason::GiftCode);
    }
    // The hero's mastery at the start of the level, as the older records
    // held it.
    void AtLevel(int32_t id, int32_t level) {
        // Just the level is written. The validation then brings the rest of the record in line
        // with the table, so it has to come after the write and before the popup reads the hero.
        userdata::GetMasteryLevelData(world.Hero().GetMasteryData(), id).level = level;
        config::MasteryUtils::ValidateMasteryData(world.Hero().GetMasteryData(), Table());
    }
    // Shows the world's own hero and waits until the opening is done. The check is an EXPECT
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    MasteryPopup& Open() {
        world.Get<dungeon::ShowMasteryPopupSignal>().Dispatch();
        world.Opened();
        EXPECT_TRUE(world.IsShown(kPopup));
        return *ui::ShellPopup<MasteryPopup>(world.Binder());
    }
    // Two frames run after the tap, hit or miss, so the next line reads the views as the tap left
    // them. Tests whose next steps depend on the tap assert the result; the others ignore it.
    bool Tap(const std::string& path) {
        const bool tapped = world.Driver().Tap(path);
        world.Frames(2);
        return tapped;
    }
    // Mastery i of the table (0 to 7).
    std::string Item(int index) { return Numbered(kTable + "/Grid/MasteryItemView", index); }
    std::string Cell(int index) { return Numbered(kCells, index); }
    std::string Text(const std::string& path) { return world.Driver().Text(path); }
    // A fill runs from 0 to 1, so -1 makes an object without a bar fail every comparison with a
    // fill. The path itself must exist, as the found object is used unchecked.
    float Bar(const std::string& path) {
        const auto* bar = world.Driver().Find(path)->GetComponent<platform::ui::ProgressBar>();
        return bar ? bar->Value() : -1.0f;
    }
    // The cover's text is read just while the cover is shown; "none" stands for an uncovered cell,
    // so one comparison checks both visibility and wording.
    std::string Overlay(int cell) {
        const std::string cover = Cell(cell) + "/Select";
        return world.IsShown(cover) ? Text(cover + "/Tick") : std::string("none");
    }

    // Declared first, the world is built before the other members and destroyed after them.
    ui_test::ShellWorld world;
    std::shared_ptr<features::TrainMasteryDataManager> bench = std::make_shared<features::TrainMasteryDataManager>();
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    userdata::MainCharacterData* accountsHero = nullptr;
    std::vector<std::string> tooltips;
};

TEST_F(MasteryPopupTest, TheTableShowsEachMasterysLevelAndStatAndTheTotal) {
    AtLevel(1, 3);
    AtLevel(3, 2);
    Open();
    EXPECT_TRUE(world.IsShown(kTable));
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/Training"));
    // The total adds up the levels of the masteries: 3 + 2, with the rest at 0.
    EXPECT_EQ(Text(kTable + "/Total"), "Mastery Lv.5");
    struct Case {
        int index;
        const char* level;
        const char* name;
        const char* value;
    };
    // Mastery 1 gives 30 attack at level 3; mastery 3, 200 health at level 2.
    for (const Case& c : {Case{0, "Lv: 3", "Fury", "30"}, Case{2, "Lv: 2", "Vitality", "200"},
                          Case{1, "Lv: 0", "Bulwark", "0"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(Item(c.index) + "/Info/Level"), c.level);
        EXPECT_EQ(Text(Item(c.index) + "/Name"), c.name);
        EXPECT_EQ(Text(Item(c.index) + "/Info/StatValue"), c.value);
    }
    // Index 7 is mastery 8, one of those coming soon: its label takes the place of the level and
    // stat.
    EXPECT_TRUE(world.IsShown(Item(7) + "/ComingSoon"));
    EXPECT_FALSE(world.IsShown(Item(7) + "/Info"));
}

// The tutorial's pointers find the first mastery's button, and the train
// button once the training shows.
TEST_F(MasteryPopupTest, TheFirstMasteryAndTheTrainButtonAreMarkedForTheTutorial) {
    Open();
    world.Frames(2);
    // The anchor is compared by identity with the object at the path, so a second button of the
    // same look would not pass.
    EXPECT_EQ(features::TutorialTools::GetAnchorObj(features::TutAnchorObject::BTN_SELECT_MASTERY),
              world.Driver().Find(Item(0) + "/Button"));
    ASSERT_TRUE(Tap(Item(0) + "/Button"));
    EXPECT_EQ(features::TutorialTools::GetAnchorObj(features::TutAnchorObject::BTN_TRAIN_MASTERY),
              world.Driver().Find(std::string(kPopup) + "/Training/Bench/Train"));
}

TEST_F(MasteryPopupTest, ATappedMasteryOpensItsTrainingOnTheTabOfItsRunesUnlessItCannotBeTrained) {
    // The tab is compared just for the cases that open a training; a null tooltip means that no
    // message at all is expected.
    struct Case {
        const char* name;
        int index;
        int32_t level;
        bool training;
        RuneInventoryTabType tab;
        const char* tooltip;
    };
    for (const Case& c : {
             Case{"a survival mastery", 2, 0, true, RuneInventoryTabType::SURVIVAL, nullptr},
             Case{"a tactic mastery", 3, 4, true, RuneInventoryTabType::TACTIC, nullptr},
             Case{"a mastery at its highest level", 0, 10, false, RuneInventoryTabType::OFFENSE,
                  "This mastery is at its highest level"},
             Case{"a mastery not yet offered", 5, 0, false, RuneInventoryTabType::OFFENSE, "Coming soon"},
         }) {
        SCOPED_TRACE(c.name);
        tooltips.clear();
        // Indices count from 0 and mastery ids from 1. The cases touch four different masteries,
        // so a level left by one case does not disturb the next.
        AtLevel(c.index + 1, c.level);
        MasteryPopup& popup = Open();
        ASSERT_TRUE(Tap(Item(c.index) + "/Button"));
        EXPECT_EQ(world.IsShown(std::string(kPopup) + "/Training"), c.training);
        EXPECT_EQ(world.IsShown(kTable), !c.training);
        if (c.training) {
            EXPECT_EQ(popup.CurrentTab(), c.tab);
        }
        EXPECT_EQ(tooltips, c.tooltip ? std::vector<std::string>{c.tooltip} : std::vector<std::string>{});
        // The bench has a mastery selected exactly when the training is open; a refused tap must
        // leave it without one.
        EXPECT_EQ(bench->GetMasteryInfo() != nullptr, c.training);
        // The popup is closed and given half a second before the next case opens it. The refused
        // cases come after two trainings and expect no mastery on the bench, so the earlier
        // selection has to be gone by then.
        popup.Hide();
        world.Seconds(0.5f);
    }
}

TEST_F(MasteryPopupTest, RunesGoOntoTheBenchOneATapNeverMoreThanTheStackHolds) {
    Give(RuneType::OFFENSE, RuneRarity::COMMON, 2);
    Give(RuneType::DEFENSE, RuneRarity::RARE, 1);
    Open();
    ASSERT_TRUE(Tap(Item(0) + "/Button"));
    EXPECT_EQ(Text(Cell(0) + "/Quantity"), "2");
    EXPECT_EQ(Overlay(0), "none");
    // Three taps on a stack of two: the third finds nothing left and must change nothing.
    for (int i = 0; i < 3; ++i) Tap(Cell(0));
    EXPECT_EQ(bench->MaterialCountOfRarity(RuneType::OFFENSE, RuneRarity::COMMON), 2);
    EXPECT_EQ(Text(Cell(0) + "/Quantity"), "0");
    EXPECT_EQ(Overlay(0), "All on the bench");
    // 1000 experience of level 1's 1500, the rarities counted, every rune at
    // level 1's 500 souls.
    EXPECT_EQ(Text(kBench + "/Level"), "Lv.0");
    // 1000 / 1500 is 66.67 %, which the label truncates to 66, while the bar keeps the exact two
    // thirds.
    EXPECT_EQ(Text(kBench + "/Percent"), "66%");
    EXPECT_NEAR(Bar(kBench + "/Bars/Plain"), 2.0f / 3.0f, 1e-5f);
    EXPECT_EQ(Text(kBench + "/Count"), "1/20");
    EXPECT_EQ(Text(kBench + "/Price/Value"), "1,000");
    EXPECT_EQ(Text(kBench + "/Strip/BaseInventoryItem/Quantity"), "2");
    // The strip has one cell for a rarity, not one for a rune, so two common runes fill a single
    // cell.
    EXPECT_FALSE(world.IsShown(kBench + "/Strip/BaseInventoryItem1"));

    // A bench cell gives one rune back, and its stack's cover goes.
    Tap(kBench + "/Strip/BaseInventoryItem");
    EXPECT_EQ(bench->MaterialCountOfRarity(RuneType::OFFENSE, RuneRarity::COMMON), 1);
    EXPECT_EQ(Text(Cell(0) + "/Quantity"), "1");
    EXPECT_EQ(Overlay(0), "none");

    // Runes of another kind are covered and never reach the bench.
    Tap(std::string(kPopup) + "/Tabs/Defense");
    // On this tab the first cell is the rare defense rune, while the bench belongs to an offense
    // mastery.
    EXPECT_EQ(Overlay(0), "Wrong kind");
    Tap(Cell(0));
    // The one entry left is the common offense rune from before.
    EXPECT_EQ(bench->GetMaterialDatas().size(), 1u);
}

TEST_F(MasteryPopupTest, ABenchThatReachesTheHighestLevelTakesNoMoreRunes) {
    AtLevel(1, 9);
    // One rune more than the bench accepts, so the refusal below cannot come from an empty stack.
    Give(RuneType::OFFENSE, RuneRarity::LEGENDARY, 13);
    Open();
    ASSERT_TRUE(Tap(Item(0) + "/Button"));
    for (int i = 0; i < 12; ++i) Tap(Cell(0));
    EXPECT_EQ(Text(kBench + "/Level"), "Lv.10");
    EXPECT_EQ(Text(kBench + "/Percent"), "Max level");
    EXPECT_EQ(Bar(kBench + "/Bars/Plain"), 1.0f);
    // No message yet means the twelfth rune was still accepted: eleven fall short of level 10 and
    // twelve reach it. The tap that follows is the first one refused.
    EXPECT_TRUE(tooltips.empty());
    Tap(Cell(0));
    EXPECT_EQ(bench->MaterialCountOfRarity(RuneType::OFFENSE, RuneRarity::LEGENDARY), 12);
    EXPECT_EQ(tooltips, std::vector<std::string>{"The bench already takes this mastery to its highest level"});
}

TEST_F(MasteryPopupTest, ATrainingShowsItsSuccessOverTheRefreshedBench) {
    Give(RuneType::OFFENSE, RuneRarity::COMMON, 4);
    Open();
    ASSERT_TRUE(Tap(Item(0) + "/Button"));
    // 3 × 500 experience is the 1500 that level 1 asks for, so nothing is left over towards level
    // 2.
    for (int i = 0; i < 3; ++i) Tap(Cell(0));
    ASSERT_TRUE(Tap(kBench + "/Train"));
    world.Opened();
    ASSERT_TRUE(world.IsShown(kSuccess));
    // Exactly level 1: no fraction, an empty bar, the level's 10 attack.
    EXPECT_EQ(Text(std::string(kSuccess) + "/Pane/Level"), "Lv.1");
    EXPECT_EQ(Text(std::string(kSuccess) + "/Pane/Percent"), "0%");
    EXPECT_EQ(Bar(std::string(kSuccess) + "/Pane/Bars/Plain"), 0.0f);
    EXPECT_EQ(Text(std::string(kSuccess) + "/Pane/Name"), "Fury");
    // The number is searched for within the text, so anything the label writes around it does not
    // matter.
    EXPECT_NE(Text(std::string(kSuccess) + "/Pane/Stats/EquipmentSubstatView/Right/Value").find("10"), std::string::npos);
    EXPECT_EQ(world.Hero().GetSoul(), 100000 - 3 * 500);
    // Behind it the bench is empty, the stack holds the last rune and the
    // level is the new one.
    EXPECT_EQ(Text(kBench + "/Level"), "Lv.1");
    EXPECT_EQ(Text(kBench + "/Count"), "0/20");
    EXPECT_EQ(Text(Cell(0) + "/Quantity"), "1");
    ASSERT_TRUE(Tap(std::string(kSuccess) + "/Pane/Ok"));
    // The success popup needs a moment to go; the training below it was not closed and must still
    // be there.
    world.Seconds(0.3f);
    EXPECT_FALSE(world.IsShown(kSuccess));
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/Training"));
}

TEST_F(MasteryPopupTest, ClosingTheTrainingReturnsToTheTableWithAnEmptyBench) {
    Give(RuneType::OFFENSE, RuneRarity::COMMON, 2);
    Open();
    ASSERT_TRUE(Tap(Item(0) + "/Button"));
    Tap(Cell(0));
    ASSERT_TRUE(Tap(std::string(kPopup) + "/Training/Close"));
    EXPECT_TRUE(world.IsShown(kTable));
    EXPECT_EQ(bench->GetMasteryInfo(), nullptr);
    EXPECT_TRUE(bench->GetMaterialDatas().empty());
    EXPECT_EQ(Overlay(0), "none");
    // The stack shows what the hero owns less what lies on the bench: 1 while the rune was out, 2
    // again once the bench is emptied.
    EXPECT_EQ(Text(Cell(0) + "/Quantity"), "2");
}

TEST_F(MasteryPopupTest, AnotherPlayersHeroShowsItsTableButNoRunesAndCannotBeTrained) {
    Give(RuneType::OFFENSE, RuneRarity::COMMON, 2);
    MasteryPopup& popup = Open();
    auto other = std::make_shared<userdata::MainCharacterData>();
    userdata::GetMasteryLevelData(other->GetMasteryData(), 2).level = 4;
    config::MasteryUtils::ValidateMasteryData(other->GetMasteryData(), Table());
    // The same popup is shown again with another hero, in place of the one the signal opened it
    // with. That hero has only mastery 2 raised, so the item and the total both read 4.
    popup.Show(other, false);
    world.Frames(2);
    EXPECT_EQ(Text(Item(1) + "/Info/Level"), "Lv: 4");
    EXPECT_EQ(Text(kTable + "/Total"), "Mastery Lv.4");
    // The viewer's own two common runes must not be listed under the other hero.
    EXPECT_FALSE(world.IsShown(Cell(0)));
    EXPECT_TRUE(world.IsShown(std::string(kPopup) + "/ShortCut/Box"));
    // The tap is refused without leaving the table, and no mastery gets onto the bench.
    Tap(Item(1) + "/Button");
    EXPECT_TRUE(world.IsShown(kTable));
    EXPECT_EQ(bench->GetMasteryInfo(), nullptr);
    // The bar keeps its back button and title, not the viewer's currencies
    // and settings; they come back with the player's own hero.
    const std::string bar = std::string(kPopup) + "/ResourcesContainer/UserResourceBar";
    EXPECT_TRUE(world.IsShown(bar + "/TitleContainer/btn_back"));
    EXPECT_FALSE(world.IsShown(bar + "/ResourcesContainer/Table/wg_soul"));
    EXPECT_FALSE(world.IsShown(bar + "/btn_setting"));
    Open();
    EXPECT_TRUE(world.IsShown(bar + "/ResourcesContainer/Table/wg_soul"));
    EXPECT_TRUE(world.IsShown(bar + "/btn_setting"));
}

TEST_F(MasteryPopupTest, ATreasureBoughtWhileOpenListsItsRunes) {
    Open();
    EXPECT_FALSE(world.IsShown(Cell(0)));
    Give(RuneType::OFFENSE, RuneRarity::MAGIC, 3);
    // The runes are given before the signal goes out, because the signal is what makes the open
    // popup list the inventory again.
    world.Get<features::OnBuyTreasureSuccessSignal>().Dispatch();
    world.Frames(2);
    EXPECT_EQ(Text(Cell(0) + "/Quantity"), "3");
    // The shortcut box stands in for an empty list, so it goes as soon as there is a rune to show.
    EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/ShortCut/Box"));
}

}  // namespace GAME_FILE_LOCAL
