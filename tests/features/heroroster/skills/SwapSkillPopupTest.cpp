/*
 * Checks how equipped skills are exchanged in the swap popup and when the result reaches the hero.
 * The fixture equips skills, opens the skill screen and taps its swap button. Picks then change a
 * cloned hero held by the popup, and confirming hands the slots to the skill screen, which saves
 * them. The tests therefore compare three things: the cells shown, the tried slots in the clone
 * and the saved slots on the world's hero.
 */
#include "features/heroroster/skills/ui/SwapSkillPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/heroes/SkillDataUtils.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/heroroster/skills/ui/ActiveSkillContainer.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace GAME_FILE_LOCAL {

using features::SkillItemView;
using features::SwapSkillPopup;
using platform::ui::parts::TextOf;
using userdata::Preset;
using Skills = std::vector<int32_t>;

constexpr const char* kManager = "UI_Camera2/SkillManagerPopup";
constexpr const char* kSwap = "UI_Camera2/SwapSkillPopup";
// Group 1's heroes: skills 1001 to 1006 open at levels 1, 3, 5, 8, 10 and
// 15, the ultimates 1007 and 1008 at 30 and 40.
constexpr int32_t kLevel10Exp = 10750;
// Enough for all eight skills, so both ultimates can take part in a trade.
constexpr int32_t kLevel40Exp = 258700;

bool IsOn(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveInHierarchy();
}

// Gives 0 for a cell without a skill, such as a locked slot, so callers can compare ids without a
// null check.
int32_t SkillOf(const SkillItemView* cell) {
    return cell->characterActiveSkillStat ? cell->characterActiveSkillStat->skillId : 0;
}

// The shipped skill screen opened on the current hero, then its swap popup.
class SwapSkillPopupTest : public testing::Test {
protected:
    // Listening from the start means that messages from the opening are recorded too, so tests
    // that compare the list clear it first.
    SwapSkillPopupTest() {
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](dungeon::ShowTooltipParameter p) { tooltips.push_back(p.message); });
    }
    SwapSkillPopup& Open(int32_t exp, const Skills& equipped) {
        world.Hero().SetExp(exp);
        world.Hero().SetSkillData(std::make_unique<userdata::CharacterSkillData>());
        // Written straight to the hero before the screen opens, so that the screen and the popup
        // both start from these slots.
        Saved() = equipped;
        world.Get<dungeon::ShowSkillTreePopupSignal>().Dispatch();
        world.Opened();
        EXPECT_TRUE(world.Driver().Tap(std::string(kManager) + "/Buttons/Swap"));
        world.Opened();
        return Shown();
    }
    // Finds the popup in the scene without opening it, for the test in which a signal brings it up
    // instead of the button.
    SwapSkillPopup& Shown() {
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kSwap);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<SwapSkillPopup>();
    }
    // Returns a reference into the hero's own data, so the tests use it both to equip skills and
    // to read what was saved.
    Skills& Saved() {
        return config::SkillDataUtils::GetSkillEquippedData(world.Hero(), Preset::PVE).listActiveSkillEquipped;
    }
    // Reads the popup's cloned hero under the popup's preset, which holds trades not yet
    // confirmed.
    static Skills& Tried(SwapSkillPopup& popup) {
        return config::SkillDataUtils::GetSkillEquippedData(*popup.cloneMainCharacterData, popup.preset)
            .listActiveSkillEquipped;
    }
    // Keeps the order of the cells and skips hidden and empty ones, so four slots with a locked
    // last one give a list of three.
    static Skills Shown(const std::vector<SkillItemView*>& cells) {
        Skills shown;
        for (const SkillItemView* cell : cells)
            if (cell->Owner().ActiveSelf() && SkillOf(cell) != 0) shown.push_back(SkillOf(cell));
        return shown;
    }
    // Lets a tooltip shown run out, then closes the swap popup and the
    // skill screen.
    void CloseBoth() {
        world.Seconds(4.0f);
        // Two presses, the first for the swap popup on top and the second for the skill screen
        // below it.
        for (int i = 0; i < 2; ++i) {
            world.PressBack();
            world.Seconds(0.5f);
        }
        // Cleared last, so that messages raised while closing do not reach the next case.
        tooltips.clear();
    }

    ui_test::ShellWorld world;
    std::vector<std::string> tooltips;
};

