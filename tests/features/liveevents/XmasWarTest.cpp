/*
 * Checks how the war turns battle results into points and points into claimed milestones. Reports
 * and battle hooks add to the total in the hero's war record, claims compare a milestone with that
 * total, and the screen draws both. The tests work on that one record through signals and hooks,
 * or set its total directly to reach a given state. Points can be read straight after a report,
 * while claims and taps are followed by a few frames before their outcome is checked.
 */
#include "features/liveevents/xmas/XmasWar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ports/LiveEventsPort.h"
#include "features/liveevents/xmas/XmasWarSignals.h"
#include "platform/ui/TestDriver.h"
#include "support/features/liveevents/XmasEventWorld.h"
#include "support/platform/TempFolder.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace GAME_FILE_LOCAL {

using Granted = test_support::XmasEventWorld::Granted;
using config::BattleMode;
using config::ScenarioDifficulty;
using config::XmasWarQuestType;

// Builds a NORMAL monster quest from text, as a table row would hold it. MapValue runs last, once
// the text fields are filled, and the points test then reads the mode through battleMode().
config::XmasWarQuest Quest(const char* mode, int32_t basePoint, double bonusFactor) {
    config::XmasWarQuest quest;
    quest.actionType = "KILL_MONSTER";
    quest.mode = mode;
    quest.difficulty = "NORMAL";
    quest.basePoint = basePoint;
    quest.bonusFactor = bonusFactor;
    quest.MapValue();
    return quest;
}

// Opens only the war and leaves the other switches at their defaults. The two flags are separate:
// warOver is what the port reports as the war being over, and warClaimable is set along with it
// for the claims.
features::XmasEventUtilities::Switches WarOn() {
    features::XmasEventUtilities::Switches on;
    on.warOver = false;
    on.warClaimable = true;
    return on;
}

