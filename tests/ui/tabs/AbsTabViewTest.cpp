/*
 * Checks the tab base class on a row of three tabs whose toggles share one group. Init gives a tab
 * its value and callback; after that a selection arrives either through OnChangeTab, which tells a
 * tab the chosen value, or through a tap on its toggle, where the group turns the others off. The
 * callbacks append to `selected`, so its content and length show which tabs called and how often.
 */
#include "ui/tabs/AbsTabView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Toggle.h"
#include "support/platform/ui/UiTestScene.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// Normal is 0, which is also the value the last test expects in a tab that never had Init.
enum class Difficulty { Normal = 0, Hard = 1, Hell = 2 };

class DifficultyTab final : public ui::AbsTabView<Difficulty> {
public:
    // The name carries the number of the value, so a label tells which tab it was filled for: Hell
    // gives "DIFFICULTY_2".
    std::string GetTabName(Difficulty type) override { return "DIFFICULTY_" + std::to_string(static_cast<int>(type)); }
};

// A row of three tabs side by side, their toggles in one group, each with a
// selected look, an unselected look and a label hidden below an inactive part.
class TabRow : public testing::Test {
protected:
    TabRow() {
        for (int i = 0; i < 3; ++i) {
            // The tabs stand 200 apart and are 180 wide, which leaves a gap of 20, so a tap lands
            // on one tab.
            SceneObject& tab = ui.AddButton("Tab" + std::to_string(i), {-200.0f + 200.0f * i, 0.0f}, {180, 60});
            SceneObject& toggle = ui.scene.CreateObject("Toggle", &tab);
            // The shared number is what makes the three toggles exclude one another.
            toggle.AddComponent<platform::ui::Toggle>().group = 7;
            ui.scene.CreateObject("Active", &tab).AddComponent<platform::ui::Label>();
            ui.scene.CreateObject("Idle", &tab).AddComponent<platform::ui::Label>();
            SceneObject& hidden = ui.scene.CreateObject("Hidden", &tab);
            hidden.SetActive(false);
            ui.scene.CreateObject("Label", &hidden).AddComponent<platform::ui::Label>();
            // Woken once its links are there, as a template's tab is.
            tab.SetActive(false);
            auto& view = tab.AddComponent<DifficultyTab>();
            view.links.AddWith<platform::ui::Toggle>(view.toggle, "Toggle", "Toggle");
            view.links.Add(view.wg_active, "Active");
            view.links.Add(view.lb_tab, "Idle");
            tab.SetActive(true);
            // The scene object owns the view; the list just points to it.
            tabs.push_back(&view);
        }
    }

    DifficultyTab& Tab(int i) { return *tabs[i]; }
    bool IsOn(int i) { return Tab(i).toggle.Get()->GetComponent<platform::ui::Toggle>()->Value(); }
    // Requires exactly one of the two looks to be on. If both were on, Looks(i, true) and Looks(i,
    // false) would both fail.
    bool Looks(int i, bool selected) {
        return Tab(i).wg_active.Get()->ActiveSelf() == selected && Tab(i).lb_tab.Get()->ActiveSelf() == !selected;
    }
    void Tap(int i) { ASSERT_TRUE(driver.Tap(ui.Root().Name() + "/Tab" + std::to_string(i))); }
    void InitAll() {
        const Difficulty values[] = {Difficulty::Normal, Difficulty::Hard, Difficulty::Hell};
        for (int i = 0; i < 3; ++i) Tab(i).Init(values[i], [this](Difficulty d) { selected.push_back(d); });
    }

    // The scene must stay declared before the driver, which is built from its scene and events.
    test_support::UiTestScene ui;
    platform::ui::TestDriver driver{ui.scene, ui.events};
    std::vector<DifficultyTab*> tabs;
    std::vector<Difficulty> selected;
};

TEST_F(TabRow, InitNamesEveryLabelOfTheTabInactiveOnesToo) {
    InitAll();
    for (const char* part : {"Active", "Idle", "Hidden/Label"}) {
        auto* label = dungeon::FindControlBelow(Tab(2).Owner(), part)->GetComponent<platform::ui::Label>();
        EXPECT_EQ(label->text, "DIFFICULTY_2") << part;
    }
}

TEST_F(TabRow, ChangingTheRowTurnsOnlyItsTabOnAndCallsOnlyIt) {
    InitAll();
    // All three tabs are told the same value, as a row would do it. Only tab 1 holds Hard, hence
    // the single entry below.
    for (int i = 0; i < 3; ++i) Tab(i).OnChangeTab(Difficulty::Hard);
    EXPECT_EQ(selected, std::vector<Difficulty>{Difficulty::Hard});
    EXPECT_FALSE(IsOn(0));
    EXPECT_TRUE(IsOn(1));
    EXPECT_FALSE(IsOn(2));
    EXPECT_TRUE(Looks(0, false));
    EXPECT_TRUE(Looks(1, true));
    // The selected tab is told again: it calls again.
    Tab(1).OnChangeTab(Difficulty::Hard);
    EXPECT_EQ(selected.size(), 2u);
    // Another value turns it off and calls nothing.
    Tab(1).OnChangeTab(Difficulty::Hell);
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_FALSE(IsOn(1));
    EXPECT_TRUE(Looks(1, false));
}

TEST_F(TabRow, AClickSelectsTheClickedTabAndTheGroupTurnsTheOthersOff) {
    InitAll();
    for (int i = 0; i < 3; ++i) Tab(i).OnChangeTab(Difficulty::Normal);
    // Telling the row Normal made tab 0 call back; dropping that entry leaves just the calls
    // caused by the taps.
    selected.clear();
    Tap(2);
    // One entry also shows that tab 0, turned off by the group, did not call back.
    EXPECT_EQ(selected, std::vector<Difficulty>{Difficulty::Hell});
    EXPECT_FALSE(IsOn(0));
    EXPECT_TRUE(IsOn(2));
    EXPECT_TRUE(Looks(0, false));
    EXPECT_TRUE(Looks(2, true));
    // Clicking the selected tab again selects it again.
    Tap(2);
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_TRUE(IsOn(2));
}

TEST_F(TabRow, InitTwiceCallsTheCallbackTwicePerSelection) {
    InitAll();
    // A second Init adds its callback to the first instead of replacing it, so one tap gives two
    // entries.
    Tab(0).Init(Difficulty::Normal, [this](Difficulty d) { selected.push_back(d); });
    Tap(0);
    EXPECT_EQ(selected, (std::vector<Difficulty>{Difficulty::Normal, Difficulty::Normal}));
}

TEST_F(TabRow, BeforeInitAClickSelectsTheDefaultValueAndCallsNothing) {
    // Tab 1 gets a callback but tab 2 is tapped: the toggle still turns on, and the empty list
    // shows that no callback ran.
    Tab(1).Init(Difficulty::Hard, [this](Difficulty d) { selected.push_back(d); });
    Tap(2);
    EXPECT_EQ(Tab(2).tabType, Difficulty::Normal);
    EXPECT_TRUE(IsOn(2));
    EXPECT_TRUE(selected.empty());
}

}  // namespace GAME_FILE_LOCAL
