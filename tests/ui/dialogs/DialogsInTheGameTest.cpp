/*
 * Drives the game's dialogs through a whole shell world: a signal is dispatched, frames run, and
 * the popup is looked up by its path and then tapped or answered with the back key. Callbacks
 * write into local lists and counters, so a test sees both whether the popup went and what it
 * called. Time passes by running frames, which lets waits, fades and tooltips be checked just
 * before and just after their limits. Input has to come after a frame or more, because a back key
 * in the opening frame is ignored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/render/FontMetrics.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"
#include "services/clouddata/CloudDataSignals.h"
#include "services/state/PlayState.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/DialogSignals.h"
#include "services/scenes/ClearSceneSignal.h"
#include "ui/dialogs/ScreenCoverPopups.h"
#include "ui/dialogs/ShellPopups.h"
#include "ui/dialogs/TooltipPopup.h"
#include "ui/dialogs/WaitResponseManager.h"

namespace GAME_FILE_LOCAL {

using ui_test::ShellWorld;

// Scene paths made of the popup's camera and its root. IsShown, Find and Tap take them, and the
// tests append a child's path such as "/Panel/Right", so a popup moved to another camera or a
// renamed root has to be followed here.
constexpr const char* kConfirm = "UI_Camera3/ConfirmPopup";
constexpr const char* kTitle = "UI_Camera3/ConfirmWithTitlePopup";
constexpr const char* kSoul = "UI_Camera3/ConfirmWithSoulPopup";
constexpr const char* kError = "UI_Camera4/ErrorPopup";
constexpr const char* kTooltip = "UI_Camera4/TooltipPopup";
constexpr const char* kWaiting = "UI_Camera4/WaitingResponsePopup";
constexpr const char* kBlock = "UI_Camera4/BlockInputPopup";
constexpr const char* kMask = "UI_Camera3/BlackMaskPopup";
constexpr const char* kBanner = "UI_Camera2/BannerPopup";
constexpr const char* kBackground = "UI_Camera0/BackgroundPopup";

// A confirm whose buttons log their names. The actions hold the caller's list by reference, so the
// list must live for as long as the popup can still be answered. The flags steer the back key:
// enableBack without enableClose runs the left action, enableClose alone just closes, and with
// neither the key does nothing.
ui::ShowConfirmPopupParameter Confirm(std::vector<std::string>& calls, bool enableClose, bool enableBack) {
    ui::ShowConfirmPopupParameter p;
    p.content = "Sell it?";
    p.btnLefttext = "No";
    p.btnRightText = "Yes";
    p.btnLeftAction = [&calls] { calls.push_back("left"); };
    p.btnRightAction = [&calls] { calls.push_back("right"); };
    p.enableClose = enableClose;
    p.enableBack = enableBack;
    return p;
}

// One dialog and what the back key must do to it. The calls are compared as a whole list, so an
// extra callback or a second run of the same one fails the case as surely as a missing one.
struct BackCase {
    const char* name;
    const char* popup;
    std::function<void(ShellWorld&, std::vector<std::string>&)> open;
    bool closes;
    std::vector<std::string> calls;
};

// What the back key does to each dialog, as the player presses Escape.
TEST(DialogsInTheGame, TheBackKeyPerDialog) {
    // Escape is never an acceptance: where it runs an action, that is the left button, the error's
    // only button or the banner's close callback. The two blockers at the end stay up, since they
    // are to be closed by the code that opened them and not by the player.
    const std::vector<BackCase> cases = {
        {"confirm without close runs the left button", kConfirm,
         [](ShellWorld& w, std::vector<std::string>& c) { w.Get<ui::ShowConfirmPopupSignal>().Dispatch(Confirm(c, false, true)); },
         true, {"left"}},
        {"confirm with close only closes", kConfirm,
         [](ShellWorld& w, std::vector<std::string>& c) { w.Get<ui::ShowConfirmPopupSignal>().Dispatch(Confirm(c, true, false)); },
         true, {}},
        {"confirm with neither stays", kConfirm,
         [](ShellWorld& w, std::vector<std::string>& c) { w.Get<ui::ShowConfirmPopupSignal>().Dispatch(Confirm(c, false, false)); },
         false, {}},
        {"titled confirm runs the left button with no button", kTitle,
         [](ShellWorld& w, std::vector<std::string>& c) {
             ui::ShowConfirmWithTitlePopupParameter p;
             p.title = "Leave";
             // The action receives the object of the button tapped, or null when the back key ran
             // it. The expected "left" therefore also proves that no button was passed.
             p.BtnLeftAction = [&c](platform::engine::SceneObject* o) { c.push_back(o ? "left button" : "left"); };
             w.Get<ui::ShowConfirmWithTitlePopupSignal>().Dispatch(p);
         },
         true, {"left"}},
        {"soul confirm closes without accepting", kSoul,
         [](ShellWorld& w, std::vector<std::string>& c) {
             // Accepting is what spends the souls, so the expected list is empty: the key must
             // leave without calling this.
             w.Get<ui::ShowConfirmWithSoulPopupSignal>().Dispatch({"Forge", "Spend souls?", 500, [&c] { c.push_back("accept"); }});
         },
         true, {}},
        {"error runs its button", kError,
         [](ShellWorld& w, std::vector<std::string>& c) {
             w.Get<services::ShowErrorPopupSignal>().Dispatch({"Failed", "OK", [&c] { c.push_back("ok"); }, true});
         },
         true, {"ok"}},
        {"tooltip closes", kTooltip,
         [](ShellWorld& w, std::vector<std::string>&) { w.Get<ui::ShowTooltipPopupSignal>().Dispatch({"Hello", 0.0f}); },
         true, {}},
        {"banner runs its close callback", kBanner,
         [](ShellWorld& w, std::vector<std::string>& c) {
             ui::ShowBannerParameter p;
             p.title = "Event";
             // Both callbacks are set so the case can tell them apart: the back key must run the
             // close callback and leave the banner's click alone.
             p.ListenOnClose([&c] { c.push_back("close"); }).ListenOnClickBanner([&c] { c.push_back("banner"); });
             w.Get<ui::ShowBannerPopupSignal>().Dispatch(p);
         },
         true, {"close"}},
        {"waiting indicator ignores it", kWaiting,
         [](ShellWorld& w, std::vector<std::string>&) { w.Get<ui::ShowWaitingResponsePopupSignal>().Dispatch(true, 0.2f); },
         false, {}},
        {"input blocker ignores it", kBlock,
         [](ShellWorld& w, std::vector<std::string>&) { w.Get<ui::ShowBlockInputPopupSignal>().Dispatch(); }, false, {}},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShellWorld world;
        std::vector<std::string> calls;
        c.open(world, calls);
        // Gets past the opening frame, in which the back key would be ignored.
        world.Frames(2);
        // Stops a case whose popup never opened, which would otherwise look like one that the key
        // closed.
        ASSERT_TRUE(world.IsShown(c.popup));
        world.PressBack();
        EXPECT_EQ(world.IsShown(c.popup), !c.closes);
        EXPECT_EQ(calls, c.calls);
    }
}

// No frames are run between the dispatch and the key, unlike in the table above. The popup stays,
// and the left action, which enableBack would run a frame later, is not called.
TEST(DialogsInTheGame, TheBackKeyInTheFrameTheDialogOpensIsIgnored) {
    ShellWorld world;
    std::vector<std::string> calls;
    world.Get<ui::ShowConfirmPopupSignal>().Dispatch(Confirm(calls, false, true));
    world.PressBack();
    EXPECT_TRUE(world.IsShown(kConfirm));
    EXPECT_TRUE(calls.empty());
}

// The two passes differ only in DisableHideAfterClick, which has to be set on the parameter before
// it is dispatched. The right action runs once in both; only whether the popup is still there
// afterwards changes.
TEST(DialogsInTheGame, AButtonClosesTheConfirmFirstUnlessHidingAfterAClickIsOff) {
    for (const bool keepOpen : {false, true}) {
        SCOPED_TRACE(keepOpen ? "kept open" : "closed");
        ShellWorld world;
        std::vector<std::string> calls;
        ui::ShowConfirmPopupParameter p = Confirm(calls, false, true);
        if (keepOpen) p.DisableHideAfterClick();
        world.Get<ui::ShowConfirmPopupSignal>().Dispatch(p);
        world.Opened();
        EXPECT_EQ(world.Driver().Text(std::string(kConfirm) + "/Panel/Content"), "Sell it?");
        ASSERT_TRUE(world.Driver().Tap(std::string(kConfirm) + "/Panel/Right"));
        EXPECT_EQ(calls, std::vector<std::string>{"right"});
        EXPECT_EQ(world.IsShown(kConfirm), keepOpen);
    }
}

TEST(DialogsInTheGame, TheConfirmShowsItsCloseButtonOnlyWhenAllowed) {
    ShellWorld world;
    std::vector<std::string> calls;
    world.Get<ui::ShowConfirmPopupSignal>().Dispatch(Confirm(calls, false, true));
    world.Frames(2);
    EXPECT_FALSE(world.IsShown(std::string(kConfirm) + "/Panel/Close"));
    // Sent while the first confirm is still open: the same popup takes the new parameters, and its
    // close button appears.
    world.Get<ui::ShowConfirmPopupSignal>().Dispatch(Confirm(calls, true, true));
    world.Opened();
    ASSERT_TRUE(world.Driver().Tap(std::string(kConfirm) + "/Panel/Close"));
    EXPECT_FALSE(world.IsShown(kConfirm));
    // The close button answers for neither side, so leaving through it runs no action.
    EXPECT_TRUE(calls.empty());
}

// The texts are compared with their markup, so a change of style fails here as well as a change of
// wording. The price is grouped by thousands: 12345 must read 12,345.
TEST(DialogsInTheGame, TheSoulConfirmShowsThePriceOnTheSellButtonAndAcceptsThroughIt) {
    ShellWorld world;
    int accepted = 0;
    world.Get<ui::ShowConfirmWithSoulPopupSignal>().Dispatch({"Forge", "Spend souls?", 12345, [&accepted] { ++accepted; }});
    world.Opened();
    const std::string button = std::string(kSoul) + "/Panel/SoulButton/ButtonSellView";
    EXPECT_EQ(world.Driver().Text(button + "/Table/Value"), "[b]12,345[/b]");
    EXPECT_EQ(world.Driver().Text(button + "/Table/Title"), "[F1AD4DFF]Confirm");
    EXPECT_EQ(world.Driver().Text(std::string(kSoul) + "/Panel/Title"), "Forge");
    ASSERT_TRUE(world.Driver().Tap(button));
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(world.IsShown(kSoul));
}

// The waiting indicator over 20 ms frames: when the spinner appears and when
// the blocker goes, per kind.
TEST(DialogsInTheGame, WaitTimingsPerKind) {
    // The blocker and the spinner inside it are separate: the blocker stands from the request on,
    // and the spinner comes later, after a delay that depends on the kind.
    struct Case {
        const char* kind;
        float answerAfter;
        bool spinnerBeforeAnswer;
        float closedAfterAnswer;  // seconds after the answer the blocker is gone
    };
    // For the gift code the spinner is still absent at 0.3 s and there at 0.6 s. Answered before
    // it appears, the blocker goes at once; answered at 0.6 s, it stays about 0.1 s more. Cloud
    // data has its spinner by 0.1 s and still closes on the answer, with no minimum time left to
    // wait for.
    const std::vector<Case> cases = {
        {ui::WaitResponseManager::GIFT_CODE, 0.3f, false, 0.0f},
        {ui::WaitResponseManager::GIFT_CODE, 0.6f, true, 0.1f},
        {ui::WaitResponseManager::LOAD_CLOUD_DATA, 0.1f, true, 0.0f},
        {ui::WaitResponseManager::ARENA_API, 0.3f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " answered after " + std::to_string(c.answerAfter));
        ShellWorld world;
        auto& waits = world.Get<ui::WaitResponseManager>();
        waits.OnSendRequest(c.kind);
        world.Seconds(c.answerAfter);
        ASSERT_TRUE(world.IsShown(kWaiting));
        EXPECT_EQ(world.IsShown(std::string(kWaiting) + "/Container"), c.spinnerBeforeAnswer);
        waits.OnServerResponse(c.kind);
        // Brackets the closing time: for 0.1 s it looks at 0.06 s, when the blocker must still
        // stand, and again at 0.12 s. With 0 no frame runs at all, so the blocker has to be gone
        // as soon as OnServerResponse returns.
        if (c.closedAfterAnswer > 0.0f) {
            world.Seconds(c.closedAfterAnswer - 0.04f);
            EXPECT_TRUE(world.IsShown(kWaiting)) << "the spinner stays its minimum time";
            world.Seconds(0.06f);
        }
        EXPECT_FALSE(world.IsShown(kWaiting));
        EXPECT_FALSE(waits.IsAwaiting(c.kind));
    }
}

TEST(DialogsInTheGame, TwoKindsAwaitedCloseTheBlockerOnlyWhenBothAnswered) {
    ShellWorld world;
    auto& waits = world.Get<ui::WaitResponseManager>();
    waits.OnSendRequest(ui::WaitResponseManager::GIFT_CODE);
    waits.OnSendRequest(ui::WaitResponseManager::ARENA_API);
    waits.OnSendRequest(ui::WaitResponseManager::ARENA_API);  // already awaited: ignored
    waits.OnSendRequest("unknownKind");                       // not registered: ignored
    // The list keeps the order of the requests and holds a kind once, however often it was sent.
    EXPECT_EQ(waits.Awaited(), (std::vector<std::string>{"giftCode", "arenaAPI"}));
    // Short enough that no spinner has appeared, so no minimum time can hold the blocker open in
    // the checks below.
    world.Seconds(0.2f);
    waits.OnServerResponse(ui::WaitResponseManager::GIFT_CODE);
    world.Frames(1);
    EXPECT_TRUE(world.IsShown(kWaiting));
    // One answer is enough although this kind was requested twice: requests of a kind are not
    // counted, so the first answer ends the wait for them all.
    waits.OnServerResponse(ui::WaitResponseManager::ARENA_API);
    world.Frames(1);
    EXPECT_FALSE(world.IsShown(kWaiting));
}

// Puts the limit between 29.9 s and 30.4 s. Running out of time counts as an answer, so the
// blocker closes as it would for a real one, and the error popup then tells the player.
TEST(DialogsInTheGame, AKindAwaitedPastTheTimeOutIsAnsweredAndTheErrorSaysSo) {
    ShellWorld world;
    auto& waits = world.Get<ui::WaitResponseManager>();
    waits.OnSendRequest(ui::WaitResponseManager::ARENA_API);
    world.Seconds(29.9f);
    EXPECT_TRUE(waits.IsAwaiting(ui::WaitResponseManager::ARENA_API));
    EXPECT_FALSE(world.IsShown(kError));
    world.Seconds(0.5f);
    EXPECT_FALSE(waits.IsAwaiting(ui::WaitResponseManager::ARENA_API));
    world.Seconds(0.3f);
    EXPECT_FALSE(world.IsShown(kWaiting));
    ASSERT_TRUE(world.IsShown(kError));
    EXPECT_EQ(world.Driver().Text(std::string(kError) + "/Panel/Content"),
              "The server did not answer in time. Please try again.");
    // An answer that comes later changes nothing.
    waits.OnServerResponse(ui::WaitResponseManager::ARENA_API);
    // The tap shows that the late answer above neither closed the error nor took its button away.
    ASSERT_TRUE(world.Driver().Tap(std::string(kError) + "/Panel/Button"));
    EXPECT_FALSE(world.IsShown(kError));
}

// A scene clear stops the routines that would have answered: the waits they
// held are forgotten, the blocker closes and no time-out error follows.
TEST(DialogsInTheGame, AClearedSceneForgetsEveryKindAwaited) {
    ShellWorld world;
    auto& waits = world.Get<ui::WaitResponseManager>();
    waits.OnSendRequest(ui::WaitResponseManager::GIFT_CODE);
    waits.OnSendRequest(ui::WaitResponseManager::ARENA_API);
    world.Seconds(0.3f);
    ASSERT_TRUE(world.IsShown(kWaiting));
    world.Get<services::ClearSceneSignal>().Dispatch();
    EXPECT_TRUE(waits.Awaited().empty());
    world.Seconds(0.3f);
    EXPECT_FALSE(world.IsShown(kWaiting));
    // Runs past the 30 s or so at which the forgotten requests would have timed out, so an error
    // left pending would show by now.
    world.Seconds(31.0f);
    EXPECT_FALSE(world.IsShown(kError)) << "the time-outs went with the waits";
    // A kind that is not registered is ignored, as in the test of two kinds, so being awaited
    // again proves that the clear dropped the waits but not the registrations.
    waits.OnSendRequest(ui::WaitResponseManager::ARENA_API);
    EXPECT_TRUE(waits.IsAwaiting(ui::WaitResponseManager::ARENA_API)) << "the kinds are still known";
}

// However the caller leaves (an answer, a failure, a cancel), its request is
// answered.
TEST(DialogsInTheGame, ARequestIsAnsweredOnEveryWayOut) {
    ShellWorld world;
    auto& waits = world.Get<ui::WaitResponseManager>();
    // The request object answers when it is destroyed. The first way answers by hand, and the
    // destructor that follows must do no harm; the second leaves by an exception; the third just
    // reaches the end of its scope.
    const std::vector<std::function<void()>> ways = {
        [&waits] { ui::WaitResponseManager::Request request(waits, ui::WaitResponseManager::GIFT_CODE); request.Answer(); },
        [&waits] {
            // The request is built before the throw, so unwinding destroys it, and thereby answers
            // it, before the handler is entered.
            try {
                ui::WaitResponseManager::Request request(waits, ui::WaitResponseManager::GIFT_CODE);
                throw std::runtime_error("the call failed");
            } catch (const std::runtime_error&) {
            }
        },
        [&waits] { ui::WaitResponseManager::Request cancelled(waits, ui::WaitResponseManager::GIFT_CODE); },
    };
    // The ways share one world, so each starts from what the one before it left, and the manager
    // has to be ready for the same kind again.
    for (const auto& way : ways) {
        way();
        EXPECT_TRUE(waits.Awaited().empty());
        world.Frames(2);
        EXPECT_FALSE(world.IsShown(kWaiting));
    }
}

// A large label gets 80 added to its width and 30 to its height: 600x40 gives 680x70. A small one
// gets the least frame, 460x46. The change is a jump at 460x30 and not a smooth maximum: 459x29
// gives 460x46 where adding the margins would give 539x59.
TEST(DialogsInTheGame, TooltipFramesFitTheLabel) {
    struct Case {
        platform::engine::Vector2 label;
        platform::engine::Vector2 frame;
    };
    for (const Case& c : std::vector<Case>{{{300, 20}, {460, 46}}, {{600, 40}, {680, 70}}, {{460, 30}, {540, 60}},
                                            {{459, 29}, {460, 46}}}) {
        const auto frame = ui::TooltipPopup::FrameSize(c.label);
        EXPECT_EQ(frame.x, c.frame.x) << c.label.x;
        EXPECT_EQ(frame.y, c.frame.y) << c.label.y;
    }
}

// The frame follows the label as the game's fonts measure the text, and the
// edge sprites sit on the frame's edges.
TEST(DialogsInTheGame, TooltipFramesFromMeasuredLabels) {
    ShellWorld world;
    auto fonts = world.Binder().Get<platform::render::FontMetrics>();
    for (const std::string& text : {std::string("Short"),
                                   std::string("A much longer tooltip text that runs far wider than the frame's least width")}) {
        SCOPED_TRACE(text);
        world.Get<ui::ShowTooltipPopupSignal>().Dispatch({text, 0.0f});
        // The frame is sized from the label, so a frame has to run after the text changes before
        // the sizes are compared. On the second pass the popup is still in the same world and must
        // follow the new text.
        world.Frames(1);
        auto* label = world.Driver().Find(std::string(kTooltip) + "/Frame/Text")->GetComponent<platform::ui::Label>();
        const auto measured = label->PrintedSize(*fonts);
        const auto expected = ui::TooltipPopup::FrameSize(measured);
        auto* frame = world.Driver().Find(std::string(kTooltip) + "/Frame")->GetComponent<platform::ui::Widget>();
        EXPECT_EQ(frame->width, expected.x);
        EXPECT_EQ(frame->height, expected.y);
        // The fraction is dropped before halving and again after it, so the caps sit on whole
        // units: a width of 541.6 becomes 541 and then 270. The expected value has to round the
        // same way, as the comparison is exact.
        const float half = static_cast<float>(static_cast<int>(expected.x) / 2);
        EXPECT_EQ(world.Driver().Find(std::string(kTooltip) + "/Frame/LeftCap")->GetTransform().LocalPosition().x, -half);
        EXPECT_EQ(world.Driver().Find(std::string(kTooltip) + "/Frame/RightCap")->GetTransform().LocalPosition().x, half);
    }
}

TEST(DialogsInTheGame, TheTooltipStaysTwoSecondsAndAGivenDurationAddsToThat) {
    for (const float duration : {0.0f, 1.5f}) {
        SCOPED_TRACE(duration);
        ShellWorld world;
        world.Get<ui::ShowTooltipPopupSignal>().Dispatch({"Saved", duration});
        world.Seconds(2.0f + duration - 0.1f);
        EXPECT_TRUE(world.IsShown(kTooltip));
        world.Seconds(0.2f);
        EXPECT_FALSE(world.IsShown(kTooltip));
    }
}

// The parameters are the fade's length, its first and last alpha, whether the popup closes at the
// end, and the callback. The callback runs in both passes, whether the popup closes or not.
TEST(DialogsInTheGame, TheMaskFadesThenCallsBackAndClosesWhenAsked) {
    for (const bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        ShellWorld world;
        int finished = 0;
        world.Get<ui::ShowBlackMaskPopupSignal>().Dispatch({0.5f, 0.0f, 1.0f, disable, [&finished] { ++finished; }});
        // The widget is still read after the popup has closed itself, so closing must hide the
        // popup and not destroy it, or this pointer would dangle.
        auto* mask = world.Driver().Find(std::string(kMask) + "/Mask")->GetComponent<platform::ui::Widget>();
        // The first alpha is applied by the dispatch itself, before a frame runs, so no old value
        // flashes up.
        EXPECT_EQ(mask->alpha, 0.0f);
        world.Seconds(0.26f);
        // The fade is even: 0.26 s of 0.5 s gives 0.52, and the tolerance covers a step of one
        // frame either way.
        EXPECT_NEAR(mask->alpha, 0.5f, 0.05f);
        EXPECT_EQ(finished, 0);
        world.Seconds(0.3f);
        EXPECT_EQ(mask->alpha, 1.0f);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(world.IsShown(kMask), !disable);
        // More time after the end must not call back again.
        world.Seconds(0.5f);
        EXPECT_EQ(finished, 1);
    }
}

TEST(DialogsInTheGame, TheMaskFadesOutAgainAndTheHideSignalClosesIt) {
    ShellWorld world;
    // The callback is left empty here, so the mask has to check for one before it calls.
    world.Get<ui::ShowBlackMaskPopupSignal>().Dispatch({0.2f, 0.0f, 1.0f, false, {}});
    world.Seconds(0.3f);
    // The popup is still open from the first fade and is used again with the alphas swapped. This
    // one is told not to close itself either, so it takes the hide signal to remove it.
    world.Get<ui::ShowBlackMaskPopupSignal>().Dispatch({0.2f, 1.0f, 0.0f, false, {}});
    auto* mask = world.Driver().Find(std::string(kMask) + "/Mask")->GetComponent<platform::ui::Widget>();
    EXPECT_EQ(mask->alpha, 1.0f);
    world.Seconds(0.3f);
    EXPECT_EQ(mask->alpha, 0.0f);
    world.Get<ui::HideBlackMaskPopupSignal>().Dispatch();
    EXPECT_FALSE(world.IsShown(kMask));
    // Hiding again, or hiding the blocker never made, is harmless.
    world.Get<ui::HideBlackMaskPopupSignal>().Dispatch();
    world.Get<ui::HideBlockInputPopupSignal>().Dispatch();
}

// The notice appears as a signal to the resource bar and not as a popup, which is why the popup's
// path must find nothing in the scenes that signal as well as in the quiet ones.
TEST(DialogsInTheGame, TheAutoSaveNoticeSignalsTheResourceBarOnlyOutsideTheQuietScenes) {
    struct Case {
        const char* scene;
        int saved;
    };
    for (const Case& c : std::vector<Case>{{"Main", 1}, {"WorldMap", 1}, {"Dungeon", 0}, {"TitleScene", 0},
                                           {"SelectionScene", 0}, {"LoadingScene", 0}, {"", 0}}) {
        SCOPED_TRACE(c.scene);
        ShellWorld world;
        int saved = 0;
        world.Get<features::OnSaveToCloudSuccessSignal>().AddListener([&saved] { ++saved; });
        // Has to be set before the dispatch, because the scene current at that moment decides
        // whether the signal goes out.
        app::PlayState()->SetCurrentScene(c.scene);
        world.Get<ui::ShowAutoSaveNotifyPopupSignal>().Dispatch();
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(world.Driver().Find("UI_Camera3/AutoSaveNotifyPopup"), nullptr);
    }
    app::PlayState()->SetCurrentScene("");
}

TEST(DialogsInTheGame, TheBackgroundTakesAPictureThatLoadsAndKeepsItOtherwise) {
    ShellWorld world;
    world.Get<ui::ShowBackgroundPopupSignal>().Dispatch("GUITextures/Background/MainBackground");
    // Fetched once and asked again after later dispatches, so a new picture must go to this same
    // popup and not to a new one.
    auto* background = ui::ShellPopup<ui::BackgroundPopup>(world.Binder());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->PicturePath(), "GUITextures/Background/MainBackground");
    // A picture that cannot be loaded leaves the earlier one in place, and the popup stays shown.
    for (const char* kept : {"", "GUITextures/Background/NoSuchPicture"}) {
        world.Get<ui::ShowBackgroundPopupSignal>().Dispatch(kept);
        EXPECT_EQ(background->PicturePath(), "GUITextures/Background/MainBackground") << kept;
    }
    EXPECT_TRUE(world.IsShown(kBackground));
}

// Each dialog opened by its signal in the game's root context, drawn to a
// PNG (its panel's colour is where the panel is), then answered as a player
// does: by a tap or by Escape.
TEST(DialogsInTheGame, EachDialogIsDrawnAndAnswered) {
    // One dialog to draw and answer. The point must lie on the panel of a picture 1280 pixels
    // wide, 640 being its middle, so moving a panel in its template may mean moving the point too.
    struct Case {
        const char* name;
        std::function<void(ShellWorld&, int&)> open;
        const char* popup;
        int x, y;  // a point of the dialog's panel, in pixels from the top left
        const char* tap;  // empty: Escape
    };
    const std::vector<Case> cases = {
        {"confirm", [](ShellWorld& w, int& a) {
             ui::ShowConfirmPopupParameter p;
             p.content = "Sell?";
             p.btnRightAction = [&a] { ++a; };
             w.Get<ui::ShowConfirmPopupSignal>().Dispatch(p);
         }, kConfirm, 640, 280, "/Panel/Right"},
        {"titled confirm", [](ShellWorld& w, int& a) {
             ui::ShowConfirmWithTitlePopupParameter p;
             p.title = "Leave";
             p.BtnLeftAction = [&a](platform::engine::SceneObject*) { ++a; };
             w.Get<ui::ShowConfirmWithTitlePopupSignal>().Dispatch(p);
         }, kTitle, 640, 260, ""},
        {"soul confirm", [](ShellWorld& w, int& a) {
             w.Get<ui::ShowConfirmWithSoulPopupSignal>().Dispatch({"Forge", "Spend?", 10, [&a] { ++a; }});
         }, kSoul, 640, 260, "/Panel/SoulButton/ButtonSellView"},
        {"error", [](ShellWorld& w, int& a) {
             w.Get<services::ShowErrorPopupSignal>().Dispatch({"Failed", "OK", [&a] { ++a; }, true});
         }, kError, 640, 300, ""},
        {"banner", [](ShellWorld& w, int& a) {
             ui::ShowBannerParameter p;
             p.title = "Event";
             p.Texture = "GUITextures/Banner/EventBanner";
             p.ListenOnClickBanner([&a] { ++a; });
             w.Get<ui::ShowBannerPopupSignal>().Dispatch(p);
         }, kBanner, 640, 340, "/Panel/Banner"},
    };
    // One folder serves the whole loop; the files are named after the cases, so the case names
    // must differ and be fit for a file name.
    test_support::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellWorld world;
        int answered = 0;
        c.open(world, answered);
        // Twenty frames of 20 ms make 0.4 s, time for the dialog to open before it is drawn, and
        // well past the frame in which Escape is ignored.
        world.Frames(20);
        const auto file = folder.Path() / (std::string(c.name) + ".png");
        world.SavePng(file);
        std::string error;
        const auto picture = test_support::PngPicture::Read(file, &error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->Width(), 1280);
        // A point near the corner, away from the panel, stands for the bare screen. Only the
        // difference between the two colours is tested, so a recoloured panel still passes.
        const auto corner = picture->At(5, 5);
        const auto panel = picture->At(c.x, c.y);
        EXPECT_NE(panel, corner) << "the dialog's panel is drawn over the screen";
        // The conversion to a string makes this a test of the text; comparing the raw pointers
        // would not be one.
        if (std::string(c.tap).empty()) {
            world.PressBack();
        } else {
            ASSERT_TRUE(world.Driver().Tap(std::string(c.popup) + c.tap));
        }
        // Exactly one answer, whichever way it came: for the titled confirm and the error, Escape
        // has to run the same action as their button.
        EXPECT_EQ(answered, 1);
        EXPECT_FALSE(world.IsShown(c.popup));
    }
}

}  // namespace GAME_FILE_LOCAL
