/*
 * Checks the raid damage panel and its single line through the texts, colours and active flags
 * they end up with. One test drives a line directly through Show and Hide; the other changes the
 * battle records and lets ticks carry them to the panel. The fixture puts a pointer to its own
 * records on the world's board, so a test edits the records and reads the result back through
 * Lines.
 */
#include "features/raidboss/battle/RaidBattleContributeView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "battle/DungeonBlackBoardName.h"
#include "dungeon/raid/RaidBattleData.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "support/dungeon/ScreenTestWorld.h"

namespace GAME_FILE_LOCAL {

using features::RaidBattleContributeStatView;
using features::RaidBattleContributeView;

// The part must exist and carry a Label, since neither pointer is checked here.
const platform::ui::Label& LabelOf(const platform::engine::ObjectHandle& part) {
    return *part.Get()->GetComponent<platform::ui::Label>();
}
bool Shown(const platform::engine::ObjectHandle& part) { return part.Get()->ActiveSelf(); }

// The shipped panel and lines on the battle screen's test world, over the
// battle's records on its board.
class RaidDamagePanel : public testing::Test {
protected:
    RaidDamagePanel() { features::RegisterRaidBattleComponents(world.ui.registry); }

    RaidBattleContributeView& MakePanel() {
        // The board gets the address of the records, so members and damage added later need no
        // second SetEntry.
        world.board->SetEntry<dungeon::RaidBattleData*>(battle::DungeonBlackBoardName::RAID_BATTLE_DATA, &records);
        auto& panel = world.MakeView<RaidBattleContributeView>(RaidBattleContributeView::kTemplatePath);
        // Set before the first Tick, because the test expects filled lines from that frame on.
        panel.services = {&world.resources, world.board.get()};
        return panel;
    }
    // Hidden lines are skipped, so the result's size is also the number of lines shown; a member
    // without damage reads "Daz 0".
    std::vector<std::string> Lines(const RaidBattleContributeView& panel) {
        std::vector<std::string> lines;
        for (const RaidBattleContributeStatView* line : panel.StatViews()) {
            if (line->Owner().ActiveSelf()) lines.push_back(LabelOf(line->lbName).text + " " + LabelOf(line->lbDmg).text);
        }
        return lines;
    }

    screen_test::ScreenTestWorld world;
    dungeon::RaidBattleData records;
};

// A line shows the level only from level 1, the damage cut to a whole
// number with thousands separators, and the first colour on ranks 0 and 1.
TEST_F(RaidDamagePanel, ALineShowsLevelNameAndDamageInItsRanksColour) {
    struct Case {
        int32_t rank, level;
        float damage;
        bool levelShown;
        const char* damageText;
        bool firstColour;
    };
    // 999.9 tells cutting from rounding: rounded, it would read "1,000".
    const std::vector<Case> cases = {
        {0, 0, 1234.9f, false, "1,234", true},
        {1, 30, 999.9f, true, "999", true},
        {2, 31, 1234567.0f, true, "1,234,567", false},
    };
    auto& line = world.MakeView<RaidBattleContributeStatView>(RaidBattleContributeStatView::kTemplatePath);
    // With equal colours the colour checks below would pass for either rank, so the test stops
    // here.
    ASSERT_NE(line.firstColor, line.baseColor) << "the shipped line tells the first place apart";
    // One line serves all cases in turn, so the second also proves that a level hidden by the
    // first comes back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damageText);
        line.Show(c.rank, c.level, "Daz", c.damage);
        EXPECT_EQ(Shown(line.lbRank), c.levelShown);
        if (c.levelShown) {
            EXPECT_EQ(LabelOf(line.lbRank).text, av::LocalizationText::LV() + ". " + std::to_string(c.level));
        }
        EXPECT_EQ(LabelOf(line.lbName).text, "Daz");
        EXPECT_EQ(LabelOf(line.lbDmg).text, c.damageText);
        EXPECT_EQ(LabelOf(line.lbDmg).color, c.firstColour ? line.firstColor : line.baseColor);
    }
    line.Hide();
    EXPECT_FALSE(line.Owner().ActiveSelf());
}

// From its first frame the panel lists the first three members recorded, in
// the order they spawned, and shows a hit within half a second.
TEST_F(RaidDamagePanel, ThePanelListsTheFirstThreeMembersAndFollowsTheirDamage) {
    records.CreatRecord(1, 30, "Daz", true);
    RaidBattleContributeView& panel = MakePanel();
    world.Tick();
    ASSERT_EQ(panel.StatViews().size(), 3u);
    EXPECT_EQ(Lines(panel), (std::vector<std::string>{"Daz 0"})) << "a party of one hides two lines";

    // These three join after the panel's first frame, so the lines hidden until now have to
    // appear.
    for (const int32_t id : {2, 3, 4}) records.CreatRecord(id, 30, "fighter " + std::to_string(id), false);
    records.OnEntityDealDamage(3, 1500);
    records.OnEntityDealDamage(1, 20);
    // The cast drops any fraction of a step and the extra tick carries time past the interval:
    // 10.4 steps would give 11 ticks.
    world.Ticks(static_cast<int>(RaidBattleContributeView::UPDATE_INTERVAL / screen_test::ScreenTestWorld::kStep) + 1);
    EXPECT_EQ(Lines(panel), (std::vector<std::string>{"Daz 20", "fighter 2 0", "fighter 3 1,500"}))
        << "in spawning order, not by damage; the fourth is left out";
}

}  // namespace GAME_FILE_LOCAL
