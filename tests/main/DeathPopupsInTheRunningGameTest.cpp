/*
 * Plays node 1 headless, raises a death popup by hand in the running battle and checks its
 * contents and a picture of it. PopupWatch is the hook run after each frame: it waits for the run
 * to start, calls `show` once and calls `read` a fixed number of frames later. PictureOf needs two
 * runs, because the frame to draw is known only once a first run has found where the battle
 * starts. The tests supply the two callbacks, then compare what `read` stored and look for the
 * buttons' or title's colours in the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/death/DungeonResurrectionPopup.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/UiEventSystem.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ScreenCensus.h"

namespace GAME_FILE_LOCAL {

// Bounds the first run. The battle must start at least kShownFrames before this limit, or `read`
// is never called and the tests keep their starting values.
constexpr int64_t kFrameLimit = 1500;
// Frames the popup has to play its entrance before it is read and drawn
// (the resurrection offer's panel grows for 2 s, then its text fades in for
// 2 s).
constexpr int64_t kShownFrames = 250;

// Gives null as long as the scene has no battle root, view or context, so it can be asked on every
// frame, also before the battle is there.
platform::inject::InjectionBinder* BattleBinder(platform::engine::Scene& scene) {
    platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
    auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
    dungeon::DungeonContext* context = view ? view->GetContext() : nullptr;
    return context ? &context->Injection() : nullptr;
}

// Node 1 played in the running game: on the first frame of the started run
// `show` raises a popup in the battle; kShownFrames later `read` looks at it.
class PopupWatch {
public:
    using Show = std::function<void(platform::inject::InjectionBinder&)>;
    using Read = std::function<void(platform::inject::InjectionBinder&)>;

    // Counts frames without a battle too, so `frame` can be used as a frame limit for a later run.
    // If the run starts on frame 400, `show` is called on 400 and `read` on 650.
    void AfterFrame(platform::engine::Scene& scene) {
        ++frame;
        platform::inject::InjectionBinder* battle = BattleBinder(scene);
        if (battle == nullptr) return;
        if (shownFrame < 0) {
            const auto board = battle->TryGet<dungeon::DungeonService>();
            auto* run = board ? board->GetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR) : nullptr;
            if (run == nullptr || !run->IsStarted()) return;
            // Set before `show` is called; from here on the first branch is closed, so the popup
            // is raised only once.
            shownFrame = frame;
            show(*battle);
        } else if (frame == shownFrame + kShownFrames && read) {
            // The equality test gives `read` a single frame. It may be left empty, as in
            // PictureOf's second run, and calling an empty std::function would throw.
            read(*battle);
        }
    }

    // `data` only holds the save; the game's content comes from the source tree in either case.
    // Without a screenshot path no picture is asked for.
    int Run(const std::filesystem::path& data, int64_t frames, std::optional<std::filesystem::path> screenshot) {
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        // Straight into node 1, past the hub and the world map.
        options.node = 1;
        options.dataDir = (data / "save").string();
        options.frames = frames;
        if (screenshot) options.screenshot = screenshot->string();
        std::ostringstream out;
        testing::internal::CaptureStderr();
        const int status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out,
                                             [this](platform::engine::Scene& scene) { AfterFrame(scene); });
        // Kept so that a failed expectation can print what the game wrote, standard output first
        // and the captured stderr after it.
        output = out.str() + testing::internal::GetCapturedStderr();
        return status;
    }

    Show show;
    Read read;
    // Run doesn't reset these counters, so one PopupWatch is good for one run.
    int64_t frame = 0;
    // Negative until the popup has been raised; callers also read it to learn whether the run
    // started at all.
    int64_t shownFrame = -1;
    std::string output;
};

// Runs the watch once to find the frame, then again up to the frame the
// popup is read on, with a picture of it.
std::optional<test_support::PngPicture> PictureOf(PopupWatch& watch, const std::filesystem::path& png) {
    // Each run gets its own empty folder, so the second doesn't load the first one's save and can
    // reach the battle on the same frame.
    test_support::TempFolder first;
    EXPECT_EQ(watch.Run(first.Path(), kFrameLimit, std::nullopt), 0) << watch.output;
    EXPECT_GE(watch.shownFrame, 0) << "node 1's run never started\n" << watch.output;
    // With -1 the second run would be given a limit of 249 frames and draw something other than
    // the popup.
    if (watch.shownFrame < 0) return std::nullopt;
    PopupWatch again;
    // Only `show` is taken over. `read` stays empty, so the values a test checks come from the
    // first run alone.
    again.show = watch.show;
    test_support::TempFolder second;
    EXPECT_EQ(again.Run(second.Path(), watch.shownFrame + kShownFrames, png), 0) << again.output;
    // On a different start frame the picture would catch the popup at another moment of its
    // entrance than the one that was read.
    EXPECT_EQ(again.shownFrame, watch.shownFrame) << "the run starts on the same frame";
    std::string error;
    auto picture = test_support::PngPicture::Read(png, &error);
    EXPECT_TRUE(picture) << error;
    return picture;
}

TEST(DeathPopupsInTheRunningGameTest, ATimeOutShowsTheMissionFailedPopupOverTheBattle) {
    PopupWatch watch;
    watch.show = [](platform::inject::InjectionBinder& battle) {
        // Dispatching the signal directly spares the test a real countdown; the second value is
        // the video offer.
        battle.Get<dungeon::ShowDungeonLosePopupSignal>()->Dispatch({battle::DungeonLoseReason::OutOfTime, true});
    };
    std::string title;
    bool hintShown = false;
    watch.read = [&](platform::inject::InjectionBinder& battle) {
        const auto board = battle.Get<dungeon::DungeonService>();
        const auto bound = board->GetInjectionBinder()->TryGet<dungeon::PopupBinding<dungeon::DungeonLosePopup>>("");
        dungeon::DungeonLosePopup* popup = bound ? bound->Get() : nullptr;
        // Without a popup the title stays empty and the hint false, so the expectations after the
        // run fail instead of a null pointer being followed.
        if (popup == nullptr) return;
        title = platform::ui::parts::TextOf(popup->lb_text);
        platform::engine::SceneObject* hint = popup->lb_touch.Get();
        // Asks the whole hierarchy, since a hint that is active itself is still not shown under an
        // inactive parent.
        hintShown = hint != nullptr && hint->ActiveInHierarchy();
    };
    test_support::TempFolder data;
    const auto picture = PictureOf(watch, data.Path() / "lose.png");
    EXPECT_EQ(title, "Mission failed") << watch.output;
    EXPECT_TRUE(hintShown) << "the entrance is over";
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->Shows(0xF8, 0x71, 0x71, 12)) << "the title's red";
    EXPECT_TRUE(picture->Shows(0xDC, 0x26, 0x26, 6)) << "the protect button";
}

// The offer made in the battle as its command makes it: from its template
// under the second popup camera; once in, every part of it shows in place.
TEST(DeathPopupsInTheRunningGameTest, TheResurrectionOfferIsDrawnOverTheBattle) {
    PopupWatch watch;
    watch.show = [](platform::inject::InjectionBinder& battle) {
        const dungeon::PopupServices services = dungeon::PopupServices::Of(battle);
        // The popup is built and shown without killing the hero, so the battle goes on beneath it.
        dungeon::MakePopupObject(services, dungeon::DungeonResurrectionPopup::kTemplatePath, helpers::PopupCamera::UI_2,
                                 true)
            .GetComponent<dungeon::DungeonResurrectionPopup>()
            ->Show();
    };
    // Starts non-empty because an empty census is the passing result; if `read` never runs or
    // finds no offer, this sentence remains and fails the test.
    std::vector<std::string> census{"the offer was never read"};
    watch.read = [&census](platform::inject::InjectionBinder& battle) {
        const platform::engine::Scene& scene = *battle.Get<platform::engine::Scene>();
        if (const auto* offer = platform::ui::FindByPath(scene, "UI_Camera2/DungeonResurrectionPopup"))
            census = ui_test::TakeScreenCensus(scene, *offer);
    };
    test_support::TempFolder data;
    const auto picture = PictureOf(watch, data.Path() / "resurrection.png");
    EXPECT_EQ(census, std::vector<std::string>{});
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->Shows(0x16, 0xA3, 0x4A, 6)) << "the resurrect button";
    EXPECT_TRUE(picture->Shows(0x6B, 0x72, 0x80, 6)) << "the give-up button";
}

}  // namespace GAME_FILE_LOCAL
