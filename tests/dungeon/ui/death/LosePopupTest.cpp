/*
 * Drives the lose popup and its guide in a DeathScreenWorld and checks what the player sees and
 * what the popup asks of the battle. A test sets up the world first, then calls ShowLoss, lets
 * frames pass and reads controls by path or requests from the world's records. Table tests build a
 * new world for each case, so counters and lists start empty. The timing tests depend on the
 * entrance's lengths: moving a duration means moving the steps between their expectations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/ui/death/DeathScreenWorld.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widget.h"

namespace GAME_FILE_LOCAL {

using battle::DungeonLoseReason;
using death_test::DeathScreenWorld;
using dungeon::DungeonLosePopup;

// Relative to the world's screen and ending in a slash, so a control's path is simply appended.
// Driver().Tap needs the full path, which is why the taps put the root's name and "/Screen/" in
// front.
constexpr const char* kPopup = "DungeonLosePopup/";

// Makes a new popup from the template and shows it at once, so the hell record, the advice and the
// tutorial state have to be set before this call.
DungeonLosePopup& ShowLoss(DeathScreenWorld& world, DungeonLoseReason reason, bool enableVideo = true) {
    auto& popup = world.Popup<DungeonLosePopup>(DungeonLosePopup::kTemplatePath);
    popup.Show({reason, enableVideo});
    return popup;
}

// The control must exist, as the lookup's result is dereferenced unchecked.
float AlphaOf(DungeonLosePopup& popup, const char* path) {
    return platform::ui::AlphaOfChain(*dungeon::FindControlBelow(popup.Owner(), path));
}

TEST(LosePopupTest, TheTitleTellsADeathFromATimeOut) {
    struct Case {
        DungeonLoseReason reason;
        std::string title;
    };
    for (const Case& c : std::vector<Case>{{DungeonLoseReason::MainCharacterDeath, "You died"},
                                           {DungeonLoseReason::OutOfTime, "Mission failed"}}) {
        DeathScreenWorld world;
        ShowLoss(world, c.reason);
        EXPECT_EQ(world.Text(std::string(kPopup) + "Title"), c.title);
    }
}

TEST(LosePopupTest, TheRunsPlayTimeIsShown) {
    DeathScreenWorld world;
    // 125.7 s is 2 minutes and 5.7 seconds; the fraction is cut off, as rounding would give 02:06.
    world.world.record->DungeonPlayTime().time = 125.7f;
    ShowLoss(world, DungeonLoseReason::MainCharacterDeath);
    EXPECT_EQ(world.Text(std::string(kPopup) + "Time"), "02:05");
}

// The title fades in and slides from 15 to 0 over 0.3 s, the mask and the
// guide fade in over 0.4 s, and the touch hint waits for the title's 0.5 s.
TEST(LosePopupTest, TheEntrancePlaysThenTheTouchHintShows) {
    DeathScreenWorld world;
    DungeonLosePopup& popup = ShowLoss(world, DungeonLoseReason::MainCharacterDeath);
    auto* title = dungeon::FindControlBelow(popup.Owner(), "Title");
    EXPECT_EQ(world.world.Played(av::UISfx::DUNGEON_LOSE), 1);
    EXPECT_FALSE(world.Shown(std::string(kPopup) + "TouchHint"));
    EXPECT_FALSE(popup.IsFinish());
    ASSERT_EQ(popup.Tweens().size(), 3u);

    // This frame reads the tweens at time zero, so the steps below count from here: 0.32 s, then
    // 0.44 s, then 0.54 s.
    world.world.Tick();
    EXPECT_FLOAT_EQ(title->GetTransform().LocalPosition().x, 15.0f) << "the first frame samples the start";
    const auto* titleLabel = title->GetComponent<platform::ui::Label>();
    EXPECT_FLOAT_EQ(titleLabel->outlineOffset.x, 25.0f) << "the outline starts 25 units beside the title";
    EXPECT_FLOAT_EQ(AlphaOf(popup, "Mask"), 0.0f);

    // At 0.32 s the title's 0.3 s slide is over but the mask's 0.4 s fade is not, so the title is
    // compared exactly and the mask only within bounds.
    world.Seconds(0.32f);
    EXPECT_FLOAT_EQ(title->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(titleLabel->outlineOffset.x, 0.0f) << "and has closed in on it";
    EXPECT_FLOAT_EQ(title->GetComponent<platform::ui::Label>()->alpha, 1.0f);
    EXPECT_GT(AlphaOf(popup, "Mask"), 0.3f);
    EXPECT_LE(AlphaOf(popup, "Mask"), 0.6f);

    world.Seconds(0.12f);
    EXPECT_FALSE(world.Shown(std::string(kPopup) + "TouchHint")) << "the title's half second is not over";
    EXPECT_FALSE(popup.EnableClick());
    // From 0.44 s to 0.54 s this crosses the title's half second, the point at which the hint,
    // IsFinish and EnableClick change together.
    world.Seconds(0.1f);
    EXPECT_TRUE(world.Shown(std::string(kPopup) + "TouchHint"));
    EXPECT_TRUE(popup.IsFinish());
    EXPECT_TRUE(popup.EnableClick());
    EXPECT_TRUE(popup.Tweens().empty());
    EXPECT_GT(AlphaOf(popup, "Guide"), 0.9f);
    EXPECT_LE(AlphaOf(popup, "Mask"), 0.6f);

    // The same popup is shown again without being closed, so its finished state and the visible
    // hint must both be reset by Show.
    popup.Show({DungeonLoseReason::OutOfTime, true});
    EXPECT_FALSE(popup.IsFinish()) << "every showing plays the entrance again";
    EXPECT_FALSE(world.Shown(std::string(kPopup) + "TouchHint"));
}

TEST(LosePopupTest, TheTitlesOutlineClosesInAndFadesUp) {
    // Drives the controller without a label, so only its own numbers are tested: 0.5 s in total,
    // with the outline closing from 25 to 0 over 0.3 s.
    DungeonLosePopup::TweenTextController text(nullptr, platform::tween::KeyframeCurve::Linear(), 0.5f, 15.0f, 0.3f,
                                               25.0f, 0.3f);
    text.Update(0.0f);
    EXPECT_FLOAT_EQ(text.ShadowOffset().x, 25.0f);
    text.Update(0.15f);
    // A zero step makes the offset catch up with the 0.15 s just added: half of 0.3 s has passed,
    // which leaves 25 * 0.5 = 12.5.
    text.Update(0.0f);
    EXPECT_FLOAT_EQ(text.ShadowOffset().x, 12.5f);
    text.Update(0.2f);
    text.Update(0.0f);
    EXPECT_FLOAT_EQ(text.ShadowOffset().x, 0.0f);
    EXPECT_FALSE(text.IsFinish()) << "finished only after more than its duration";
    // The steps so far add up to 0.35 s; this one brings them to 0.51 s, just past the 0.5 s
    // duration.
    text.Update(0.16f);
    EXPECT_TRUE(text.IsFinish());
}

TEST(LosePopupTest, ATapLeavesThroughTheModeEvenDuringTheEntranceAndSoDoesTheBackKey) {
    DeathScreenWorld world;
    DungeonLosePopup& popup = ShowLoss(world, DungeonLoseReason::MainCharacterDeath);
    // One frame in, the entrance is still running, so this tap shows that leaving does not wait
    // for the touch hint.
    world.world.Tick();
    EXPECT_TRUE(world.Driver().Tap(world.world.ui.Root().Name() + "/Screen/" + kPopup + "ClickArea"));
    EXPECT_EQ(world.exits.loseExits, 1);
    EXPECT_FALSE(popup.Owner().ActiveSelf());

    // The tap has hidden the popup, so it is shown again for the back key; the exit counter
    // carries on from 1.
    popup.Show({DungeonLoseReason::MainCharacterDeath, true});
    popup.ExecuteBack();
    EXPECT_EQ(world.exits.loseExits, 2);
}

TEST(LosePopupTest, TheProtectButtonShowsWithTheVideoOfferAndGoesOnceItIsPaid) {
    {
        DeathScreenWorld world;
        DungeonLosePopup& popup = ShowLoss(world, DungeonLoseReason::MainCharacterDeath, false);
        EXPECT_FALSE(world.Shown(std::string(kPopup) + "ButtonRow/Protect"));
        EXPECT_FALSE(popup.lb_tip.Get()->GetComponent<platform::ui::Widget>()->Enabled());
    }
    DeathScreenWorld world;
    DungeonLosePopup& popup = ShowLoss(world, DungeonLoseReason::MainCharacterDeath, true);
    EXPECT_TRUE(world.Shown(std::string(kPopup) + "ButtonRow/Protect"));
    EXPECT_TRUE(popup.lb_tip.Get()->GetComponent<platform::ui::Widget>()->Enabled());
    // Moved away from its place on purpose, so that the zero position expected at the end can only
    // come from the paid video.
    popup.clickObject.Get()->GetTransform().SetLocalPosition({40.0f, 30.0f, 0.0f});

    world.Driver().Tap(world.world.ui.Root().Name() + "/Screen/" + kPopup + "ButtonRow/Protect");
    ASSERT_EQ(world.retainRequests.size(), 1u);
    EXPECT_TRUE(world.Shown(std::string(kPopup) + "ButtonRow/Protect")) << "nothing changes before the video pays";
    // Running the kept callback stands for the video having been watched; until then the tap has
    // only made a request.
    world.retainRequests.back()();
    EXPECT_FALSE(world.Shown(std::string(kPopup) + "ButtonRow/Protect"));
    EXPECT_FALSE(popup.lb_tip.Get()->GetComponent<platform::ui::Widget>()->Enabled());
    EXPECT_EQ(popup.clickObject.Get()->GetTransform().LocalPosition(), (platform::engine::Vector3{}));
}

TEST(LosePopupTest, HellModeNoticesFollowTheRecordOfDeaths) {
    struct Case {
        const char* name;
        bool record;
        bool hellNode;
        int locations;
        bool justRemoved;
        std::vector<dungeon::DungeonDeathPenaltyType> notices;
    };
    using T = dungeon::DungeonDeathPenaltyType;
    // A notice needs both the record on the blackboard and hell mode on the entered node. Then one
    // location gives FirstDeath and a just removed oldest one gives LostForever. The last row has
    // both of those values set and still expects nothing, because node 7 is not in the set.
    const std::vector<Case> cases = {
        {"no hell record", false, true, 1, false, {}},
        {"first death", true, true, 1, false, {T::FirstDeath}},
        {"oldest pushed out", true, true, 3, true, {T::LostForever}},
        {"nothing removed", true, true, 3, false, {}},
        {"node without hell mode", true, false, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathScreenWorld world;
        world.world.playState->adventureDungeonEnter = 7;
        // The blackboard holds a pointer to deathPenalty, so the fields filled in below still
        // count; only the showing has to come last.
        if (c.record) world.UseHellRecord();
        if (c.hellNode) world.deathPenalty.hellNodes.insert(7);
        world.deathPenalty.locations = c.locations;
        world.deathPenalty.justRemovedOldest = c.justRemoved;
        ShowLoss(world, DungeonLoseReason::MainCharacterDeath);
        EXPECT_EQ(world.notices, c.notices);
    }
}

TEST(LoseGuideTest, TheInventoryHintAndTheSkillButtonFollowTheHero) {
    struct Case {
        const char* name;
        bool stronger;
        dungeon::HeroMainStats after;
        int skillPoints;
        bool available;
        bool skillShown;
    };
    // The stats after equipping are compared with the fixed 100, 50 and 1000 before it. One rising
    // value is enough, but only together with stronger items: the first row doubles the stats
    // without them and stays unavailable. Skill points decide the skill button on their own.
    const std::vector<Case> cases = {
        {"nothing stronger", false, {200, 90, 2000}, 0, false, false},
        {"stronger but no stat rises", true, {100, 50, 1000}, 0, false, false},
        {"only health rises", true, {100, 50, 1001}, 0, true, false},
        {"only attack rises", true, {101, 50, 1000}, 3, true, true},
        {"skill points left", false, {}, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathScreenWorld world;
        world.advice->strongerItems = c.stronger;
        world.advice->after = c.after;
        world.advice->skillPoints = c.skillPoints;
        ShowLoss(world, DungeonLoseReason::MainCharacterDeath);
        // Longer than the half-second entrance, so the guide is read in its final state.
        world.Seconds(0.6f);
        const std::string buttons = std::string(kPopup) + "Guide/View/Buttons/";
        EXPECT_EQ(world.Shown(buttons + "Inventory/Available"), c.available);
        EXPECT_EQ(world.Shown(buttons + "Inventory/NotAvailable"), !c.available);
        EXPECT_EQ(world.Shown(buttons + "Skill"), c.skillShown);
    }
}

TEST(LoseGuideTest, EachTapLeavesForTheMainSceneAndOpensItsScreenExceptInTheFirstTutorialSteps) {
    struct Case {
        const char* button;
        bool boughtFirstTopUp;
        bool tutorial;
        std::vector<std::string> opened;
    };
    // "hub" comes first because the main scene's popup opens before the chosen screen. Deal
    // appears twice, as its target depends on whether a first top-up product was bought. In the
    // tutorial the main scene is still loaded, but no further screen opens.
    const std::vector<Case> cases = {
        {"Inventory", false, false, {"hub", "equipment"}},
        {"Skill", false, false, {"hub", "skill tree"}},
        {"Potion", false, false, {"hub", "shop boosters"}},
        {"Deal", false, false, {"hub", "first-time purchase"}},
        {"Deal", true, false, {"hub", "shop limited time"}},
        {"Potion", false, true, {"hub"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.tutorial ? " in the tutorial" : ""));
        DeathScreenWorld world;
        // Without skill points the Skill button is not shown and its row could not be tapped.
        world.advice->skillPoints = 2;
        world.advice->boughtFirstTopUp = c.boughtFirstTopUp;
        if (c.tutorial) world.tutorial->running.insert(dungeon::TutorialKey::SHOW_MAIN);
        ShowLoss(world, DungeonLoseReason::MainCharacterDeath);
        world.Seconds(0.6f);
        world.Driver().Tap(world.world.ui.Root().Name() + "/Screen/" + kPopup + "Guide/View/Buttons/" + c.button);
        EXPECT_EQ(world.mainSceneLoads, 1);
        EXPECT_EQ(world.opened, c.opened);
        EXPECT_EQ(world.exits.loseExits, 0) << "the guide's tap is not the tap area's";
    }
}

}  // namespace GAME_FILE_LOCAL