TEST_F(SwapSkillPopupTest, ShowsTheSlotsTheOpenCandidatesAndALockedSlotWithItsLevel) {
    SwapSkillPopup& popup = Open(kLevel10Exp, {1002, 1001, 1003});
    ASSERT_EQ(popup.skillItemViewsEquipped.size(), SwapSkillPopup::kSlotCount);
    ASSERT_EQ(popup.ListSkillCanEquipView.size(), SwapSkillPopup::kCandidateCount);
    EXPECT_EQ(Shown(popup.skillItemViewsEquipped), (Skills{1002, 1001, 1003}));
    // Only the open skills not equipped, in table order; the other cells hide.
    EXPECT_EQ(Shown(popup.ListSkillCanEquipView), (Skills{1004, 1005}));
    // Level 10 opens 1001 to 1005. Three are equipped and two are offered, so the third candidate
    // cell has nothing to show.
    EXPECT_FALSE(popup.ListSkillCanEquipView[2]->Owner().ActiveSelf());
    // The fourth slot opens with the hero's seventh skill.
    const SkillItemView* ultimate = popup.skillItemViewsEquipped[3];
    EXPECT_EQ(ultimate->characterActiveSkillStat, nullptr);
    EXPECT_TRUE(IsOn(ultimate->widget_lock));
    EXPECT_EQ(TextOf(ultimate->lb_unLocklevel), "[b]Lv. 30[/b]");
    const auto* icon = platform::ui::parts::ComponentOf<platform::ui::Sprite>(ultimate->sp_icon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteName, SkillItemView::kLockSprite);
    // A tap on the locked slot picks nothing.
    popup.ClickIconSkill(*popup.skillItemViewsEquipped[3]);
    EXPECT_TRUE(popup.listSkillSelected.empty());
}

