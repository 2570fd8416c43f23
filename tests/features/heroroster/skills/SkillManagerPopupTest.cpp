/*
 * Runs the skill screen inside a ShellWorld and checks what the player sees against what the hero
 * keeps. A test gives the hero experience and points, opens the screen with a signal, acts through
 * scene paths or the popup's own methods, lets frames or seconds pass, and then reads labels,
 * saved levels and signals heard. The popup edits a working copy, so the saved side is read from
 * the world's hero and the shown side from the scene. Tests that need another port or no command
 * change the bindings before they open the screen.
 */
#include "features/heroroster/skills/ui/SkillManagerPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/heroes/SkillDataUtils.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "helpers/FeatureName.h"
#include "features/heroroster/skills/ui/ActiveSkillContainer.h"
#include "features/heroroster/skills/ui/PurchaseSkillPointPopup.h"
#include "features/heroroster/skills/ui/ActiveSkillRuneContainer.h"
#include "features/heroroster/skills/ui/PvpSkillPreset.h"
#include "dungeon/ports/TutorialManager.h"
#include "platform/inject/CommandBinder.h"
#include "features/heroroster/skills/ui/SkillLevelPanels.h"
#include "platform/ui/Widget.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/widgets/CurrencyModifierContainer.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace GAME_FILE_LOCAL {

using features::SkillManagerPopup;
using platform::ui::parts::TextOf;
using userdata::Preset;

// The rune path ends in a slash so that a part name can be added directly, while the popup path
// does not and its users add the slash themselves.
constexpr const char* kPopup = "UI_Camera2/SkillManagerPopup";
constexpr const char* kConfirm = "UI_Camera3/ConfirmWithTitlePopup";
constexpr const char* kPowerRune = "UI_Camera2/SkillManagerPopup/ActiveSkill/Runes/Power/";
// A level-10 hero of group 1: its first five active skills are open, the
// sixth at 15.
constexpr int32_t kLevel10Exp = 10750;

// A handle that leads to no object counts as off, the same as a part that is there but not active
// in the hierarchy.
bool IsOn(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveInHierarchy();
}

// Builds the label's whole text, colour and bold marks included, because the tests compare it
// exactly: Points(4, 9) gives "[F2CB7EFF][b]4/9[/b][-]".
std::string Points(int32_t remaining, int32_t total) {
    return "[F2CB7EFF][b]" + std::to_string(remaining) + "/" + std::to_string(total) + "[/b][-]";
}

// The shipped skill screen over the shipped tables for the game's current
// hero, given skill points by level.
class SkillManagerPopupTest : public testing::Test {
protected:
    // Takes any hero, so a test can prepare another player's hero the same way as the world's own.
    void GivePoints(userdata::MainCharacterData& hero, int32_t points) {
        hero.SetExp(kLevel10Exp);
        hero.SetSkillData(std::make_unique<userdata::CharacterSkillData>());
        // Set after SetSkillData, since points put on the old record would go with it.
        hero.GetCharacterSkillData()->pointBylevel = points;
    }
    // The hero must be complete before the signal goes out, because the screen works on a copy of
    // its own and would not carry points given to the hero later.
    SkillManagerPopup& Open(int32_t points) {
        GivePoints(world.Hero(), points);
        world.Get<dungeon::ShowSkillTreePopupSignal>().Dispatch();
        return Shown();
    }
    // Waits for the opening and finds the popup in the scene whichever signal asked for it, so
    // tests that dispatch ShowSkillManagerPopupSignal themselves end here too.
    SkillManagerPopup& Shown() {
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<SkillManagerPopup>();
    }
    // Takes a path relative to the popup. The result tells whether the tap landed, and the
    // tutorial test expects false while the buttons are locked.
    bool Tap(const std::string& path) { return world.Driver().Tap(std::string(kPopup) + "/" + path); }
    // Reads the world's hero and not the popup's copy, so a changed level here proves that a save
    // took place.
    int32_t SavedPower(Preset preset = Preset::PVE) {
        return config::SkillDataUtils::GetSkillEquippedData(world.Hero(), preset)
            .GetRuneLevel(1001, config::loadout::RuneType::Power);
    }
    // A missing object or label gives a text that names the path, so the comparison fails with a
    // readable message and nothing null is followed.
    std::string TextAt(const std::string& path) {
        const platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), path);
        const auto* label = object ? object->GetComponent<platform::ui::Label>() : nullptr;
        return label ? label->text : "(no label at " + path + ")";
    }
    std::string PointsShown() { return TextAt(std::string(kPopup) + "/Points/Current"); }
    // Call this before the step under test and read the messages from tooltipLog. Messages sent
    // before the call are not recorded.
    std::vector<std::string> Tooltips() {
        auto tooltips = std::make_shared<std::vector<std::string>>();
        // The listener holds its own share of the list, so the list stays alive as long as the
        // listener does, even though tooltipLog is destroyed before the world.
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [tooltips](dungeon::ShowTooltipParameter p) { tooltips->push_back(p.message); });
        tooltipLog = tooltips;
        return {};
    }

    ui_test::ShellWorld world;
    // Null until Tooltips has run, so a test must call that before it looks in here.
    std::shared_ptr<std::vector<std::string>> tooltipLog;
};

