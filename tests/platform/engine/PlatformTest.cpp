/*
 * Builds whole Platform objects from options and checks how the parts they hand out fit together.
 * The options and the environment decide between a window and headless running, between real and
 * stepped clocks, and which data folder is used. A Platform owns its parts, so tests close one by
 * ending its scope or resetting the pointer before opening another over the same folder. Saved
 * preferences depend on that order, as they are written when the platform closes.
 */
#include "platform/engine/Platform.h"
#include "platform/engine/WallClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Device.h"
#include "platform/engine/EventPump.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SecureStore.h"
#include "platform/engine/Window.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "support/core/LogCapture.h"
#include "support/platform/PngPicture.h"
#include "support/platform/ScopedEnvironment.h"
#include "support/platform/TempFolder.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;

class PlatformTest : public testing::Test {
protected:
    // Returns null after recording the failure, so callers assert on the pointer before using it.
    // A fatal assertion is not possible here because the function returns a value.
    std::unique_ptr<Platform> Create(PlatformOptions options) {
        auto created = Platform::Create(options);
        EXPECT_TRUE(created.Ok()) << created.ErrorMessage();
        return created.Ok() ? std::move(created).Value() : nullptr;
    }

    test_support::TempFolder temp_;
    test_support::ScopedEnvironment environment_;
    test_support::LogCapture log_;
};

TEST_F(PlatformTest, WithoutADisplayItRunsHeadlessAndSaysSoOnce) {
    // Both variables have to go, since either could announce a display, under X11 or under
    // Wayland.
    environment_.Unset("DISPLAY");
    environment_.Unset("WAYLAND_DISPLAY");
    auto platform = Create({.headless = false, .fast = false, .dataDir = (temp_.Path() / "data").string()});
    ASSERT_TRUE(platform);
    EXPECT_TRUE(platform->IsHeadless());
    // Exactly one line: falling back is worth telling the user, but not once per part that runs
    // headless.
    ASSERT_EQ(log_.Lines().size(), 1u) << log_.Text();
    EXPECT_NE(log_.Lines()[0].second.find("headless"), std::string::npos);
    EXPECT_TRUE(platform->GetEvents().Poll().empty());
}

TEST_F(PlatformTest, AskedForHeadlessItSaysNothing) {
    auto platform = Create({.headless = true, .fast = false, .dataDir = temp_.Path().string()});
    ASSERT_TRUE(platform);
    EXPECT_TRUE(platform->IsHeadless());
    EXPECT_TRUE(log_.Lines().empty()) << log_.Text();
}

TEST_F(PlatformTest, FramesAreDrawnIntoTheWindowOrHeadlessIntoARecordingOfItsSize) {
    auto headless = Create({.headless = true, .fast = false, .dataDir = temp_.Path().string()});
    ASSERT_TRUE(headless);
    // Casting the pointer yields null for another renderer type, where casting the reference would
    // throw.
    auto* recording = dynamic_cast<render::RecordingRenderDevice*>(&headless->GetRenderer());
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->Width(), headless->GetWindow().Width());
    EXPECT_EQ(recording->Height(), headless->GetWindow().Height());
    headless.reset();

    // SDL's dummy video driver stands in for a display.
    environment_.Set("DISPLAY", ":render-test");
    // SDL reads its driver choice when it initializes, so these are set before Create.
    environment_.Set("SDL_VIDEODRIVER", "dummy");
    environment_.Set("SDL_AUDIODRIVER", "dummy");
    auto windowed = Create({.headless = false, .fast = false, .dataDir = temp_.Path().string()});
    ASSERT_TRUE(windowed);
    // Guards the rest of the test: if SDL failed to start, the platform might have gone headless
    // and there would be no window to check.
    ASSERT_FALSE(windowed->IsHeadless()) << log_.Text();
    render::RenderDevice& frames = windowed->GetRenderer();
    EXPECT_EQ(dynamic_cast<render::RecordingRenderDevice*>(&frames), nullptr);
    EXPECT_EQ(frames.Width(), windowed->GetWindow().Width());
    EXPECT_EQ(frames.Height(), windowed->GetWindow().Height());
    frames.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
    // The rectangle covers x and y from 0 up to 10, so (5, 5) must be green and (20, 20) must keep
    // the black of BeginFrame. A channel of 1.0 becomes 255 in the picture.
    frames.FillRect({0, 0, 10, 10}, {0.0f, 1.0f, 0.0f, 1.0f});
    frames.EndFrame();
    // What the window shows, read before it is shown.
    const fs::path picture = temp_.Path() / "window.png";
    const auto saved = frames.SavePng(picture);
    EXPECT_TRUE(saved.Ok()) << saved.ErrorMessage();
    const auto shown = test_support::PngPicture::Read(picture);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Width(), windowed->GetWindow().Width());
    EXPECT_EQ(shown->At(5, 5), (test_support::PngPicture::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(shown->At(20, 20), (test_support::PngPicture::Rgba{0, 0, 0, 255}));
    windowed->GetWindow().Present();
    // Shown without a new frame drawn: a cleared one.
    windowed->GetWindow().Present();
}

TEST_F(PlatformTest, TheDataFolderIsTheOneAskedForAndHoldsWhatThePlatformKeeps) {
    // Neither level exists yet, so Create has to make both.
    const fs::path data = temp_.Path() / "nested" / "data";
    std::string deviceId;
    {
        auto platform = Create({.headless = true, .fast = false, .dataDir = data.string()});
        ASSERT_TRUE(platform);
        EXPECT_EQ(platform->GetFolder().Root(), data);
        // Kept outside the block to compare with the id that a second platform reports.
        deviceId = platform->GetDevice().UniqueId();
        platform->GetPreferences().SetInt("muteMusic", 1);
        ASSERT_TRUE(platform->GetCredentials().Set("fbToken", "t").Ok());
    }
    // This can be checked only after the block has ended, because SetInt alone does not promise
    // that the file exists.
    EXPECT_TRUE(fs::exists(data / "prefs.json")) << "preferences are saved when the platform closes";
    auto again = Create({.headless = true, .fast = false, .dataDir = data.string()});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetDevice().UniqueId(), deviceId);
    // The second platform shares no memory with the first, so the preference and the credential
    // must come from the folder.
    EXPECT_EQ(again->GetPreferences().GetInt("muteMusic"), 1);
    EXPECT_EQ(again->GetCredentials().Get("fbToken"), "t");
}

