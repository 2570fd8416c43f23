/*
 * Drives the arena's duel views in a simulated shell world and checks what they show after set
 * stretches of game time. Most tests share a fixture that makes a view from its template under the
 * second popup camera, feeds it result data or a bound duel parameter, advances the clock and then
 * reads public parts such as stars, labels and handles. Requests to leave are caught by a counter,
 * so a popup stays alive after its exit is clicked and can be examined further. What a view reads
 * from the context or the hero's data has to be in place before the view is shown. The last test
 * builds a battle context of its own, because the health bar gets its mediator there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/HeroRunData.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ArenaBattleScreensPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ArcaneFormSignals.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/ui/arena/DuelArenaStartWarningContainer.h"
#include "dungeon/ui/arena/DuelArenaWinStarView.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ui/ArenaBattleScreenBindings.h"
#include "features/arena/ui/ArenaCharacterHealthBar.h"
#include "features/arena/ui/ArenaVersusViews.h"
#include "features/arena/ui/DuelArenaResultPopups.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "platform/inject/MediationBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Texture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using dungeon::ArenaResultData;
using features::DuelArenaLosePopup;
using features::DuelArenaWinPopup;
using platform::ui::parts::TextOf;
using userdata::ArenaDivision;
using userdata::ArenaTier;

// An unset or dead handle counts as not shown, and so does a part whose parent is switched off. A
// false result therefore doesn't tell whether the part itself was hidden or something above it.
bool Shown(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveInHierarchy();
}

// starChanged is a plain amount without a sign: 1 means one star lost when the lose popup gets it
// and one star won when the win popup does. The fixed rank and time give the texts some tests look
// for, "[b]12" and "01:15".
ArenaResultData Result(ArenaTier tier, ArenaDivision division, int32_t starBefore, int32_t starChanged) {
    ArenaResultData data;
    data.TierBefore = tier;
    data.DivisionBefore = division;
    data.starBefore = starBefore;
    data.starChanged = starChanged;
    data.rankAfter = 12;
    data.battleTime = 75;
    return data;
}

// The result popups and the duel's other views made from the shipped
// templates in the game's application context, on its 20 ms frames; leaving
// for the arena screen is counted, not run.
class DuelArenaScreensTest : public testing::Test {
protected:
    void SetUp() override {
        // The bound command has to go first, or each request to leave would run it as well as the
        // counter.
        world.Commands().Unbind<features::CheckShowArenaPopupSignal>();
        world.Get<features::CheckShowArenaPopupSignal>().AddListener([this] { ++leaves; });
        // Binds the signal just when the context lacks it, so that the protection test can fetch
        // and listen to the same single instance the popup dispatches.
        if (!world.Binder().HasBinding<dungeon::WatchVodRetainResourcesSignal>())
            world.Binder().Bind<dungeon::WatchVodRetainResourcesSignal>().ToSingleton();
    }

    // The template on the second popup camera, as the popups' show commands
    // put it there.
    platform::engine::SceneObject& Make(const char* templatePath) {
        return dungeon::InstantiateUnderPopupCamera(world.Scene(), world.Get<core::ResourcesLoader>(),
                                                    helpers::PopupCamera::UI_2, templatePath);
    }
    template <class T>
    T& Make(const char* templatePath) {
        // The component is dereferenced unchecked, so T must sit on the template's root object and
        // not on a child.
        return *Make(templatePath).GetComponent<T>();
    }
    // The popup after its whole animation.
    template <class P>
    P& Played(const char* templatePath, const ArenaResultData& data, float seconds = 12.0f) {
        // The default of 12 s outlasts the sequences tested with it, so callers see the settled
        // state. A caller that passes 0.1f looks at the popup just after it opened.
        P& popup = Make<P>(templatePath);
        popup.Show(data, true);
        world.Seconds(seconds);
        return popup;
    }
    // Counts lit stars alone; a star showing its dark side adds nothing, so 0 can still mean five
    // visible dark stars.
    static int Lit(const features::DuelArenaResultPopup& popup) {
        int lit = 0;
        for (const auto* star : popup.DuelArenaWinStarViews) lit += star->IsLightShown() ? 1 : 0;
        return lit;
    }
    // Stricter than a lit count of zero: a dark star also makes this false. With an empty star
    // list it is true, so it doesn't prove that the popup has stars at all.
    static bool NoStarShown(const features::DuelArenaResultPopup& popup) {
        for (const auto* star : popup.DuelArenaWinStarViews)
            if (star->IsLightShown() || star->IsDarkShown()) return false;
        return true;
    }
    // Draws the frame as the game does, into the folder the run names
    // (ARENA_SCREENS_PNG_DIR) or a folder of the test's.
    void Picture(const char* name) {
        // The variable lets a run keep its pictures; without it they go to the temporary folder
        // held by the fixture.
        const char* folder = std::getenv("ARENA_SCREENS_PNG_DIR");
        world.SavePng((folder != nullptr ? std::filesystem::path(folder) : pictures.Path()) / name);
    }

    ui_test::ShellWorld world;
    test_support::TempFolder pictures;
    // Signals caught since SetUp. The fixture is made anew for each test, so the count starts at
    // zero.
    int leaves = 0;
};

// The expected stars are the old ones less the lost ones, plus five when that gives zero or less
// and a lower division exists. One star less one gives 0, so five in the next division; two less
// three gives -1, so four; none less one also gives four. Division five has nothing below it and
// stops at zero.
TEST_F(DuelArenaScreensTest, ALossDropsStarsAndDemotesUntilDivisionFive) {
    struct Case {
        const char* name;
        ArenaDivision division;
        int32_t starBefore;
        int32_t starChanged;
        // Compared with the popup's DivisionBefore after the animation, because the popup moves
        // its own data on as it demotes.
        ArenaDivision divisionAfter;
        int32_t litAfter;
    };
    for (const Case& c : {
             Case{"the last star demotes to five lit stars", ArenaDivision::THREE, 1, 1, ArenaDivision::FOUR, 5},
             Case{"stars past the last drop in the division below", ArenaDivision::TWO, 2, 3, ArenaDivision::THREE, 4},
             Case{"no stars left to lose still demotes", ArenaDivision::FOUR, 0, 1, ArenaDivision::FIVE, 4},
             Case{"division five keeps its place", ArenaDivision::FIVE, 1, 1, ArenaDivision::FIVE, 0},
             Case{"division five drops what it has", ArenaDivision::FIVE, 2, 3, ArenaDivision::FIVE, 0},
             Case{"no star lost", ArenaDivision::THREE, 3, 0, ArenaDivision::THREE, 3},
         }) {
        SCOPED_TRACE(c.name);
        // Each case runs its sequence to the end, so the checks below see the final stars and an
        // exit that is already enabled.
        auto& popup = Played<DuelArenaLosePopup>(DuelArenaLosePopup::kTemplatePath,
                                                 Result(ArenaTier::GOLD, c.division, c.starBefore, c.starChanged));
        // Checked with ASSERT because the lit counts below mean little unless all five star views
        // were found.
        ASSERT_EQ(popup.DuelArenaWinStarViews.size(), 5u);
        EXPECT_FALSE(popup.IsAnimating());
        EXPECT_TRUE(popup.enableExit);
        // Despite its name the field now holds the division on display: a loss from THREE with its
        // last star reads FOUR here.
        EXPECT_EQ(popup.Data().DivisionBefore, c.divisionAfter);
        EXPECT_EQ(Lit(popup), c.litAfter);
        // The notice depends on the amount alone. The division five cases can drop no further, yet
        // their amounts of 1 and 3 keep it hidden.
        EXPECT_EQ(Shown(popup.wgCantDropStar), c.starChanged == 0);
        // 75 s is one minute and 15 seconds, both padded to two digits.
        EXPECT_EQ(TextOf(popup.lb_battleTime), "01:15");
        // The popup reference is dead from here on. The frame that follows lets the removal finish
        // before the next case puts its own popup under the same camera.
        platform::engine::SceneObject::Destroy(popup.Owner());
        world.Frames(1);
    }
}

TEST_F(DuelArenaScreensTest, WhileStarsAnimateOnlyTheExitButtonLeaves) {
    auto& popup = Make<DuelArenaLosePopup>(DuelArenaLosePopup::kTemplatePath);
    popup.Show(Result(ArenaTier::SILVER, ArenaDivision::TWO, 3, 2), true);
    // 0.3 s is early enough for the two lost stars to be still in motion; the ASSERT below guards
    // that assumption.
    world.Seconds(0.3f);
    ASSERT_TRUE(popup.IsAnimating());
    popup.ClickMask();
    EXPECT_EQ(leaves, 0);
    // The exit button works in mid-sequence. Leaving is just counted, so the popup lives on and
    // its animation can run out for the second half of the test.
    popup.ClickExit();
    EXPECT_EQ(leaves, 1);
    world.Seconds(3.0f);
    ASSERT_FALSE(popup.IsAnimating());
    // The same click that was ignored at 0.3 s now raises the count to 2, as the sequence is over.
    popup.ClickMask();
    EXPECT_EQ(leaves, 2);
}

TEST_F(DuelArenaScreensTest, TheChampionsPopupsShowNoStarsAndNoNotices) {
    // Zero stars changed would bring up the notice about keeping stars in a lower tier, so its
    // absence below is due to the champion tier.
    const ArenaResultData champion = Result(ArenaTier::CHAMPION, ArenaDivision::ONE, 0, 0);
    auto& lose = Played<DuelArenaLosePopup>(DuelArenaLosePopup::kTemplatePath, champion, 0.1f);
    EXPECT_TRUE(NoStarShown(lose));
    EXPECT_FALSE(Shown(lose.wgCantDropStar));
    EXPECT_TRUE(Shown(lose.rankUpFx));
    // Already true after 0.1 s: with no stars to animate, the champion's loss has nothing to wait
    // for.
    EXPECT_TRUE(lose.enableExit);
    EXPECT_FALSE(Shown(lose.sp_division)) << "a champion shows its ranking number instead";
    // The number is rankAfter from the result data, not the division.
    EXPECT_EQ(TextOf(lose.lb_division), "[b]12");

    ArenaResultData streak = champion;
    // Two stars won bring up the streak notice in lower tiers, which makes its absence on the
    // champion's win a real check.
    streak.starChanged = 2;
    auto& win = Played<DuelArenaWinPopup>(DuelArenaWinPopup::kTemplatePath, streak, 0.1f);
    EXPECT_TRUE(NoStarShown(win));
    EXPECT_FALSE(Shown(win.wgWinStreak));
    EXPECT_TRUE(Shown(win.rankUpFx));
    // Brings the win to 5.1 s, well past its opening, to show that the mask stays locked for good
    // and isn't merely waiting for an animation.
    world.Seconds(5.0f);
    EXPECT_FALSE(win.enableExit) << "only the exit button leaves a champion's win";
    win.ClickMask();
    EXPECT_EQ(leaves, 0);
    win.ClickExit();
    EXPECT_EQ(leaves, 1);
}

// The mask leaves the win popup from the moment its sequence is done: the
// owned stars flash (0.5 s each, 1 s for the last), each new star takes
// 0.15 s to light and 0.5 s to appear after the first 0.5 s; a promotion
// lets the mask leave while its effect plays (0.1 s and 0.5 s) and the next
// division's sequence starts over.
TEST_F(DuelArenaScreensTest, TheWinSequenceLetsTheMaskLeaveOnTheSecondsOfItsSteps) {
    struct Case {
        const char* name;
        int32_t starBefore;
        int32_t starChanged;
        // Seconds after Show at which the mask may leave for the first time.
        float exitFrom;
        float exitUntil;  // 0: the exit stays enabled
    };
    // With no owned star: 0.5 + 0.15 + 0.5 = 1.15 s. Two owned stars flash for 0.5 + 1 = 1.5 s
    // first, which gives 2.65 s. Five flash for 4 x 0.5 + 1 = 3 s, and after another 0.5 s the
    // promotion opens the exit at 3.5 s; its 0.1 s and 0.5 s end at 4.1 s.
    for (const Case& c : {
             Case{"no owned star, one won", 0, 1, 1.15f, 0.0f},
             Case{"two owned, one won", 2, 1, 2.65f, 0.0f},
             Case{"a full division promotes, then one star", 5, 1, 3.5f, 4.1f},
         }) {
        SCOPED_TRACE(c.name);
        auto& popup = Make<DuelArenaWinPopup>(DuelArenaWinPopup::kTemplatePath);
        popup.Show(Result(ArenaTier::GOLD, ArenaDivision::THREE, c.starBefore, c.starChanged), true);
        // Samples 0.05 s before and then 0.05 s after the expected moment. On 20 ms frames that
        // leaves about two frames of slack on either side, so a step moved by 0.1 s fails.
        world.Seconds(c.exitFrom - 0.05f);
        EXPECT_FALSE(popup.enableExit);
        world.Seconds(0.1f);
        EXPECT_TRUE(popup.enableExit);
        if (c.exitUntil > 0.0f) {
            // The clock already stands 0.05 s past exitFrom, so adding the difference lands 0.05 s
            // past exitUntil: 3.55 + 0.6 = 4.15 s in the promotion case.
            world.Seconds(c.exitUntil - c.exitFrom);
            EXPECT_FALSE(popup.enableExit) << "the next division's sequence runs";
            EXPECT_EQ(popup.Data().DivisionBefore, ArenaDivision::TWO);
            // Reaches 5.35 s. The second division starts without owned stars, so its 1.15 s count
            // from 4.1 s and end at 5.25 s.
            world.Seconds(1.2f);
            EXPECT_TRUE(popup.enableExit) << "1.15 s after the next division shows";
        }
        platform::engine::SceneObject::Destroy(popup.Owner());
        world.Frames(1);
    }
}

TEST_F(DuelArenaScreensTest, ProtectingBuysTheStaminaBackAndThenCentresTheExit) {
    // Holds the continuation the popup sends with its signal. The listener stores it without
    // running it, which lets the test look at the popup between the request and the grant.
    std::function<void()> granted;
    world.Get<dungeon::WatchVodRetainResourcesSignal>().AddListener([&](const std::function<void()>& then) { granted = then; });
    auto& popup = Played<DuelArenaLosePopup>(DuelArenaLosePopup::kTemplatePath,
                                             Result(ArenaTier::GOLD, ArenaDivision::THREE, 2, 1));
    ASSERT_TRUE(Shown(popup.btn_protect));
    // The exit must start off centre, or the check for x = 0 at the end would prove nothing.
    EXPECT_NE(popup.btn_exit.Get()->GetTransform().LocalPosition().x, 0.0f);
    Picture("duel-lose.png");
    popup.ClickProtect();
    // Fails here if the click sent no signal; calling an empty std::function further down would
    // throw instead.
    ASSERT_TRUE(granted);
    EXPECT_TRUE(Shown(popup.btn_protect)) << "nothing changes before the stamina is back";
    // Plays the part of the finished purchase. The popup reacts inside this call, so no frame has
    // to pass before the checks.
    granted();
    EXPECT_FALSE(Shown(popup.btn_protect));
    EXPECT_FALSE(Shown(popup.lb_tip));
    EXPECT_FLOAT_EQ(popup.btn_exit.Get()->GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(DuelArenaScreensTest, AReplayedDuelsLossOffersNoProtection) {
    auto duel = std::make_shared<battle::ArenaModeParameter>();
    // A default ReplayData is enough: its presence marks the duel as replayed, and none of its
    // fields are filled in.
    duel->ArenaReplayData = battle::ArenaModeParameter::ReplayData{};
    // Bound before the popup exists, so that the duel is there when the popup looks it up. The
    // same loss offers the button in the test above, where no such duel is bound by the test.
    world.Binder().Bind<battle::ArenaModeParameter>().ToValue(duel);
    auto& popup = Played<DuelArenaLosePopup>(DuelArenaLosePopup::kTemplatePath,
                                             Result(ArenaTier::GOLD, ArenaDivision::THREE, 2, 1), 0.1f);
    // Read after 0.1 s: the button and its tip are gone from the start, and the exit sits in the
    // centre without a grant.
    EXPECT_FALSE(Shown(popup.btn_protect));
    EXPECT_FALSE(Shown(popup.lb_tip));
    EXPECT_FLOAT_EQ(popup.btn_exit.Get()->GetTransform().LocalPosition().x, 0.0f);
}

// Stars past the fifth carry over into the next division. Five owned plus two won leaves 2 there,
// and four plus two leaves 1, as the first new star fills the old division. From division ONE the
// step goes to division FIVE of the next tier, here SILVER to GOLD.
TEST_F(DuelArenaScreensTest, AWinLightsTheNewStarsAndPromotesPastTheFifth) {
    struct Case {
        const char* name;
        ArenaTier tier;
        ArenaDivision division;
        int32_t starBefore;
        int32_t starChanged;
        ArenaTier tierAfter;
        ArenaDivision divisionAfter;
        int32_t litAfter;
        // True in the cases that win two stars and false in the one that wins a single star.
        bool streak;
    };
    for (const Case& c : {
             Case{"one star", ArenaTier::SILVER, ArenaDivision::TWO, 2, 1, ArenaTier::SILVER, ArenaDivision::TWO, 3, false},
             Case{"a full division", ArenaTier::SILVER, ArenaDivision::THREE, 5, 2, ArenaTier::SILVER,
                  ArenaDivision::TWO, 2, true},
             Case{"the top division", ArenaTier::SILVER, ArenaDivision::ONE, 5, 2, ArenaTier::GOLD, ArenaDivision::FIVE,
                  2, true},
             Case{"the fifth star then one more", ArenaTier::GOLD, ArenaDivision::FOUR, 4, 2, ArenaTier::GOLD,
                  ArenaDivision::THREE, 1, true},
         }) {
        SCOPED_TRACE(c.name);
        auto& popup = Played<DuelArenaWinPopup>(DuelArenaWinPopup::kTemplatePath,
                                                Result(c.tier, c.division, c.starBefore, c.starChanged));
        ASSERT_EQ(popup.DuelArenaWinStarViews.size(), 5u);
        EXPECT_FALSE(popup.IsAnimating());
        EXPECT_TRUE(popup.enableExit);
        // As with a loss, the popup rewrites its data when the division changes, so the fields
        // named Before hold the place it ended on.
        EXPECT_EQ(popup.Data().TierBefore, c.tierAfter);
        EXPECT_EQ(popup.Data().DivisionBefore, c.divisionAfter);
        EXPECT_EQ(Lit(popup), c.litAfter);
        EXPECT_EQ(Shown(popup.wgWinStreak), c.streak) << "shown on the first show only, and kept";
        // Picks the case that changes tier, the one case that ends in GOLD FIVE, so the picture is
        // drawn once.
        if (c.streak && c.tierAfter == ArenaTier::GOLD && c.divisionAfter == ArenaDivision::FIVE) Picture("duel-win.png");
        platform::engine::SceneObject::Destroy(popup.Owner());
        world.Frames(1);
    }
}

TEST_F(DuelArenaScreensTest, TheStartBannerComesInHoldsAndGoesOutBeforeTheDuelGoesOn) {
    auto& banner = Make<dungeon::DuelArenaStartWarningContainer>(dungeon::DuelArenaStartWarningContainer::kTemplatePath);
    int finished = 0;
    banner.Play([&] { ++finished; });
    EXPECT_FALSE(banner.IsHolding());
    world.Seconds(0.5f);
    EXPECT_TRUE(banner.IsHolding()) << "group 1 is in";
    world.Seconds(1.8f);
    EXPECT_TRUE(banner.IsHolding());
    EXPECT_EQ(finished, 0);
    world.Seconds(0.3f);
    EXPECT_FALSE(banner.IsHolding());
    EXPECT_EQ(finished, 0) << "group 2 is still going out";
    world.Seconds(0.5f);
    EXPECT_EQ(finished, 1);
    // A long wait after the end shows that the callback isn't repeated.
    world.Seconds(3.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(DuelArenaScreensTest, TheVersusPopupShowsBothSidesWithTheRivalMirrored) {
    auto duel = std::make_shared<battle::ArenaModeParameter>();
    duel->leftData = std::make_shared<userdata::MainCharacterData>();
    // The group picks the name and the picture: 1 gives VUZORIR on the left and 3 gives DORAV on
    // the right.
    duel->leftData->groupId = 1;
    duel->leftData->subId = 1;
    duel->rightData = std::make_shared<userdata::MainCharacterData>();
    duel->rightData->groupId = 3;
    duel->rightData->subId = 1;
    duel->ArenaTier = battle::ArenaTier::DIAMOND;
    // The duel stores the division as a number; the view turns 2 into the sprite called "TWO".
    duel->ArenaDivision = 2;
    // The popup takes both sides from this binding, since Show gets no arguments.
    world.Binder().Bind<battle::ArenaModeParameter>().ToValue(duel);
    auto& popup = Make<features::ArenaVersusPopup>(features::ArenaVersusPopup::kTemplatePath);
    popup.Show();
    world.Frames(2);
    EXPECT_FALSE(popup.EnableBack());
    world.PressBack();
    EXPECT_TRUE(popup.Owner().ActiveSelf()) << "the back key does not close it";

    platform::engine::SceneObject& root = popup.Owner();
    // Nothing is checked on the way down, so a template that renames "Versus", "Left" or "Right"
    // crashes the test instead of failing an expectation.
    auto side = [&](const char* name) -> features::ArenaPlayerInfoContainer& {
        return *root.FindChild("Versus")->FindChild(name)->GetComponent<features::ArenaPlayerInfoContainer>();
    };
    features::ArenaPlayerInfoContainer& left = side("Left");
    features::ArenaPlayerInfoContainer& right = side("Right");
    EXPECT_EQ(TextOf(left._characterName), "VUZORIR");
    EXPECT_EQ(TextOf(right._characterName), "DORAV");
    // rfind with start 0 can match just at the front, so this tests the prefix and leaves the
    // level itself open.
    EXPECT_EQ(TextOf(left._playerLevel).rfind("Lv. ", 0), 0u);
    EXPECT_EQ(features::SpriteNameOf(right._division), "TWO");
    const auto& leftSplash = *left._characterSplash.Get();
    const auto& rightSplash = *right._characterSplash.Get();
    EXPECT_GT(leftSplash.GetTransform().LocalScale().x, 0.0f);
    // A negative x scale turns the rival to face the player, while the player's scale stays
    // positive.
    EXPECT_LT(rightSplash.GetTransform().LocalScale().x, 0.0f);
    // Group 1's own place, used as it is. The rival ends on the same number for another reason:
    // its place has its sign turned.
    EXPECT_FLOAT_EQ(leftSplash.GetTransform().LocalPosition().x, -4.0f);
    EXPECT_FLOAT_EQ(rightSplash.GetTransform().LocalPosition().x, -4.0f) << "group 3's place, 4, mirrored";
    const auto* rightPicture =
        platform::ui::parts::ComponentOf<platform::ui::Texture>(rightSplash.GetComponent<features::ArenaCharacterSplashView>()->_texture);
    ASSERT_NE(rightPicture, nullptr);
    EXPECT_TRUE(rightPicture->mainTexture.has_value());
    EXPECT_TRUE(rightPicture->flipHorizontally);
    // The rival's diamond frame; the player has no stars, so its frame keeps the template's.
    const auto* rightFrame = right._rankBorder.Get()->GetComponent<features::ArenaRankBorder>();
    const auto* leftFrame = left._rankBorder.Get()->GetComponent<features::ArenaRankBorder>();
    const auto* rightTop = platform::ui::parts::ComponentOf<platform::ui::Texture>(rightFrame->top);
    const auto* leftTop = platform::ui::parts::ComponentOf<platform::ui::Texture>(leftFrame->top);
    // Both textures are dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(rightTop && leftTop);
    ASSERT_TRUE(rightTop->mainTexture.has_value());
    EXPECT_EQ(rightTop->mainTexture->path, "GUITextures/Arena/Border/diamond_5");
    EXPECT_FALSE(leftTop->mainTexture.has_value());
    world.Seconds(1.5f);
    Picture("duel-versus.png");
}

// Both lookups are static and need no world. Groups 0 and 5 probe just outside either end of the
// known range.
TEST(ArenaVersusNames, GroupsOutsideOneToFourHaveNoNameAndNoPicture) {
    struct Case {
        int32_t group;
        const char* name;
        const char* picture;
    };
    for (const Case& c : {Case{1, "VUZORIR", "loading_screen_max"}, Case{2, "RUZOZ", "loading_screen_ruzoz"},
                          Case{3, "DORAV", "loading_screen_dorav"}, Case{4, "MOUNT", "loading_screen_mount"},
                          Case{5, "", ""}, Case{0, "", ""}}) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(features::ArenaPlayerInfoContainer::GetHeroName(c.group), c.name);
        EXPECT_EQ(features::ArenaCharacterSplashView::PictureName(c.group), c.picture);
    }
}

TEST_F(DuelArenaScreensTest, AGroupWithoutAPictureSitsAtZeroWithScaleZero) {
    auto duel = std::make_shared<battle::ArenaModeParameter>();
    duel->leftData = std::make_shared<userdata::MainCharacterData>();
    // 5 is the first group past the known ones.
    duel->leftData->groupId = 5;
    // Both sides share one character object, which is enough as the test reads the left side
    // alone.
    duel->rightData = duel->leftData;
    world.Binder().Bind<battle::ArenaModeParameter>().ToValue(duel);
    auto& popup = Make<features::ArenaVersusPopup>(features::ArenaVersusPopup::kTemplatePath);
    popup.Show();
    world.Frames(2);
    auto* left = popup.Owner().FindChild("Versus")->FindChild("Left")->GetComponent<features::ArenaPlayerInfoContainer>();
    const auto& splash = *left->_characterSplash.Get();
    EXPECT_EQ(TextOf(left->_characterName), "");
    // Scale zero makes the splash take up no room, so an unknown hero leaves a gap and not a stale
    // picture.
    EXPECT_FLOAT_EQ(splash.GetTransform().LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(splash.GetTransform().LocalPosition().x, 0.0f);
    const auto* picture =
        platform::ui::parts::ComponentOf<platform::ui::Texture>(splash.GetComponent<features::ArenaCharacterSplashView>()->_texture);
    EXPECT_FALSE(picture->mainTexture.has_value());
}

TEST_F(DuelArenaScreensTest, TheSearchingTextCountsItsDotsEveryHalfSecond) {
    // Set before the view is made, so its first frame already has the name. The view prints it in
    // capitals.
    world.Hero().SetDisplayName("Mina");
    auto& flag = Make<features::ArenaFlagContainer>(features::ArenaFlagContainer::kTemplatePath);
    world.Frames(1);
    EXPECT_EQ(TextOf(flag._playerName), "MINA");
    EXPECT_EQ(TextOf(flag._playerLevel).rfind("Lv. ", 0), 0u);
    EXPECT_EQ(TextOf(flag._loading), "SEARCHING FOR PLAYER");
    std::vector<std::string> seen;
    // Four steps are needed to see the wrap: the dots go 1, 2, 3 and back to 1. The bare text
    // appears at the start but not again in the cycle.
    for (int i = 0; i < 4; ++i) {
        world.Seconds(0.5f);
        seen.push_back(TextOf(flag._loading));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"SEARCHING FOR PLAYER.", "SEARCHING FOR PLAYER..",
                                              "SEARCHING FOR PLAYER...", "SEARCHING FOR PLAYER."}));
}

TEST_F(DuelArenaScreensTest, TheRewardBadgesFollowWhatIsClaimableEachTimeTheyShow) {
    userdata::DuelArenaData& arena = world.Hero().GetDuelArenaData();
    platform::engine::SceneObject& camera =
        dungeon::PopupCameraObject(world.Scene(), world.Get<core::ResourcesLoader>(), helpers::PopupCamera::UI_2);
    // Builds a badge by hand: a holder with the component and a child dot that it switches. The
    // component joins before its fields are set, so the off and on switch in the loop gives it a
    // showing with both fields in place.
    const auto badge = [&](bool promotion) -> features::ArenaPromotionRewardNotification& {
        platform::engine::SceneObject& holder = world.Scene().CreateObject("Badge", &camera);
        platform::engine::SceneObject& dot = world.Scene().CreateObject("Dot", &holder);
        auto& made = holder.AddComponent<features::ArenaPromotionRewardNotification>();
        made.isPromotionReward = promotion;
        made.sprite_Go = dot.Handle();
        return made;
    };
    features::ArenaPromotionRewardNotification& promotion = badge(true);
    features::ArenaPromotionRewardNotification& season = badge(false);
    struct Case {
        bool promotionDue;
        bool previousRank;
        bool seasonClaimed;
    };
    // The first case owes a promotion reward alone. The other two differ in the claimed flag alone
    // and show that a previous rank lights the season badge until its reward is claimed.
    for (const Case& c : {Case{true, false, true}, Case{false, true, false}, Case{false, true, true}}) {
        arena.SetCanClaimPromotionReward(c.promotionDue);
        // Whether the record exists is what counts; a default RankData stands for a season that
        // was played.
        arena.previousRankdata = c.previousRank ? std::make_unique<userdata::RankData>() : nullptr;
        arena.hasClaimEndSeasonReward = c.seasonClaimed;
        for (auto* shown : {&promotion, &season}) {
            // The badge looks at the data when it becomes active, so changed data needs this
            // switch off and on to be seen.
            shown->Owner().SetActive(false);
            shown->Owner().SetActive(true);
        }
        EXPECT_EQ(Shown(promotion.sprite_Go), c.promotionDue);
        EXPECT_EQ(Shown(season.sprite_Go), c.previousRank && !c.seasonClaimed);
    }
}

// The arena's health bar follows its own fighter's arcane form once the
// battle scene binds its mediator through the application's port.
TEST(ArenaHealthBarTest, OnlyItsOwnFightersArcaneFormLightsTheBar) {
    // Declared first so that it is destroyed last: the battle context below is handed a raw
    // pointer to the application's context, which this world holds.
    ui_test::ShellWorld world;
    const auto screens = world.Binder().TryGet<dungeon::ArenaBattleScreens>();
    ASSERT_TRUE(screens);
    platform::inject::Context battle(&core::DLog::LogException, world.Binder().TryGet<platform::inject::Context>().get());
    // The three signals are singletons in the battle context, so the instances dispatched below
    // are the ones the mediator listens to.
    battle.Injection().Bind<dungeon::ChangeToArcaneFormSignal>().ToSingleton();
    battle.Injection().Bind<dungeon::BackToNormalFormSignal>().ToSingleton();
    battle.Injection().Bind<dungeon::UpdateArcaneFormRemainingDurationSignal>().ToSingleton();
    screens->MapBindings(battle.Injection(), battle.Commands(), battle.Mediation());

    core::EntityWorld entities;
    auto board = std::make_shared<dungeon::DungeonService>();
    // The entry is a plain pointer; the local entity world keeps ownership.
    board->SetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD, &entities);
    battle.Injection().Bind<dungeon::DungeonService>().ToValue(board);

    platform::engine::SceneObject& home = world.Scene().CreateObject("BattleHome");
    // Marks everything beneath this object as part of the battle context, so it must be there
    // before the bar becomes active.
    home.AddComponent<platform::inject::ContextView>(battle);
    platform::engine::SceneObject& bar = world.Scene().CreateObject("Bar", &home);
    // Kept off while it is put together. Otherwise the view would start as soon as it is added,
    // before its slider is linked.
    bar.SetActive(false);
    platform::engine::SceneObject& slider = world.Scene().CreateObject("Slider", &bar);
    auto& view = bar.AddComponent<features::ArenaCharacterHealthBarView>();
    view.links.Add(view.bar.slider, "Slider");
    // The view starts here, with its links complete and the context above it.
    bar.SetActive(true);
    // The slider is created without children, so a first child can come just from the view; null
    // means that no arcane frame is shown.
    const auto frame = [&slider] { return slider.ChildCount() > 0 ? slider.GetChild(0) : nullptr; };

    core::Entity& own = entities.CreateEntity();
    core::Entity& rival = entities.CreateEntity();
    // Ties the bar to one fighter. Signals for another entity have to pass without effect from
    // here on.
    view.Track(userdata::MainCharacterData{}, &own);
    auto& change = *battle.Injection().Get<dungeon::ChangeToArcaneFormSignal>();
    auto& back = *battle.Injection().Get<dungeon::BackToNormalFormSignal>();
    change.Dispatch(&rival);
    EXPECT_EQ(frame(), nullptr);
    change.Dispatch(&own);
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->Name(), "immune");
    EXPECT_TRUE(view.IsArcaneShown());
    back.Dispatch(&rival);
    EXPECT_NE(frame(), nullptr);
    back.Dispatch(&own);
    // The frame is destroyed on the way back to normal, and the child is gone only once a frame
    // has run; lighting the bar above needed no such wait.
    world.Frames(1);
    EXPECT_EQ(frame(), nullptr);
    EXPECT_FALSE(view.IsArcaneShown());
    platform::engine::SceneObject::Destroy(bar);
    world.Frames(1);
    // There is no expectation after this call: the test passes if the dispatch goes through
    // without reaching the destroyed view.
    change.Dispatch(&own);  // the removed mediator no longer listens
}

}  // namespace GAME_FILE_LOCAL
