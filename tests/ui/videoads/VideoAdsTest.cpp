/*
 * Checks two ways of offering a video: a popup that shows two numbers and runs a cancel or confirm
 * callback, and a button that takes a price from the hero before it runs its action. The popup
 * tests open it by signal through a shared fixture. The button test builds a new shell for each
 * case, sets the hero's points and tickets and the ads network, then makes the button and taps it.
 * Results are read from callback counts, the tooltip and what the hero has left.
 */
#include "ui/videoads/ViewVideoAdsPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "platform/ads/AdsMediation.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/videoads/ButtonWatchAds.h"
#include "ui/videoads/VideoAdsSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using ui_test::ShellWorld;

constexpr const char* kPopup = "UI_Camera2/ViewVideoAdsPopup";
constexpr const char* kTooltipText = "UI_Camera4/TooltipPopup/Frame/Text";

std::string At(const char* part) { return std::string(kPopup) + "/Panel/" + part; }

class ViewVideoAdsPopupTest : public testing::Test {
protected:
    // Takes the parameter by value and moves it on, so its callbacks travel with the signal.
    void Open(ui::ShowViewVideoAdsPopupParameter parameter) {
        world.Get<ui::ShowViewVideoAdsPopupSignal>().Dispatch(std::move(parameter));
        world.Opened();
    }
    ShellWorld world;
};

// The numbers are shown as given, without comparing them.
TEST_F(ViewVideoAdsPopupTest, ShowsTheDescriptionAndBothNumbersAsGiven) {
    struct Case {
        int current;
        int require;
    };
    // The cases lie below and above the required number, and neither changes the texts. 12000 must
    // read "12000", without a separator.
    for (const Case& c : {Case{0, 5}, Case{7, 3}, Case{12000, 1}}) {
        Open({c.current, c.require, "Refill the stamina", {}, {}});
        EXPECT_EQ(world.Driver().Text(At("Desc")), "Refill the stamina");
        EXPECT_EQ(world.Driver().Text(At("CurrentVod/Value")), std::to_string(c.current));
        EXPECT_EQ(world.Driver().Text(At("VodRequire/Value")), std::to_string(c.require));
        // Closes the popup before the next case opens it with other numbers. This parameter has
        // empty callbacks, so closing runs nothing.
        world.PressBack();
    }
}