TEST_F(PlatformTest, TheDefaultDataFolderComesFromTheEnvironment) {
    environment_.Set("XDG_DATA_HOME", (temp_.Path() / "xdg").string());
    auto platform = Create({.headless = true, .fast = false, .dataDir = std::nullopt});
    ASSERT_TRUE(platform);
    // The platform adds a subfolder of its own to the variable's path instead of using the shared
    // data directory directly.
    EXPECT_EQ(platform->GetFolder().Root(), temp_.Path() / "xdg" / "sideview-rpg");
    EXPECT_TRUE(fs::is_directory(temp_.Path() / "xdg" / "sideview-rpg"));
}

TEST_F(PlatformTest, AnUnusableDataFolderIsAClearFailure) {
    // With neither variable set there is nothing to derive a default from, so the message has to
    // name the option that supplies a folder.
    environment_.Unset("XDG_DATA_HOME");
    environment_.Unset("HOME");
    auto noFolder = Platform::Create({.headless = true, .fast = false, .dataDir = std::nullopt});
    ASSERT_FALSE(noFolder.Ok());
    EXPECT_NE(noFolder.ErrorMessage().find("--data-dir"), std::string::npos);

    std::ofstream(temp_.Path() / "file") << "x";
    EXPECT_FALSE(Platform::Create({.headless = true, .fast = false, .dataDir = (temp_.Path() / "file").string()}).Ok());
}

TEST_F(PlatformTest, FastRunsGetAClockTheLoopAdvances) {
    auto normal = Create({.headless = true, .fast = false, .dataDir = temp_.Path().string()});
    ASSERT_TRUE(normal);
    // Null means that real time drives the platform, so a caller has to check before advancing.
    EXPECT_EQ(normal->GetFastClock(), nullptr);
    normal.reset();

    auto fast = Create({.headless = true, .fast = true, .dataDir = temp_.Path().string()});
    ASSERT_TRUE(fast);
    ASSERT_NE(fast->GetFastClock(), nullptr);
    // Exact equality holds because no real time leaks in; a running clock would already have moved
    // past zero.
    EXPECT_EQ(fast->GetMonotonicClock().SecondsSinceStart(), 0.0);
    fast->GetFastClock()->Advance(0.02);
    // The fast clock and the monotonic clock show the same time, so advancing one moves the other.
    EXPECT_EQ(fast->GetMonotonicClock().SecondsSinceStart(), 0.02);
}

// Clocks that follow the ticks, paced or fast: the wall clock starts at the
// instant given, in UTC, and both clocks move only with the loop's ticks.
TEST_F(PlatformTest, ClocksThatFollowTheTicksStartAtTheInstantAndMoveOnlyWithThem) {
    for (const bool fastRun : {false, true}) {
        SCOPED_TRACE(fastRun ? "fast" : "paced");
        auto platform = Create({.headless = true, .fast = fastRun, .dataDir = temp_.Path().string()});
        ASSERT_TRUE(platform);
        // A paced run has no fast clock before the switch. In the fast run this extra second must
        // not show up in the wall clock, which has to read exactly kStart below.
        if (fastRun) platform->GetFastClock()->Advance(1.0);  // ticks before the switch do not count
        constexpr int64_t kStart = 1780304400000;  // 2026-06-01 09:00:00 UTC
        platform->FollowTicksFrom(kStart);
        // From here on a paced run has a steppable clock as well, so the pointer is fetched after
        // the switch and not before.
        ASSERT_NE(platform->GetFastClock(), nullptr);
        EXPECT_EQ(platform->GetWallClock().NowUnixMs(), kStart);
        // The offset is asked for in seconds while kStart is in milliseconds, hence the division.
        EXPECT_EQ(platform->GetWallClock().LocalOffsetSeconds(kStart / 1000), 0);
        // Taken as a baseline because the switch is not expected to reset this clock to zero.
        const double monotonic = platform->GetMonotonicClock().SecondsSinceStart();
        for (int tick = 0; tick < 3; ++tick) platform->GetFastClock()->Advance(0.02);
        // Three ticks of 0.02 s are 60 ms. The wall clock counts whole milliseconds, so rounding
        // each step down to 59 in total would fail.
        EXPECT_EQ(platform->GetWallClock().NowUnixMs(), kStart + 60);
        // Adding 0.02 three times need not give exactly the double 0.06, so a few units in the
        // last place are allowed.
        EXPECT_DOUBLE_EQ(platform->GetMonotonicClock().SecondsSinceStart(), monotonic + 0.06);
    }
}

}  // namespace
}  // namespace platform::engine