TEST_F(SkillManagerPopupTest, OpensOnTheFirstActiveSkillWithTheHeroesSkillsAndPoints) {
    SkillManagerPopup& popup = Open(9);
    ASSERT_TRUE(world.IsShown(kPopup));
    features::ActiveSkillContainer* active = popup.Active();
    ASSERT_NE(active, nullptr);
    // The cells are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(active->activeSkillItemViews.size(), features::ActiveSkillContainer::kCellCount);
    EXPECT_EQ(active->skillIdSelected, 1001);
    EXPECT_EQ(PointsShown(), Points(9, 9));
    // The working copy is the screen's own.
    ASSERT_NE(popup.GetCurrentCharacterData(), nullptr);
    EXPECT_NE(popup.GetCurrentCharacterData(), &world.Hero());
    EXPECT_NE(popup.GetCurrentCharacterData()->GetCharacterSkillData(), world.Hero().GetCharacterSkillData());
    // Open skills show their points, those above the hero's level their lock.
    const auto* open = active->activeSkillItemViews[0]->Item();
    // Index 5 is the sixth skill, which opens at 15 and is therefore still locked for a level 10
    // hero.
    const auto* locked = active->activeSkillItemViews[5]->Item();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(IsOn(open->widget_point));
    EXPECT_FALSE(IsOn(open->widget_lock));
    EXPECT_TRUE(IsOn(locked->widget_lock));
    EXPECT_EQ(TextOf(locked->lb_unLocklevel), "[b]Lv. 15[/b]");
}

// Plus puts in as many levels as fit, the smaller of the points left and the levels still missing:
// nine points fill all five levels, three points give three. Minus takes back a single level.
TEST_F(SkillManagerPopupTest, OneTapInvestsAsFarAsThePointsAllowAndEveryChangeIsSavedAtOnce) {
    struct Case {
        int32_t points;
        int32_t levelAfter;
        const char* shownAfter;
    };
    // Power runs to 5.
    for (const Case& c : {Case{9, 5, "[b]5/5[/b]"}, Case{3, 3, "[b]3/5[/b]"}}) {
        SCOPED_TRACE(c.points);
        Open(c.points);
        ASSERT_TRUE(world.Driver().Tap(std::string(kPowerRune) + "Plus"));
        world.Frames(2);
        EXPECT_EQ(SavedPower(), c.levelAfter);
        EXPECT_EQ(TextAt(std::string(kPowerRune) + "Level"), c.shownAfter);
        // The total stays and only the first number falls: 9 - 5 shows 4/9, and 3 - 3 shows 0/3.
        EXPECT_EQ(PointsShown(), Points(c.points - c.levelAfter, c.points));
        ASSERT_TRUE(world.Driver().Tap(std::string(kPowerRune) + "Minus"));
        world.Frames(2);
        // One level comes off, 5 to 4 or 3 to 2, and it is saved without any confirmation.
        EXPECT_EQ(SavedPower(), c.levelAfter - 1);
        world.PressBack();
        // Gives the screen time to close before the next round opens it again.
        world.Seconds(0.5f);
        // Empties the saved loadout, so that the next case starts from level 0 and not from the
        // level this one left behind.
        config::SkillDataUtils::GetSkillEquippedData(world.Hero(), Preset::PVE).Reset();
    }
}