// The first pick is kept until the second one decides. A trade needs at least one slot, and
// ultimates trade only with ultimates.
TEST_F(SwapSkillPopupTest, TwoPicksTradePlacesWhereTheSlotsAllowAndNothingReachesTheHeroBeforeConfirm) {
    // Cells by index: 0 to 3 the slots, 4 on the candidates 1004, 1005, 1006, 1008.
    struct Case {
        const char* name;
        int first, second;
        Skills after;
        std::vector<std::string> tooltips;
    };
    // Slot index 3 holds the ultimate 1007, which leaves 1008 as the ultimate among the
    // candidates, at cell 7. In the second case cell 1 is 1002 and cell 4 is 1004, so 1004 takes
    // the second slot.
    const Skills start{1001, 1002, 1003, 1007};
    // Expected when a slot is involved and the kinds differ. Two candidates have no slot to trade,
    // so they are dropped without a message.
    const std::string cant = "This skill cannot go in that slot";
    const std::vector<Case> cases{
        {"two equipped skills trade slots", 0, 1, {1002, 1001, 1003, 1007}, {}},
        {"a candidate takes an equipped skill's slot", 1, 4, {1001, 1004, 1003, 1007}, {}},
        {"a candidate picked first does the same", 4, 2, {1001, 1002, 1004, 1007}, {}},
        {"an ultimate candidate takes the ultimate's slot", 3, 7, {1001, 1002, 1003, 1008}, {}},
        {"two candidates change nothing", 4, 5, start, {}},
        {"the same cell twice changes nothing", 0, 0, start, {}},
        {"an ultimate candidate cannot take an ordinary slot", 7, 0, start, {cant}},
        {"an ordinary skill cannot take the ultimate's slot", 0, 3, start, {cant}},
        {"an ordinary and an ultimate candidate are only dropped", 4, 7, start, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened afresh for each case, since a trade made in the last one would otherwise shift
        // the candidates and their indices.
        SwapSkillPopup& popup = Open(kLevel40Exp, start);
        tooltips.clear();
        // The slots come first and the candidates after them, which gives the cell numbers used in
        // the cases.
        std::vector<SkillItemView*> cells = popup.skillItemViewsEquipped;
        cells.insert(cells.end(), popup.ListSkillCanEquipView.begin(), popup.ListSkillCanEquipView.end());
        popup.ClickIconSkill(*cells[static_cast<std::size_t>(c.first)]);
        popup.ClickIconSkill(*cells[static_cast<std::size_t>(c.second)]);
        EXPECT_EQ(Tried(popup), c.after);
        EXPECT_EQ(Shown(popup.skillItemViewsEquipped), c.after);
        EXPECT_TRUE(popup.listSkillSelected.empty());
        EXPECT_EQ(tooltips, c.tooltips);
        // Even after a successful trade the hero's own slots are unchanged, because nothing has
        // been confirmed.
        EXPECT_EQ(Saved(), start);
        CloseBoth();
    }
}

TEST_F(SwapSkillPopupTest, APickCoversTheCellsItCannotTradeWithAndMarksTheOthers) {
    SwapSkillPopup& popup = Open(kLevel40Exp, {1001, 1002, 1003, 1007});
    // Tapped as the player does.
    ASSERT_TRUE(world.Driver().Tap(std::string(kSwap) + "/Panel/Slots/Slot4/SkillItemView"));
    ASSERT_EQ(popup.listSkillSelected.size(), 1u);
    EXPECT_TRUE(IsOn(popup.skillItemViewsEquipped[3]->widget_select));
    for (const SkillItemView* cell : popup.skillItemViewsEquipped) {
        if (!cell->Owner().ActiveSelf()) continue;
        const bool ultimate = SkillOf(cell) == 1007 || SkillOf(cell) == 1008;
        SCOPED_TRACE(SkillOf(cell));
        EXPECT_EQ(IsOn(cell->wgBlock), !ultimate);
        // Equipped cells do not get the mark for a possible trade. The slot picked is itself an
        // ultimate, so it is not covered either.
        EXPECT_FALSE(IsOn(cell->wgCanSelect));
    }
    for (const SkillItemView* cell : popup.ListSkillCanEquipView) {
        if (!cell->Owner().ActiveSelf()) continue;
        const bool ultimate = SkillOf(cell) == 1008;
        SCOPED_TRACE(SkillOf(cell));
        EXPECT_EQ(IsOn(cell->wgBlock), !ultimate);
        // Of the candidates just 1008 can replace 1007, so it gets the mark and the ordinary
        // skills are covered.
        EXPECT_EQ(IsOn(cell->wgCanSelect), ultimate);
    }
    // The trade clears every mark.
    ASSERT_TRUE(world.Driver().Tap(std::string(kSwap) + "/Panel/Slots/Slot4/SkillItemView"));
    for (const SkillItemView* cell : popup.skillItemViewsEquipped) {
        EXPECT_FALSE(IsOn(cell->wgBlock));
        EXPECT_FALSE(IsOn(cell->widget_select));
    }
}

TEST_F(SwapSkillPopupTest, ConfirmHandsTheSlotsToTheSkillScreenWhichSavesThem) {
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "a trade" : "no change");
        int swaps = 0;
        // The handle is kept because the counter belongs to one round, and the listener must be
        // removed before the counter goes out of scope.
        const auto listening = world.Get<features::OnSwapSkillSignal>().AddListener([&] { ++swaps; });
        SwapSkillPopup& popup = Open(kLevel10Exp, {1001, 1002, 1003});
        tooltips.clear();
        if (change) {
            popup.ClickIconSkill(*popup.skillItemViewsEquipped[0]);
            // The candidates are 1004 and 1005, so index 1 puts 1005 in the first slot in place of
            // 1001.
            popup.ClickIconSkill(*popup.ListSkillCanEquipView[1]);
        }
        ASSERT_TRUE(world.Driver().Tap(std::string(kSwap) + "/Panel/Confirm"));
        world.Seconds(0.5f);
        // Confirming is announced once in both rounds, even when no slot has changed.
        EXPECT_EQ(swaps, 1);
        EXPECT_EQ(tooltips, std::vector<std::string>{"Skills swapped"});
        EXPECT_FALSE(world.IsShown(kSwap));
        EXPECT_EQ(Saved(), change ? (Skills{1005, 1002, 1003}) : (Skills{1001, 1002, 1003}));
        // The skill screen shows the saved slots.
        const auto* manager = platform::ui::FindByPath(world.Scene(), kManager)->GetComponent<features::SkillManagerPopup>();
        const auto& active = manager->Active()->activeSkillItemViews;
        // Index 0 is skill 1001 and index 4 is 1005, so the equipped mark moves from one to the
        // other when they are traded.
        EXPECT_EQ(IsOn(active[0]->wgEquipped), !change);
        EXPECT_EQ(IsOn(active[4]->wgEquipped), change);
        world.Get<features::OnSwapSkillSignal>().RemoveListener(listening);
        CloseBoth();
    }
}

