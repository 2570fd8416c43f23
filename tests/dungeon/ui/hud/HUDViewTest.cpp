/*
 * Feeds hits into a view built on a test scene and checks what a player would see: whether the
 * view is shown, where the bar stands, and which numbers and words are live. Each test calls
 * Initialization before the first hit, since that call sets the starting health, the kind of bar
 * and whether hiding is timed. ChangeHp then brings in a hit, Run lets scene time pass, and
 * Numbers reads the labels back together with their styles. The last test repeats hits over many
 * frames and counts allocations instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "support/core/AllocationCounter.h"
#include "support/platform/ui/UiTestScene.h"

namespace GAME_FILE_LOCAL {

using battle::ChangeHpParameter;
using battle::HpBarType;
using battle::HUDTextType;
using config::DamageType;
using dungeon::HUDView;
using platform::engine::SceneObject;

// The maximum is fixed at 100, so a curHp of 90 stands for a bar at 0.9. Only the critical flag
// and the flag that shows the number can be varied; the four flags between them stay false.
ChangeHpParameter Hit(float amount, float curHp, bool critical = false, bool shown = true) {
    return ChangeHpParameter(DamageType::Physical, amount, curHp, 100.0f, critical, false, false, false, false,
                             shown, 0.0f);
}

// A HUD parent with its two emitters and a bar, built as the pool hands
// them out; the style table makes each style's font size its type number.
class HUDViewTest : public ::testing::Test {
protected:
    HUDViewTest() {
        for (int type = 0; type < battle::kHUDTextTypeCount; ++type) {
            battle::HUDTextInfo row(static_cast<HUDTextType>(type));
            // The size is one above the type number, so type 0 still gets a size above zero.
            // Numbers takes the one off again to recover the type.
            row.size = type + 1;
            rows.push_back(row);
        }
        styles = battle::HUDConfig(rows);
        SceneObject& parent = ui.scene.CreateObject("HUDParent", &ui.Root());
        view = &parent.AddComponent<HUDView>();
        view->damageText = &ui.scene.CreateObject("SpawnDamageText", &parent).AddComponent<dungeon::HUDText>();
        view->effectText = &ui.scene.CreateObject("SpawnEffectText", &parent).AddComponent<dungeon::HUDText>();
        barObject = &ui.scene.CreateObject("SmallHpBar", &parent);
        bar = &barObject->AddComponent<platform::ui::ProgressBar>();
        view->healthBar = barObject->Handle();
        view->styles = &styles;
        view->blockWord = "Block";
    }

    void Run(float seconds) {
        // The tolerance absorbs the rounding error that repeated subtraction leaves, so 2.0 s
        // makes 20 frames and not a stray 21st.
        for (float left = seconds; left > 1e-4f; left -= 0.1f) ui.scene.Update(0.1f);
    }
    std::vector<std::pair<std::string, int>> Numbers() const {
        std::vector<std::pair<std::string, int>> shown;
        for (const auto& entry : view->damageText->LiveEntries())
            shown.emplace_back(entry.label->text, entry.label->fontSize - 1);
        return shown;
    }

    test_support::UiTestScene ui;
    std::vector<battle::HUDTextInfo> rows;
    battle::HUDConfig styles;
    HUDView* view = nullptr;
    SceneObject* barObject = nullptr;
    platform::ui::ProgressBar* bar = nullptr;
};

TEST_F(HUDViewTest, StartsHidden) {
    view->Initialization(100.0f, 80.0f, HpBarType::SMALL, false, true);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(barObject->ActiveSelf());
    EXPECT_FALSE(view->damageText->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(bar->Value(), 0.8f);
}

TEST_F(HUDViewTest, ABurstHidesFiveSecondsAfterTheFirstHitAndTheNextShowsItAgain) {
    view->Initialization(100.0f, 100.0f, HpBarType::SMALL, false, true);
    view->ChangeHp(Hit(10.0f, 90.0f));
    Run(2.0f);
    view->ChangeHp(Hit(10.0f, 80.0f));
    // This reaches 4.9 s after the first hit. The 0.2 s that follow reach 5.1 s, past the limit;
    // counted from the second hit, only 3.1 s would have gone by and the view would still be
    // shown.
    Run(2.9f);
    EXPECT_TRUE(view->IsVisible());
    Run(0.2f);
    EXPECT_FALSE(view->IsVisible()) << "later hits do not extend the time";
    EXPECT_FALSE(barObject->ActiveSelf());
    view->ChangeHp(Hit(10.0f, 70.0f));
    EXPECT_TRUE(view->IsVisible());
    EXPECT_TRUE(barObject->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->Value(), 0.7f);
}

TEST_F(HUDViewTest, WithoutTimedHidingTheHudStaysShown) {
    view->Initialization(100.0f, 100.0f, HpBarType::SMALL, false, false);
    view->ChangeHp(Hit(10.0f, 90.0f));
    Run(6.0f);
    EXPECT_TRUE(view->IsVisible());
}

TEST_F(HUDViewTest, SwitchedToTimedHidingAShownHudHidesAfterItsTime) {
    view->Initialization(100.0f, 100.0f, HpBarType::SMALL, false, false);
    view->ChangeHp(Hit(10.0f, 90.0f));
    Run(1.0f);
    view->ForceSetupUpdateVisible(true);
    // By now 5.9 s have passed since the hit, but only 4.9 s since timed hiding was switched on.
    // The first second must not count.
    Run(4.9f);
    EXPECT_TRUE(view->IsVisible()) << "its time is counted only while it is timed";
    Run(0.2f);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(HUDViewTest, NumbersTakeTheirStyleFromTheTable) {
    view->Initialization(100.0f, 100.0f, HpBarType::SMALL, false, true);
    // The number is cut to a whole one, so 37.9 reads 37 and not 38. A critical hit gets an
    // exclamation mark and style 1 instead of 0.
    view->ChangeHp(Hit(37.9f, 62.1f));
    view->ChangeHp(Hit(37.9f, 24.2f, true));
    view->ChangeHp(Hit(5.0f, 19.2f, false, false));
    Run(0.3f);
    EXPECT_EQ(Numbers(), (std::vector<std::pair<std::string, int>>{{"37", 0}, {"37!", 1}}))
        << "a hit with its number hidden moves only the bar";
    EXPECT_FLOAT_EQ(bar->Value(), 0.192f);
}

TEST_F(HUDViewTest, AFighterWithoutBarStillShowsNumbersAndWords) {
    view->Initialization(100.0f, 100.0f, HpBarType::NONE, true, true);
    // With the fourth argument of Initialization true, the number carries a minus sign and style
    // 2. The bar would stand at 0.88 if this hit reached it.
    view->ChangeHp(Hit(12.0f, 88.0f));
    view->NotifyEffect("Miss", styles.GetHUDTextInfo(HUDTextType::MISS));
    Run(0.1f);
    EXPECT_EQ(Numbers(), (std::vector<std::pair<std::string, int>>{{"-12", 2}}));
    ASSERT_EQ(view->effectText->LiveEntries().size(), 1u);
    EXPECT_EQ(view->effectText->LiveEntries()[0].label->text, "Miss");
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f) << "the bar of a fighter without one is left alone";
}

TEST_F(HUDViewTest, AHiddenBarStaysHiddenThroughHits) {
    view->Initialization(100.0f, 100.0f, HpBarType::MEDIUM, false, true);
    view->SetDisplayHpBar(false);
    // A hit normally brings the bar up, so this checks that the display switch wins over it.
    // Switching the display on again shows the bar at once, without another hit.
    view->ChangeHp(Hit(12.0f, 88.0f));
    EXPECT_FALSE(barObject->ActiveSelf());
    view->SetDisplayHpBar(true);
    EXPECT_TRUE(barObject->ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

TEST_F(HUDViewTest, SteadyHitsAllocateNothingOnceTheLabelsExist) {
    view->Initialization(1000.0f, 1000.0f, HpBarType::SMALL, false, true);
    const auto hitsFor = [this](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            view->ChangeHp(Hit(17.5f, 900.0f - static_cast<float>(round), round % 3 == 0));
            for (int frame = 0; frame < 5; ++frame) ui.scene.Update(0.02f);
        }
    };
    // This first pass creates the labels and grows the containers. It covers 200 rounds of 0.1 s,
    // or 20 s, with every third hit critical, so both number styles and several rounds of hiding
    // and showing are behind it when counting starts.
    hitsFor(200);
    const auto before = testsupport::AllocationCount();
    hitsFor(200);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
}

}  // namespace GAME_FILE_LOCAL