TEST_F(SkillManagerPopupTest, WithoutPointsInvestingTellsSoAndChangesNothing) {
    Open(0);
    // Listening starts after the opening, so the exact comparison below covers just what the tap
    // brings up.
    Tooltips();
    ASSERT_TRUE(world.Driver().Tap(std::string(kPowerRune) + "Plus"));
    world.Frames(2);
    EXPECT_EQ(SavedPower(), 0);
    // The whole list is compared, so a second message would fail the test as well as a missing
    // one.
    EXPECT_EQ(*tooltipLog, std::vector<std::string>{"Not enough skill points"});
}

// A reset changes the working copy first, and the way out decides its fate: the bar's back writes
// it to the hero, the back key drops it.
TEST_F(SkillManagerPopupTest, ResetIsSavedByTheBarsBackButNotByTheBackKey) {
    for (const bool byBar : {false, true}) {
        SCOPED_TRACE(byBar ? "bar's back" : "back key");
        SkillManagerPopup& popup = Open(9);
        ASSERT_TRUE(world.Driver().Tap(std::string(kPowerRune) + "Plus"));
        world.Frames(2);
        // The round must start from a saved 5, otherwise a dropped reset and a saved one could not
        // be told apart at the end.
        ASSERT_EQ(SavedPower(), 5);
        ASSERT_TRUE(Tap("Buttons/Reset"));
        // The reset asks for confirmation in a dialog of its own, which has to be open before its
        // button can be tapped.
        world.Opened();
        EXPECT_EQ(TextAt(std::string(kConfirm) + "/Panel/Title"), "Reset skills");
        // The right button is the one that accepts the reset.
        ASSERT_TRUE(world.Driver().Tap(std::string(kConfirm) + "/Panel/Right"));
        world.Seconds(0.5f);
        EXPECT_EQ(PointsShown(), Points(9, 9));
        // The label already counts all nine points as free while the hero still has the old level,
        // which shows that confirming the dialog alone saves nothing.
        EXPECT_EQ(SavedPower(), 5);
        if (byBar)
            popup.BackFromBar();
        else
            world.PressBack();
        world.Seconds(0.5f);
        EXPECT_FALSE(world.IsShown(kPopup));
        EXPECT_EQ(SavedPower(), byBar ? 0 : 5);
        config::SkillDataUtils::GetSkillEquippedData(world.Hero(), Preset::PVE).Reset();
    }
}

TEST_F(SkillManagerPopupTest, AnotherPlayersHeroIsOnlyShown) {
    userdata::MainCharacterData other(7);
    other.groupId = 1;
    other.subId = 1;
    GivePoints(other, 9);
    // Level 2 differs from the 0 of the world's hero, so the label tells whose loadout is on the
    // screen.
    config::SkillDataUtils::GetSkillEquippedData(other, Preset::PVE).SetRuneLevel(1001, config::loadout::RuneType::Power, 2);
    int saves = 0;
    world.Get<features::SaveCharacterSkillDataSignal>().AddListener(
        [&](userdata::SkillEquippedData, Preset) { ++saves; });
    // The world's hero gets points as well, so that its power staying at 0 at the end is not
    // merely for want of points.
    GivePoints(world.Hero(), 9);
    // The flag is false for a hero that may only be looked at. The tests that change the world's
    // hero through this signal pass true.
    world.Get<dungeon::ShowSkillManagerPopupSignal>().Dispatch(&other, false, Preset::PVE);
    SkillManagerPopup& popup = Shown();
    for (const char* button : {"Buttons/Swap", "Buttons/Reset", "Buttons/Purchase"})
        EXPECT_FALSE(world.IsShown(std::string(kPopup) + "/" + button)) << button;
    EXPECT_EQ(TextAt(std::string(kPowerRune) + "Level"), "[b]2/5[/b]");
    EXPECT_FALSE(world.IsShown(std::string(kPowerRune) + "Plus"));
    EXPECT_FALSE(world.IsShown(std::string(kPowerRune) + "Minus"));
    // Asked directly, the screen still changes nothing.
    popup.InvestSkillPointToActiveSkill(1001, config::loadout::RuneType::Power, 3, Preset::PVE);
    popup.ResetSkill();
    // For the player's own hero this way out writes the changes, so it is the step most likely to
    // show up in the count of saves.
    popup.BackFromBar();
    world.Seconds(0.5f);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(config::SkillDataUtils::GetSkillEquippedData(other, Preset::PVE)
                  .GetRuneLevel(1001, config::loadout::RuneType::Power),
              2);
    EXPECT_EQ(SavedPower(), 0);
}