TEST_F(SwapSkillPopupTest, TheExitDropsTheTradeAndTheTryFightsWithIt) {
    SwapSkillPopup& popup = Open(kLevel10Exp, {1001, 1002, 1003});
    // The try's battle is only asked for here.
    world.Commands().Unbind<dungeon::LoadDungeonSignal>();
    std::vector<std::shared_ptr<dungeon::IBattleModeLogic>> tries;
    world.Get<dungeon::LoadDungeonSignal>().AddListener(
        [&](std::shared_ptr<dungeon::IBattleModeLogic> mode, dungeon::BattleSeed) { tries.push_back(mode); });
    // The third slot holds 1003 and the first candidate is 1004, so the try should fight with
    // 1001, 1002 and 1004.
    popup.ClickIconSkill(*popup.skillItemViewsEquipped[2]);
    popup.ClickIconSkill(*popup.ListSkillCanEquipView[0]);
    ASSERT_TRUE(world.Driver().Tap(std::string(kSwap) + "/Panel/Test"));
    ASSERT_EQ(tries.size(), 1u);
    EXPECT_EQ(tries[0]->GetPreset(), Preset::PVE);
    // The battle must not be given the world's hero, whose slots do not have the unconfirmed
    // trade.
    EXPECT_NE(&tries[0]->MainCharacterData(), &world.Hero());
    const auto fighter = config::SkillDataUtils::CloneMainCharacterData(tries[0]->MainCharacterData());
    EXPECT_EQ(config::SkillDataUtils::GetSkillEquippedData(*fighter, Preset::PVE).listActiveSkillEquipped,
              (Skills{1001, 1002, 1004}));
    ASSERT_TRUE(world.Driver().Tap(std::string(kSwap) + "/Panel/Exit"));
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kSwap));
    EXPECT_EQ(Saved(), (Skills{1001, 1002, 1003}));
}

TEST_F(SwapSkillPopupTest, BackFromATryTheSwapOpensAtOnceOnTheTriedSlotsUnconfirmed) {
    world.Hero().SetExp(kLevel10Exp);
    world.Hero().SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    Saved() = {1001, 1002, 1003};
    // As the trial's way back does it: the screen, then the tried slots.
    world.Get<dungeon::ShowSkillManagerPopupSignal>().Dispatch(&world.Hero(), true, Preset::PVE);
    // Sent after the screen's own signal, because the swap popup opens from that screen. The slots
    // tried differ from the saved ones in both order and content.
    world.Get<dungeon::ShowTriedSkillSwapSignal>().Dispatch(Skills{1003, 1005, 1001}, Preset::PVE);
    world.Opened();
    ASSERT_TRUE(world.IsShown(kSwap));
    SwapSkillPopup& popup = Shown();
    EXPECT_EQ(Shown(popup.skillItemViewsEquipped), (Skills{1003, 1005, 1001}));
    // Of the five skills open at level 10 these two are not among the tried slots. The saved slots
    // play no part in the choice.
    EXPECT_EQ(Shown(popup.ListSkillCanEquipView), (Skills{1002, 1004}));
    EXPECT_EQ(Saved(), (Skills{1001, 1002, 1003}));
    popup.Confirm();
    // Read without letting time pass, so the save has to happen within Confirm itself.
    EXPECT_EQ(Saved(), (Skills{1003, 1005, 1001}));
}

}  // namespace GAME_FILE_LOCAL