// Cancel and the back key run cancel once, watch runs confirm once; a
// parameter without callbacks closes silently either way.
TEST_F(ViewVideoAdsPopupTest, EachWayOfClosingRunsItsCallbackOnce) {
    // The two counts are what one closing should leave: cancel and the back key give 1 and 0,
    // watch gives 0 and 1.
    struct Case {
        const char* name;
        const char* tap;  // empty: the back key
        int cancels;
        int confirms;
    };
    const Case cases[] = {{"cancel", "Cancel", 1, 0}, {"back", "", 1, 0}, {"watch", "Watch", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int cancels = 0;
        int confirms = 0;
        Open({3, 2, "", [&cancels] { ++cancels; }, [&confirms] { ++confirms; }});
        if (std::string(c.tap).empty()) {
            world.PressBack();
        } else {
            ASSERT_TRUE(world.Driver().Tap(At(c.tap)));
        }
        world.Frames(2);
        // Presses back once more on the closed popup. If it still listened, the cancel count would
        // be one too high: 2 instead of 1 after "cancel", 1 instead of 0 after "watch".
        world.PressBack();
        EXPECT_FALSE(world.IsShown(kPopup));
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(confirms, c.confirms);

        // The same way of closing again, now with null callbacks: the popup must close without
        // trying to run them.
        Open(ui::ShowViewVideoAdsPopupParameter(3, 2, "", nullptr, nullptr));
        if (std::string(c.tap).empty()) {
            world.PressBack();
        } else {
            ASSERT_TRUE(world.Driver().Tap(At(c.tap)));
        }
        EXPECT_FALSE(world.IsShown(kPopup));
    }
}

TEST_F(ViewVideoAdsPopupTest, IsDrawnOverTheScreen) {
    Open({4, 2, "Refill the stamina", {}, {}});
    test_support::TempFolder folder;
    const auto file = folder.Path() / "video.png";
    // The saved picture shows that the panel was really drawn, which the paths and texts of its
    // controls do not tell.
    world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    // The popup's panel colour is at the panel's place.
    EXPECT_TRUE(picture->Shows(0x1F, 0x29, 0x37, 0, test_support::PngPicture::Box{400, 200, 880, 520}));
}

// The video button pays its price through the hero's video points, only
// while a rewarded video is ready (at once in a developer build, never
// otherwise): tickets first, else the video; the action runs only when the
// price was taken.
TEST(ButtonWatchAdsTest, TheActionRunsOnlyWhenThePriceWasTaken) {
    struct Case {
        const char* name;
        int points;
        int tickets;
        bool developerBuild;
        bool paid;
        const char* tooltip;  // empty: none
        int pointsLeft;
        int ticketsLeft;
    };
    // The price is 2 throughout. Three tickets cover it and leave 1; five points without tickets
    // leave 3 after the video; one point and one ticket pay together and leave 0 of both. One
    // point alone falls short, so it stays. Where no video is ready nothing is taken, not even
    // from three tickets that would be enough.
    const Case cases[] = {
        {"too few points", 1, 0, true, false, "Not enough video points", 1, 0},
        {"tickets pay", 0, 3, true, true, "", 0, 1},
        {"tickets wait for a ready video too", 0, 3, false, false, "No video is available right now. Try again later.", 0,
         3},
        {"no video outside a developer build", 5, 0, false, false,
         "No video is available right now. Try again later.", 5, 0},
        {"a developer build's video pays from the points", 5, 0, true, true, "", 3, 0},
        {"points and a ticket after the video", 1, 1, true, true, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellWorld world;
        userdata::MainCharacterData& hero = world.Hero();
        hero.GetVideoPointData().SetupConfig(0, 99999);
        hero.GetVideoPointData().SetCurrentKey(static_cast<float>(c.points));
        hero.GetVideoTicketData().SetupConfig(0, 99999);
        hero.GetVideoTicketData().SetCurrentKey(static_cast<float>(c.tickets));
        // The network asks for the build kind through this function. It refers to the case, which
        // lives in the array outside the loop and so outlasts this round's shell.
        world.UseAdsNetwork(std::make_shared<platform::ads::LocalAdsMediation>(
            [&c] { return c.developerBuild; }, std::vector<platform::ads::LocalShowOutcome>{}));
        platform::engine::SceneObject& camera = dungeon::PopupCameraObject(
            world.Scene(), *world.Binder().Get<core::ResourcesLoader>(), helpers::PopupCamera::UI_2);
        // The parent hangs below the popup camera and takes over its layer; the button made under
        // it is then found at UI_Camera2/Quests/ButtonWatchAds.
        platform::engine::SceneObject& parent = world.Scene().CreateObject("Quests", &camera);
        parent.SetLayer(camera.Layer());
        int runs = 0;
        ui::ButtonWatchAds& button =
            ui::InstantiateButtonWatchAds(world.Binder(), parent, "Refresh", 2, helpers::Reason::RefreshDailyQuest, [&runs] { ++runs; });
        EXPECT_EQ(world.Driver().Text("UI_Camera2/Quests/ButtonWatchAds/Click/Title"), "Refresh");
        EXPECT_EQ(world.Driver().Text("UI_Camera2/Quests/ButtonWatchAds/Click/Quantity"), "2");
        ASSERT_TRUE(world.Driver().Tap("UI_Camera2/Quests/ButtonWatchAds/Click"));
        // Payment and action may follow some frames after the tap, as a video can come first, so
        // frames pass before anything is counted.
        world.Frames(20);
        EXPECT_EQ(runs, c.paid ? 1 : 0);
        if (std::string(c.tooltip).empty()) {
            // A paid case may still show some other tooltip. Both refusals begin with "No" ("Not
            // enough", "No video"), so a visible text with that beginning is what must not appear;
            // rfind with position 0 tests just the beginning. The text is not read when no tooltip
            // is shown.
            EXPECT_FALSE(world.IsShown(kTooltipText) && world.Driver().Text(kTooltipText).rfind("No", 0) == 0);
        } else {
            EXPECT_EQ(world.Driver().Text(kTooltipText), c.tooltip);
        }
        // The cast drops any fraction, so whole points and tickets are compared.
        EXPECT_EQ(static_cast<int>(hero.GetVideoPointData().CurrentKeyNow()), c.pointsLeft);
        EXPECT_EQ(static_cast<int>(hero.GetVideoTicketData().CurrentKeyNow()), c.ticketsLeft);
        // Hiding is checked at the end of paid and refused cases alike.
        button.Hide();
        EXPECT_FALSE(world.IsShown("UI_Camera2/Quests/ButtonWatchAds"));
    }
}

}  // namespace GAME_FILE_LOCAL