// The arena preset is filled from the adventure preset when it is first opened, and each is then
// saved on its own.
TEST_F(SkillManagerPopupTest, TheFirstArenaOpeningStartsFromTheAdventureLoadout) {
    GivePoints(world.Hero(), 9);
    config::SkillDataUtils::GetSkillEquippedData(world.Hero(), Preset::PVE)
        .SetRuneLevel(1001, config::loadout::RuneType::Power, 3);
    // The copy belongs to the first opening, so a preset already set up would make the rest of the
    // test meaningless.
    ASSERT_FALSE(world.Hero().GetPvpPreset().HasInited());
    world.Get<dungeon::ShowSkillManagerPopupSignal>().Dispatch(&world.Hero(), true, Preset::PVP);
    Shown();
    EXPECT_TRUE(world.Hero().GetPvpPreset().HasInited());
    EXPECT_EQ(TextAt(std::string(kPowerRune) + "Level"), "[b]3/5[/b]");
    // From then on the presets are apart.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPowerRune) + "Plus"));
    world.Frames(2);
    // Plus goes on from the copied 3 up to the limit of 5, and the adventure loadout keeps its 3.
    EXPECT_EQ(SavedPower(Preset::PVP), 5);
    EXPECT_EQ(SavedPower(Preset::PVE), 3);
}

TEST_F(SkillManagerPopupTest, SwapOpensOnlyAfterTheLockAndPurchaseStopsAtTheCap) {
    int swaps = 0;
    int purchases = 0;
    world.Get<features::ShowSwapSkillPopupSignal>().AddListener(
        [&](userdata::MainCharacterData*, Preset) { ++swaps; });
    world.Get<ui::ShowPurchaseSkillPointPopupSignal>().AddListener([&] { ++purchases; });
    SkillManagerPopup& popup = Open(9);
    Tooltips();
    // Showing the screen again starts a short lock anew, so the swap asked for right after it is
    // ignored. A quarter of a second later the same call goes through.
    popup.Show(&world.Hero(), true, Preset::PVE);
    popup.SwapSkill();
    EXPECT_EQ(swaps, 0);
    world.Seconds(0.25f);
    popup.SwapSkill();
    EXPECT_EQ(swaps, 1);

    popup.PurchaseSkill();
    EXPECT_EQ(purchases, 1);
    // Brings the number bought to the cap of 20, so the next request ends in a tooltip and the
    // purchase signal is not sent again.
    world.Hero().AddSkillPoinPurchase(20);
    popup.PurchaseSkill();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(tooltipLog->back(), "You cannot buy more skill points");
    // A purchase elsewhere shows at once in the points.
    world.Get<features::OnPurchaseSkillPointSuccessSignal>().Dispatch(2);
    EXPECT_EQ(PointsShown(), Points(11, 11));
}

constexpr const char* kMoves = "UI_Camera2/SkillManagerPopup/SignatureSkill/";
constexpr const char* kPassives = "UI_Camera2/SkillManagerPopup/PassiveSkill/";

// Lists the names in cell order and leaves out cells without a skill, so a row with two skills in
// it gives a list of two.
std::vector<std::string> RowNames(const features::AbsSkillRowView& row) {
    std::vector<std::string> names;
    for (const features::AbsSkillView* cell : row.signatureSkillViews)
        if (cell->skillStat != nullptr) names.push_back(cell->skillStat->name);
    return names;
}