// Tower quests: the bonus units times the factor raised to a whole number,
// times the base points of the units; others add the bonus truncated.
TEST(XmasWarPointsTest, PointsFollowTheModesFormula) {
    struct Case {
        const char* name;
        config::XmasWarQuest quest;
        int32_t baseCount, bonusCount, points;
    };
    // Adventure with 3 units and bonus 3: 10 x 3 = 30, and 0.5 x 3 = 1.5 is cut to 1, giving 31.
    // Tower with the same bonus and 1 unit: 1.5 is raised to 2, then 2 x 10 x 1 = 20. As the tower
    // multiplies by the bonus, a bonus of 0 leaves 0 however many units there are. In the 0.1 x 30
    // case a product even slightly above 3 would be raised to 4 and give 56 instead of 42.
    const std::vector<Case> cases{
        {"adventure: 30 and the bonus 1.5 truncated", Quest("Adventure", 10, 0.5), 3, 3, 31},
        {"adventure without bonus", Quest("Adventure", 10, 0.5), 2, 0, 20},
        {"tower: ceiling(1.5) times 10", Quest("BloodyTower", 10, 0.5), 1, 3, 20},
        {"tower without bonus earns nothing", Quest("BloodyTower", 10, 0.5), 5, 0, 0},
        {"tower: 0.1 x 30 is 3 in single precision", Quest("BloodyTower", 7, 0.1), 2, 30, 42},
        {"tower: a floor's share raised to 1", Quest("BloodyTower", 10, 0.01), 1, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const features::UpdateXmasWarQuestProgressParameters report(XmasWarQuestType::KILL_MONSTER, c.quest.battleMode(),
                                                                   ScenarioDifficulty::NORMAL, c.baseCount, c.bonusCount);
        EXPECT_EQ(features::UpdateXmasWarQuestProgressCmd::CalculatePoint(c.quest, report), c.points);
    }
}

// A report counts its units for the first quest of its kind, mode and
// difficulty and adds its points; one without a quest changes nothing.
TEST(XmasWarProgressTest, AReportCountsItsUnitsAndAddsItsPoints) {
    // The release switches are passed here and the reports still count, so this signal does not
    // depend on them. The hooks do: with the same switches they add nothing.
    test_support::XmasEventWorld xmas(features::XmasEventUtilities::kRelease);
    auto report = [&xmas](XmasWarQuestType type, BattleMode mode, ScenarioDifficulty difficulty, int32_t base, int32_t bonus) {
        xmas.world.Get<features::UpdateXmasWarQuestProgressSignal>().Dispatch(
            features::UpdateXmasWarQuestProgressParameters(type, mode, difficulty, base, bonus));
    };
    const userdata::XmasWarData& record = xmas.world.Hero().GetXmasWarData();
    report(XmasWarQuestType::KILL_MONSTER, BattleMode::Adventure, ScenarioDifficulty::HARD, 3, 25);
    EXPECT_EQ(record.GetTotalPoint(), 8) << "2 x 3 and 0.1 x 25 truncated";
    EXPECT_EQ(*record.questProgress.Find("2"), 3) << "units, not points";
    // This quest has the factor 0.5: 7 x 0.5 = 3.5 is raised to 4, and 4 x 10 x 1 adds 40 to the 8
    // already there.
    report(XmasWarQuestType::KILL_MONSTER, BattleMode::BloodyTower, ScenarioDifficulty::NORMAL, 1, 7);
    EXPECT_EQ(record.GetTotalPoint(), 48) << "ceiling(3.5) x 10";
    report(XmasWarQuestType::WIN, BattleMode::RaidBoss, ScenarioDifficulty::NORMAL, 1, 1);
    report(XmasWarQuestType::KILL_MONSTER, BattleMode::Adventure, ScenarioDifficulty::HARD, 2, 0);
    // The raid win adds nothing, and the second hard adventure report adds 2 x 2 = 4 without a
    // bonus, so 48 becomes 52.
    EXPECT_EQ(record.GetTotalPoint(), 52);
    EXPECT_EQ(*record.questProgress.Find("2"), 5);
    // The two entries are the hard adventure quest and the tower quest; a report that finds no
    // quest leaves no entry behind.
    EXPECT_EQ(record.questProgress.Count(), 2u) << "no quest for raid wins";
}

// The battles' hooks: a tower run at floor 6, an adventure run and a duel
// won on a streak.
int32_t PointsOfThreeResults(features::XmasEventUtilities::Switches switches) {
    // Each call gets a fresh world, so the total returned comes from these three results alone and
    // the two tests using it differ only in their switches.
    test_support::XmasEventWorld xmas(switches);
    EXPECT_EQ(xmas.world.Get<ui::LiveEventsPort>().IsXmasWarOver(), switches.warOver);
    auto& hooks = xmas.world.Get<dungeon::SeasonalEvents>();
    hooks.UpdateWarKillQuest(BattleMode::BloodyTower, ScenarioDifficulty::NORMAL, 6);
    hooks.UpdateWarKillQuest(BattleMode::Adventure, ScenarioDifficulty::NORMAL, 0);
    hooks.UpdateWarWinQuest(BattleMode::Arena, 1, ScenarioDifficulty::NORMAL);
    return xmas.world.Hero().GetXmasWarData().GetTotalPoint();
}

TEST(XmasWarProgressTest, TheBattleHooksCountNothingInThisRelease) {
    EXPECT_EQ(PointsOfThreeResults(features::XmasEventUtilities::kRelease), 0);
}

TEST(XmasWarProgressTest, TheBattleHooksCountWhileTheWarRuns) {
    // Floor 6 gives 6 x 0.5 = 3, times 10 is 30; the adventure kill without bonus gives 1; the
    // duel gives 20 and 10 more for its streak of 1. Together that is 61.
    EXPECT_EQ(PointsOfThreeResults(WarOn()), 61) << "ceiling(3) x 10, 1, and 20 + 10";
}

// Claims of milestone 2 (above the total), 1 twice, and 9 (no row).
struct WarClaims {
    // The claims run inside the constructor, after both members are initialised, so the listener
    // can already count in successes. It captures this, so the object has to stay where it was
    // built.
    explicit WarClaims(features::XmasEventUtilities::Switches switches) : xmas(switches) {
        xmas.world.Get<features::OnClaimXmasWarMilestoneSuccessSignal>().AddListener([this] { ++successes; });
        // 120 lies between milestone 1, which needs 50, and milestone 2, which needs more, so the
        // same total gives one accepted and one refused claim.
        xmas.world.Hero().GetXmasWarData().totalPoints = 120;
        for (const int32_t id : {2, 1, 1, 9}) {
            xmas.world.Get<features::ClaimXmasWarMilestoneSignal>().Dispatch(id);
            xmas.world.Frames(2);
        }
    }
    const userdata::XmasWarData& Record() { return xmas.world.Hero().GetXmasWarData(); }

    test_support::XmasEventWorld xmas;
    int successes = 0;
};

TEST(XmasWarClaimTest, TheReleaseSwitchesClaimNothing) {
    WarClaims claims(features::XmasEventUtilities::kRelease);
    EXPECT_TRUE(claims.xmas.granted.empty());
    EXPECT_TRUE(claims.Record().GetClaimedMilestones().empty());
    EXPECT_TRUE(claims.xmas.tooltips.empty());
    EXPECT_EQ(claims.successes, 0);
}

// With the switches on a milestone is claimed once the total reaches it,
// once; a milestone without a row is ignored.
TEST(XmasWarClaimTest, WithTheSwitchesOnAMilestoneIsClaimedOnceWithinTheTotal) {
    WarClaims claims(WarOn());
    EXPECT_EQ(claims.xmas.granted, (Granted{{userdata::ItemType::Crystal, 10, 1}}));
    EXPECT_EQ(claims.Record().GetClaimedMilestones(), (std::vector<int32_t>{1}));
    // The tooltips follow the order of the claims: milestone 2 is refused for its points, the
    // first claim of 1 passes silently, the second is refused as a repeat, and 9 gets no answer.
    EXPECT_EQ(claims.xmas.tooltips, (std::vector<std::string>{"Not enough points yet", "This reward is already claimed"}));
    EXPECT_EQ(claims.successes, 1);
    EXPECT_EQ(claims.xmas.Events("Feature.SnowWar").size(), 1u);
    EXPECT_EQ(test_support::EngineParamText(*claims.xmas.sink, "Feature.SnowWar", "mile"), "1");
}

// The war screen with the switches on: the total, the milestone within it
// glowing, the next one open, later ones masked, the lines of explanation;
// a tap claims; above every threshold none is the next one. Drawn over
// the screen.
TEST(XmasWarPopupTest, TheMilestonesShowTheirStateAndClaimByTap) {
    test_support::XmasEventWorld xmas(WarOn());
    userdata::XmasWarData& record = xmas.world.Hero().GetXmasWarData();
    // Milestone 3 is recorded as claimed at a high total, which is then set to 60. One screen thus
    // shows a claimable milestone, the next one and a claimed one.
    record.totalPoints = 1060;
    record.ClaimMilestone(3);
    record.totalPoints = 60;
    xmas.world.Get<ui::ShowXmasWarPopupSignal>().Dispatch();
    xmas.world.Opened();
    platform::ui::TestDriver& driver = xmas.world.Driver();
    const std::string panel = "UI_Camera2/XmasWarPopup/Panel";
    EXPECT_EQ(driver.Text(panel + "/Point"), "Points: 60");
    // The text can be read although its Threshold node is hidden, as the check two lines further
    // on shows.
    EXPECT_EQ(driver.Text(panel + "/Milestones/Milestone1/Threshold/Point"), "50");
    EXPECT_FALSE(driver.IsShown(panel + "/Milestones/Milestone1/Mask"));
    EXPECT_FALSE(driver.IsShown(panel + "/Milestones/Milestone1/Threshold")) << "claimable";
    EXPECT_FALSE(driver.IsShown(panel + "/Milestones/Milestone2/Mask")) << "the next one";
    EXPECT_TRUE(driver.IsShown(panel + "/Milestones/Milestone2/Threshold"));
    EXPECT_TRUE(driver.IsShown(panel + "/Milestones/Milestone3/Mask"));
    EXPECT_TRUE(driver.IsShown(panel + "/Milestones/Milestone3/Tick"));
    EXPECT_FALSE(driver.IsShown(panel + "/Milestones/Milestone3/Mask2")) << "claimed";
    EXPECT_EQ(driver.Text(panel + "/Quests/Quest1/Name"), "Slay monsters");
    EXPECT_EQ(driver.Text(panel + "/Quests/Quest2/Point"), "10 points each");
    EXPECT_EQ(driver.Text(panel + "/Quests/Quest3/Point"), "10 points every two floors");
    test_support::TempFolder folder;
    xmas.world.SavePng(folder.Path() / "xmas-war.png");
    EXPECT_FALSE(xmas.world.DrawsMissingSprite(200, 120, 1080, 600));
    // Milestone 2 is unmasked and so takes the tap, but 60 points are below its threshold: the
    // answer is a tooltip and nothing is granted.
    ASSERT_TRUE(driver.Tap(panel + "/Milestones/Milestone2/Box"));
    xmas.world.Frames(2);
    EXPECT_EQ(xmas.tooltips, (std::vector<std::string>{"Not enough points yet"}));
    ASSERT_TRUE(driver.Tap(panel + "/Milestones/Milestone1/Box"));
    xmas.world.Frames(3);
    EXPECT_EQ(xmas.granted, (Granted{{userdata::ItemType::Crystal, 10, 1}}));
    EXPECT_TRUE(driver.IsShown(panel + "/Milestones/Milestone1/Tick"));
    EXPECT_FALSE(driver.Tap(panel + "/Milestones/Milestone3/Box")) << "masked";

    // The total is written directly to the record, so the popup is dispatched again before its new
    // state is read. Milestone 3 keeps its mask, being claimed and no longer followed by the rule
    // for the next one.
    record.totalPoints = 400;
    xmas.world.Get<ui::ShowXmasWarPopupSignal>().Dispatch();
    xmas.world.Frames(2);
    EXPECT_FALSE(driver.IsShown(panel + "/Milestones/Milestone2/Mask")) << "claimable";
    EXPECT_TRUE(driver.IsShown(panel + "/Milestones/Milestone3/Mask")) << "claimed, and none is next";
}

}  // namespace GAME_FILE_LOCAL