TEST_F(SkillManagerPopupTest, MovesAndPassivesFillTheirRowsByKind) {
    SkillManagerPopup& popup = Open(9);
    ASSERT_TRUE(Tap("Tabs/Signature"));
    ASSERT_NE(popup.Signature(), nullptr);
    // The rows come back as pointers, one for each kind of move: attacks, dashes and jump attacks.
    const auto moves = popup.Signature()->Rows();
    ASSERT_NE(moves[0], nullptr);
    // The plain jump is in no row.
    EXPECT_EQ(RowNames(*moves[0]), (std::vector<std::string>{"Attack1", "Attack2", "Attack3", "Attack4"}));
    EXPECT_EQ(RowNames(*moves[1]), (std::vector<std::string>{"Dash", "DashAttack"}));
    EXPECT_EQ(RowNames(*moves[2]), (std::vector<std::string>{"JumpAttack1", "JumpAttack2"}));
    // Row names count from 1 and cell names from 0, so this is the third cell of moves[1]. The two
    // dash skills fill cells 0 and 1, and the unused cell must not show.
    EXPECT_FALSE(world.IsShown(std::string(kMoves) + "Row2/Cell2/SignatureSkillView"));
    EXPECT_FALSE(world.IsShown(kPassives));

    ASSERT_TRUE(Tap("Tabs/Passive"));
    const auto passives = popup.Passive()->Rows();
    EXPECT_EQ(RowNames(*passives[0]), (std::vector<std::string>{"IncreaseAttack", "IncreaseCritRate", "IncreaseCritDmg"}));
    EXPECT_EQ(RowNames(*passives[1]), (std::vector<std::string>{"IncreaseHp", "IncreaseDef", "IncreaseMagicResist"}));
    EXPECT_EQ(RowNames(*passives[2]), (std::vector<std::string>{"BonusItemDropRate", "BonusExpGain", "BonusSoulGain"}));
    EXPECT_FALSE(world.IsShown(kMoves));
    // A row of three joins them with a line of 329.
    const auto* line = platform::ui::parts::WidgetOf(passives[0]->line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->width, 329.0f);
    struct Width {
        std::size_t skills;
        float width;
    };
    // The widths do not grow evenly, with steps of 146, 147 and 149, and an empty row gets the
    // same 36 as a row of one. All are whole numbers, which a float holds exactly, so they can be
    // compared directly.
    for (const Width w : {Width{4, 478}, Width{3, 329}, Width{2, 182}, Width{1, 36}, Width{0, 36}})
        EXPECT_EQ(features::PassiveSkillRowView::LineWidth(w.skills), w.width) << w.skills;
}

// Moves follow the same rule as runes: one tap on Plus spends all three points, since the limit of
// 5 is not reached, and one tap on Minus gives a single point back.
TEST_F(SkillManagerPopupTest, AMoveIsRaisedAsFarAsThePointsAllowAndItsValuesFollow) {
    Open(3);
    ASSERT_TRUE(Tap("Tabs/Signature"));
    const std::string first = std::string(kMoves) + "Row1/Cell0/SignatureSkillView/";
    EXPECT_EQ(TextAt(std::string(kMoves) + "Current"), "Not learned");
    // At level 0 the next value is that of level 1, which is 5%. After three levels the current
    // value reads 3 * 5 = 15%.
    EXPECT_EQ(TextAt(std::string(kMoves) + "Next"), "Combo hit 1 deals 5% more damage.");
    ASSERT_TRUE(world.Driver().Tap(first + "Plus"));
    world.Frames(2);
    EXPECT_EQ(config::SkillDataUtils::GetSkillEquippedData(world.Hero(), Preset::PVE).GetSignatureSkillLevel(1), 3);
    // This label has no closing mark, unlike the rune level, which ends in [/b].
    EXPECT_EQ(TextAt(first + "Level/Value"), "[b]3/5");
    EXPECT_EQ(PointsShown(), Points(0, 3));
    EXPECT_EQ(TextAt(std::string(kMoves) + "Current"), "Combo hit 1 deals 15% more damage.");
    ASSERT_TRUE(world.Driver().Tap(first + "Minus"));
    world.Frames(2);
    EXPECT_EQ(config::SkillDataUtils::GetSkillEquippedData(world.Hero(), Preset::PVE).GetSignatureSkillLevel(1), 2);
    // A locked passive can be read but not raised.
    ASSERT_TRUE(Tap("Tabs/Passive"));
    const std::string locked = std::string(kPassives) + "Row3/Cell0/SignatureSkillView/";
    // The path ends in a slash for its parts, and cutting off that last character leaves the cell
    // itself to tap.
    ASSERT_TRUE(world.Driver().Tap(locked.substr(0, locked.size() - 1)));
    world.Frames(2);
    EXPECT_TRUE(world.IsShown(locked + "Lock"));
    EXPECT_TRUE(world.IsShown(locked + "Select"));
    // Minus has just freed one point, so Plus is missing because of the lock and not because there
    // is nothing to spend.
    EXPECT_FALSE(world.IsShown(locked + "Plus"));
    // Row3/Cell0 is BonusItemDropRate, the first name of the third passive row, and its text can
    // be read although the skill is locked.
    EXPECT_EQ(TextAt(std::string(kPassives) + "Next"), "Items drop 2% more often.");
}

constexpr const char* kPurchase = "UI_Camera2/PurchaseSkillPointPopup";

// The shipped cap is 20 points at 10 crystals each.
TEST_F(SkillManagerPopupTest, ThePurchaseOffersThePointsLeftUnderTheCapAndClosesOnceBought) {
    Open(9);
    // With 17 of 20 bought, the stepper may go up to 20 - 17 = 3.
    world.Hero().AddSkillPoinPurchase(17);
    world.Get<ui::ShowPurchaseSkillPointPopupSignal>().Dispatch();
    world.Opened();
    platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPurchase);
    ASSERT_NE(object, nullptr);
    auto& purchase = *object->GetComponent<features::PurchaseSkillPointPopup>();
    EXPECT_EQ(TextAt(std::string(kPurchase) + "/Panel/ExpandLevel"), "Skill points bought: 17/20");
    ASSERT_NE(purchase.Stepper(), nullptr);
    EXPECT_EQ(purchase.Stepper()->MaxValue(), 3);
    EXPECT_EQ(purchase.currentExpandIncrease, 1);
    EXPECT_EQ(TextAt(std::string(kPurchase) + "/Panel/Cost/Value"), "[b]10[/b]");
    // Far above the stepper's limit, to see the thousands separator: 1250 * 10 is written as
    // 12,500. The handler prices the number it is given and does not hold it to the limit.
    purchase.OnChangeValue(1250);
    EXPECT_EQ(TextAt(std::string(kPurchase) + "/Panel/Cost/Value"), "[b]12,500[/b]");
    purchase.OnChangeValue(0);
    EXPECT_EQ(TextAt(std::string(kPurchase) + "/Panel/Cost/Value"), "[b]0[/b]");

    std::vector<int32_t> asked;
    // Expand only sends the amount. The test stands in for the answer and dispatches the success
    // itself.
    world.Get<features::PurchaseSkillPointSignal>().AddListener([&](int32_t points) { asked.push_back(points); });
    purchase.OnChangeValue(2);
    purchase.Expand();
    EXPECT_EQ(asked, std::vector<int32_t>{2});
    world.Get<features::OnPurchaseSkillPointSuccessSignal>().Dispatch(2);
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kPurchase));
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

constexpr const char* kArenaMask = "UI_Camera2/SkillManagerPopup/Presets/ArenaMask/Mask";
constexpr const char* kGuide = "UI_Camera3/PvpSkillGuidePopup";

// A level-10 hero has not opened the arena.
TEST_F(SkillManagerPopupTest, TheArenaTabIsMaskedWhileTheArenaIsLockedAndItsGuideShowsOnce) {
    Open(9);
    Tooltips();
    ASSERT_TRUE(world.IsShown(kArenaMask));
    ASSERT_TRUE(world.Driver().Tap(kArenaMask));
    EXPECT_EQ(*tooltipLog, std::vector<std::string>{"Arena skills open with the arena"});
    const auto* arena = platform::ui::FindByPath(world.Scene(), std::string(kPopup) + "/Presets/Arena");
    ASSERT_NE(arena, nullptr);
    auto* badge = arena->GetComponent<features::SkillPresetTabNotify>();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->IsNotify()) << "no badge while the arena is locked";

    // Behind the mask the tab still works as it would once the arena opens.
    auto* tab = arena->GetComponent<features::SkillManagerPresetTabView>();
    ASSERT_NE(tab, nullptr);
    // The message from the mask is still in the list and would spoil the checks for the tab's own.
    tooltipLog->clear();
    tab->Select(nullptr);
    world.Opened();
    EXPECT_TRUE(world.IsShown(kGuide));
    // The visit is noted on the hero's skill data, which is why the second selection finds the
    // guide already shown.
    EXPECT_TRUE(world.Hero().GetCharacterSkillData()->IsPvpSkillGuideNotified());
    // The first selection brings the guide and no tooltip. The second brings the tooltip and no
    // guide.
    EXPECT_TRUE(tooltipLog->empty());
    ASSERT_TRUE(world.Driver().Tap(std::string(kGuide) + "/Panel/Done"));
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kGuide));
    tab->Select(nullptr);
    world.Opened();
    EXPECT_FALSE(world.IsShown(kGuide));
    EXPECT_EQ(*tooltipLog, std::vector<std::string>{"Skills for the arena"});
}

// A hero who has opened the arena and nothing else.
class ArenaOpen final : public dungeon::FeatureUnlocks {
public:
    bool IsUnlockFeature(helpers::FeatureName feature) override { return feature == helpers::FeatureName::Arena; }
    void CheckUnlockRaid() override {}
    void CheckUnlockTower() override {}
};

// Once the arena is open its tab takes taps, and its badge asks for what is
// left to do there: points to invest in the arena loadout or the guide.
TEST_F(SkillManagerPopupTest, WithTheArenaOpenItsTabIsBadgedWhilePointsOrTheGuideWait) {
    // The port is replaced before the screen opens, so the screen comes up with the arena already
    // unlocked.
    world.Binder().Unbind<dungeon::FeatureUnlocks>();
    world.Binder().Bind<dungeon::FeatureUnlocks>().ToValue(std::make_shared<ArenaOpen>());
    Open(9);
    EXPECT_FALSE(world.IsShown(kArenaMask));
    const std::string mark = std::string(kPopup) + "/Presets/Arena/Notify";
    struct Case {
        const char* name;
        int32_t points;
        bool guideShown;
        bool badged;
    };
    // All four combinations of points and guide. The badge is off just when no points are left and
    // the guide has been seen.
    const Case cases[] = {{"points and the guide waiting", 9, false, true},
                          {"points waiting", 9, true, true},
                          {"the guide waiting", 0, false, true},
                          {"nothing waiting", 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fetched anew in each round, because the end of the loop replaces the record and the old
        // pointer must not be used again.
        userdata::CharacterSkillData* skills = world.Hero().GetCharacterSkillData();
        skills->pointBylevel = c.points;
        if (c.guideShown) skills->NotifyPvpSkillGuide();
        // No signal follows the change of data, so the badge has to notice it by itself within
        // this time.
        world.Seconds(0.2f);
        EXPECT_EQ(world.IsShown(mark), c.badged);
        // A fresh record forgets that the guide was shown, which the next case may need: the third
        // expects it unseen after the second has marked it.
        world.Hero().SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    }
}

// A tutorial whose skill-learning group is still to do.
class LearningSkills final : public dungeon::TutorialManager {
public:
    bool Dispatch(dungeon::TutorialKey) override { return false; }
    bool IsInTutorialWithKey(dungeon::TutorialKey) override { return false; }
    bool IsCompleteLearnSkill() const override { return false; }
};

TEST_F(SkillManagerPopupTest, DuringTheSkillTutorialTheButtonsTakeTouchesOnlyASecondAfterEachOpening) {
    world.Binder().Unbind<dungeon::TutorialManager>();
    world.Binder().Bind<dungeon::TutorialManager>().ToValue(std::make_shared<LearningSkills>());
    // The purchase is only asked for here.
    world.Commands().Unbind<ui::ShowPurchaseSkillPointPopupSignal>();
    int purchases = 0;
    world.Get<ui::ShowPurchaseSkillPointPopupSignal>().AddListener([&] { ++purchases; });
    SkillManagerPopup& popup = Open(9);
    // The screen is up but its buttons are still locked, so the tap does not land and nothing is
    // counted.
    EXPECT_FALSE(Tap("Buttons/Purchase"));
    // Part of the lock has already passed while the screen was opening, so this wait is enough to
    // end it.
    world.Seconds(0.8f);
    EXPECT_TRUE(Tap("Buttons/Purchase"));
    EXPECT_EQ(purchases, 1);
    // Every save opens the screen again, and locks again.
    ASSERT_TRUE(world.Driver().Tap(std::string(kPowerRune) + "Plus"));
    world.Frames(2);
    // Still above zero two frames after the save, so the lock is running again.
    EXPECT_GT(popup.buttonUnlock, 0.0f);
}

}  // namespace GAME_FILE_LOCAL
